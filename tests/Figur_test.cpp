// The player: turning, damage, invulnerability and the move back after a lost life.
#include <gtest/gtest.h>

#include "Testwelt.h"
#include "objects/uHeiltrank.h"
#include "objects/uHinderniss.h"
#include "objects/uRespawn.h"
#include "objects/uSchuss.h"

using namespace testwelt;

namespace {

// The player rests on the start floor at world X 1000 (Figur.X 750), Y 119.
const std::string kStart = Startmarke(1000, 119);

}  // namespace

TEST(Player, TurningReadsThePicturesOnlyWhenTheFacingChanges) {
  // Drehe loads a pair only for a new facing; a repeated or unknown facing changes nothing.
  Testwelt w(Level({kStart}));
  auto& f = w.Figur();
  ASSERT_EQ(f.Richtung, 0);
  struct Fall {
    int d;
    int richtung;
    int lesevorgaenge;
    const char* bild;
  };
  // A fresh player faces nowhere yet, so even the right-facing pictures it was made with are read again.
  const Fall faelle[] = {{2, 2, 2, "spieler"},   {2, 2, 0, "spieler"},   {1, 1, 2, "spieler_o"}, {1, 1, 0, "spieler_o"},
                         {0, 1, 0, "spieler_o"}, {3, 1, 0, "spieler_o"}, {2, 2, 2, "spieler"}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE("Drehe(" + N(fall.d) + ")");
    w.hp.p.bilder.Leeren();  // every load now has to read the file
    const int vorher = w.hp.p.bilder.Dateizugriffe();
    f.Drehe(fall.d, w.S());
    EXPECT_EQ(w.hp.p.bilder.Dateizugriffe() - vorher, fall.lesevorgaenge);
    EXPECT_EQ(f.Richtung, fall.richtung);
    EXPECT_TRUE(IstBild(f.Bild, fall.bild));
  }
}

TEST(Player, TurningTurnsTheCurrentWeaponButNotOneThatIsOnlyCarried) {
  // The selected weapon gets the pictures of the new facing; a deselected one keeps its own.
  Testwelt w(Level({kStart}));
  auto& f = w.Figur();
  TWaffe& mg = GibWaffe(w, "mg");
  f.Drehe(1, w.S());
  EXPECT_TRUE(IstBild(mg.Bild, "mg_o"));
  f.Drehe(2, w.S());
  EXPECT_TRUE(IstBild(mg.Bild, "mg"));

  w.hp.p.bilder.Leeren();
  const int vorher = w.hp.p.bilder.Dateizugriffe();
  f.Drehe(2, w.S());
  EXPECT_EQ(w.hp.p.bilder.Dateizugriffe(), vorher) << "same facing: neither player nor weapon is read";

  f.AktuelleWaffe = nullptr;
  f.Drehe(1, w.S());
  EXPECT_TRUE(IstBild(mg.Bild, "mg"));
}

TEST(Player, DamageFollowsTheThreeTestsOnTheValueLeftBehind) {
  // Verletze subtracts unless invulnerable, then tests the value left for exactly 1 and for 0 or less.
  struct Fall {
    const char* was;
    int punkte;
    bool unverwundbar;
    int schaden;
    int punkteDanach;
    bool unverwundbarDanach;
    int lebenDanach;
  };
  const Fall faelle[] = {
      {"a hit that leaves 1 makes invulnerable", 2, false, 1, 1, true, 3},
      {"more damage than points costs one life", 2, false, 5, 2, false, 2},
      {"invulnerable at 1: nothing subtracted", 1, true, 1, 1, true, 3},
      {"healed while invulnerable: nothing subtracted, flag stays", 2, true, 1, 2, true, 3},
      {"at 1 after the invulnerability ended: a life", 1, false, 1, 2, false, 2},
      {"no damage at 1 still sets the flag", 1, false, 0, 1, true, 3},
      {"no damage at 2 changes nothing", 2, false, 0, 2, false, 3},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Testwelt w(Level({kStart}));
    auto& f = w.Figur();
    f.Lebenspunkte = fall.punkte;
    f.Unverwundbar = fall.unverwundbar;
    f.Verletze(fall.schaden, w.S());
    EXPECT_EQ(f.Lebenspunkte, fall.punkteDanach);
    EXPECT_EQ(f.Unverwundbar, fall.unverwundbarDanach);
    EXPECT_EQ(f.AnzLeben, fall.lebenDanach);
  }
}

TEST(Player, ShotWithSchadenTwoCostsALifeWithoutInvulnerability) {
  // A shot's touch goes through Verletze with its Schaden: 2 points gone at once means a lost life.
  // (This is also the table's case of damage 2 at 2 points, reached through the shot.)
  Testwelt w(Level({kStart}));
  TSchuss schuss(w.S().Bilder(), 0, 0, 56, 6, 2, 15.0, "strahl");
  schuss.Beruehrt(w.Figur(), w.S());
  EXPECT_EQ(w.Figur().AnzLeben, 2);
  EXPECT_EQ(w.Figur().Lebenspunkte, 2);
  EXPECT_FALSE(w.Figur().Unverwundbar);
}

TEST(Player, EnemyContactMakesInvulnerableUntilTheTimerFiresThenCostsALife) {
  // A touching enemy takes 1 point, then nothing until tmrUnverwundbar fires, then a life.
  // The enemy stands on the player and touches it every tick; level start began the timer's period at 0.
  Testwelt w(Level({kStart, Gegner(1010, 100, 20, 20, "stein")}));
  auto& f = w.Figur();
  w.Laufe(20);  // first tick
  EXPECT_EQ(f.Lebenspunkte, 1);
  EXPECT_TRUE(f.Unverwundbar);

  w.Laufe(4970);  // 4990 ms: 248 more contacts
  EXPECT_EQ(f.Lebenspunkte, 1);
  EXPECT_TRUE(f.Unverwundbar);
  EXPECT_EQ(f.AnzLeben, 3);

  // At 5000 the tick runs before tmrUnverwundbar (timer table order): its contact still finds the flag.
  w.Laufe(10);
  EXPECT_EQ(f.Lebenspunkte, 1);
  EXPECT_FALSE(f.Unverwundbar);
  EXPECT_EQ(f.AnzLeben, 3);

  w.Laufe(20);
  EXPECT_EQ(f.AnzLeben, 2);
  EXPECT_EQ(f.Lebenspunkte, 2);
}

TEST(Player, HealingDuringInvulnerabilityKeepsTheFlagUntilTheTimer) {
  // A potion restores 2 points but not vulnerability; only the timer ends it, and the next hit starts over.
  Testwelt w(Level({kStart}));
  auto& f = w.Figur();
  f.Verletze(1, w.S());
  ASSERT_TRUE(f.Unverwundbar);
  THeiltrank trank(w.S().Bilder(), 0, 0, 2, 2, "trank");
  trank.Beruehrt(f, w.S());
  EXPECT_EQ(f.Lebenspunkte, 2);
  f.Verletze(1, w.S());
  f.Verletze(1, w.S());
  EXPECT_EQ(f.Lebenspunkte, 2);
  EXPECT_TRUE(f.Unverwundbar);

  w.form->tmrUnverwundbarTimer();
  EXPECT_FALSE(f.Unverwundbar);
  f.Verletze(1, w.S());
  EXPECT_EQ(f.Lebenspunkte, 1);
  EXPECT_TRUE(f.Unverwundbar);
  EXPECT_EQ(f.AnzLeben, 3);
}

TEST(Player, HitLateInTheTimersPeriodIsInvulnerableOnlyUntilItsNextFiring) {
  // A hit 4.9 s into tmrUnverwundbar's period (begun by level start, not by the hit) protects for 0.1 s.
  Testwelt w(Level({kStart}), false);
  w.Laufe(3000);
  w.form->FormCreate();  // the period now ends at 8000, not at 5000
  w.Laufe(4900);
  auto& f = w.Figur();
  f.Verletze(1, w.S());
  ASSERT_TRUE(f.Unverwundbar);
  w.Laufe(90);
  EXPECT_TRUE(f.Unverwundbar) << "still 10 ms to go at " << w.hp.p.uhr.Jetzt();
  w.Laufe(10);
  EXPECT_FALSE(f.Unverwundbar) << "cleared at " << w.hp.p.uhr.Jetzt();
}

TEST(Player, DeadlyBlockTakesALifeFromAnInvulnerablePlayer) {
  // Invulnerability guards against Verletze only; a deadly block calls VerliereLeben directly.
  Testwelt w(Level({kStart, Block(2000, 119, 40, 80, 1, true)}));
  auto& f = w.Figur();
  f.Lebenspunkte = 1;
  f.Unverwundbar = true;
  f.X = 1750;  // world X 2000, inside the block
  w.form->Spielschritt();
  EXPECT_EQ(f.AnzLeben, 2);
  EXPECT_EQ(f.Lebenspunkte, 2);
  EXPECT_EQ(f.X, 750) << "back at the start marker";
  EXPECT_TRUE(f.Unverwundbar) << "a lost life leaves the flag alone";
}

TEST(Player, SecondLifeLostInOneStepWithNoneLeftDoesNotMoveThePlayer) {
  // A life lost below 0 leaves the player where the first loss of the same step put it.
  // The first loss moves the player to the start (AnzLeben 0), where a checkpoint is reached and a second
  // deadly block waits.
  Testwelt w(
      Level({kStart, Block(2000, 119, 40, 80, 1, true), Checkpunkt(1010, 100), Block(1000, 119, 40, 80, 3, true)}));
  auto& f = w.Figur();
  f.AnzLeben = 1;
  f.X = 1750;
  w.form->Spielschritt();
  EXPECT_TRUE(w.Objekt<TRespawn>(2).Aktiv);
  EXPECT_EQ(f.AnzLeben, -1);
  EXPECT_EQ(f.Lebenspunkte, 2);
  EXPECT_EQ(f.X, 750) << "a move to the checkpoint would give 760";
}

TEST(Player, LostLifeMovesToTheHighestReachedCheckpointElseTheHighestStartElseNowhere) {
  // VerliereLeben searches ObjektListe from its end: first a reached checkpoint, then a start marker.
  struct Fall {
    const char* was;
    std::vector<std::string> datensaetze;
    std::vector<std::size_t> erreicht;
    int ziel;  // slot of the marker, −1: stays in place
  };
  const Fall faelle[] = {
      {"two reached checkpoints: the higher index",
       {kStart, Checkpunkt(3000, 200), Checkpunkt(4000, 300), Startmarke(5000, 400)},
       {1, 2},
       2},
      {"a reached checkpoint beats a later start marker",
       {kStart, Checkpunkt(3000, 200), Checkpunkt(4000, 300), Startmarke(5000, 400)},
       {1},
       1},
      {"no checkpoint reached: the start marker with the highest index",
       {kStart, Checkpunkt(3000, 200), Startmarke(5000, 400), Checkpunkt(6000, 500)},
       {},
       2},
      {"neither: in place", {Checkpunkt(1000, 119), Block(3000, 50, 10, 10, 1, false)}, {}, -1},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Testwelt w(Level(fall.datensaetze));
    for (auto i : fall.erreicht) w.Objekt<TRespawn>(i).Aktiv = true;
    auto& f = w.Figur();
    f.X = 123;
    f.Y = 456;
    f.TempoY = 17.0;
    f.Unverwundbar = true;
    w.S().Sprungzeit = 1.7;
    w.S().PlattformHoehe = 77;
    f.VerliereLeben(w.S());
    EXPECT_EQ(f.AnzLeben, 2);
    EXPECT_EQ(f.Lebenspunkte, 2);
    if (fall.ziel >= 0) {
      const auto& m = *w.S().ObjektListe.at(static_cast<std::size_t>(fall.ziel));
      EXPECT_EQ(f.X, m.X - 250);
      EXPECT_EQ(f.Y, m.Y);
      EXPECT_EQ(f.TempoY, 0.0);
      EXPECT_EQ(w.S().Sprungzeit, 0.0);
    } else {
      EXPECT_EQ(f.X, 123);
      EXPECT_EQ(f.Y, 456);
      EXPECT_EQ(f.TempoY, 17.0);
      EXPECT_EQ(w.S().Sprungzeit, 1.7);
    }
    EXPECT_TRUE(f.Unverwundbar);
    EXPECT_EQ(w.S().PlattformHoehe, 77);
  }
}
