// The menu: hover pictures and buttons, leaving it by Escape, the map choice and the info
// sequence with its counting game.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Testwelt.h"
#include "objects/Spielmasse.h"
#include "platform/Fehler.h"

using namespace testwelt;

namespace {

const std::string kStart = Startmarke(300, 139, 40, 80);
const std::string kPlimm = Zeile({"3", "600", "100", "20", "1", "20", "1", "1", "false", "plimm"});
const std::string kZiel = Zeile({"15", "900", "100", "40", "1", "80", "1", "0", "false", "ziel"});
const std::string kGegner = Zeile({"16", "5000", "120", "50", "1", "50", "1", "", "x", "gegner1", "3", "2"});
const std::string kLevel = Level({kStart, kPlimm, kZiel, kGegner});
constexpr std::size_t kObjekte = 3;  // object records of kLevel

// Map1.txt for the map box: another level, told apart by its object count.
const std::string kKarte1 = Level({kStart, kPlimm, kPlimm, kPlimm, kZiel});
constexpr std::size_t kObjekteKarte1 = 5;

const std::string kHinauf = ": Freuste dich?? Ehre den Knorz und den PLIMM!";
const std::string kHinunter = ": und alles wieder rückwärts?? Ehre den Knorz und den PLIMM!";
const std::string kSchleife = "Du wirst jetz in eine For-Schleife geleitet...";

// Escape in a tick opens the menu; the key is let go before the menu timer looks at it.
void OeffneMenue(Testwelt& w) {
  w.hp.p.tastatur.Druecken(VK::ESCAPE);
  w.Tick();
  w.hp.p.tastatur.Loslassen(VK::ESCAPE);
  ASSERT_TRUE(w.S().MenueAktiv);
  ASSERT_TRUE(w.form->Timer_Menue.Enabled());
  ASSERT_FALSE(w.form->timer_run.Enabled());
}

// Escape while the menu timer runs: one clock step of 10 ms.
void DrueckeEscapeImMenue(Testwelt& w) {
  w.hp.p.tastatur.Druecken(VK::ESCAPE);
  w.hp.p.uhr.Schritt(10);
  w.hp.p.tastatur.Loslassen(VK::ESCAPE);
}

void ErwarteMenueOffen(Testwelt& w) {
  EXPECT_TRUE(w.S().MenueAktiv);
  EXPECT_TRUE(w.form->Timer_Menue.Enabled());
  EXPECT_FALSE(w.form->timer_run.Enabled());
}

void ErwarteSpielLaeuft(Testwelt& w) {
  EXPECT_FALSE(w.S().MenueAktiv);
  EXPECT_FALSE(w.form->Timer_Menue.Enabled());
  EXPECT_TRUE(w.form->timer_run.Enabled());
}

struct Punkt {
  int x, y;
  const char* knopf;  // "" for none
};

std::ostream& operator<<(std::ostream& o, const Punkt& p) { return o << "(" << p.x << ", " << p.y << ")"; }

class MenuButtons : public ::testing::TestWithParam<Punkt> {};

TEST_P(MenuButtons, RespondOnlyInsideTheirAreaAndTheEdgesBelongToNoButton) {
  // Hover and click see the same strict 200 × 50 areas; a point on a border belongs to none.
  const Punkt p = GetParam();
  const std::string knopf = p.knopf;
  Testwelt w(kLevel);
  w.SchreibeDatei("Map1.txt", kKarte1);
  bool geschlossen = false;
  w.hp.p.schliessen = [&] { geschlossen = true; };
  OeffneMenue(w);

  auto& s = w.S();
  s.InfoAnzeige = s.InfoHover;
  s.ExitAnzeige = s.ExitHover;
  s.MapAnzeige = s.MapHover;
  w.form->Image1MouseMove(p.x, p.y);
  EXPECT_EQ(s.InfoAnzeige, knopf == "info" ? s.InfoHover : s.InfoBild);
  EXPECT_EQ(s.MapAnzeige, knopf == "map" ? s.MapHover : s.MapBild);
  EXPECT_EQ(s.ExitAnzeige, knopf == "exit" ? s.ExitHover : s.ExitBild);

  // No scripted answers: every input box is cancelled and takes its default.
  w.form->Image1MouseDown(p.x, p.y);
  const auto& d = w.hp.dialoge;
  EXPECT_EQ(!d.nachrichten.empty(), knopf == "info");
  EXPECT_EQ(d.eingaben == std::vector<std::string>{"Case Map"}, knopf == "map");
  EXPECT_EQ(geschlossen, knopf == "exit");
  if (knopf == "map") {
    EXPECT_EQ(s.ObjektListe.size(), kObjekteKarte1);
    ErwarteSpielLaeuft(w);
  } else {
    EXPECT_EQ(s.ObjektListe.size(), kObjekte);
    ErwarteMenueOffen(w);
  }
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuButtons,
                         ::testing::Values(Punkt{150, 175, ""}, Punkt{350, 175, ""}, Punkt{200, 150, ""},
                                           Punkt{200, 200, ""}, Punkt{200, 250, ""}, Punkt{200, 300, ""},
                                           Punkt{100, 175, ""}, Punkt{200, 100, ""}, Punkt{151, 151, "info"},
                                           Punkt{200, 175, "info"}, Punkt{349, 199, "info"}, Punkt{200, 201, "map"},
                                           Punkt{200, 225, "map"}, Punkt{349, 249, "map"}, Punkt{200, 251, "exit"},
                                           Punkt{200, 275, "exit"}, Punkt{151, 299, "exit"}),
                         [](const auto& info) {
                           return "x" + std::to_string(info.param.x) + "y" + std::to_string(info.param.y);
                         });

TEST(Menu, AClickWithTheMenuClosedDoesNothingAndAMouseMoveShowsThePlainPictures) {
  // While playing the buttons are dead; the hover picture left from the menu stays until the
  // next mouse move.
  Testwelt w(kLevel);
  w.SchreibeDatei("Map1.txt", kKarte1);
  bool geschlossen = false;
  w.hp.p.schliessen = [&] { geschlossen = true; };
  OeffneMenue(w);
  w.form->Image1MouseMove(200, 175);
  DrueckeEscapeImMenue(w);
  ErwarteSpielLaeuft(w);
  auto& s = w.S();
  ASSERT_EQ(s.InfoAnzeige, s.InfoHover);

  for (const auto& [x, y] : {std::pair{200, 175}, std::pair{200, 225}, std::pair{200, 275}})
    w.form->Image1MouseDown(x, y);
  EXPECT_TRUE(w.hp.dialoge.nachrichten.empty());
  EXPECT_TRUE(w.hp.dialoge.eingaben.empty());
  EXPECT_FALSE(geschlossen);
  EXPECT_EQ(s.MapDatei, "Map101.txt");
  EXPECT_EQ(s.InfoAnzeige, s.InfoHover);
  ErwarteSpielLaeuft(w);

  s.MapAnzeige = s.MapHover;
  s.ExitAnzeige = s.ExitHover;
  w.form->Image1MouseMove(200, 175);
  EXPECT_EQ(s.InfoAnzeige, s.InfoBild);
  EXPECT_EQ(s.MapAnzeige, s.MapBild);
  EXPECT_EQ(s.ExitAnzeige, s.ExitBild);
}

TEST(Menu, EscapeAfterEscapeInTheGameResumesWithoutALevelStart) {
  // A menu opened during play is left where it stopped: same player, same objects, after
  // the 250 ms pause.
  Testwelt w(kLevel);
  w.hp.p.tastatur.Druecken(VK::RIGHT);
  w.Laufe(100);
  w.hp.p.tastatur.Loslassen(VK::RIGHT);
  OeffneMenue(w);
  const TFigur* figur = &w.Figur();
  const std::int32_t x = figur->X;
  std::vector<const TNichtLebende*> objekte;
  for (const auto& o : w.S().ObjektListe) objekte.push_back(o.get());
  const int starts = Klaenge(w, "start");

  w.Laufe(100);  // menu frames leave a paused game alone
  ASSERT_EQ(w.S().ObjektListe.size(), kObjekte);
  ASSERT_EQ(w.S().GegnerListe.size(), 1u);

  const std::int64_t vorher = w.hp.p.uhr.Jetzt();
  DrueckeEscapeImMenue(w);
  EXPECT_EQ(w.hp.p.uhr.Jetzt(), vorher + 10 + 250);
  ErwarteSpielLaeuft(w);
  EXPECT_FALSE(w.S().Neustart);
  EXPECT_EQ(Klaenge(w, "start"), starts);
  EXPECT_EQ(&w.Figur(), figur);
  ASSERT_EQ(w.S().ObjektListe.size(), objekte.size());
  for (std::size_t i = 0; i < objekte.size(); ++i) EXPECT_EQ(w.S().ObjektListe[i].get(), objekte[i]);
  EXPECT_EQ(w.S().GegnerListe.size(), 1u);

  w.hp.p.tastatur.Druecken(VK::RIGHT);
  w.Laufe(40);
  EXPECT_EQ(w.Figur().X, x + 20);  // the tick runs again, on the same player
}

struct Spielende {
  const char* wie;
  void (*herbei)(Testwelt&);
};

std::ostream& operator<<(std::ostream& o, const Spielende& e) { return o << e.wie; }

class MenuAfterTheGameEnds : public ::testing::TestWithParam<Spielende> {};

TEST_P(MenuAfterTheGameEnds, EscapeStartsTheLevelAgainBeforeTheGameGoesOn) {
  // After a lost or won game the menu frame empties the level; Escape builds it anew.
  Testwelt w(kLevel);
  GetParam().herbei(w);
  ErwarteMenueOffen(w);
  w.Laufe(10);
  ASSERT_TRUE(w.S().Neustart);
  ASSERT_TRUE(w.S().ObjektListe.empty());
  ASSERT_TRUE(w.S().GegnerListe.empty());
  const int starts = Klaenge(w, "start");
  const TFigur* alt = &w.Figur();

  DrueckeEscapeImMenue(w);
  ErwarteSpielLaeuft(w);
  EXPECT_EQ(Klaenge(w, "start"), starts + 1);
  EXPECT_FALSE(w.S().Neustart);
  EXPECT_FALSE(w.S().Gewonnen);
  EXPECT_EQ(w.S().ObjektListe.size(), kObjekte);
  EXPECT_EQ(w.S().GegnerListe.size(), 1u);
  EXPECT_NE(&w.Figur(), alt);
  EXPECT_EQ(w.Figur().AnzLeben, 3);
  EXPECT_EQ(w.Figur().X + 250, 300);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuAfterTheGameEnds,
                         ::testing::Values(Spielende{"lost",
                                                     [](Testwelt& w) {
                                                       w.Figur().AnzLeben = 0;
                                                       w.Tick();
                                                     }},
                                           Spielende{"won",
                                                     [](Testwelt& w) {
                                                       w.Figur().X = 900 - 250;  // on the goal
                                                       w.Tick();
                                                     }}),
                         [](const auto& info) { return std::string(info.param.wie); });

TEST(Menu, ACancelledMapChoiceLoadsMap1) {
  // A cancelled map box gives its default "Map1.txt", and that level starts at once.
  Testwelt w(kLevel);
  w.SchreibeDatei("Map1.txt", kKarte1);
  OeffneMenue(w);
  w.hp.dialoge.antworten = {std::nullopt};
  w.form->Image1MouseDown(200, 225);
  EXPECT_EQ(w.S().MapDatei, "Map1.txt");
  EXPECT_EQ(w.S().ObjektListe.size(), kObjekteKarte1);
  ErwarteSpielLaeuft(w);
}

TEST(Menu, TheMenuBarOpensALevelWithoutAnyBoxFromPlayAndFromTheMenu) {
  // The form loads the file itself: no map box opens, whatever answer the box would give.
  struct Fall {
    const char* name;
    bool imMenue;
  };
  for (const Fall& fall : {Fall{"playing", false}, Fall{"in the menu", true}}) {
    SCOPED_TRACE(fall.name);
    Testwelt w(kLevel);
    w.SchreibeDatei("Map1.txt", kKarte1);
    if (fall.imMenue) OeffneMenue(w);
    w.hp.dialoge.antworten = {"Map101.txt"};
    w.form->LadeKarte("Map1.txt");
    EXPECT_TRUE(w.hp.dialoge.eingaben.empty());
    EXPECT_EQ(w.S().MapDatei, "Map1.txt");
    EXPECT_EQ(w.S().ObjektListe.size(), kObjekteKarte1);
    EXPECT_EQ(w.S().GegnerListe.size(), 0u);
    ErwarteSpielLaeuft(w);
  }
  // A file that cannot be read: the error comes out of the call, still without a box, and the
  // level being played stays.
  Testwelt w(kLevel);
  EXPECT_THROW(w.form->LadeKarte("Gibtsnicht.txt"), Fehler);
  EXPECT_TRUE(w.hp.dialoge.eingaben.empty());
  EXPECT_EQ(w.S().MapDatei, "Map101.txt");
  EXPECT_EQ(w.S().ObjektListe.size(), kObjekte);
}

TEST(Menu, AMapThatDoesNotLoadKeepsTheLevelBeingPlayedAndANameWithoutExtensionFindsItsTxt) {
  // The new level is built aside first: a name that does not load (missing, or broken part-way
  // through its records) leaves the running level whole, Escape goes back to it; "Map1" is
  // Map1.txt.
  struct Fall {
    const char* antwort;
    const char* datei;    // the map file afterwards
    std::size_t objekte;  // objects of the level afterwards
    bool fehler;
  };
  const std::string kaputt = Level({kStart, Zeile({"3", "600", "100", "20", "0", "20", "1", "1", "false", "plimm"})});
  for (const Fall& f :
       {Fall{"Gibtsnicht.txt", "Map101.txt", kObjekte, true}, Fall{"Kaputt.txt", "Map101.txt", kObjekte, true},
        Fall{"Map1", "Map1.txt", kObjekteKarte1, false}, Fall{"Map1.txt", "Map1.txt", kObjekteKarte1, false},
        Fall{"Gibtsnicht", "Map101.txt", kObjekte, true}}) {
    SCOPED_TRACE(f.antwort);
    Testwelt w(kLevel);
    w.SchreibeDatei("Map1.txt", kKarte1);
    w.SchreibeDatei("Kaputt.txt", kaputt);
    w.hp.p.tastatur.Druecken(VK::RIGHT);
    w.Laufe(100);
    w.hp.p.tastatur.Loslassen(VK::RIGHT);
    OeffneMenue(w);
    const std::int32_t x = w.Figur().X;
    w.hp.dialoge.antworten = {f.antwort};
    if (f.fehler) {
      EXPECT_THROW(w.form->Image1MouseDown(200, 225), Fehler);
      ErwarteMenueOffen(w);
      EXPECT_FALSE(w.S().LevelUnvollstaendig);
      DrueckeEscapeImMenue(w);
      w.Laufe(100);
      EXPECT_EQ(w.Figur().X, x) << "the level goes on where it was left";
    } else {
      w.form->Image1MouseDown(200, 225);
    }
    EXPECT_EQ(w.S().MapDatei, f.datei);
    EXPECT_EQ(w.S().ObjektListe.size(), f.objekte);
    ErwarteSpielLaeuft(w);
  }
}

// A restart whose level file broke meanwhile: the menu over a half-built level.
void BrichNeustart(Testwelt& w, const std::string& text) {
  OeffneMenue(w);
  // As a lost game's menu frame leaves it.
  w.S().ObjektListe.clear();
  w.S().GegnerListe.clear();
  w.S().Neustart = true;
  w.SchreibeDatei(w.S().MapDatei, text);
  std::vector<std::string> fehler;
  w.hp.p.uhr.BeiFehler = [&](const std::exception& e) { fehler.push_back(e.what()); };
  DrueckeEscapeImMenue(w);
  w.hp.p.uhr.BeiFehler = nullptr;
  ASSERT_EQ(fehler.size(), 1u);
  ASSERT_TRUE(w.S().LevelUnvollstaendig);
}

TEST(Menu, AHeldEscapeRetriesAFailedLevelStartOnlyOncePerPress) {
  // Escape held down (or stuck because its release went to a box) must not retry the broken
  // level at every menu step; each new press retries it once.
  Testwelt w(kLevel);
  BrichNeustart(w, "kaputt");
  std::vector<std::string> fehler;
  w.hp.p.uhr.BeiFehler = [&](const std::exception& e) { fehler.push_back(e.what()); };

  w.hp.p.tastatur.Druecken(VK::ESCAPE);
  w.Laufe(500);
  EXPECT_EQ(fehler.size(), 1u) << "held for 50 menu steps";
  w.hp.p.tastatur.Loslassen(VK::ESCAPE);
  w.Laufe(100);
  DrueckeEscapeImMenue(w);
  w.Laufe(100);
  EXPECT_EQ(fehler.size(), 2u);
  ErwarteMenueOffen(w);
  w.Tick();  // even a stray tick leaves the half-built level alone
  EXPECT_FALSE(w.form->timer_run.Enabled());
}

TEST(Menu, EscapeAfterAFailedLevelStartBuildsTheLevelWithoutTheHalfBuiltObjects) {
  // A level start that failed part-way leaves its first objects behind; the next start must
  // not build on top of them.
  Testwelt w(kLevel);
  BrichNeustart(w, Level({kStart, Zeile({"3", "600", "100", "20", "0", "20", "1", "1", "false", "plimm"})}));
  ASSERT_EQ(w.S().ObjektListe.size(), 1u);  // what was built stays
  ErwarteMenueOffen(w);

  w.SchreibeDatei(w.S().MapDatei, kKarte1);  // repaired meanwhile
  DrueckeEscapeImMenue(w);
  ErwarteSpielLaeuft(w);
  EXPECT_EQ(w.S().ObjektListe.size(), kObjekteKarte1);
  EXPECT_EQ(w.Figur().X + 250, 300);
}

// --- the menu by keys ---

// A key pressed and let go within one clock step of the menu.
void Tippe(Testwelt& w, int vk) {
  w.hp.p.tastatur.Druecken(vk);
  w.hp.p.uhr.Schritt(10);
  w.hp.p.tastatur.Loslassen(vk);
  w.hp.p.uhr.Schritt(10);
}

struct Tastenfall {
  const char* name;
  std::vector<int> tasten;
  const char* knopf;  // chosen: "info", "map", "exit" or "" for none
  int fokus;          // the framed button afterwards (-1: none)
};

class MenuKeys : public ::testing::TestWithParam<Tastenfall> {};

TEST_P(MenuKeys, MoveTheFrameAndChooseAsTheMouseWould) {
  const Tastenfall& f = GetParam();
  Testwelt w(kLevel);
  w.SchreibeDatei("Map1.txt", kKarte1);
  bool geschlossen = false;
  w.hp.p.schliessen = [&] { geschlossen = true; };
  OeffneMenue(w);
  const std::string knopf = f.knopf;
  // Info's two numbers, or the map's name without its extension.
  w.hp.dialoge.antworten = knopf == "info" ? std::deque<std::optional<std::string>>{"1", "0"}
                                           : std::deque<std::optional<std::string>>{"Map1"};
  for (int vk : f.tasten) Tippe(w, vk);
  const auto& d = w.hp.dialoge;
  EXPECT_EQ(!d.nachrichten.empty(), knopf == "info");
  EXPECT_EQ(d.eingaben == std::vector<std::string>{"Case Map"}, knopf == "map");
  EXPECT_EQ(geschlossen, knopf == "exit");
  if (knopf == "map") {
    EXPECT_EQ(w.S().ObjektListe.size(), kObjekteKarte1);
    ErwarteSpielLaeuft(w);
  } else {
    ErwarteMenueOffen(w);
    EXPECT_EQ(w.S().MenueFokus, f.fokus);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuKeys,
    ::testing::Values(Tastenfall{"NoKey", {}, "", -1}, Tastenfall{"FirstKeyOnlyFrames", {VK::RETURN}, "", 0},
                      Tastenfall{"DownEnterIsInfo", {VK::DOWN, VK::RETURN}, "info", 0},
                      Tastenfall{"DownDownEnterIsMap", {VK::DOWN, VK::DOWN, VK::RETURN}, "map", 1},
                      // Escape opened the menu: the game's own keys do there what they always did.
                      Tastenfall{"GameKeysDoNothingBeforeAMenuKey",
                                 {VK::UP, VK::SPACE, VK::RIGHT, VK::SPACE, VK::LEFT, VK::CONTROL, VK::T, VK::K1, VK::K2,
                                  VK::K3, VK::SPACE},
                                 "",
                                 -1},
                      Tastenfall{
                          "DownTakesThenUpFramesTheLastAndSpaceChooses", {VK::DOWN, VK::UP, VK::SPACE}, "exit", 2},
                      Tastenfall{"TabGoesRound", {VK::TAB, VK::TAB, VK::TAB, VK::TAB}, "", 0},
                      Tastenfall{"UpGoesRound", {VK::DOWN, VK::UP}, "", 2},
                      Tastenfall{"RightAndLeftMoveOnceTaken", {VK::TAB, VK::RIGHT, VK::RIGHT, VK::LEFT}, "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Menu, ALostGamesMenuLetsTheHeldGameKeysBeUntilAMenuKeyAndTheMouseTakesTheFrame) {
  // Old recordings go on pressing Space and the arrows after the last life: nothing may
  // happen; Down takes the menu over; the frame is drawn; the mouse over a button takes it.
  Testwelt w(kLevel);
  w.Figur().AnzLeben = 0;
  w.Tick();
  ASSERT_TRUE(w.S().MenueAktiv);
  for (int vk : {VK::SPACE, VK::RIGHT, VK::UP, VK::LEFT, VK::SPACE}) Tippe(w, vk);
  EXPECT_EQ(w.S().MenueFokus, -1);
  EXPECT_TRUE(w.hp.dialoge.nachrichten.empty());
  Tippe(w, VK::DOWN);
  Tippe(w, VK::DOWN);
  EXPECT_EQ(w.S().MenueFokus, 1);
  w.form->ZeichneMenue();
  const Bitmap& bild = w.form->Image1;
  EXPECT_EQ(bild.Pixel(kKarteKnopf.x, kKarteKnopf.y + 1), kFokusFarbe);
  EXPECT_EQ(bild.Pixel(kKarteKnopf.x + kKarteKnopf.breite, kKarteKnopf.y + kKarteKnopf.hoehe), kFokusFarbe);
  EXPECT_NE(bild.Pixel(kInfoKnopf.x, kInfoKnopf.y + 1), kFokusFarbe);
  w.form->Image1MouseMove(100, 100);
  EXPECT_EQ(w.S().MenueFokus, 1) << "beside the buttons the frame stays";
  w.form->Image1MouseMove(200, 175);
  EXPECT_EQ(w.S().MenueFokus, -1);
  w.form->ZeichneMenue();
  EXPECT_NE(bild.Pixel(kKarteKnopf.x, kKarteKnopf.y + 1), kFokusFarbe);
}

struct Infofall {
  const char* name;
  std::optional<std::string> a, p;  // answers to the two boxes; none = cancelled
  int hinauf, hinunter;             // counting messages up and down
  const char* zahlText;             // A as it shows after " von "
  std::int64_t pause;               // ms per counting message
};

std::ostream& operator<<(std::ostream& o, const Infofall& f) { return o << f.name; }

class MenuInfo : public ::testing::TestWithParam<Infofall> {};

TEST_P(MenuInfo, CountsUpToAAndDownAgainWithPausesOfP) {
  // After the credits and the announcement: 1 .. n up, n-1 .. 1 down, each followed by a pause.
  const Infofall& f = GetParam();
  Testwelt w(kLevel);
  OeffneMenue(w);
  w.hp.dialoge.antworten = {f.a, f.p};
  const std::int64_t vorher = w.hp.p.uhr.Jetzt();
  w.form->Image1MouseDown(200, 175);

  const auto& n = w.hp.dialoge.nachrichten;
  ASSERT_EQ(n.size(), 8u + f.hinauf + f.hinunter);
  EXPECT_EQ(n[7], kSchleife);
  std::vector<std::string> erwartet;
  for (int i = 1; i <= f.hinauf; ++i) erwartet.push_back(std::to_string(i) + " von " + f.zahlText + kHinauf);
  for (int i = f.hinunter; i >= 1; --i) erwartet.push_back(std::to_string(i) + " von " + f.zahlText + kHinunter);
  EXPECT_EQ(std::vector<std::string>(n.begin() + 8, n.end()), erwartet);
  EXPECT_EQ(w.hp.p.uhr.Jetzt() - vorher, (f.hinauf + f.hinunter) * f.pause);
  EXPECT_EQ(w.hp.dialoge.eingaben, (std::vector<std::string>{"Zahl", "Zahl2"}));
  ErwarteMenueOffen(w);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuInfo,
                         ::testing::Values(Infofall{"Three", "3", "70", 3, 2, "3", 70},
                                           Infofall{"ZeroNeverReadsP", "0", "kein P", 0, 0, "0", 0},
                                           Infofall{"Negative", "-4", "kein P", 0, 0, "-4", 0},
                                           Infofall{"One", "1", "10", 1, 0, "1", 10},
                                           Infofall{"LeadingZero", "05", "1", 5, 4, "05", 1},
                                           Infofall{"NegativePauseCountsAsZero", "3", "-500", 3, 2, "3", 0},
                                           Infofall{"PCancelledIsATimesHundred", "3", std::nullopt, 3, 2, "3", 300},
                                           Infofall{"BothCancelled", std::nullopt, std::nullopt, 20, 19, "20", 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Menu, InfoWithThreeShowsExactlyTheThanksAndFiveCountingMessages) {
  // The whole sequence for A = 3: seven credits, the announcement, five counting messages.
  Testwelt w(kLevel);
  OeffneMenue(w);
  w.hp.dialoge.antworten = {"3", "0"};
  const std::int64_t vorher = w.hp.p.uhr.Jetzt();
  w.form->Image1MouseDown(200, 175);
  const auto& n = w.hp.dialoge.nachrichten;
  ASSERT_EQ(n.size(), 13u);
  EXPECT_FALSE(n[0].empty());
  EXPECT_FALSE(n[1].empty());
  EXPECT_EQ(n[2], "Schon den Lizensvertrag gelesen???");
  EXPECT_EQ(n[3], "Wirklich?????");
  EXPECT_EQ(n[4].rfind("for Updates visit ", 0), 0u) << n[4];
  EXPECT_GT(n[4].size(), std::string("for Updates visit ").size());
  EXPECT_EQ(n[5], "für neue Maps auch!");
  EXPECT_EQ(n[6], "und ansonsten natürlich auch!");
  EXPECT_EQ(n[7], "Du wirst jetz in eine For-Schleife geleitet...");
  EXPECT_EQ(n[8], "1 von 3: Freuste dich?? Ehre den Knorz und den PLIMM!");
  EXPECT_EQ(n[9], "2 von 3: Freuste dich?? Ehre den Knorz und den PLIMM!");
  EXPECT_EQ(n[10], "3 von 3: Freuste dich?? Ehre den Knorz und den PLIMM!");
  EXPECT_EQ(n[11], "2 von 3: und alles wieder rückwärts?? Ehre den Knorz und den PLIMM!");
  EXPECT_EQ(n[12], "1 von 3: und alles wieder rückwärts?? Ehre den Knorz und den PLIMM!");
  EXPECT_EQ(w.hp.p.uhr.Jetzt(), vorher);
}

TEST(Menu, InfoWithAnInvalidNumberStopsWithAnErrorAndTheMenuStaysOpen) {
  // A is converted right after its box, P before the first pause; a bad one ends the handler.
  struct Fall {
    const char* wie;
    std::string a, p;
    std::size_t nachrichten;            // shown before the error
    std::vector<std::string> eingaben;  // boxes shown
    std::string falsch;
  };
  const Fall faelle[] = {
      {"A keine Zahl", "drei", "0", 7, {"Zahl"}, "drei"},
      {"A mit Leerzeichen", " 3", "0", 7, {"Zahl"}, " 3"},
      {"P keine Zahl", "3", "bald", 9, {"Zahl", "Zahl2"}, "bald"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wie);
    Testwelt w(kLevel);
    OeffneMenue(w);
    w.hp.dialoge.antworten = {f.a, f.p};
    try {
      w.form->Image1MouseDown(200, 175);
      ADD_FAILURE() << "kein Fehler";
    } catch (const Fehler& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + f.falsch + "\""), std::string::npos) << e.what();
    }
    const auto& n = w.hp.dialoge.nachrichten;
    ASSERT_EQ(n.size(), f.nachrichten);
    if (f.nachrichten == 9) {
      EXPECT_EQ(n.back(), "1 von 3" + kHinauf);
    }
    EXPECT_EQ(w.hp.dialoge.eingaben, f.eingaben);
    ErwarteMenueOffen(w);
    EXPECT_EQ(w.S().ObjektListe.size(), kObjekte);
  }
}

}  // namespace
