// Weapons and shots: where a shot starts, the reload rhythm, selection, flight and range, hits.
#include <gtest/gtest.h>

#include <cmath>

#include "Testwelt.h"
#include "objects/uSchuss.h"

using namespace testwelt;

namespace {

// The player rests on the start floor at world X 1000 (Figur.X 750), Y 119.
const std::string kStart = Startmarke(1000, 119);

int ZaehleSchuesse(Testwelt& w) {
  int n = 0;
  for (const auto& o : w.S().ObjektListe) n += o->Art() == Klasse::Schuss;
  return n;
}

// Shots the player fired in the tick just run: the step has moved them once.
int NeueSchuesse(Testwelt& w) {
  int n = 0;
  for (const auto& o : w.S().ObjektListe)
    if (o->Art() == Klasse::Schuss) {
      const auto& s = static_cast<const TSchuss&>(*o);
      n += s.X - s.StartX == static_cast<int>(std::trunc(s.Tempo));
    }
  return n;
}

// Holds Ctrl while the clock runs and returns the clock times of the ticks that fired.
std::vector<std::int64_t> Schusszeiten(Testwelt& w, std::int64_t dauer) {
  std::vector<std::int64_t> zeiten;
  Timer& takt = w.form->timer_run;
  auto tick = takt.OnTimer;
  takt.OnTimer = [&] {
    tick();
    for (int i = NeueSchuesse(w); i > 0; --i) zeiten.push_back(w.hp.p.uhr.Jetzt());
  };
  w.hp.p.tastatur.Druecken(VK::CONTROL);
  w.Laufe(dauer);
  w.hp.p.tastatur.Loslassen(VK::CONTROL);
  takt.OnTimer = tick;
  return zeiten;
}

TSchuss& LetzterSchuss(Testwelt& w) {
  auto& o = *w.S().ObjektListe.back();
  EXPECT_EQ(o.Art(), Klasse::Schuss);
  return static_cast<TSchuss&>(o);
}

}  // namespace

TEST(Weapons, ShotStartsBesideThePlayerByWeaponAndFacing) {
  // Feuere places the shot by weapon and facing; a fresh player (Richtung 0) fires left.
  struct Fall {
    const char* waffe;
    int richtung;
    int dx, dy;
    double tempo;
    const char* bild;
  };
  const Fall faelle[] = {
      {"mg", 0, -70, 33, -15.0, "schuss"},    {"mg", 1, -70, 33, -15.0, "schuss"},
      {"mg", 2, 40, 33, 15.0, "schuss"},      {"laser", 0, -70, 35, -15.0, "strahl"},
      {"laser", 1, -70, 35, -15.0, "strahl"}, {"laser", 2, 30, 35, 15.0, "strahl"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(std::string(fall.waffe) + " Richtung " + N(fall.richtung));
    Testwelt w(Level({kStart}));
    auto& f = w.Figur();
    if (fall.richtung) f.Drehe(fall.richtung, w.S());
    TWaffe& waffe = GibWaffe(w, fall.waffe);
    const int munition = waffe.Munition;
    f.Feuere(w.S());
    ASSERT_EQ(w.S().ObjektListe.size(), 2u);
    const TSchuss& s = LetzterSchuss(w);
    EXPECT_EQ(s.X, 1000 + fall.dx);
    EXPECT_EQ(s.StartX, s.X);
    EXPECT_EQ(s.Y, 119 - fall.dy);
    EXPECT_EQ(s.Breite, 56);
    EXPECT_EQ(s.Hoehe, 6);
    EXPECT_EQ(s.Tempo, fall.tempo);
    EXPECT_EQ(s.Schaden, waffe.Schaden);
    EXPECT_TRUE(IstBild(s.Bild, fall.bild));
    EXPECT_EQ(w.S().Schuesse, 1);
    EXPECT_FALSE(waffe.Bereit);
    EXPECT_EQ(waffe.Munition, munition - 1);
    const Timer& timer = std::string(fall.waffe) == "mg" ? w.form->tmrMG : w.form->tmrLaser;
    const Timer& anderer = std::string(fall.waffe) == "mg" ? w.form->tmrLaser : w.form->tmrMG;
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), waffe.Nachladezeit);
    EXPECT_FALSE(anderer.Enabled());
  }
}

TEST(Weapons, HoldingCtrlFiresOncePerReloadPlusTheWaitForTheNextTick) {
  // Holding Ctrl fires every Nachladezeit + 20 ms in virtual time, starting with the first tick.
  // The first tick (20 ms) fires and starts the reload timer. When that comes due, the tick of the same
  // instant runs first (timer table order) and finds the weapon not ready; the next tick fires.
  for (const char* name : {"mg", "laser"}) {
    SCOPED_TRACE(name);
    Testwelt w(Level({kStart}));
    const int nachladen = GibWaffe(w, name).Nachladezeit;
    const std::int64_t dauer = 3000;
    std::vector<std::int64_t> erwartet;
    for (std::int64_t t = 20; t <= dauer; t += nachladen + 20) erwartet.push_back(t);
    EXPECT_EQ(Schusszeiten(w, dauer), erwartet);
  }
}

TEST(Weapons, LaserWithOneShotLeftFiresOnceAndThenNeverAgain) {
  // Munition 0 stops the laser even after the reload made it ready again.
  Testwelt w(Level({kStart}));
  TWaffe& laser = GibWaffe(w, "laser");
  laser.Munition = 1;
  EXPECT_EQ(Schusszeiten(w, 2000), std::vector<std::int64_t>{20});
  EXPECT_EQ(laser.Munition, 0);
  EXPECT_TRUE(laser.Bereit);
  EXPECT_FALSE(w.form->tmrLaser.Enabled());
}

TEST(Weapons, MachineGunFiresAtOnceAfterTheLaserFired) {
  // Each kind has its own ready flag and timer: switching from a reloading laser to the mg fires at once.
  Testwelt w(Level({kStart}));
  GibWaffe(w, "mg");
  TWaffe& laser = GibWaffe(w, "laser");
  auto& tasten = w.hp.p.tastatur;
  tasten.Druecken(VK::CONTROL);
  w.Tick();
  EXPECT_TRUE(IstBild(LetzterSchuss(w).Bild, "strahl"));
  EXPECT_FALSE(laser.Bereit);

  tasten.Druecken(VK::K2);
  w.Tick();
  EXPECT_EQ(w.Figur().AktuelleWaffe->Name, "mg");
  EXPECT_EQ(NeueSchuesse(w), 1);
  EXPECT_TRUE(IstBild(LetzterSchuss(w).Bild, "schuss"));
  EXPECT_EQ(w.S().Schuesse, 2);
  EXPECT_TRUE(w.form->tmrLaser.Enabled());
  EXPECT_TRUE(w.form->tmrMG.Enabled());
}

TEST(Weapons, ChoosingAWeaponThePlayerDoesNotCarryKeepsTheCurrentOneAndTurnsItAgain) {
  // '3' with only the mg carried: the mg stays current and its pictures are loaded for the facing.
  Testwelt w(Level({kStart}));
  auto& f = w.Figur();
  f.Drehe(1, w.S());
  TWaffe& mg = GibWaffe(w, "mg");
  mg.Bild = w.S().Bilder().LadeBild("x", ".bmp");
  w.hp.p.bilder.Leeren();
  const int vorher = w.hp.p.bilder.Dateizugriffe();
  w.hp.p.tastatur.Druecken(VK::K3);
  w.Tick();
  EXPECT_EQ(f.AktuelleWaffe, &mg);
  EXPECT_TRUE(IstBild(mg.Bild, "mg_o"));
  EXPECT_EQ(w.hp.p.bilder.Dateizugriffe() - vorher, 2);
}

TEST(Weapons, ChoosingAWeaponThePlayerDoesNotCarryAfterDeselectingLoadsNothing) {
  // '1' then '3' with only the mg carried: no weapon is current and no picture is read.
  Testwelt w(Level({kStart}));
  GibWaffe(w, "mg");
  auto& tasten = w.hp.p.tastatur;
  tasten.Druecken(VK::K1);
  w.Tick();
  tasten.Loslassen(VK::K1);
  w.hp.p.bilder.Leeren();
  const int vorher = w.hp.p.bilder.Dateizugriffe();
  tasten.Druecken(VK::K3);
  w.Tick();
  EXPECT_EQ(w.Figur().AktuelleWaffe, nullptr);
  EXPECT_EQ(w.hp.p.bilder.Dateizugriffe(), vorher);
}

TEST(Weapons, DeselectingAndFiringInOneTickFiresNothing) {
  // Key 1 is read before Ctrl, so Feuere finds no weapon.
  Testwelt w(Level({kStart}));
  TWaffe& mg = GibWaffe(w, "mg");
  w.hp.p.tastatur.Druecken(VK::K1);
  w.hp.p.tastatur.Druecken(VK::CONTROL);
  w.Tick();
  EXPECT_EQ(ZaehleSchuesse(w), 0);
  EXPECT_EQ(mg.Munition, 20);
  EXPECT_TRUE(mg.Bereit);
  EXPECT_FALSE(w.form->tmrMG.Enabled());
}

TEST(Weapons, ShotFliesTruncatedTempoAndLeavesOnlyBeyondFiveHundredPixels) {
  // A shot moves Trunc(Tempo) per step and is removed only when more than 500 from StartX.
  struct Fall {
    double tempo;
    int schritteImBereich;
    int xDann;
  };
  const Fall faelle[] = {{15.0, 33, 1495}, {-15.0, 33, 505}, {20.0, 25, 1500},
                         {-20.0, 25, 500}, {15.9, 33, 1495}, {-15.9, 33, 505}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE("Tempo " + std::to_string(fall.tempo));
    Testwelt w(Level({kStart}));
    // High above the player, so nothing but flight touches it.
    w.S().ObjektListe.push_back(std::make_unique<TSchuss>(w.S().Bilder(), 1000, 5000, 56, 6, 1, fall.tempo, "schuss"));
    w.S().Schuesse = 1;
    for (int i = 0; i < fall.schritteImBereich; ++i) w.form->Spielschritt();
    ASSERT_EQ(ZaehleSchuesse(w), 1);
    EXPECT_EQ(LetzterSchuss(w).X, fall.xDann);
    EXPECT_EQ(w.S().Schuesse, 1);
    w.form->Spielschritt();
    EXPECT_EQ(ZaehleSchuesse(w), 0);
    EXPECT_EQ(w.S().Schuesse, 0);
  }
}

TEST(Weapons, SchuesseCountsEveryShotFiredAndEveryShotGone) {
  // While the mg fires and its shots fly out of range, Schuesse always equals the shots in ObjektListe.
  Testwelt w(Level({kStart}));
  GibWaffe(w, "mg");
  w.hp.p.tastatur.Druecken(VK::CONTROL);
  int hoechstens = 0;
  for (int t = 0; t < 1500; t += 10) {
    w.Laufe(10);
    ASSERT_EQ(w.S().Schuesse, ZaehleSchuesse(w)) << "at " << w.hp.p.uhr.Jetzt();
    hoechstens = std::max(hoechstens, w.S().Schuesse);
  }
  w.hp.p.tastatur.Loslassen(VK::CONTROL);
  EXPECT_GE(hoechstens, 2);
  w.Laufe(1000);
  EXPECT_EQ(w.S().Schuesse, 0);
  EXPECT_EQ(ZaehleSchuesse(w), 0);
}

TEST(Weapons, HitLowersTheEnemysPointsByTheShotsSchadenAndNothingElse) {
  // Trifft only subtracts; the count, the removal and the enemy's death belong to the world step.
  struct Fall {
    int punkte, schaden, danach;
  };
  for (const auto& fall : {Fall{2, 1, 1}, Fall{2, 2, 0}, Fall{1, 2, -1}}) {
    Testwelt w(Level({kStart, Zeile({"16", "3000", "300", "30", "1", "30", "1", "0", "false", "stein", "0", "0"})}));
    auto& g = *w.S().GegnerListe.at(0);
    g.Lebenspunkte = fall.punkte;
    w.S().ObjektListe.push_back(
        std::make_unique<TSchuss>(w.S().Bilder(), 3000, 290, 56, 6, fall.schaden, 15.0, "schuss"));
    w.S().Schuesse = 1;
    LetzterSchuss(w).Trifft(g, w.S());
    EXPECT_EQ(g.Lebenspunkte, fall.danach);
    EXPECT_EQ(w.S().Schuesse, 1);
    EXPECT_EQ(w.S().ObjektListe.size(), 2u);
    EXPECT_EQ(w.S().GegnerListe.size(), 1u);
  }
}
