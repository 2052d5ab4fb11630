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

TEST(FileReader, AnEmptyPathIsAFehler) {
  // An empty name is refused with a message, not opened as the current folder.
  EXPECT_THROW(LeseDatei(""), Fehler);
}

}  // namespace
