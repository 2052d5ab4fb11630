// Proofs that a level can be won: a recording that reaches the goal becomes NAME.gewinn.txt
// with the level's checksum, and the check replays it.
#include "shell/lauf/Beweis.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "Laufhilfe.h"
#include "Leveltext.h"
#include "level/Pruefsumme.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/lauf/Pruefung.h"
#include "shell/lauf/Sitzung.h"
#include "shell/lauf/Wiedergabe.h"

namespace fs = std::filesystem;
using laufhilfe::Spielordner;
using namespace leveltext;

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

// A level won by walking right for a few seconds (long enough for the world's checksums of a
// recording), and one without a goal: its only way to a win is another level.
const std::string kZiel =
    Level({Startmarke(100, 300, 40, 80), Block(0, 200, 3000, 40, 1), Satz(15, 1500, 240, 40, 80, "0", false, "ziel")});
const std::string kOhneZiel = Level({Startmarke(100, 300, 40, 80), Block(0, 200, 3000, 40, 1)});
const std::string kRechts = "8000 Right\n";

std::string Beweiskopf(const std::string& level, const std::string& text) {
  return "plimmjagd-replay 1\nsaat 7\nlevel " + level + " " + LevelPruefsumme(text) + "\n";
}

// --check of the given files, in German unless told.
int Pruefe(const std::vector<std::string>& pfade, const fs::path& exeOrdner, std::string& aus,
           Sprache sprache = Sprache::Deutsch) {
  std::ostringstream s;
  const int status = PruefeLevels(pfade, exeOrdner, s, sprache);
  aus = s.str();
  return status;
}

TEST(ProofHelpers, TheWinningLevelIsWonByItsKeysAndTheOtherHasNoGoal) {
  // The cases below rest on these two levels; if they change, this says so first.
  Spielordner o;
  o.Schreibe("ziel.txt", kZiel);
  o.Schreibe("u.txt", kOhneZiel);
  const std::string r = o.Schreibe("r.txt", "plimmjagd-replay 1\n" + kRechts);
  std::string meldung;
  EXPECT_TRUE(GewinntAufzeichnung(o.Pfad("ziel.txt"), r, o.ordner, &meldung)) << meldung;
  EXPECT_FALSE(GewinntAufzeichnung(o.Pfad("u.txt"), r, o.ordner, &meldung)) << meldung;
}

// A proof stays in its level: a karte line or an opened map box makes it none, named by its line.
struct Wechselfall {
  const char* name;
  bool mitZiel;       // the proven level: the winnable one, else the one without a goal
  std::string rumpf;  // from line 4 on
  std::string erwartet;
};
class ProofsThatLeaveTheirLevel : public testing::TestWithParam<Wechselfall> {};

TEST_P(ProofsThatLeaveTheirLevel, AreNoProofAndNameTheLine) {
  const Wechselfall& f = GetParam();
  Spielordner o;
  o.Schreibe("ziel.txt", kZiel);
  const std::string text = f.mitZiel ? kZiel : kOhneZiel;
  const std::string level = o.Schreibe("p.txt", text);
  o.Schreibe("p.gewinn.txt", Beweiskopf("p.txt", text) + f.rumpf);
  std::string aus;
  EXPECT_EQ(Pruefe({level}, o.ordner, aus), 1) << aus;
  EXPECT_NE(aus.find(level + ": Fehler: p.gewinn.txt ist kein Beweis: " + f.erwartet), std::string::npos) << aus;
  EXPECT_EQ(aus.find("gewinnbar (Beweis"), std::string::npos) << aus;

  // The proof given by itself says the same; so does the editor's proof run on the recording.
  EXPECT_EQ(Pruefe({o.Pfad("p.gewinn.txt")}, o.ordner, aus), 1) << aus;
  EXPECT_NE(aus.find("ist kein Beweis: " + f.erwartet), std::string::npos) << aus;
  const Nachspiel n = SpieleNach(level, o.Pfad("p.gewinn.txt"), o.ordner, Nachspielart::AlsBeweis);
  EXPECT_FALSE(n.gewonnen);
  EXPECT_NE(n.wechselZeile, 0u);

  // In a campaign it does not count as proven.
  const std::string kampagne = o.Schreibe("k.txt", "plimmjagd-kampagne 1\np.txt 60 Weg\n");
  EXPECT_EQ(Pruefe({kampagne}, o.ordner, aus), 1) << aus;
  EXPECT_EQ(aus.find("alle gewinnbar"), std::string::npos) << aus;
}

INSTANTIATE_TEST_SUITE_P(
    Proofs, ProofsThatLeaveTheirLevel,
    testing::Values(
        Wechselfall{"KarteIntoAWinnableLevel", false, "karte ziel.txt\n" + kRechts,
                    "Zeile 4 wechselt den Level (\"karte\"); ein Beweis bleibt in seinem Level."},
        // Found before anything is played: a win first does not save it.
        Wechselfall{"KarteAfterTheWin", true, kRechts + "karte ziel.txt\n1000\n", "Zeile 5 wechselt den Level"},
        Wechselfall{"KarteToAMissingLevel", false, "100\nkarte fehlt.txt\n", "Zeile 5 wechselt den Level"},
        // Escape opens the menu, a click on the map button its box; the answer's line is named.
        Wechselfall{"MapBoxAnswered", false,
                    "100\n20 Escape\n500\nklick 200 225\neingabe\nantwort ziel.txt\n" + kRechts,
                    "Zeile 9 öffnet das Kartenfenster, das einen Level lädt; ein Beweis bleibt in seinem Level."},
        // Cancelled, the box loads Map1.txt: a level switch all the same.
        Wechselfall{"MapBoxCancelled", false, "100\n20 Escape\n500\nklick 200 225\neingabe\nabbruch\n" + kRechts,
                    "Zeile 9 öffnet das Kartenfenster"}),
    [](const auto& info) { return std::string(info.param.name); });

// A proof with the world's checksums, recorded on ziel.txt as the window records.
std::string NimmBeweisAuf(const Spielordner& o) {
  const std::string tasten = o.Schreibe("tasten.txt", "plimmjagd-replay 1\n" + kRechts);
  std::ostringstream aus, fehler;
  const int status = Hauptprogramm(
      {"--headless", "--level", o.Pfad("ziel.txt"), "--replay", tasten, "--record", o.Pfad("lauf.txt"), "--seed", "7"},
      o.ordner, "1", [](Sitzung&) { return 99; }, aus, fehler);
  EXPECT_EQ(status, 0) << fehler.str();
  return Beweistext(o.Lies("lauf.txt"), "ziel.txt", kZiel);
}

// A level changed since its proof: the old proof is played on it, and the report says whether it
// still wins or where it parts from its run.
struct Aenderungsfall {
  const char* name;
  std::string level;  // the changed level
  bool ohneStaende;   // the proof's checksum lines taken out
  int status;
  std::string erwartet;
};
class ChangedLevels : public testing::TestWithParam<Aenderungsfall> {};

TEST_P(ChangedLevels, PlayTheOldProofAndSayWhetherItStillWins) {
  const Aenderungsfall& f = GetParam();
  Spielordner o;
  o.Schreibe("ziel.txt", kZiel);
  std::string beweis = NimmBeweisAuf(o);
  ASSERT_NE(beweis.find("\nstand 50 "), std::string::npos) << beweis;
  if (f.ohneStaende) {
    std::string ohne;
    std::istringstream zeilen(beweis);
    for (std::string z; std::getline(zeilen, z);)
      if (z.rfind("stand ", 0) != 0) ohne += z + "\n";
    beweis = ohne;
  }
  o.Schreibe("ziel.gewinn.txt", beweis);
  std::string aus;
  ASSERT_EQ(Pruefe({o.Pfad("ziel.txt")}, o.ordner, aus), 0) << aus;
  EXPECT_NE(aus.find("gewinnbar (Beweis: ziel.gewinn.txt)"), std::string::npos) << aus;

  o.Schreibe("ziel.txt", f.level);
  EXPECT_EQ(Pruefe({o.Pfad("ziel.txt")}, o.ordner, aus), f.status) << aus;
  EXPECT_NE(aus.find(o.Pfad("ziel.txt") + ": " + f.erwartet), std::string::npos) << aus;
  // The old and the new checksum, so a level maker sees which text the proof was made on.
  EXPECT_NE(aus.find(LevelPruefsumme(kZiel)), std::string::npos) << aus;
  EXPECT_NE(aus.find(LevelPruefsumme(f.level)), std::string::npos) << aus;
  EXPECT_EQ(aus.find("gewinnbar (Beweis"), std::string::npos) << aus;
}

INSTANTIATE_TEST_SUITE_P(
    Proofs, ChangedLevels,
    testing::Values(
        // A block far from the way: the world is another one from the start, the goal is still reached.
        Aenderungsfall{"HarmlessEdit",
                       Level({Startmarke(100, 300, 40, 80), Block(0, 200, 3000, 40, 1),
                              Satz(15, 1500, 240, 40, 80, "0", false, "ziel"), Block(5000, 5000, 40, 40, 2)}),
                       false, 0, "Warnung: noch gewinnbar durch seinen Beweis ziel.gewinn.txt (der Level wurde seitdem"},
        Aenderungsfall{"GoalOutOfReach",
                       Level({Startmarke(100, 300, 40, 80), Block(0, 200, 3000, 40, 1),
                              Satz(15, 5000, 240, 40, 80, "0", false, "ziel")}),
                       false, 1,
                       "Fehler: der Beweis ziel.gewinn.txt gewinnt den Level nicht mehr (er weicht bei Takt 50 von "
                       "seinem Lauf ab); der Level wurde seit dem Beweis geändert"},
        Aenderungsfall{"GoalOutOfReachWithoutChecksums",
                       Level({Startmarke(100, 300, 40, 80), Block(0, 200, 3000, 40, 1),
                              Satz(15, 5000, 240, 40, 80, "0", false, "ziel")}),
                       true, 1,
                       "Fehler: der Beweis ziel.gewinn.txt gewinnt den Level nicht mehr (er enthält keine Stände der "
                       "Welt, wo er abweicht, ist unbekannt; er endet nach Takt "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProofMessages, ReadTheSameInEnglish) {
  Spielordner o;
  o.Schreibe("ziel.txt", kZiel);
  const std::string u = o.Schreibe("u.txt", kOhneZiel);
  o.Schreibe("u.gewinn.txt", Beweiskopf("u.txt", kOhneZiel) + "karte ziel.txt\n" + kRechts);
  std::string aus;
  EXPECT_EQ(Pruefe({u}, o.ordner, aus, Sprache::Englisch), 1) << aus;
  EXPECT_NE(aus.find(u + ": error: u.gewinn.txt is no proof: line 4 switches the level (\"karte\"); a proof stays in "
                         "its level."),
            std::string::npos)
      << aus;

  o.Schreibe("ziel.gewinn.txt", NimmBeweisAuf(o));
  o.Schreibe("ziel.txt", Level({Startmarke(100, 300, 40, 80), Block(0, 200, 3000, 40, 1),
                                Satz(15, 5000, 240, 40, 80, "0", false, "ziel")}));
  EXPECT_EQ(Pruefe({o.Pfad("ziel.txt")}, o.ordner, aus, Sprache::Englisch), 1) << aus;
  EXPECT_NE(aus.find("error: the proof ziel.gewinn.txt no longer wins the level (it parts from its run at tick 50"),
            std::string::npos)
      << aus;
}

TEST(ProofGivenByItself, IsCheckedAgainstTheLevelBesideItNotTheGamesOwn) {
  // The game's folder holds a ziel.txt without a goal; the proof's folder the one it was made on.
  Spielordner o;
  o.Schreibe("ziel.txt", kZiel);
  const std::string beweis = NimmBeweisAuf(o);
  fs::create_directories(o.ordner / "neben");
  o.Schreibe("neben/ziel.txt", kZiel);
  o.Schreibe("neben/ziel.gewinn.txt", beweis);
  o.Schreibe("ziel.txt", kOhneZiel);
  std::string aus;
  EXPECT_EQ(Pruefe({o.Pfad("neben/ziel.gewinn.txt")}, o.ordner, aus), 0) << aus;
  EXPECT_NE(aus.find(o.Pfad("neben/ziel.txt") + ": gewinnbar (Beweis: ziel.gewinn.txt)"), std::string::npos) << aus;

  // The other way round: beside the proof lies the level it does not win, and that is said.
  o.Schreibe("neben/ziel.txt", kOhneZiel);
  o.Schreibe("ziel.txt", kZiel);
  EXPECT_EQ(Pruefe({o.Pfad("neben/ziel.gewinn.txt")}, o.ordner, aus), 1) << aus;
  EXPECT_NE(aus.find(o.Pfad("neben/ziel.txt") + ": Fehler: der Beweis ziel.gewinn.txt gewinnt den Level nicht mehr"),
            std::string::npos)
      << aus;

  // Nothing beside it: the game's own level of that name.
  fs::remove(o.ordner / "neben" / "ziel.txt");
  EXPECT_EQ(Pruefe({o.Pfad("neben/ziel.gewinn.txt")}, o.ordner, aus), 0) << aus;
  EXPECT_NE(aus.find((o.ordner / "ziel.txt").string() + ": gewinnbar"), std::string::npos) << aus;
}

}  // namespace
