// Budgets of files from strangers, in process: each is refused with file and line before the
// memory or time it asks for is taken.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "level/Leveldatei.h"
#include "platform/Bildcache.h"
#include "platform/Grenzen.h"
#include "shell/lauf/Wiedergabe.h"

namespace {

// Hands oversized recordings and level texts to their readers and checks that the refusal names
// the right line. Inputs at the exact limit must still be read, which pins each boundary from both
// sides. Long inputs are built here by repeating one line. The last test turns to the picture
// cache, where different paths to one file must share a single load.
std::string Wiederholt(const std::string& zeile, std::size_t n) {
  std::string s;
  s.reserve(zeile.size() * n);
  for (std::size_t i = 0; i < n; ++i) s += zeile;
  return s;
}

// The message has to begin with ort, while grund may stand anywhere in it.
struct Textfall {
  const char* name;
  std::string text;
  const char* ort;  // file and line as the message names them
  const char* grund;
};

class RecordingBudget : public ::testing::TestWithParam<Textfall> {};

TEST_P(RecordingBudget, IsRefusedNamingFileAndLine) {
  const Textfall& f = GetParam();
  try {
    LeseWiedergabe(f.text, "r.txt");
    ADD_FAILURE() << "read past its budget";
  } catch (const WiedergabeFehler& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind(f.ort, 0), 0u) << text;
    EXPECT_NE(text.find(f.grund), std::string::npos) << text;
  }
}

const std::string kKopf = "plimmjagd-replay 1\n";

// NearOverflow adds 10 to a number only 7 below the largest signed 64-bit value, so the limit must
// be checked without forming the sum first. In TooManyLines the header counts as a line as well,
// so kZeilen further lines end exactly one past the limit.
INSTANTIATE_TEST_SUITE_P(
    Budgets, RecordingBudget,
    ::testing::Values(
        Textfall{"EndlessProof", kKopf + "level M.txt 0123456789abcdef\n999999999990\n", "r.txt:3:", "zu lang"},
        // The sum crosses the limit at the second line, which alone is fine.
        Textfall{"SumOverTheLimit", kKopf + std::to_string(Grenzen::kSpielzeit) + "\n" + "10\n", "r.txt:3:", "Stunden"},
        Textfall{"NearOverflow", kKopf + "10\n9223372036854775800\n", "r.txt:3:", "zu lang"},
        Textfall{"TooManyLines", kKopf + Wiederholt("0\n", Grenzen::kZeilen), "r.txt:2000001:", "Zeilen"},
        Textfall{"LongLine", kKopf + "10 " + std::string(Grenzen::kZeilenlaenge, ' ') + "\n", "r.txt:2:", "länger"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(RecordingBudget, JustInsideIsRead) {
  // The limit itself is allowed; SumOverTheLimit above fails only through its additional 10.
  const Wiedergabe w = LeseWiedergabe(kKopf + std::to_string(Grenzen::kSpielzeit) + "\n", "r.txt");
  EXPECT_EQ(w.dauer, Grenzen::kSpielzeit);
}

TEST(LevelBudget, TooManyLinesAndRecordsNameTheLine) {
  try {
    LeveldateiAusText(Wiederholt("\n", Grenzen::kZeilen + 1), "l.txt");
    ADD_FAILURE() << "split too many lines";
  } catch (const LevelFehler& e) {
    EXPECT_EQ(e.Zeile, Grenzen::kZeilen + 1) << e.what();
  }
  // Blank lines up to the limit are still a file (its own faults come later).
  EXPECT_EQ(LeveldateiAusText(Wiederholt("\n", Grenzen::kZeilen), "l.txt").zeilen.size(), Grenzen::kZeilen);
  const Leveldatei d = LeveldateiAusText(std::to_string(Grenzen::kDatensaetze + 1) + "\n", "l.txt");
  try {
    LeseAnzahl(d);
    ADD_FAILURE() << "took a record count over the limit";
  } catch (const LevelFehler& e) {
    EXPECT_EQ(e.Zeile, 1u);
    EXPECT_NE(e.Grund.find("höchstens"), std::string::npos) << e.what();
  }
}

TEST(PictureCacheByFile, OnePictureNamedManyWaysIsReadOnce) {
  namespace fs = std::filesystem;
  const fs::path o = fs::temp_directory_path() / ("plimm_fremd_" + std::to_string(::getpid()));
  fs::remove_all(o);
  fs::create_directories(o / "unter");
  // 1 × 1, 24 bits.
  const std::string bmp = std::string("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0", 30) +
                          std::string(24, '\0') + std::string("\x10\x20\x30\0", 4);
  // The unnamed stream is closed at the end of the statement, so the bytes are on disk before the
  // cache reads them.
  std::ofstream(o / "bild.bmp", std::ios::binary) << bmp;
  fs::create_symlink(o / "bild.bmp", o / "verweis.bmp");
  Bildcache cache;
  const BildPtr erstes = cache.Lade(o / "bild.bmp");
  // relative_path drops the leading slash; appending an absolute path would replace
  // "/proc/self/root" instead of extending it.
  for (const fs::path& p : {o / "unter" / ".." / "bild.bmp", o / "verweis.bmp",
                            fs::path("/proc/self/root") / o.relative_path() / "bild.bmp"})
    EXPECT_EQ(cache.Lade(p), erstes) << p;
  // Four loads through four spellings leave one file access and one entry.
  EXPECT_EQ(cache.Dateizugriffe(), 1);
  EXPECT_EQ(cache.Anzahl(), 1u);
  fs::remove_all(o);
}

}  // namespace
