// Proofs that a level can be won: a recording that reaches the goal becomes NAME.gewinn.txt
// with the level's checksum, and the check replays it.
#include "shell/lauf/Beweis.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "shell/lauf/Pruefung.h"

namespace fs = std::filesystem;

namespace {

std::string Lies(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A recording as the window writes it: seed first, then the keys of a replay from tests/replays.
std::string Aufzeichnung(const std::string& replay) {
  std::string text = Lies(fs::path(PLIMM_SOURCE_DIR) / "tests" / "replays" / replay);
  return "plimmjagd-replay 1\nsaat 7\n" + text.substr(text.find('\n') + 1);
}

class Proofs : public testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("plimm-beweis-" + std::to_string(getpid()));
    fs::create_directories(ordner);
    level = ordner / "Map101.txt";
    fs::copy_file(fs::path(PLIMM_BUILD_DIR) / "Map101.txt", level, fs::copy_options::overwrite_existing);
  }
  void TearDown() override { fs::remove_all(ordner); }
  std::string Schreibe(const std::string& name, const std::string& text) {
    std::ofstream(ordner / name, std::ios::binary) << text;
    return (ordner / name).string();
  }
  fs::path ordner, level;
};

TEST_F(Proofs, WinningRecordingBecomesAProofThatTheCheckAccepts) {
  const std::string aufnahme = Schreibe("aufnahme.txt", Aufzeichnung("gewinnt_Map101.txt"));
  std::string meldung;
  ASSERT_TRUE(GewinntAufzeichnung(level.string(), aufnahme, PLIMM_BUILD_DIR, &meldung)) << meldung;
  std::ofstream(BeweisPfad(level), std::ios::binary) << Beweistext(Lies(aufnahme), "Map101.txt", Lies(level));
  const Pruefbericht b = PruefeLevel(level.string(), PLIMM_BUILD_DIR);
  EXPECT_TRUE(b.laedt);
  EXPECT_FALSE(b.beweisFalsch);
  ASSERT_FALSE(b.zeilen.empty());
  EXPECT_EQ(b.zeilen.back(), level.string() + ": gewinnbar (Beweis: Map101.gewinn.txt)");
}

TEST_F(Proofs, LosingRecordingIsNoProof) {
  const std::string aufnahme = Schreibe("aufnahme.txt", Aufzeichnung("verliert_Map101.txt"));
  EXPECT_FALSE(GewinntAufzeichnung(level.string(), aufnahme, PLIMM_BUILD_DIR));
}

TEST(ProofPath, ReplacesTheTxtEndingOnly) {
  EXPECT_EQ(BeweisPfad("a/Map1.txt"), fs::path("a/Map1.gewinn.txt"));
  EXPECT_EQ(BeweisPfad("Stufe.level"), fs::path("Stufe.level.gewinn.txt"));
  EXPECT_EQ(BeweisPfad("a.b/Map"), fs::path("a.b/Map.gewinn.txt"));
}

}  // namespace
