// Pick-ups and markers: what each does to the player, and which ones one touch uses up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Testwelt.h"
#include "objects/uHandWaffe.h"
#include "objects/uRespawn.h"
#include "objects/uTeleporter.h"
#include "objects/uWaffe.h"

using namespace testwelt;

namespace {

// The player starts at world X 300 with its top edge at 139.
const std::string kStart = Startmarke(300, 139, 40, 80);

// An object record 20 × 20 in the middle of the player's start place.
std::string Dort(const std::string& art, const std::string& feld8, const std::string& feld10) {
  return Zeile({art, "310", "100", "20", "1", "20", "1", feld8, "false", feld10});
}

std::unique_ptr<TWaffe> Waffe(Testwelt& w, const std::string& name, std::int32_t munition,
                              std::int32_t maxMunition = 100) {
  return std::make_unique<TWaffe>(w.S().Bilder(), 40, 20, maxMunition, 1, munition, 300, name, name);
}

// A pick-up under the player's start place, what the player had before the first tick and what
// it has after; every one of these is used up by the touch.
struct Aufnahmefall {
  const char* name;
  std::vector<std::string> dinge;
  std::function<void(TFigur&)> vorher;
  std::function<void(const TFigur&)> pruefe;
};

void PrintTo(const Aufnahmefall& f, std::ostream* os) { *os << f.name; }

// The potion sets 2, whatever it was and whether the player is invulnerable.
Aufnahmefall Trank(const char* name, std::int32_t lebenspunkte, bool unverwundbar) {
  return {name,
          {Dort("6", "0", "trank")},
          [=](TFigur& f) {
            f.Lebenspunkte = lebenspunkte;
            f.Unverwundbar = unverwundbar;
          },
          [=](const TFigur& f) {
            EXPECT_EQ(f.Lebenspunkte, 2);
            EXPECT_EQ(f.Unverwundbar, unverwundbar);
          }};
}

const Aufnahmefall aufnahmefaelle[] = {
    // An extra life has no upper limit: 3 gives 4.
    {"AnExtraLifeAddsOneWithoutLimit",
     {Dort("9", "0", "leben")},
     [](TFigur&) {},
     [](const TFigur& f) { EXPECT_EQ(f.AnzLeben, 4); }},
    Trank("APotionHealsAWoundedInvulnerablePlayerToTwo", 1, true),
    Trank("APotionHealsAWoundedPlayerToTwo", 1, false),
    Trank("APotionKeepsAHealthyPlayerAtTwo", 2, false),
    Trank("APotionKeepsAHealthyInvulnerablePlayerAtTwoAndInvulnerable", 2, true),
    // MB grows by the Plimm's Wert, not by one.
    {"APlimmAddsItsValueToMB",
     {Dort("3", "5", "plimm")},
     [](TFigur& f) { f.MB = 7; },
     [](const TFigur& f) { EXPECT_EQ(f.MB, 12); }},
    // Keys are appended, also when the number is already held.
    {"TwoKeysOfOneNumberAreBothOnTheKeyRing",
     {Dort("11", "4", "schluessel"), Dort("11", "4", "schluessel")},
     [](TFigur&) {},
     [](const TFigur& f) {
       EXPECT_EQ(f.Schluesselbund, (std::vector<std::int32_t>{4, 4}));
     }},
};

class PickUpsUsedUp : public ::testing::TestWithParam<Aufnahmefall> {};

TEST_P(PickUpsUsedUp, ChangeThePlayerAndAreGoneAfterTheTouch) {
  const Aufnahmefall& f = GetParam();
  std::vector<std::string> saetze{kStart};
  saetze.insert(saetze.end(), f.dinge.begin(), f.dinge.end());
  Testwelt w(Level(saetze));
  f.vorher(w.Figur());
  w.Tick();
  f.pruefe(w.Figur());
  EXPECT_EQ(w.S().ObjektListe.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(PickUps, PickUpsUsedUp, ::testing::ValuesIn(aufnahmefaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(PickUps, AmmunitionFillsOnlyCarriedWeaponsOfItsNameUpToTheirMaximum) {
  // Ammunition goes to every carried weapon of its name, capped; without one it is lost.
  struct Fall {
    const char* was;
    const char* fuer;
    std::int32_t menge;
    std::int32_t mg, laser;  // expected ammunition afterwards
  };
  const Fall faelle[] = {
      {"Laser-Munition, nur MG getragen", "laser", 15, 30, -1},  {"MG-Munition", "mg", 15, 45, -1},
      {"MG-Munition ueber den Hoechststand", "mg", 80, 100, -1}, {"Name mit anderer Schreibung", "MG", 15, 30, -1},
      {"Laser-Munition, beide getragen", "laser", 15, 30, 25},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Testwelt w(Level({kStart, Dort("8", std::to_string(f.menge), f.fuer)}));
    w.Figur().Waffen.push_back(Waffe(w, "mg", 30));
    if (f.laser >= 0) w.Figur().Waffen.push_back(Waffe(w, "laser", 10, 50));
    w.Tick();
    ASSERT_EQ(w.Figur().Waffen.size(), f.laser >= 0 ? 2u : 1u);
    EXPECT_EQ(w.Figur().Waffen[0]->Munition, f.mg);
    if (f.laser >= 0) {
      EXPECT_EQ(w.Figur().Waffen[1]->Munition, f.laser);
    }
    EXPECT_EQ(w.S().ObjektListe.size(), 1u);
  }
}

TEST(PickUps, ASecondWeaponOfACarriedKindOnlyAddsAmmunitionUpToTheCarriedOnesMaximum) {
  // A pick-up of a carried kind adds ammunition, capped by the carried weapon's own maximum,
  // and neither adds a weapon nor changes the current one.
  struct Fall {
    std::int32_t munition, max;
    std::int32_t erwartet;
  };
  for (const Fall& f : {Fall{95, 100, 100}, Fall{50, 100, 70}, Fall{40, 50, 50}}) {
    SCOPED_TRACE(std::to_string(f.munition) + " von " + std::to_string(f.max));
    Testwelt w(Level({kStart, Dort("4", "0", "x")}));
    w.Figur().Waffen.push_back(Waffe(w, "laser", 10, 50));
    w.Figur().Waffen.push_back(Waffe(w, "mg", f.munition, f.max));
    TWaffe* laser = w.Figur().Waffen[0].get();
    w.Figur().AktuelleWaffe = laser;
    w.Tick();
    ASSERT_EQ(w.Figur().Waffen.size(), 2u);
    EXPECT_EQ(w.Figur().Waffen[1]->Munition, f.erwartet);
    EXPECT_EQ(w.Figur().Waffen[0]->Munition, 10);
    EXPECT_EQ(w.Figur().AktuelleWaffe, laser);
    EXPECT_EQ(w.S().ObjektListe.size(), 1u);
  }
}

TEST(PickUps, TheFirstWeaponOfAKindIsChosenAndShowsThePicturesOfTheFacing) {
  // The new weapon is current; facing left it shows its "_o" pictures, unturned (0) or facing
  // right the ones it was made with.
  struct Fall {
    const char* art;
    const char* name;
    std::int32_t richtung;
    const char* bild;
  };
  const Fall faelle[] = {{"4", "mg", 1, "mg_o"},
                         {"4", "mg", 0, "mg"},
                         {"4", "mg", 2, "mg"},
                         {"5", "laser", 1, "laser_o"},
                         {"5", "laser", 0, "laser"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.name) + ", Richtung " + std::to_string(f.richtung));
    Testwelt w(Level({kStart, Dort(f.art, "0", "x")}));
    if (f.richtung != 0) w.Figur().Drehe(f.richtung, w.S());
    w.Tick();
    ASSERT_EQ(w.Figur().Waffen.size(), 1u);
    const TWaffe& waffe = *w.Figur().Waffen[0];
    EXPECT_EQ(w.Figur().AktuelleWaffe, &waffe);
    EXPECT_EQ(waffe.Name, f.name);
    const auto bilder = w.ordner / "bilder";
    EXPECT_EQ(waffe.Bild, w.hp.p.bilder.Lade(bilder / (std::string(f.bild) + ".bmp")));
    EXPECT_EQ(waffe.Maske, w.hp.p.bilder.Lade(bilder / (std::string(f.bild) + "_n.bmp")));
    EXPECT_EQ(w.S().ObjektListe.size(), 1u);
  }
}

TEST(PickUps, ASecondMachineGunAfterKeyOneGivesAmmunitionAndLeavesTheWeaponDeselected) {
  // With no current weapon a second "mg" only fills the carried one and turns no pictures.
  Testwelt w(Level({kStart, Dort("4", "0", "x")}));
  w.Figur().Drehe(1, w.S());
  w.Tick();
  ASSERT_EQ(w.Figur().Waffen.size(), 1u);
  TWaffe& mg = *w.Figur().Waffen[0];
  w.hp.p.tastatur.Druecken(VK::K1);
  w.Tick();
  w.hp.p.tastatur.Loslassen(VK::K1);
  ASSERT_EQ(w.Figur().AktuelleWaffe, nullptr);

  w.Figur().Drehe(2, w.S());  // the carried mg is not current, so it keeps its left-facing pictures
  const BildPtr bild = mg.Bild;
  w.S().ObjektListe.push_back(
      std::make_unique<THandWaffe>(w.S().Bilder(), 310, 100, 20, 20, 20, 100, 1, 300, "mg", "mg"));
  w.Tick();
  EXPECT_EQ(w.Figur().Waffen.size(), 1u);
  EXPECT_EQ(mg.Munition, 40);
  EXPECT_EQ(w.Figur().AktuelleWaffe, nullptr);
  EXPECT_EQ(mg.Bild, bild);
  EXPECT_EQ(w.S().ObjektListe.size(), 1u);
}

TEST(PickUps, ACheckpointStaysReachedForeverAfterTheFirstTouch) {
  // A checkpoint stays in the level and stays reached after the player has left it.
  Testwelt w(Level({kStart, Dort("10", "0", "respawn")}));
  auto& cp = w.Objekt<TRespawn>(1);
  EXPECT_FALSE(cp.Aktiv);
  w.Tick();
  EXPECT_TRUE(cp.Aktiv);
  w.Figur().X += 500;
  for (int i = 0; i < 3; ++i) w.Tick();
  EXPECT_TRUE(cp.Aktiv);
  EXPECT_EQ(w.S().ObjektListe.size(), 2u);
}

TEST(PickUps, ATeleporterSendsOnlyBetweenElevenAndFortyFourPixelsPastItsLeftEdge) {
  // The window is 1011..1044 for a teleporter at X 1000; the player arrives 25 pixels right of
  // the partner's left edge with its top edge at the partner's top.
  Testwelt w(Level({kStart}));
  TTeleporter ziel(w.S().Bilder(), 3000, 250, 60, 100, "tele", nullptr, 2);
  TTeleporter sender(w.S().Bilder(), 1000, 120, 60, 100, "tele", &ziel, 2);
  for (const auto& [weltX, sendet] :
       {std::pair{1010, false}, std::pair{1011, true}, std::pair{1044, true}, std::pair{1045, false}}) {
    SCOPED_TRACE("Testwelt-X " + std::to_string(weltX));
    w.Figur().X = weltX - 250;
    w.Figur().Y = 150;
    w.Figur().TempoY = 17.0;
    w.S().Sprungzeit = 1.3;
    w.S().PlattformHoehe = 39;
    sender.Beruehrt(w.Figur(), w.S());
    EXPECT_EQ(w.Figur().X + 250, sendet ? 3025 : weltX);
    EXPECT_EQ(w.Figur().Y, sendet ? 250 : 150);
    EXPECT_EQ(w.Figur().TempoY, 17.0);
    EXPECT_EQ(w.S().Sprungzeit, 1.3);
    EXPECT_EQ(w.S().PlattformHoehe, 39);
  }
}

TEST(PickUps, AStartMarkerAReachedCheckpointAndAnUnlinkedTeleporterChangeNothingAndStay) {
  // A step touching these three runs exactly like a step touching nothing.
  Testwelt ohne(Level({kStart}));
  Testwelt mit(
      Level({kStart, Dort("10", "0", "respawn"),
             Zeile({"13", "290", "150", "60", "1", "100", "1", "3", "false", "tele"}), Dort("1", "0", "start")}));
  mit.Objekt<TRespawn>(1).Aktiv = true;
  for (Testwelt* w : {&ohne, &mit}) {
    w->hp.p.tastatur.Druecken(VK::RIGHT);
    for (int i = 0; i < 2; ++i) w->Tick();
  }
  ASSERT_EQ(mit.S().ObjektListe.size(), 4u);
  EXPECT_TRUE(mit.Objekt<TRespawn>(1).Aktiv);
  EXPECT_EQ(mit.Figur().X, ohne.Figur().X);
  EXPECT_EQ(mit.Figur().Y, ohne.Figur().Y);
  EXPECT_EQ(mit.Figur().TempoY, ohne.Figur().TempoY);
  EXPECT_EQ(mit.Figur().AnzLeben, ohne.Figur().AnzLeben);
  EXPECT_EQ(mit.Figur().Lebenspunkte, ohne.Figur().Lebenspunkte);
  EXPECT_EQ(mit.Figur().MB, ohne.Figur().MB);
  EXPECT_EQ(mit.S().Sprungzeit, ohne.S().Sprungzeit);
  EXPECT_EQ(mit.S().PlattformHoehe, ohne.S().PlattformHoehe);
  EXPECT_EQ(mit.S().PlattformNr, ohne.S().PlattformNr);
  EXPECT_EQ(mit.S().MenueAktiv, ohne.S().MenueAktiv);
}

TEST(PickUps, TheGoalWinsSwitchesToTheMenuAndTheRunningStepFinishes) {
  // The goal plays one "sieg" cue, switches the timers and is used up; the objects after it
  // are still touched in the same step and the tick finishes.
  Testwelt w(Level({kStart, Dort("15", "0", "ziel"), Dort("3", "5", "plimm")}));
  ASSERT_EQ(Klaenge(w, "sieg"), 0);
  w.Tick();
  EXPECT_TRUE(w.S().Gewonnen);
  EXPECT_TRUE(w.S().MenueAktiv);
  EXPECT_FALSE(w.form->timer_run.Enabled());
  EXPECT_TRUE(w.form->Timer_Menue.Enabled());
  EXPECT_EQ(Klaenge(w, "sieg"), 1);
  EXPECT_EQ(w.S().ObjektListe.size(), 1u);
  EXPECT_EQ(w.Figur().MB, 5);
  EXPECT_EQ(w.S().AltX, w.Figur().X);
  EXPECT_EQ(w.S().AltY, w.Figur().Y);
}

}  // namespace
