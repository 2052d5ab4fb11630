// The game tick: the jump rule, walking and turning, weapon keys, Escape, the lost game, the jump clock
// and the movement deltas.
#include <gtest/gtest.h>

#include "Testwelt.h"

using namespace testwelt;

namespace {

// The player rests on the start floor (PlattformHoehe 39) at world X 1000 (Figur.X 750), Y 119.
const std::string kStart = Startmarke(1000, 119);

}  // namespace

TEST(Tick, JumpKeyLaunchesOnlyInsideTheRuleAndOtherwiseAtMostRestartsTheClock) {
  // A jump key restarts the clock and lifts only inside (−1, 1), and launches only by the delta rule.
  // With TempoY strictly inside (−1, 1) the clock restarts at 1.0 and the player rises one pixel; the
  // launch with 17.0 needs DeltaY 0 or a PlattformNr other than −1. The clock then reads 1.0 or
  // stays 1.5 for the flight, y + trunc(TempoY·t − 6.5·t²), and advances by 0.1 afterwards.
  struct Fall {
    const char* was;
    int taste;
    double tempo;
    int deltaY;
    int plattformNr;
    bool neuerTakt;
    bool start;
    int y;  // after the tick, from 1000
  };
  const Fall faelle[] = {
      {"standing still", VK::SPACE, 0.0, 0, -1, true, true, 1011},  // 1001 + 17 − 6.5
      {"falling off an edge", VK::T, 0.0, -5, 0, true, true, 1011},
      {"riding a moving block", VK::UP, 0.0, -5, 7, true, true, 1011},
      {"falling after a block's side", VK::SPACE, 0.0, -5, -1, true, false, 994},  // 1001 − 6.5
      {"small speed, falling after a block's side", VK::SPACE, 0.5, -5, -1, true, false, 995},
      {"small negative speed, standing", VK::SPACE, -0.99, 0, -1, true, true, 1011},
      {"speed 1.0 is not inside", VK::SPACE, 1.0, 0, 0, false, false, 986},  // 1000 + 1.5 − 14.625
      {"after a head bump", VK::SPACE, -1.0, 0, 0, false, false, 983},       // 1000 − 1.5 − 14.625
      {"in the air", VK::SPACE, 17.0, 0, 0, false, false, 1010},             // 1000 + 25.5 − 14.625
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Testwelt w(Level({kStart}));
    auto& f = w.Figur();
    auto& s = w.S();
    f.Y = 1000;  // high above every floor
    f.TempoY = fall.tempo;
    s.Sprungzeit = 1.5;
    s.DeltaY = fall.deltaY;
    s.PlattformNr = fall.plattformNr;
    w.hp.p.tastatur.Druecken(fall.taste);
    w.Tick();
    EXPECT_EQ(f.TempoY, fall.start ? 17.0 : fall.tempo);
    EXPECT_EQ(s.Sprungzeit, fall.neuerTakt ? 0x1.199999999999ap+0 : 0x1.999999999999ap+0);  // 1.1 or 1.6
    EXPECT_EQ(f.Y, fall.y);
  }
}

TEST(Tick, HoldingJumpOnTheFloorLaunchesOnceAndAgainRightAfterLanding) {
  // Holding a jump key launches once, then again in the tick after landing on the start floor.
  // In the air TempoY is 17; the landing (28th step) leaves PlattformNr 0, which allows the next launch.
  Testwelt w(Level({kStart}));
  w.Tick();
  w.Tick();
  w.hp.p.tastatur.Druecken(VK::SPACE);
  std::vector<int> starts;
  for (int tick = 1; tick <= 30; ++tick) {
    const double vorher = w.Figur().TempoY;
    w.Tick();
    if (vorher != 17.0 && w.Figur().TempoY == 17.0) starts.push_back(tick);
  }
  EXPECT_EQ(starts, (std::vector<int>{1, 29}));
}

TEST(Tick, AfterLandingOnASolidBlockTheJumpStartsOneTickLate) {
  // After landing on a solid block (PlattformNr −1) a held jump key launches one tick late.
  // The landing tick has DeltaY ≠ 0, so the next tick only restarts the clock (the floor puts the lifted
  // player back, DeltaY 0) and the one after launches; likewise after a jump off that block.
  Testwelt w(Level({Startmarke(1000, 300), Block(980, 150, 100, 20, 1, false)}));
  auto& f = w.Figur();
  auto& s = w.S();
  const int aufDemBlock = 80 + 151;
  int ticks = 0;
  while (!(s.PlattformHoehe == 151 && f.Y == aufDemBlock) && ticks < 50) {
    w.Tick();
    ++ticks;
  }
  ASSERT_EQ(f.Y, aufDemBlock) << "fell onto the block";
  ASSERT_EQ(s.PlattformNr, -1);

  w.hp.p.tastatur.Druecken(VK::SPACE);
  for (int landung = 0; landung < 2; ++landung) {
    SCOPED_TRACE(landung == 0 ? "after the fall" : "after a jump");
    ASSERT_NE(s.DeltaY, 0);
    w.Tick();
    EXPECT_EQ(f.TempoY, 0.0);
    EXPECT_EQ(f.Y, aufDemBlock);
    EXPECT_EQ(s.DeltaY, 0);
    w.Tick();
    EXPECT_EQ(f.TempoY, 17.0);
    EXPECT_GT(f.Y, aufDemBlock);
    for (ticks = 0; f.Y != aufDemBlock && ticks < 50; ++ticks) w.Tick();
    ASSERT_EQ(f.Y, aufDemBlock);
    EXPECT_EQ(s.PlattformNr, -1);
  }
}

TEST(Tick, RightAndLeftTogetherCancelAndLeaveThePlayerFacingLeft) {
  // Both arrows act, right first: X is unchanged and the last turn is to the left.
  Testwelt w(Level({kStart}));
  w.hp.p.tastatur.Druecken(VK::RIGHT);
  w.hp.p.tastatur.Druecken(VK::LEFT);
  w.Tick();
  EXPECT_EQ(w.Figur().X, 750);
  EXPECT_EQ(w.Figur().Richtung, 1);
  EXPECT_TRUE(IstBild(w.Figur().Bild, "spieler_o"));
}

TEST(Tick, WeaponKeysActInTheOrderOneTwoThree) {
  // Keys 1, 2 and 3 are read in that order within one tick; the last to act decides.
  struct Fall {
    std::vector<int> tasten;
    const char* waffe;  // nullptr: none
  };
  const Fall faelle[] = {{{VK::K2, VK::K3}, "laser"},
                         {{VK::K1, VK::K2, VK::K3}, "laser"},
                         {{VK::K3, VK::K1}, "laser"},
                         {{VK::K1, VK::K2}, "mg"},
                         {{VK::K1}, nullptr}};
  for (const auto& fall : faelle) {
    Testwelt w(Level({kStart}));
    TWaffe& mg = GibWaffe(w, "mg");
    GibWaffe(w, "laser");
    w.Figur().AktuelleWaffe = &mg;
    for (int t : fall.tasten) w.hp.p.tastatur.Druecken(t);
    w.Tick();
    const TWaffe* aktuell = w.Figur().AktuelleWaffe;
    if (fall.waffe) {
      ASSERT_NE(aktuell, nullptr);
      EXPECT_EQ(aktuell->Name, fall.waffe);
    } else {
      EXPECT_EQ(aktuell, nullptr);
    }
  }
}

TEST(Tick, EscapeDuringAJumpStillRunsTheStepAndOpensTheMenu) {
  // Escape opens the menu, sleeps 250 ms and stops the tick, but the rest of that tick still runs.
  Testwelt w(Level({kStart}));
  auto& f = w.Figur();
  auto& s = w.S();
  w.Tick();
  w.Tick();
  w.hp.p.tastatur.Druecken(VK::SPACE);
  w.Tick();
  w.hp.p.tastatur.Loslassen(VK::SPACE);
  w.Tick();
  ASSERT_EQ(f.Y, 140) << "two steps of the jump";
  const auto jetzt = w.hp.p.uhr.Jetzt();
  w.hp.p.tastatur.Druecken(VK::ESCAPE);
  w.Tick();
  EXPECT_EQ(f.Y, 151) << "the third step still rises its 11";
  EXPECT_EQ(s.Sprungzeit, 0x1.4cccccccccccep+0);
  EXPECT_EQ(f.TempoY, 17.0);
  EXPECT_TRUE(s.MenueAktiv);
  EXPECT_TRUE(w.form->Timer_Menue.Enabled());
  EXPECT_FALSE(w.form->timer_run.Enabled());
  EXPECT_EQ(w.hp.p.uhr.Jetzt(), jetzt + 250);
  EXPECT_EQ(Klaenge(w, "verloren"), 0);
}

TEST(Tick, LastLifeLostInTheStepEndsTheGameAfterTheRespawn) {
  // The last life lost in the step: the player is respawned, then the tick ends the game.
  Testwelt w(Level({kStart, Block(2000, 119, 40, 80, 1, true)}));
  auto& f = w.Figur();
  f.AnzLeben = 1;
  f.X = 1750;
  const auto jetzt = w.hp.p.uhr.Jetzt();
  w.Tick();
  EXPECT_EQ(f.AnzLeben, 0);
  EXPECT_EQ(f.X, 750);
  EXPECT_EQ(w.S().AltX, 750);
  ASSERT_EQ(Klaenge(w, "verloren"), 1);
  const std::string cue = w.hp.klang.gespielt.back().filename().string();
  const int nummer = std::stoi(cue.substr(8));
  EXPECT_GE(nummer, 1);
  EXPECT_LE(nummer, 10);
  EXPECT_EQ(cue, "verloren" + N(nummer) + ".wav");
  EXPECT_TRUE(w.S().MenueAktiv);
  EXPECT_TRUE(w.form->Timer_Menue.Enabled());
  EXPECT_FALSE(w.form->timer_run.Enabled());
  EXPECT_EQ(w.hp.p.uhr.Jetzt(), jetzt + 250);
}

TEST(Tick, EscapeInTheTickThatLosesTheLastLifeSleepsTwiceAndOpensTheMenuOnce) {
  // Escape and the lost game in one tick: both sleeps run, the menu timer is started once.
  Testwelt w(Level({kStart, Block(2000, 119, 40, 80, 1, true)}));
  auto& f = w.Figur();
  f.AnzLeben = 1;
  f.X = 1750;
  const auto jetzt = w.hp.p.uhr.Jetzt();
  w.hp.p.tastatur.Druecken(VK::ESCAPE);
  w.Tick();
  EXPECT_EQ(w.hp.p.uhr.Jetzt(), jetzt + 500);
  EXPECT_TRUE(w.form->Timer_Menue.Enabled());
  EXPECT_EQ(w.form->Timer_Menue.NaechsterTermin(), jetzt + 10) << "switched on once, before the first sleep";
  EXPECT_FALSE(w.form->timer_run.Enabled());
  EXPECT_EQ(Klaenge(w, "verloren"), 1);
}

TEST(Tick, JumpClockAddsOneTenthInExtendedPrecisionAndStoresTheNearestDouble) {
  // From 0 (a player that just left a floor) ten ticks of free fall. The clock after each tick:
  // 0.1L added to the double in extended precision, the sum rounded to the nearest double.
  // After three ticks 0.2 + 0.1L = 0.30000000000000001110 lies nearer 0x1.3333333333333p-2 than
  // 0x1.3333333333334p-2, while the plain double sum 0.30000000000000001665 is a tie rounded to
  // the even ...334. Ticks 3 to 5 thus differ from plain double addition (noted beside them).
  const double erwartet[] = {
      0x1.999999999999ap-4,  //
      0x1.999999999999ap-3,  //
      0x1.3333333333333p-2,  // plain double: 0x1.3333333333334p-2
      0x1.9999999999999p-2,  // plain double: 0x1.999999999999ap-2
      0x1.fffffffffffffp-2,  // plain double: 0x1p-1
      0x1.3333333333333p-1,  //
      0x1.6666666666666p-1,  //
      0x1.9999999999999p-1,  //
      0x1.cccccccccccccp-1,  //
      0x1.fffffffffffffp-1,  // not 1.0
  };
  Testwelt w(Level({kStart}));
  auto& s = w.S();
  w.Figur().Y = 5000;
  s.Sprungzeit = 0.0;
  s.PlattformHoehe = 0;
  for (int i = 0; i < 10; ++i) {
    w.Tick();
    EXPECT_EQ(s.Sprungzeit, erwartet[i]) << "after " << i + 1 << " ticks";
  }
}

TEST(Tick, TickRemembersThePositionAfterTheStepForTheNextDeltas) {
  // AltX and AltY are written after the step, so the next step's DeltaX is the whole tick's walk.
  Testwelt w(Level({kStart}));
  w.Tick();
  w.Tick();
  w.hp.p.tastatur.Druecken(VK::RIGHT);
  w.Tick();
  EXPECT_EQ(w.S().AltX, w.Figur().X);
  EXPECT_EQ(w.S().AltY, w.Figur().Y);
  EXPECT_EQ(w.S().DeltaX, 10);
  w.Tick();
  EXPECT_EQ(w.S().DeltaX, 10);
  EXPECT_EQ(w.S().AltX, 770);
}

TEST(Tick, FirstStepAfterARestartMeasuresTheDeltasFromThePreviousLevelsLastTick) {
  // Level start leaves AltX and AltY alone, so the first deltas of a new level span both levels.
  Testwelt w(Level({kStart}));
  w.Tick();
  w.Tick();
  ASSERT_EQ(w.S().AltX, 750);
  ASSERT_EQ(w.S().AltY, 119);
  w.SchreibeDatei("Map101.txt", Level({Startmarke(2000, 300)}));
  w.S().ObjektListe.clear();
  w.S().GegnerListe.clear();
  w.form->FormCreate();
  ASSERT_EQ(w.Figur().X, 1750);
  w.Tick();
  EXPECT_EQ(w.S().DeltaX, 1000);
  EXPECT_EQ(w.S().DeltaY, w.Figur().Y - 119);
  EXPECT_LT(w.Figur().Y, 300);
}
