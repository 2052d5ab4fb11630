// The one file reader: what it returns and the German messages it gives for paths it cannot read.
#include "platform/Datei.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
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

// The process id keeps apart test programs running at the same time, and the counter keeps apart
// fixtures within one process, giving for example plimm-datei-4711-0 and then plimm-datei-4711-1.
// The folder exists before a test body starts and goes with the fixture, so tests may count its
// entries exactly.
class FileFolder : public ::testing::Test {
 protected:
  FileFolder()
      : ordner(fs::temp_directory_path() /
               ("plimm-datei-" + std::to_string(getpid()) + "-" + std::to_string(zaehler++))) {
    // Process ids are reused, so a run that died before its destructor may have left a folder of
    // this name. Old entries would spoil the tests that count files.
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  ~FileFolder() override {
    // The overloads taking an error code are used because a destructor must not throw. In most
    // tests there is no gesperrt.txt, and that error is simply dropped.
    std::error_code ec;
    fs::permissions(ordner / "gesperrt.txt", fs::perms::owner_all, ec);
    fs::remove_all(ordner, ec);
  }
  fs::path ordner;
};

// One row of the reader table. Where inhalt is set, grund is nullptr, because the test returns
// before it looks at grund; where inhalt is empty, grund must be a real string.
struct Lesefall {
  const char* name;
  // A function and not a ready path, since the table is built before any fixture has made its
  // folder.
  std::function<fs::path(const fs::path&)> lege;  // makes the case in the folder, returns the path to read
  // An engaged empty string differs from no value: the row "Empty" expects a successful read of
  // zero bytes, not a refusal.
  std::optional<std::string> inhalt;              // none: a Fehler is expected
  const char* grund;                              // part of the message
  bool nichtAlsRoot = false;                      // root reads any file
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in its
// output; without it the struct would be shown as raw bytes.
void PrintTo(const Lesefall& f, std::ostream* os) { *os << f.name; }

// FileFolder already brings the testing::Test base, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class FileReading : public FileFolder, public ::testing::WithParamInterface<Lesefall> {};

TEST_P(FileReading, ReturnsTheBytesOrAGermanMessageNamingTheFile) {
  // Every way a path can fail is a Fehler with the kind, the name as given, the path and the reason.
  const Lesefall& f = GetParam();
  // Root passes the permission check whatever the mode bits say, so the expected refusal could not
  // occur.
  if (f.nichtAlsRoot && geteuid() == 0) GTEST_SKIP() << "root darf jede Datei lesen";
  const fs::path pfad = f.lege(ordner);
  if (f.inhalt) {
    // Both sides are std::string, so the comparison goes by length and covers bytes after a zero
    // byte. LeseBytes must give the same bytes as LeseDatei.
    EXPECT_EQ(LeseDatei(pfad, "Leveldatei", "x.txt"), *f.inhalt);
    const auto bytes = LeseBytes(pfad);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), *f.inhalt);
    return;
  }
  try {
    LeseDatei(pfad, "Leveldatei", "x.txt");
    // FAIL leaves the test function at once, so the LeseBytes half runs only after LeseDatei has
    // refused the path.
    FAIL() << "kein Fehler";
  } catch (const Fehler& e) {
    const std::string text = e.what();
    // For the row "Missing" this looks for: Leveldatei "x.txt" kann nicht geöffnet werden
    // (<ordner>/x): and the reason is then looked for separately, so wording around it may vary.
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
                                                      // The temporary stream closes at the end of the
                                                      // statement and leaves an empty regular file. A path
                                                      // below it cannot be resolved, and the reader is
                                                      // expected to report that like a missing file.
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
                                                      // The text is written first, while the file can
                                                      // still be opened. The destructor gives back the
                                                      // permissions under exactly this name, so a renamed
                                                      // file here needs the same change there.
                                                      std::ofstream(o / "gesperrt.txt") << "geheim";
                                                      fs::permissions(o / "gesperrt.txt", fs::perms::none);
                                                      return o / "gesperrt.txt";
                                                    },
                                                    std::nullopt, "keine Leserechte", true},
                                           Lesefall{"Device",
                                                    [](const fs::path& o) {
                                                      // The device is reached through a link, so the
                                                      // refusal has to go by the type of the link's
                                                      // target. Reading it would not end, as /dev/zero
                                                      // delivers bytes without limit.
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
                                                      // The mixed line ends are deliberate: the reader
                                                      // must hand back "\r\n" and "\n" as they stand,
                                                      // without translating them.
                                                      std::ofstream(o / "x", std::ios::binary) << "1\nzwei\r\n";
                                                      return o / "x";
                                                    },
                                                    "1\nzwei\r\n", nullptr},
                                           Lesefall{"BinaryWithZeroBytes",
                                                    [](const fs::path& o) {
                                                      // The explicit length of 4 is needed because a plain
                                                      // literal would end at its zero byte and only "a"
                                                      // would be written. The expected value below is
                                                      // built the same way.
                                                      std::ofstream(o / "x", std::ios::binary)
                                                          << std::string("a\0b\xff", 4);
                                                      return o / "x";
                                                    },
                                                    std::string("a\0b\xff", 4), nullptr}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(FileFolder, ALargeFileIsReadWhole) {
  // More than one read of the reader's buffer: nothing is lost at the seams.
  std::string text;
  // This makes 228890 bytes: 188890 digits and 40000 commas. As the numbers keep rising, a block
  // that is lost, doubled or swapped changes the text, which a repeated character would hide.
  for (int i = 0; i < 40000; ++i) text += std::to_string(i) + ",";
  std::ofstream(ordner / "gross.txt", std::ios::binary) << text;
  EXPECT_EQ(LeseDatei(ordner / "gross.txt"), text);
}

TEST_F(FileFolder, AFileOverItsKindsLimitIsRefusedBeforeReading) {
  // Sparse: the size alone must refuse it, at one byte over and not at the limit.
  const fs::path pfad = ordner / "gross.txt";
  // The braces matter: with parentheses this would declare a new variable called pfad instead of
  // creating the file.
  std::ofstream{pfad};
  fs::resize_file(pfad, 1000);
  // The limit is inclusive, so 1000 bytes pass a limit of 1000. One byte more, below, is refused,
  // and the message gives both the actual size and the limit.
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

// KeinSchlichterName gives a result that counts as true when the name is refused, hence the
// negation against schlicht. Dots are fine singly, as in "a.b", but ".." is refused even in the
// middle of a name, and both kinds of slash are refused.
TEST(PlainNames, OnlyANameInsideTheFolderPasses) {
  struct Fall {
    const char* name;
    bool schlicht;
  };
  for (const Fall& f : {Fall{"start", true}, Fall{"hg_wiese", true}, Fall{"a.b", true}, Fall{"", false},
                        Fall{"..", false}, Fall{"a..b", false}, Fall{"../start", false}, Fall{"/etc/passwd", false},
                        Fall{"bilder/start", false}, Fall{"c:\\x", false}, Fall{"a\\b", false}})
    EXPECT_EQ(!KeinSchlichterName(f.name), f.schlicht) << f.name;
  // This case stands outside the table because Fall holds a const char*, which would end at the
  // zero byte and test the plain name "a" instead.
  EXPECT_TRUE(KeinSchlichterName(std::string("a\0b", 3)));
}

TEST(FileReader, AnEmptyPathIsAFehler) {
  // An empty name is refused with a message, not opened as the current folder.
  EXPECT_THROW(LeseDatei(""), Fehler);
}

}  // namespace

namespace {

// Reads independently of LeseDatei, so the writer's tests do not lean on the reader. A file that
// cannot be opened gives an empty string, so comparing with a non-empty text also proves that the
// file is there.
std::string Inhalt(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(FileFolder, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
  // A chain of two links, the last one relative: the text lands in the file at its end.
  fs::create_directories(ordner / "echt");
  std::ofstream(ordner / "echt" / "level.txt") << "alt\n";
  // A relative link target is resolved from the folder the link lies in, not from the current
  // directory, so this leads to ordner/echt/level.txt.
  fs::create_symlink("echt/level.txt", ordner / "zwischen.txt");
  fs::create_symlink(ordner / "zwischen.txt", ordner / "link.txt");
  SchreibeDateiGanz(ordner / "link.txt", "neu\n");
  // symlink_status looks at the link itself, while status would follow it. If the writer had
  // renamed its new file over the link, a regular file would stand here.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "link.txt")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "zwischen.txt")));
  EXPECT_EQ(Inhalt(ordner / "echt" / "level.txt"), "neu\n");
  // Nothing left beside the target or the link.
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner / "echt"), fs::directory_iterator{}), 1);
  // The three entries are echt, zwischen.txt and link.txt; a leftover lock or side file would make
  // four.
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 3);
}

// Saving puts a new file in the place of the old one, so mode and owner have to be carried over on
// purpose. The modes tried all let the owner write, since a save would otherwise be refused.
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
    // The mask 07777 drops the file type bits and keeps the permission, setuid, setgid and sticky
    // bits, so a regular file with st_mode 0100640 compares as 0640.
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

// One row of the write permission table. A grund of nullptr means the file counts as writable;
// otherwise it is a part of the expected refusal.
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
  // The content has to be written before the mode is set, because an ordinary user could not open
  // a 0444 file for writing afterwards.
  std::ofstream(datei) << "alt";
  if (f.fremd) {
    ASSERT_EQ(chown(datei.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(chmod(datei.c_str(), f.modus), 0);
  fs::create_symlink("gesperrt.txt", ordner / "link.txt");
  // The check must give the same answer for the file and for a link to it, while the message has
  // to name the path the caller passed, here also link.txt.
  for (const char* pfad : {"gesperrt.txt", "link.txt"}) {
    const auto grund = NichtBeschreibbar(ordner / pfad);
    // Rows expected to be writable test only the check itself; nothing is saved, so the file still
    // holds "alt" for the second path.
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

// Only one digit of the mode counts, picked by who asks. With 0466 the owner gets 4, read only,
// and is refused although group and others have 6. With 0646 on a foreign file the last digit 6
// applies and permits writing, while the 4 in 0644 does not.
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
  // These rows compare the whole message, so a change of a single word in either language fails
  // here. The same file serves both rounds because a refused save leaves it untouched.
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

namespace {

// Whatever another user planted beside an output: the writer creates its own file and never opens
// what is there, so the planted thing and what it leads to stay as they were.
struct Pflanzfall {
  const char* name;
  std::function<void(const fs::path& ordner)> pflanze;  // beside ordner/lauf.txt; the victim is ordner/opfer
  const char* grund;                                    // nullptr: written; else part of the refusal
};

class PlantedBeside : public FileFolder, public testing::WithParamInterface<Pflanzfall> {};

// Handles both outcomes in one body: a save that succeeds must belong to a row without grund, and
// a refusal must belong to a row with one and leave no target behind. The checks on opfer after
// the try apply either way.
TEST_P(PlantedBeside, IsNeverOpenedAndItsTargetStaysAsItWas) {
  const auto& f = GetParam();
  const fs::path opfer = ordner / "opfer", ziel = ordner / "lauf.txt";
  std::ofstream(opfer) << "geheim";
  ASSERT_EQ(chmod(opfer.c_str(), 0600), 0);
  // Planting comes after opfer exists, because a hard link needs an existing file to point to.
  f.pflanze(ordner);
  try {
    SchreibeDateiGanz(ziel, "neu");
    EXPECT_FALSE(f.grund) << "geschrieben trotz " << f.name;
    EXPECT_EQ(Inhalt(ziel), "neu");
  } catch (const Fehler& e) {
    ASSERT_TRUE(f.grund) << e.what();
    EXPECT_NE(std::string(e.what()).find(f.grund), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(ziel.string()), std::string::npos) << e.what();
    EXPECT_FALSE(fs::exists(ziel));
  }
  EXPECT_EQ(Inhalt(opfer), "geheim");
  struct stat st {};
  ASSERT_EQ(stat(opfer.c_str(), &st), 0);
  // The mode is checked as well as the content, since setting permissions through a planted link
  // would alter the victim without touching its text.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// A taken side file name does not stop the save, so the writer must get by without lauf.txt.teil.
// The lock name cannot be swapped for another, as all writers have to meet at it, so anything but
// a regular file there leads to refusal.
INSTANTIATE_TEST_SUITE_P(
    FileWriter, PlantedBeside,
    testing::Values(
        Pflanzfall{"SideFileLinkToAFile", [](const fs::path& o) { fs::create_symlink(o / "opfer", o / "lauf.txt.teil"); },
                   nullptr},
        Pflanzfall{"SideFileLinkToNowhere",
                   [](const fs::path& o) { fs::create_symlink(o / "neu-angelegt", o / "lauf.txt.teil"); }, nullptr},
        Pflanzfall{"SideFileHardLink", [](const fs::path& o) { fs::create_hard_link(o / "opfer", o / "lauf.txt.teil"); },
                   nullptr},
        Pflanzfall{"SideFileFifo", [](const fs::path& o) { mkfifo((o / "lauf.txt.teil").c_str(), 0666); }, nullptr},
        Pflanzfall{"LockFileLink", [](const fs::path& o) { fs::create_symlink(o / "opfer", o / ".lauf.txt.lock"); },
                   "symbolische Verknüpfung"},
        Pflanzfall{"LockFileFifo", [](const fs::path& o) { mkfifo((o / ".lauf.txt.lock").c_str(), 0666); },
                   "keine gewöhnliche Datei"}),
    [](const testing::TestParamInfo<Pflanzfall>& i) { return std::string(i.param.name); });

TEST_F(FileFolder, APlantedSideFileIsLeftAsItWasAndNothingElseRemains) {
  const fs::path ziel = ordner / "lauf.txt";
  fs::create_symlink(ordner / "fehlt", ordner / "lauf.txt.teil");
  SchreibeDateiGanz(ziel, "neu");
  EXPECT_FALSE(fs::exists(ordner / "fehlt")) << "created through the link";
  // exists follows the link and would report a dangling one as absent, so the link itself has to
  // be asked for through symlink_status.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "lauf.txt.teil")));
  // The target and the planted link; no temporary or lock file.
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 2);
}

TEST_F(FileFolder, AnotherUsersLinkIsNotFollowedForWriting) {
  if (geteuid() != 0) GTEST_SKIP() << "nur root kann einer Verknüpfung einen anderen Besitzer geben";
  const fs::path opfer = ordner / "opfer";
  std::ofstream(opfer) << "geheim";
  ASSERT_EQ(chmod(opfer.c_str(), 0600), 0);
  fs::create_symlink(opfer, ordner / "lauf.txt");
  // lchown changes the owner of the link itself; chown would follow it and give away opfer
  // instead. The victim stays with root, so only the link's owner can be the ground for refusal.
  ASSERT_EQ(lchown((ordner / "lauf.txt").c_str(), 65534, 65534), 0);
  for (const Sprache s : {Sprache::Deutsch, Sprache::Englisch}) {
    try {
      SchreibeDateiGanz(ordner / "lauf.txt", "neu", s);
      ADD_FAILURE() << "durch die Verknüpfung geschrieben";
    } catch (const Fehler& e) {
      EXPECT_NE(std::string(e.what()).find(s == Sprache::Deutsch ? "eines anderen Benutzers (Nummer 65534)"
                                                                 : "of another user (number 65534)"),
                std::string::npos)
          << e.what();
    }
  }
  EXPECT_EQ(Inhalt(opfer), "geheim");
}

TEST_F(FileFolder, ASecondWriterOfOneFileIsRefusedNamingItAndTheFirstLosesNothing) {
  const fs::path ziel = ordner / "lauf.txt";
  Ausgabedatei erster(ziel);
  erster.Schreibe("erster");
  for (const Sprache s : {Sprache::Deutsch, Sprache::Englisch}) {
    try {
      // The refusal must come from the constructor, before the second writer could touch any text.
      // The kind is passed in German and appears as "Recording" in the English message.
      Ausgabedatei zweiter(ziel, s, 0, "Aufzeichnung");
      ADD_FAILURE() << "zwei schreiben zugleich";
    } catch (const Fehler& e) {
      const std::string erwartet =
          s == Sprache::Deutsch ? "Aufzeichnung \"" + ziel.string() + "\" kann nicht geschrieben werden: ein anderer Lauf"
                                : "Recording \"" + ziel.string() + "\" cannot be written: another run";
      // rfind with start position 0 can only match at the very beginning, so this tests that the
      // message starts with the expected text.
      EXPECT_EQ(std::string(e.what()).rfind(erwartet, 0), 0u) << e.what();
    }
  }
  // A one-off save waits a little, then gives up the same way.
  EXPECT_THROW(SchreibeDateiGanz(ziel, "zweiter"), Fehler);
  // Puts the text at the target and frees the lock. The object erster is still alive when the next
  // save succeeds, so the release comes from this call and not from its destructor.
  erster.Uebernimm();
  EXPECT_EQ(Inhalt(ziel), "erster");
  SchreibeDateiGanz(ziel, "danach");
  EXPECT_EQ(Inhalt(ziel), "danach");
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 1);
}

TEST_F(FileFolder, AKilledWritersLockIsFreeAndItsPartialFileStays) {
  const fs::path ziel = ordner / "lauf.txt";
  // The pipe tells the parent when the child has the lock and has written "halb". Without this
  // signal the kill could strike before either had happened.
  int rohr[2];
  ASSERT_EQ(pipe(rohr), 0);
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    Ausgabedatei d(ziel);
    d.Schreibe("halb");
    (void)!write(rohr[1], "x", 1);
    // The child must not leave this block: returning would run the destructor, which a killed
    // process does not get to do, and would carry on with the tests in a second process.
    for (;;) pause();
  }
  char c = 0;
  ASSERT_EQ(read(rohr[0], &c, 1), 1);
  kill(kind, SIGKILL);
  int status = 0;
  // Waiting makes sure the child is really gone and its descriptors are closed before the next
  // save tries for the lock.
  ASSERT_EQ(waitpid(kind, &status, 0), kind);
  close(rohr[0]);
  close(rohr[1]);
  // The file is still there and yet the next save succeeds, so its mere existence does not mean
  // that the lock is held. That save also removes it at the end.
  EXPECT_TRUE(fs::exists(ordner / ".lauf.txt.lock")) << "a kill leaves the lock file";
  SchreibeDateiGanz(ziel, "neu");
  EXPECT_EQ(Inhalt(ziel), "neu");
  // This also shows that Schreibe had brought the text to the file before the kill, and that the
  // new save went around the occupied side file name.
  EXPECT_EQ(Inhalt(ordner / "lauf.txt.teil"), "halb") << "what the killed run wrote is kept";
  EXPECT_FALSE(fs::exists(ordner / ".lauf.txt.lock"));
}

TEST_F(FileFolder, ANewFileGets0644UnderTheUmaskAnExistingOneKeepsItsMode) {
  // The umask belongs to the whole process, so it is put back right after the save. It takes 027
  // away from 0644: the group bits 4 lose nothing to 2, the others' 4 falls to 7, leaving 0640.
  const mode_t vorher = umask(027);
  SchreibeDateiGanz(ordner / "neu.txt", "x");
  umask(vorher);
  struct stat st {};
  ASSERT_EQ(stat((ordner / "neu.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FileFolder, ADeviceIsWrittenInPlaceAndAFullOneIsAFault) {
  SchreibeDateiGanz("/dev/null", "weg");
  // Replacing the name by a rename, as for ordinary files, would leave a regular file at /dev/null
  // when the tests run as root.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  try {
    // Writes to /dev/full fail for lack of space. The error may surface in any of these three
    // calls, depending on buffering, but by the end of Uebernimm it must have been thrown.
    Ausgabedatei d("/dev/full");
    d.Schreibe("voll");
    d.Uebernimm();
    ADD_FAILURE() << "/dev/full nahm alles";
  } catch (const Fehler& e) {
    EXPECT_NE(std::string(e.what()).find("/dev/full"), std::string::npos) << e.what();
  }
}

TEST_F(FileFolder, TheRunningFileIsWrittenThroughItsOwnDescriptor) {
  // Cut and written on while it grows: swapping the name for a link meanwhile changes nothing.
  const fs::path ziel = ordner / "lauf.txt", opfer = ordner / "opfer";
  std::ofstream(opfer) << "geheim";
  Ausgabedatei d(ziel);
  d.Schreibe("eins zwei");
  ASSERT_EQ(d.Neu(), ordner / "lauf.txt.teil");
  // An open descriptor follows the file and not its name, so the writing goes on in weggeschoben.
  // Neu still returns the old path, where a link to opfer is now waiting for anyone who opens the
  // file by name again.
  fs::rename(d.Neu(), ordner / "weggeschoben");
  fs::create_symlink(opfer, d.Neu());
  // Keeps the first 5 of the 9 bytes, "eins ", so that "drei" makes it "eins drei". The next write
  // must start at the new end, or a gap of zero bytes would appear.
  d.Kuerze(5);
  d.Schreibe("drei");
  d.Strom() << " vier";
  EXPECT_EQ(Inhalt(opfer), "geheim");
  // The " vier" given to Strom is not in the file yet, while text from Schreibe is. It arrives
  // with Uebernimm, as the final content shows.
  EXPECT_EQ(Inhalt(ordner / "weggeschoben"), "eins drei");
  // Removes only the link, not opfer behind it. The real file has to be back under its name before
  // Uebernimm, which moves it to the target.
  fs::remove(d.Neu());
  fs::rename(ordner / "weggeschoben", d.Neu());
  d.Uebernimm();
  EXPECT_EQ(Inhalt(ziel), "eins drei vier");
  EXPECT_EQ(Inhalt(opfer), "geheim");
}

}  // namespace
