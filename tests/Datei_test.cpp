// The one file reader: what it returns and the German messages it gives for paths it cannot read.
#include "platform/Datei.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/Fehler.h"

namespace fs = std::filesystem;

namespace {

// Each fixture its own folder (parameterised test names hold a '/').
std::atomic<int> zaehler{0};

class FileFolder : public ::testing::Test {
 protected:
  FileFolder()
      : ordner(fs::temp_directory_path() /
               ("plimm-datei-" + std::to_string(getpid()) + "-" + std::to_string(zaehler++))) {
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  ~FileFolder() override {
    std::error_code ec;
    fs::permissions(ordner / "gesperrt.txt", fs::perms::owner_all, ec);
    fs::remove_all(ordner, ec);
  }
  fs::path ordner;
};

struct Lesefall {
  const char* name;
  std::function<fs::path(const fs::path&)> lege;  // makes the case in the folder, returns the path to read
  std::optional<std::string> inhalt;              // none: a Fehler is expected
  const char* grund;                              // part of the message
  bool nichtAlsRoot = false;                      // root reads any file
};

void PrintTo(const Lesefall& f, std::ostream* os) { *os << f.name; }

class FileReading : public FileFolder, public ::testing::WithParamInterface<Lesefall> {};

TEST_P(FileReading, ReturnsTheBytesOrAGermanMessageNamingTheFile) {
  // Every way a path can fail is a Fehler with the kind, the name as given, the path and the reason.
  const Lesefall& f = GetParam();
  if (f.nichtAlsRoot && geteuid() == 0) GTEST_SKIP() << "root darf jede Datei lesen";
  const fs::path pfad = f.lege(ordner);
  if (f.inhalt) {
    EXPECT_EQ(LeseDatei(pfad, "Leveldatei", "x.txt"), *f.inhalt);
    const auto bytes = LeseBytes(pfad);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), *f.inhalt);
    return;
  }
  try {
    LeseDatei(pfad, "Leveldatei", "x.txt");
    FAIL() << "kein Fehler";
  } catch (const Fehler& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("Leveldatei \"x.txt\" kann nicht geöffnet werden (" + pfad.string() + "): "), std::string::npos)
        << text;
    EXPECT_NE(text.find(f.grund), std::string::npos) << text;
  }
  // Without a name of its own the path names the file.
  try {
    LeseBytes(pfad);
    FAIL() << "kein Fehler";
  } catch (const Fehler& e) {
    EXPECT_NE(std::string(e.what()).find("Datei \"" + pfad.string() + "\" kann nicht geöffnet werden: "),
              std::string::npos)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(FileReader, FileReading,
                         ::testing::Values(Lesefall{"Missing", [](const fs::path& o) { return o / "x"; }, std::nullopt,
                                                    "Datei nicht gefunden"},
                                           Lesefall{"AFileUsedAsFolder",
                                                    [](const fs::path& o) {
                                                      std::ofstream(o / "x");
                                                      return o / "x" / "y";
                                                    },
                                                    std::nullopt, "Datei nicht gefunden"},
                                           Lesefall{"Folder",
                                                    [](const fs::path& o) {
                                                      fs::create_directory(o / "x");
                                                      return o / "x";
                                                    },
                                                    std::nullopt, "ein Ordner"},
                                           Lesefall{"NoReadPermission",
                                                    [](const fs::path& o) {
                                                      std::ofstream(o / "gesperrt.txt") << "geheim";
                                                      fs::permissions(o / "gesperrt.txt", fs::perms::none);
                                                      return o / "gesperrt.txt";
                                                    },
                                                    std::nullopt, "keine Leserechte", true},
                                           Lesefall{"Device",
                                                    [](const fs::path& o) {
                                                      fs::create_symlink("/dev/zero", o / "x");
                                                      return o / "x";
                                                    },
                                                    std::nullopt, "keine gewöhnliche Datei"},
                                           Lesefall{"FifoWithoutWriter",
                                                    [](const fs::path& o) {
                                                      // Opening it would wait for a writer forever.
                                                      mkfifo((o / "x").c_str(), 0600);
                                                      return o / "x";
                                                    },
                                                    std::nullopt, "keine gewöhnliche Datei"},
                                           Lesefall{"Empty",
                                                    [](const fs::path& o) {
                                                      std::ofstream{o / "x"};
                                                      return o / "x";
                                                    },
                                                    "", nullptr},
                                           Lesefall{"Normal",
                                                    [](const fs::path& o) {
                                                      std::ofstream(o / "x", std::ios::binary) << "1\nzwei\r\n";
                                                      return o / "x";
                                                    },
                                                    "1\nzwei\r\n", nullptr},
                                           Lesefall{"BinaryWithZeroBytes",
                                                    [](const fs::path& o) {
                                                      std::ofstream(o / "x", std::ios::binary)
                                                          << std::string("a\0b\xff", 4);
                                                      return o / "x";
                                                    },
                                                    std::string("a\0b\xff", 4), nullptr}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(FileFolder, ALargeFileIsReadWhole) {
  // More than one read of the reader's buffer: nothing is lost at the seams.
  std::string text;
  for (int i = 0; i < 40000; ++i) text += std::to_string(i) + ",";
  std::ofstream(ordner / "gross.txt", std::ios::binary) << text;
  EXPECT_EQ(LeseDatei(ordner / "gross.txt"), text);
}

TEST_F(FileFolder, AFileOverItsKindsLimitIsRefusedBeforeReading) {
  // Sparse: the size alone must refuse it, at one byte over and not at the limit.
  const fs::path pfad = ordner / "gross.txt";
  std::ofstream{pfad};
  fs::resize_file(pfad, 1000);
  EXPECT_EQ(LeseDatei(pfad, "Leveldatei", "x", 1000).size(), 1000u);
  fs::resize_file(pfad, 1001);
  try {
    LeseDatei(pfad, "Leveldatei", "x", 1000);
    ADD_FAILURE() << "read a file over the limit";
  } catch (const Fehler& e) {
    EXPECT_NE(std::string(e.what()).find("zu groß (1001 Bytes, erlaubt sind höchstens 1000)"), std::string::npos)
        << e.what();
  }
}

TEST(PlainNames, OnlyANameInsideTheFolderPasses) {
  struct Fall {
    const char* name;
    bool schlicht;
  };
  for (const Fall& f : {Fall{"start", true}, Fall{"hg_wiese", true}, Fall{"a.b", true}, Fall{"", false},
                        Fall{"..", false}, Fall{"a..b", false}, Fall{"../start", false}, Fall{"/etc/passwd", false},
                        Fall{"bilder/start", false}, Fall{"c:\\x", false}, Fall{"a\\b", false}})
    EXPECT_EQ(!KeinSchlichterName(f.name), f.schlicht) << f.name;
  EXPECT_TRUE(KeinSchlichterName(std::string("a\0b", 3)));
}

TEST(FileReader, AnEmptyPathIsAFehler) {
  // An empty name is refused with a message, not opened as the current folder.
  EXPECT_THROW(LeseDatei(""), Fehler);
}

}  // namespace

namespace {

std::string Inhalt(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(FileFolder, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
  // A chain of two links, the last one relative: the text lands in the file at its end.
  fs::create_directories(ordner / "echt");
  std::ofstream(ordner / "echt" / "level.txt") << "alt\n";
  fs::create_symlink("echt/level.txt", ordner / "zwischen.txt");
  fs::create_symlink(ordner / "zwischen.txt", ordner / "link.txt");
  SchreibeDateiGanz(ordner / "link.txt", "neu\n");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "link.txt")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "zwischen.txt")));
  EXPECT_EQ(Inhalt(ordner / "echt" / "level.txt"), "neu\n");
  // Nothing left beside the target or the link.
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner / "echt"), fs::directory_iterator{}), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 3);
}

TEST_F(FileFolder, SavingKeepsModeAndOwner) {
  const fs::path datei = ordner / "geheim.txt";
  for (const mode_t modus : {0600, 0640, 0755}) {
    std::ofstream(datei) << "alt";
    ASSERT_EQ(chmod(datei.c_str(), modus), 0);
    struct stat vorher {};
    ASSERT_EQ(stat(datei.c_str(), &vorher), 0);
    SchreibeDateiGanz(datei, "neu");
    struct stat nachher {};
    ASSERT_EQ(stat(datei.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_mode & 07777, modus);
    EXPECT_EQ(nachher.st_uid, vorher.st_uid);
    EXPECT_EQ(nachher.st_gid, vorher.st_gid);
    EXPECT_EQ(Inhalt(datei), "neu");
  }
}

TEST_F(FileFolder, ANewFileIsCreated) {
  SchreibeDateiGanz(ordner / "neu.txt", "eins\r\nzwei");
  EXPECT_EQ(Inhalt(ordner / "neu.txt"), "eins\r\nzwei");
}

struct Sperrfall {
  const char* name;
  mode_t modus;
  bool fremd;  // owned by another user (only root can set that up)
  const char* grund;
};

class FileSaving : public FileFolder, public testing::WithParamInterface<Sperrfall> {};

TEST_P(FileSaving, RefusesAFileThatIsNotWritableAndLeavesItAlone) {
  // Decided by the mode bits for the effective user, so root is refused too.
  const auto& f = GetParam();
  if (f.fremd && geteuid() != 0) GTEST_SKIP() << "nur root kann einer Datei einen anderen Besitzer geben";
  const fs::path datei = ordner / "gesperrt.txt";
  std::ofstream(datei) << "alt";
  if (f.fremd) ASSERT_EQ(chown(datei.c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod(datei.c_str(), f.modus), 0);
  fs::create_symlink("gesperrt.txt", ordner / "link.txt");
  for (const char* pfad : {"gesperrt.txt", "link.txt"}) {
    const auto grund = NichtBeschreibbar(ordner / pfad);
    if (!f.grund) {
      EXPECT_FALSE(grund) << *grund;
      continue;
    }
    ASSERT_TRUE(grund) << pfad;
    EXPECT_NE(grund->find(f.grund), std::string::npos) << *grund;
    try {
      SchreibeDateiGanz(ordner / pfad, "neu");
      ADD_FAILURE() << "überschrieben: " << pfad;
    } catch (const Fehler& e) {
      EXPECT_NE(std::string(e.what()).find(f.grund), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(pfad), std::string::npos) << e.what();
    }
    EXPECT_EQ(Inhalt(datei), "alt");
  }
}

INSTANTIATE_TEST_SUITE_P(FileWriter, FileSaving,
                         testing::Values(Sperrfall{"OwnReadOnly", 0444, false, "schreibgeschützt"},
                                         Sperrfall{"OwnWithoutOwnerWrite", 0466, false, "schreibgeschützt"},
                                         Sperrfall{"OwnWritable", 0644, false, nullptr},
                                         Sperrfall{"ForeignReadOnly", 0644, true, "anderen Benutzer"},
                                         Sperrfall{"ForeignWritableForOthers", 0646, true, nullptr}),
                         [](const testing::TestParamInfo<Sperrfall>& i) { return std::string(i.param.name); });

TEST_F(FileFolder, ARefusedSaveIsToldInTheLanguageAskedGermanAsBefore) {
  const fs::path datei = ordner / "gesperrt.txt";
  std::ofstream(datei) << "alt";
  ASSERT_EQ(chmod(datei.c_str(), 0444), 0);
  struct Fall {
    Sprache sprache;
    std::string meldung;
  };
  for (const Fall& f :
       {Fall{Sprache::Deutsch, "Datei \"" + datei.string() +
                                   "\" kann nicht geschrieben werden: die Datei ist schreibgeschützt (keine "
                                   "Schreibrechte für ihren Besitzer)."},
        Fall{Sprache::Englisch, "File \"" + datei.string() +
                                    "\" cannot be written: the file is write-protected (no write permission for "
                                    "its owner)."}}) {
    try {
      SchreibeDateiGanz(datei, "neu", f.sprache);
      ADD_FAILURE() << "überschrieben";
    } catch (const Fehler& e) {
      EXPECT_EQ(std::string(e.what()), f.meldung);
    }
  }
  EXPECT_EQ(Inhalt(datei), "alt");
}

TEST_F(FileFolder, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  // A folder in the way of the target: the rename fails after the text is written.
  fs::create_directories(ordner / "ordner.txt");
  EXPECT_THROW(SchreibeDateiGanz(ordner / "ordner.txt", "neu"), Fehler);
  EXPECT_TRUE(fs::is_directory(ordner / "ordner.txt"));
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 1);
}
