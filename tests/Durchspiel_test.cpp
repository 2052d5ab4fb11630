// The campaign's play-through without a window: where a start goes on, titles, what a win gives
// (progress, best time, medal, ghost, next level) and when the run clock stands.
#include "shell/Durchspiel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "objects/Welt.h"
#include "shell/lauf/Levellauf.h"

namespace fs = std::filesystem;

namespace {

class PlayThroughRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = fs::temp_directory_path() / ("plimm-durchspiel-" + std::to_string(::getpid()));
    fs::remove_all(ordner_);
    fs::create_directories(spiel_);
    fs::create_directories(daten_);
    std::ofstream(spiel_ / "kampagne.txt") << "plimmjagd-kampagne 1\n"
                                              "a.txt 10 Erste Schritte | First steps\n"
                                              "b.txt 20 Schlüssel und Türen | Keys and doors\n"
                                              "c.txt 30 Ende\n";
  }
  void TearDown() override { fs::remove_all(ordner_); }
  Durchspiel Neu(Sprache sp = Sprache::Deutsch) const { return Durchspiel(spiel_, daten_, sp); }

  fs::path ordner_;
  fs::path spiel_ = fs::temp_directory_path() / ("plimm-durchspiel-" + std::to_string(::getpid())) / "spiel";
  fs::path daten_ = fs::temp_directory_path() / ("plimm-durchspiel-" + std::to_string(::getpid())) / "daten";
};

TEST_F(PlayThroughRules, AWinIsKeptWithItsMedalGhostAndNextLevelAndTheNextStartGoesThere) {
  Durchspiel d = Neu();
  EXPECT_EQ(d.Startlevel(), "a.txt");
  const Zusammenfassung z = d.Sieg({"a.txt", 12'000, 7, 1, "lauf"});
  EXPECT_TRUE(z.neueBestzeit);
  EXPECT_EQ(z.bestzeitMs, 12'000);
  EXPECT_EQ(z.parzeit, 10);
  EXPECT_EQ(z.medaille, Medaille::Silber);
  EXPECT_EQ(z.naechstes, "b.txt");
  EXPECT_EQ(z.mb, 7);
  EXPECT_EQ(z.lebenVerloren, 1);
  EXPECT_TRUE(z.meldungen.empty());
  std::ifstream geist(d.Geisterdatei("a.txt"));
  std::string inhalt;
  std::getline(geist, inhalt);
  EXPECT_EQ(inhalt, "lauf");
  // A slower run keeps the best time and its ghost.
  const Zusammenfassung langsamer = d.Sieg({"a.txt", 30'000, 0, 0, "langsam"});
  EXPECT_FALSE(langsamer.neueBestzeit);
  EXPECT_EQ(langsamer.bestzeitMs, 12'000);
  EXPECT_EQ(langsamer.medaille, Medaille::Bronze);
  std::ifstream noch(d.Geisterdatei("a.txt"));
  std::getline(noch, inhalt);
  EXPECT_EQ(inhalt, "lauf");
  // A new start (another process) reads the progress back and goes on in the next level.
  EXPECT_EQ(Neu().Startlevel(), "b.txt");
  EXPECT_TRUE(Neu().Stand().Gewonnen("a.txt"));
  // The last level of the campaign has no next one; a level outside it is bronze without par.
  EXPECT_FALSE(d.Sieg({"c.txt", 1'000, 0, 0, ""}).naechstes);
  const Zusammenfassung fremd = d.Sieg({"/anderswo/x.txt", 1'000, 0, 0, ""});
  EXPECT_EQ(fremd.parzeit, 0);
  EXPECT_EQ(fremd.medaille, Medaille::Bronze);
}

TEST_F(PlayThroughRules, TitlesComeFromTheCampaignInThePlayersLanguageOnlyForTheGamesOwnLevels) {
  EXPECT_EQ(Neu().Titel("b.txt"), "Schlüssel und Türen");
  EXPECT_EQ(Neu(Sprache::Englisch).Titel("b.txt"), "Keys and doors");
  EXPECT_EQ(Neu(Sprache::Englisch).Titel("c.txt"), "Ende");
  EXPECT_EQ(Neu().Titel((spiel_ / "a.txt").string()), "Erste Schritte");
  // The same name elsewhere is another level; a name is shown printable.
  EXPECT_EQ(Neu().Titel((daten_ / "a.txt").string()), "a.txt");
  EXPECT_EQ(Neu().Titel("/x/b\x1b[2J.txt"), "b\\x1b[2J.txt");
}

TEST_F(PlayThroughRules, ADamagedProgressIsSaidOnceAndAStartOnlyReadsIt) {
  std::ofstream(daten_ / "fortschritt.txt") << "kaputt\n";
  Durchspiel d = Neu();
  EXPECT_EQ(d.Startlevel(), "a.txt");
  EXPECT_TRUE(fs::exists(daten_ / "fortschritt.txt")) << "a start must not set the file aside";
  d.Stand();
  EXPECT_EQ(d.Meldungen().size(), 1u);
  EXPECT_TRUE(d.Meldungen().empty());
}

TEST_F(PlayThroughRules, WithoutACampaignThereIsNoStartLevelAndTheFileNamesTheLevel) {
  fs::remove(spiel_ / "kampagne.txt");
  EXPECT_FALSE(Neu().Startlevel());
  EXPECT_EQ(Neu().Titel("a.txt"), "a.txt");
  std::ofstream(spiel_ / "kampagne.txt") << "keine Kampagne\n";
  std::string fehler;
  EXPECT_TRUE(Neu().Kampagne(&fehler).empty());
  EXPECT_NE(fehler.find("kampagne.txt"), std::string::npos) << fehler;
}

TEST(PlayThroughClock, StandsInTheMenuInABoxAndInAPauseOnly) {
  Welt s;
  EXPECT_FALSE(Durchspiel::UhrSteht(s, false, false));
  EXPECT_TRUE(Durchspiel::UhrSteht(s, true, false));
  EXPECT_TRUE(Durchspiel::UhrSteht(s, false, true));
  s.MenueAktiv = true;
  EXPECT_TRUE(Durchspiel::UhrSteht(s, false, false));
}

}  // namespace
