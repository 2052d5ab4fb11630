// The world step: the jump's flight, removals from the lists, contacts, labels, the platform's span.
#include <gtest/gtest.h>

#include <algorithm>

#include "Sprungkurve.h"
#include "Testwelt.h"
#include "objects/uBewegtesHinderniss.h"
#include "objects/uHandWaffe.h"
#include "objects/uHeiltrank.h"
#include "objects/uHinderniss.h"
#include "objects/uPlimm.h"
#include "objects/uSchluessel.h"
#include "objects/uSchuss.h"

using namespace testwelt;

namespace {

// The player rests on the start floor (PlattformHoehe 39) at world X 1000 (Figur.X 750), Y 119.
const std::string kStart = Startmarke(1000, 119);

std::unique_ptr<TSchuss> Schuss(Testwelt& w, int x, int y, int schaden = 1) {
  return std::make_unique<TSchuss>(w.S().Bilder(), x, y, 56, 6, schaden, 15.0, "schuss");
}

// An object that counts its touches and then behaves as its class does.
template <class Basis>
struct Gezaehlt : Basis {
  template <class... A>
  explicit Gezaehlt(int& n, A&&... a) : Basis(std::forward<A>(a)...), zaehler(n) {}
  void Beruehrt(TFigur& f, Welt& welt) override {
    ++zaehler;
    Basis::Beruehrt(f, welt);
  }
  int& zaehler;
};

// Lets the player settle on the start floor: level start leaves the jump clock at 1.0.
void ZurRuhe(Testwelt& w) {
  w.Tick();
  w.Tick();
  ASSERT_EQ(w.S().DeltaY, 0);
  ASSERT_EQ(w.Figur().TempoY, 0.0);
}

}  // namespace

TEST(WorldStep, JumpFromRestFollowsTheExtendedPrecisionCurve) {
  // The one test of the jump curve: the clock and the rise of every step, the peak 128 higher after
  // 16 steps and the landing in the 28th, all as written down in kSprung.
  using sprungkurve::kSprung;
  Testwelt w(Level({kStart}));
  auto& f = w.Figur();
  ZurRuhe(w);
  const int ruhe = f.Y;
  ASSERT_EQ(ruhe, 119);

  std::vector<int> hoehen;
  w.hp.p.tastatur.Druecken(VK::SPACE);
  for (std::size_t i = 0; i < kSprung.size(); ++i) {
    SCOPED_TRACE("step " + N(i + 1));
    const int vorher = f.Y + (i == 0 ? 1 : 0);  // the launch lifts by one pixel before its step
    if (i > 0) {
      EXPECT_EQ(w.S().Sprungzeit, kSprung[i].takt);
    }
    w.Tick();
    w.hp.p.tastatur.Loslassen(VK::SPACE);
    EXPECT_EQ(f.Y - vorher, kSprung[i].anstieg);
    hoehen.push_back(f.Y);
  }
  EXPECT_EQ(*std::max_element(hoehen.begin(), hoehen.end()), ruhe + sprungkurve::kGipfel);
  EXPECT_EQ(hoehen[sprungkurve::kGipfelSchritt - 1], ruhe + sprungkurve::kGipfel);
  EXPECT_EQ(hoehen.back(), ruhe + 7);

  w.Tick();  // the 28th step lands
  EXPECT_EQ(f.Y, ruhe);
  EXPECT_EQ(f.TempoY, 0.0);
  EXPECT_EQ(w.S().Sprungzeit, 0x1.999999999999ap-4) << "reset to 0 on landing, then one tick's 0.1";
}

TEST(WorldStep, TwoShotsLeavingRangeInOneStepAreBothRemovedAndTheRestStillMoves) {
  // Two shots leaving range in one step both go, and everything behind them still moves that step.
  Testwelt w(Level({kStart}));
  auto& liste = w.S().ObjektListe;
  for (int x : {1495, 1490, 1000}) {  // the first two pass StartX + 500 in this step
    liste.push_back(Schuss(w, 1000, 5000));
    liste.back()->X = x;
  }
  liste.push_back(std::make_unique<TBewegtesHinderniss>(w.S().Bilder(), 3000, 5000, 50, 10, 4, -100000, 100000, -100000,
                                                        100000, 7, 0, false, "brett"));
  w.S().Schuesse = 3;
  w.form->Spielschritt();
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(w.S().Schuesse, 1);
  EXPECT_EQ(w.Objekt<TSchuss>(1).X, 1015);
  EXPECT_EQ(w.Objekt<TBewegtesHinderniss>(2).X, 3007);
  EXPECT_EQ(w.Objekt<TBewegtesHinderniss>(2).Nummer, 2);
}

TEST(WorldStep, ShotOverlappingTwoEnemiesHitsOnlyTheFirst) {
  // The walk over the enemies ends with the first hit, since the shot is gone.
  Testwelt w(Level({kStart, Gegner(3000, 300, 30, 30, "stein"), Gegner(3000, 300, 30, 30, "stein")}));
  w.S().ObjektListe.push_back(Schuss(w, 2985, 290));
  w.S().ObjektListe.push_back(Schuss(w, 8000, 290));  // far away, so Schuesse does not end the walk
  w.S().Schuesse = 2;
  w.form->Spielschritt();
  EXPECT_EQ(w.S().GegnerListe.at(0)->Lebenspunkte, 1);
  EXPECT_EQ(w.S().GegnerListe.at(1)->Lebenspunkte, 2);
  ASSERT_EQ(w.S().ObjektListe.size(), 2u);
  EXPECT_EQ(w.Objekt<TSchuss>(1).StartX, 8000);
  EXPECT_EQ(w.S().Schuesse, 1);
}

TEST(WorldStep, EnemyBelowOnePointDiesWithItsCueInTheStepOfTheHit) {
  // An enemy below 1 point dies in the step of the hit, its "gegnertod" cue played before the removal.
  struct Mithoerer : Klangspieler {
    explicit Mithoerer(Testwelt& w) : welt(w) {}
    void SpieleWav(const std::filesystem::path& datei) override {
      gehoert.push_back(datei.filename().string());
      gegnerDabei.push_back(welt.S().GegnerListe.size());
    }
    Testwelt& welt;
    std::vector<std::string> gehoert;
    std::vector<std::size_t> gegnerDabei;
  };
  struct Fall {
    int punkte, schaden;
    bool stirbt;
  };
  for (const auto& fall : {Fall{2, 1, false}, Fall{2, 2, true}, Fall{1, 1, true}}) {
    SCOPED_TRACE(N(fall.punkte) + " points, Schaden " + N(fall.schaden));
    Testwelt w(Level({kStart, Gegner(3000, 300, 30, 30, "stein")}));
    Mithoerer ohr(w);
    w.hp.p.klang = &ohr;
    w.S().GegnerListe.at(0)->Lebenspunkte = fall.punkte;
    w.S().ObjektListe.push_back(Schuss(w, 2985, 290, fall.schaden));
    w.S().Schuesse = 1;
    w.form->Spielschritt();
    EXPECT_EQ(w.S().ObjektListe.size(), 1u);
    EXPECT_EQ(w.S().Schuesse, 0);
    if (fall.stirbt) {
      EXPECT_TRUE(w.S().GegnerListe.empty());
      ASSERT_EQ(ohr.gehoert.size(), 1u);
      const std::string& datei = ohr.gehoert[0];
      ASSERT_EQ(datei.rfind("gegnertod", 0), 0u) << datei;
      const int nummer = std::stoi(datei.substr(9));
      EXPECT_GE(nummer, 1);
      EXPECT_LE(nummer, 7);
      EXPECT_EQ(datei, "gegnertod" + N(nummer) + ".wav");
      EXPECT_EQ(ohr.gegnerDabei[0], 1u) << "the cue comes before the removal";
    } else {
      ASSERT_EQ(w.S().GegnerListe.size(), 1u);
      EXPECT_EQ(w.S().GegnerListe[0]->Lebenspunkte, fall.punkte - fall.schaden);
      EXPECT_TRUE(ohr.gehoert.empty());
    }
  }
}

TEST(WorldStep, RemovalInFrontOfARiddenBlockRenumbersTheBlockButNotPlattformNr) {
  // A removal in front of the ridden block renumbers it, while PlattformNr keeps naming the old slot.
  Testwelt w(Level({kStart, Zeile({"11", "1000", "100", "10", "1", "10", "1", "4", "false", "schluessel"}),
                    BewegterBlock(980, 30, 100, 10, 2, 3), BewegterBlock(980, 30, 100, 10, 3, 7)}));
  auto& f = w.Figur();
  w.S().PlattformNr = 2;
  w.form->Spielschritt();
  EXPECT_EQ(f.X, 753) << "carried by the first block";
  ASSERT_EQ(w.S().ObjektListe.size(), 3u);
  EXPECT_EQ(w.Objekt<TBewegtesHinderniss>(1).Nummer, 1);
  EXPECT_EQ(w.Objekt<TBewegtesHinderniss>(1).SchrittX, 3);
  EXPECT_EQ(w.Objekt<TBewegtesHinderniss>(2).Nummer, 2);
  EXPECT_EQ(w.S().PlattformNr, 2);

  w.form->Spielschritt();
  EXPECT_EQ(f.X, 760) << "now carried by the second block";
  EXPECT_EQ(w.S().PlattformNr, 2);
}

TEST(WorldStep, RiderMovesTheTurnedStepWhenTheBlockTurns) {
  // The block moves by its old step, then turns; the player moves by the step as it stands after the turn.
  Testwelt w(Level({kStart, BewegterBlock(980, 30, 100, 10, 1, 5, -100000, 982)}));
  w.S().PlattformNr = 1;
  w.form->Spielschritt();
  const auto& block = w.Objekt<TBewegtesHinderniss>(1);
  EXPECT_EQ(block.X, 985);
  EXPECT_EQ(block.SchrittX, -5);
  EXPECT_EQ(w.Figur().X, 745);
  EXPECT_EQ(w.S().PlattformLinks, 985);
  EXPECT_EQ(w.S().PlattformRechts, 1085);
}

TEST(WorldStep, KeyPotionAndWallTouchedTogetherAreEachTouchedOnceAndOnlyTheWallStays) {
  // Pick-ups are used up by one touch, a wall stays; removals move the rest down without skipping one.
  Testwelt w(Level({kStart}));
  ZurRuhe(w);
  auto& f = w.Figur();
  f.Lebenspunkte = 1;
  int schluessel = 0, trank = 0, wand = 0;
  auto& liste = w.S().ObjektListe;
  liste.push_back(
      std::make_unique<Gezaehlt<TSchluessel>>(schluessel, w.S().Bilder(), 1000, 100, 10, 10, 4, "schluessel"));
  liste.push_back(std::make_unique<Gezaehlt<THeiltrank>>(trank, w.S().Bilder(), 1010, 100, 10, 10, "trank"));
  liste.push_back(std::make_unique<Gezaehlt<THinderniss>>(wand, w.S().Bilder(), 1020, 110, 10, 10, 3, false, "stein"));
  w.form->Spielschritt();
  EXPECT_EQ(schluessel, 1);
  EXPECT_EQ(trank, 1);
  EXPECT_EQ(wand, 1);
  EXPECT_EQ(f.Schluesselbund, std::vector<std::int32_t>{4});
  EXPECT_EQ(f.Lebenspunkte, 2);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[1]->Art(), Klasse::Hinderniss);
  EXPECT_EQ(w.Objekt<THinderniss>(1).Nummer, 1);
  EXPECT_EQ(w.S().PlattformNr, -1);
}

TEST(WorldStep, ABlockTouchedAfterPickUpsInTheSameStepSeesItsNewSlot) {
  // The pick-ups leave the list together at the end of the pass; a block touched after them must
  // still read the slot it has once they are gone, as each removal had happened at its touch.
  struct MerktNummer : THinderniss {
    MerktNummer(std::int32_t& n, const Bildquelle& q, int x, int y, int nummer)
        : THinderniss(q, x, y, 10, 10, nummer, false, "stein"), gesehen(n) {}
    void Beruehrt(TFigur& f, Welt& welt) override {
      gesehen = Nummer;
      THinderniss::Beruehrt(f, welt);
    }
    std::int32_t& gesehen;
  };
  Testwelt w(Level({kStart}));
  ZurRuhe(w);
  auto& liste = w.S().ObjektListe;
  std::int32_t gesehen = -5, fern = -5;
  liste.push_back(std::make_unique<THinderniss>(w.S().Bilder(), 5000, 100, 10, 10, 1, false, "stein"));
  for (int i = 0; i < 3; ++i)
    liste.push_back(std::make_unique<TPlimm>(w.S().Bilder(), 1000 + i * 5, 100, 10, 10, 1, "plimm"));
  liste.push_back(std::make_unique<MerktNummer>(gesehen, w.S().Bilder(), 1020, 110, 5));
  liste.push_back(std::make_unique<TPlimm>(w.S().Bilder(), 1025, 100, 10, 10, 1, "plimm"));
  liste.push_back(std::make_unique<MerktNummer>(fern, w.S().Bilder(), 9000, 110, 7));
  w.form->Spielschritt();
  EXPECT_EQ(w.Figur().MB, 4);
  EXPECT_EQ(gesehen, 2) << "three plimms in front of it were used up";
  EXPECT_EQ(fern, -5) << "not touched";
  ASSERT_EQ(liste.size(), 4u);
  EXPECT_EQ(w.Objekt<THinderniss>(1).Nummer, 1) << "in front of every removal: left as it was";
  EXPECT_EQ(w.Objekt<THinderniss>(2).Nummer, 2);
  EXPECT_EQ(w.Objekt<THinderniss>(3).Nummer, 3) << "renumbered though never touched";
}

TEST(WorldStep, AFailedTouchLeavesTheListWholeWithTheEarlierPickUpsGone) {
  // A weapon whose picture is missing stops the step in its touch; the plimm used up before it is
  // gone, the weapon stays, and no slot stays empty.
  Testwelt w(Level({kStart}));
  ZurRuhe(w);
  w.LoescheBild("mg.bmp");
  auto& liste = w.S().ObjektListe;
  liste.push_back(std::make_unique<TPlimm>(w.S().Bilder(), 1000, 100, 10, 10, 3, "plimm"));
  liste.push_back(std::make_unique<THandWaffe>(w.S().Bilder(), 1005, 100, 10, 10, 20, 100, 1, 300, "stein", "mg"));
  liste.push_back(std::make_unique<THinderniss>(w.S().Bilder(), 9000, 100, 10, 10, 9, false, "stein"));
  EXPECT_THROW(w.form->Spielschritt(), Fehler);
  EXPECT_EQ(w.Figur().MB, 3);
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_TRUE(std::all_of(liste.begin(), liste.end(), [](const auto& o) { return o != nullptr; }));
  EXPECT_EQ(liste[1]->Art(), Klasse::HandWaffe);
  EXPECT_EQ(w.Objekt<THinderniss>(2).Nummer, 2);
}

TEST(WorldStep, ShotTouchingThePlayerIsCountedDownBeforeItsTouchAndRemovedAfter) {
  // Schuesse is lowered before Beruehrt runs; the shot hurts the player by its Schaden and is gone.
  struct Beobachtet : TSchuss {
    Beobachtet(const Bildquelle& q, int& dabei, int x, int y)
        : TSchuss(q, x, y, 56, 6, 1, 15.0, "schuss"), schuesseDabei(dabei) {}
    void Beruehrt(TFigur& f, Welt& welt) override {
      schuesseDabei = welt.Schuesse;
      TSchuss::Beruehrt(f, welt);
    }
    int& schuesseDabei;
  };
  Testwelt w(Level({kStart}));
  int schuesseDabei = -1;
  w.S().ObjektListe.push_back(std::make_unique<Beobachtet>(w.S().Bilder(), schuesseDabei, 985, 100));
  w.S().Schuesse = 1;
  w.form->Spielschritt();
  EXPECT_EQ(schuesseDabei, 0);
  EXPECT_EQ(w.S().Schuesse, 0);
  EXPECT_EQ(w.S().ObjektListe.size(), 1u);
  EXPECT_EQ(w.Figur().Lebenspunkte, 1);
}

TEST(WorldStep, RectanglesThatOnlyShareAnEdgeDoNotTouch) {
  // Contact is strict on all four sides: an enemy on the player's edge does no harm, one pixel in does.
  // The player covers x 1000..1040 and y 39..119.
  struct Fall {
    const char* was;
    int x, y;
    bool beruehrt;
  };
  const Fall faelle[] = {
      {"left edge on the player's right edge", 1040, 100, false}, {"one pixel in from the right", 1039, 100, true},
      {"right edge on the player's left edge", 980, 100, false},  {"one pixel in from the left", 981, 100, true},
      {"bottom edge on the player's top", 1010, 139, false},      {"one pixel into the top", 1010, 138, true},
      {"top edge on the player's bottom", 1010, 39, false},       {"one pixel into the bottom", 1010, 40, true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Testwelt w(Level({kStart, Gegner(fall.x, fall.y, 20, 20, "stein")}));
    w.form->Spielschritt();
    EXPECT_EQ(w.Figur().Lebenspunkte, fall.beruehrt ? 1 : 2);
  }
}

TEST(WorldStep, WeaponLabelIsEmptyWithoutWeaponsAndCountsAllShotsInFlightWithOne) {
  // lblWaffen shows Schuesse, enemy shots included, and only while the player carries a weapon.
  // It is written before the enemies act, so it shows the count the step began with.
  Testwelt w(Level({kStart, Gegner(1100, 300, 30, 30, "gegner2")}));
  w.form->Spielschritt();  // the shooter fires
  ASSERT_EQ(w.S().Schuesse, 1);
  EXPECT_EQ(w.form->lblWaffen.Caption, "");
  w.form->Spielschritt();
  EXPECT_EQ(w.form->lblWaffen.Caption, "");
  GibWaffe(w, "mg");
  w.form->Spielschritt();
  EXPECT_EQ(w.form->lblWaffen.Caption, "1");
}

TEST(WorldStep, WeaponLabelsKeepTheLastWeaponAfterDeselecting) {
  // With no current weapon lblAktuelleWaffe and lblUebrige are left as they were, even if stale.
  Testwelt w(Level({kStart}));
  TWaffe& mg = GibWaffe(w, "mg");
  w.Tick();
  EXPECT_EQ(w.form->lblAktuelleWaffe.Caption, "mg");
  EXPECT_EQ(w.form->lblUebrige.Caption, "20");
  w.hp.p.tastatur.Druecken(VK::K1);
  w.Tick();
  ASSERT_EQ(w.Figur().AktuelleWaffe, nullptr);
  mg.Munition = 7;
  w.Tick();
  EXPECT_EQ(w.form->lblAktuelleWaffe.Caption, "mg");
  EXPECT_EQ(w.form->lblUebrige.Caption, "20");
}

TEST(WorldStep, PlayerLabelsShowTheNumbersAndTheFlagAsTrueOrFalse) {
  // lblMB, lblLebenspunkte and lblAnzLeben are decimal; lblUnverwundbar reads "True" or "False".
  Testwelt w(Level({kStart}));
  auto& f = w.Figur();
  f.MB = 7;
  f.Lebenspunkte = 1;
  f.AnzLeben = 4;
  f.Unverwundbar = true;
  w.form->Spielschritt();
  EXPECT_EQ(w.form->lblMB.Caption, "7");
  EXPECT_EQ(w.form->lblLebenspunkte.Caption, "1");
  EXPECT_EQ(w.form->lblAnzLeben.Caption, "4");
  EXPECT_EQ(w.form->lblUnverwundbar.Caption, "True");
  f.Unverwundbar = false;
  w.form->Spielschritt();
  EXPECT_EQ(w.form->lblUnverwundbar.Caption, "False");
}

TEST(WorldStep, PlatformHoldsUpToBothEndsOfItsSpan) {
  // The platform floor holds until the player is wholly beyond its span (0..10000 at level start).
  struct Fall {
    int weltX;
    bool bleibt;
  };
  for (const auto& fall : {Fall{10000, true}, Fall{10001, false}, Fall{-40, true}, Fall{-41, false}}) {
    SCOPED_TRACE("world X " + N(fall.weltX));
    Testwelt w(Level({kStart}));
    w.Figur().X = fall.weltX - 250;
    w.S().PlattformNr = 5;
    w.form->Spielschritt();
    EXPECT_EQ(w.S().PlattformHoehe, fall.bleibt ? 39 : 0);
    EXPECT_EQ(w.S().PlattformNr, fall.bleibt ? 5 : 0);
    EXPECT_EQ(w.S().PlattformLinks, 0);
    EXPECT_EQ(w.S().PlattformRechts, 10000);
  }
}

TEST(WorldStep, WalkingOffTheSpanFallsAndStillAllowsAJump) {
  // Walking off the span drops the floor and sets PlattformNr 0 (not −1), so a jump launches mid-fall.
  Testwelt w(Level({Startmarke(9980, 119)}));
  auto& f = w.Figur();
  ZurRuhe(w);
  w.S().PlattformNr = 5;
  auto& tasten = w.hp.p.tastatur;
  tasten.Druecken(VK::RIGHT);
  w.Tick();
  w.Tick();  // world X 10000: still on the span
  EXPECT_EQ(w.S().PlattformHoehe, 39);
  w.Tick();  // 10010
  EXPECT_EQ(w.S().PlattformHoehe, 0);
  EXPECT_EQ(w.S().PlattformNr, 0);
  tasten.Loslassen(VK::RIGHT);

  for (int i = 0; i < 5; ++i) w.Tick();
  EXPECT_LT(f.Y, 119);
  EXPECT_LT(w.S().DeltaY, 0);
  EXPECT_EQ(f.TempoY, 0.0);
  const int y = f.Y;
  tasten.Druecken(VK::SPACE);
  w.Tick();
  EXPECT_EQ(f.TempoY, 17.0);
  EXPECT_GT(f.Y, y);
}
