// Enemies: the chaser's range and steps, the shooter's range, facing and shot, the re-arm timer,
// enemies of no known kind.
#include <gtest/gtest.h>

#include "Testwelt.h"
#include "objects/uSchuss.h"

using namespace testwelt;

namespace {

// The player rests at world X P = 1000 (Figur.X 750), Y 119, 40 wide.
const std::string kStart = Startmarke(1000, 119);
constexpr int P = 1000;

// Enemy shots fired in the step just run: they are not moved in the step that creates them.
int NeueGegnerSchuesse(Testwelt& w) {
  int n = 0;
  for (const auto& o : w.S().ObjektListe)
    if (o->Art() == Klasse::Schuss) n += static_cast<const TSchuss&>(*o).X == static_cast<const TSchuss&>(*o).StartX;
  return n;
}

}  // namespace

TEST(Enemies, ChaserActsOnlyWithinFiveHundredPixelsOfThePlayer) {
  // A chaser acts while Figur.X − 250 ≤ X ≤ Figur.X + 750, both ends included.
  struct Fall {
    int abstand;  // X − Figur.X
    bool handelt;
  };
  for (const auto& fall : {Fall{-250, true}, Fall{-251, false}, Fall{750, true}, Fall{751, false}}) {
    SCOPED_TRACE("X = Figur.X + " + N(fall.abstand));
    const int x = 750 + fall.abstand;
    Testwelt w(Level({kStart, Gegner(x, 109, 30, 30, "gegner1", 5, 3)}));
    auto& g = *w.S().GegnerListe.at(0);
    g.Agiere(w.S());
    const int dx = x < P ? 5 : -5;
    EXPECT_EQ(g.X, fall.handelt ? x + dx : x);
    EXPECT_EQ(g.Y, fall.handelt ? 112 : 109);
  }
}

TEST(Enemies, ChaserStepsTowardThePlayerWithTwoTestsThatSeeEachOther) {
  // The chaser's second test sees the first's step: short of the player it steps out and back.
  // "Player at or beyond" adds the tempo, then "player before" subtracts it; past the player the enemy
  // steps back, even beyond it.
  struct Fall {
    bool senkrecht;
    int abstand;  // enemy minus player, in X (P) or Y (Figur.Y)
    int tempo;
    int nachEinem, nachZwei;  // enemy minus player after one and two steps
  };
  const Fall faelle[] = {
      {false, -3, 5, -3, -3}, {false, 0, 5, 0, 0}, {false, 2, 5, -3, -3}, {false, -5, 5, 0, 0},  {false, -6, 5, -1, -1},
      {false, 10, 5, 5, 0},   {true, 0, 4, 0, 0},  {true, 2, 4, -2, -2},  {true, -3, 4, -3, -3}, {true, -9, 4, -5, -1},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(std::string(fall.senkrecht ? "Y" : "X") + " distance " + N(fall.abstand));
    const int x = fall.senkrecht ? P : P + fall.abstand;
    const int y = fall.senkrecht ? 119 + fall.abstand : 119;
    Testwelt w(Level({kStart, fall.senkrecht ? Gegner(x, y, 30, 30, "gegner1", 0, fall.tempo)
                                             : Gegner(x, y, 30, 30, "gegner1", fall.tempo)}));
    auto& g = *w.S().GegnerListe.at(0);
    auto abstand = [&] { return fall.senkrecht ? g.Y - 119 : g.X - P; };
    g.Agiere(w.S());
    EXPECT_EQ(abstand(), fall.nachEinem);
    g.Agiere(w.S());
    EXPECT_EQ(abstand(), fall.nachZwei);
    EXPECT_EQ(fall.senkrecht ? g.X : g.Y, fall.senkrecht ? x : y) << "the other axis stays";
  }
}

TEST(Enemies, ChaserPositionIsTruncatedTowardZero) {
  // A negative position plus a fractional tempo is cut toward zero (−57.5 → −57, −12.5 → −12), not down.
  Testwelt w(Level({kStart, Gegner(-60, -10, 30, 30, "gegner1")}));
  auto& f = w.Figur();
  f.X = -300;  // P = −50
  f.Y = -100;
  auto& g = *w.S().GegnerListe.at(0);
  g.TempoX = 2.5;
  g.TempoY = 2.5;
  g.Agiere(w.S());
  EXPECT_EQ(g.X, -57);
  EXPECT_EQ(g.Y, -12);
}

TEST(Enemies, ShooterFiresOnlyWithinThreeHundredPixelsOfThePlayer) {
  // A shooter fires while Figur.X − 50 ≤ X ≤ Figur.X + 550, both ends included.
  struct Fall {
    int abstand;  // X − Figur.X
    bool feuert;
  };
  for (const auto& fall : {Fall{-50, true}, Fall{-51, false}, Fall{550, true}, Fall{551, false}}) {
    SCOPED_TRACE("X = Figur.X + " + N(fall.abstand));
    Testwelt w(Level({kStart, Gegner(750 + fall.abstand, 300, 30, 30, "gegner2")}));
    auto& g = *w.S().GegnerListe.at(0);
    g.Agiere(w.S());
    EXPECT_EQ(w.S().Schuesse, fall.feuert ? 1 : 0);
    EXPECT_EQ(w.S().ObjektListe.size(), fall.feuert ? 2u : 1u);
    EXPECT_EQ(g.Schussbereit, !fall.feuert);
  }
}

TEST(Enemies, ShooterFacesAndFiresLeftOnlyWhenThePlayerLiesWhollyToItsLeft) {
  // A shooter faces and fires left only when P + Figur.Breite < X; its shot is a 20 × 5 "heiltrank".
  // Left: plain pictures, shot at X − 21 flying −15; otherwise "_o" pictures, shot at X + Breite, +15.
  struct Fall {
    int abstand;  // X − P; the player is 40 wide
    const char* bild;
    int schussDx;
    double tempo;
  };
  const Fall faelle[] = {{41, "gegner2", -21, -15.0},
                         {40, "gegner2_o", 30, 15.0},
                         {0, "gegner2_o", 30, 15.0},
                         {-100, "gegner2_o", 30, 15.0}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE("X = P + " + N(fall.abstand));
    const int x = P + fall.abstand;
    Testwelt w(Level({kStart, Gegner(x, 300, 30, 30, "gegner2")}));
    auto& g = *w.S().GegnerListe.at(0);
    g.Agiere(w.S());
    EXPECT_TRUE(IstBild(g.Bild, fall.bild));
    ASSERT_EQ(w.S().ObjektListe.size(), 2u);
    ASSERT_EQ(w.S().ObjektListe[1]->Art(), Klasse::Schuss);
    const auto& s = w.Objekt<TSchuss>(1);
    EXPECT_EQ(s.X, x + fall.schussDx);
    EXPECT_EQ(s.StartX, s.X);
    EXPECT_EQ(s.Y, 280);
    EXPECT_EQ(s.Breite, 20);
    EXPECT_EQ(s.Hoehe, 5);
    EXPECT_EQ(s.Schaden, 1);
    EXPECT_EQ(s.Tempo, fall.tempo);
    EXPECT_TRUE(IstBild(s.Bild, "heiltrank"));
  }
}

TEST(Enemies, ShooterFiresAtMostOncePerSecondInTheTickAfterTheTimerReArmsIt) {
  // A shooter in range fires once per second, in the tick after tmrGegner re-arms it.
  // tmrGegner fires every 1000 ms after the tick of the same instant (timer table order); one that
  // starts unarmed waits for the first re-arm.
  for (bool bereit : {true, false}) {
    SCOPED_TRACE(bereit ? "armed" : "not armed");
    Testwelt w(Level({kStart, Gegner(1100, 300, 30, 30, "gegner2")}));  // its shots pass above the player
    w.S().GegnerListe.at(0)->Schussbereit = bereit;
    std::vector<std::int64_t> zeiten;
    Timer& takt = w.form->timer_run;
    auto tick = takt.OnTimer;
    takt.OnTimer = [&] {
      tick();
      for (int i = NeueGegnerSchuesse(w); i > 0; --i) zeiten.push_back(w.hp.p.uhr.Jetzt());
    };
    w.Laufe(3500);
    std::vector<std::int64_t> erwartet;
    if (bereit) erwartet.push_back(20);
    for (std::int64_t t = 1000; t < 3500; t += 1000) erwartet.push_back(t + 20);
    EXPECT_EQ(zeiten, erwartet);
  }
}

TEST(Enemies, EnemyOfNoKnownKindStandsStillButHurtsOnContact) {
  // Only the exact first seven characters "gegner1"/"gegner2" act; every enemy hurts on contact.
  struct Fall {
    const char* bild;
    bool jagt;
  };
  for (const auto& fall :
       {Fall{"gegner1x", true}, Fall{"Gegner1", false}, Fall{"Gegner2", false}, Fall{"gegner", false}}) {
    SCOPED_TRACE(fall.bild);
    Testwelt w(Level({kStart, Gegner(P - 100, 300, 30, 30, fall.bild, 5, 0), Gegner(P + 10, 100, 20, 20, fall.bild)}));
    auto& g = *w.S().GegnerListe.at(0);
    g.Agiere(w.S());
    EXPECT_EQ(g.X, fall.jagt ? P - 95 : P - 100);
    EXPECT_EQ(w.S().Schuesse, 0);
    w.form->Spielschritt();
    EXPECT_EQ(w.Figur().Lebenspunkte, 1) << "the second one touches the player";
  }
}

TEST(Enemies, EnemyShotDamagesAnotherEnemyInItsWay) {
  // A shooter's shot is an ordinary shot: crossing another enemy it hits that enemy and is gone.
  Testwelt w(Level({kStart, Gegner(1200, 300, 30, 30, "gegner2"), Gegner(1100, 290, 30, 30, "stein")}));
  auto& opfer = *w.S().GegnerListe.at(1);
  for (int i = 0; i < 6 && opfer.Lebenspunkte == 2; ++i) w.Tick();
  EXPECT_EQ(opfer.Lebenspunkte, 1);
  EXPECT_EQ(w.S().GegnerListe.at(0)->Lebenspunkte, 2);
  EXPECT_EQ(w.S().Schuesse, 0);
  EXPECT_EQ(w.S().ObjektListe.size(), 1u);
  EXPECT_EQ(w.Figur().Lebenspunkte, 2);
}
