// Solid blocks, moving blocks and doors: the four contact tests, the ridden platform, deadly
// blocks and doors that open with their key.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Testwelt.h"
#include "objects/uBewegtesHinderniss.h"
#include "objects/uHinderniss.h"
#include "objects/uTuer.h"

using namespace testwelt;

namespace {

// The player starts far away from every block the tests put at world X 1000.
const std::string kStart = Startmarke(300, 139, 40, 80);

// The block under test: left edge 1000, right edge 1100, top 200, bottom 180.
constexpr std::int32_t kX = 1000, kY = 200, kBreite = 100, kHoehe = 20;
constexpr std::int32_t kNummer = 4;  // a moving block's Nummer
constexpr std::int32_t kVorher = 9;  // PlattformNr before every touch

struct Blockart {
  const char* name;
  std::function<std::unique_ptr<THinderniss>(const Bildquelle&)> baue;
  double kopfTempo;                        // TempoY after a head bump
  std::optional<std::int32_t> nrGelandet;  // PlattformNr after a landing; none: unchanged
  bool setztMinusEins;                     // a touch always ends with PlattformNr -1
};

std::ostream& operator<<(std::ostream& o, const Blockart& a) { return o << a.name; }

const Blockart kArten[] = {
    {"Block",
     [](const Bildquelle& q) { return std::make_unique<THinderniss>(q, kX, kY, kBreite, kHoehe, 1, false, "kiste"); },
     -1.0, -1, true},
    {"MovingBlock",
     [](const Bildquelle& q) {
       return std::make_unique<TBewegtesHinderniss>(q, kX, kY, kBreite, kHoehe, kNummer, 0, 5000, 0, 5000, 2, 0, false,
                                                    "brett");
     },
     0.0, kNummer, false},
    {"ClosedDoor",
     [](const Bildquelle& q) { return std::make_unique<TTuer>(q, kX, kY, kBreite, kHoehe, 0, 3, "tuer", "tuer_o"); },
     0.0, std::nullopt, false},
};

class BlocksOfEveryKind : public ::testing::TestWithParam<Blockart> {
 protected:
  BlocksOfEveryKind() : w(Level({kStart})), block(GetParam().baue(w.S().Bilder())) {
    w.S().PlattformNr = kVorher;
    w.Figur().TempoY = 17.0;
    w.S().Sprungzeit = 1.7;
  }
  // Places the player by its world X (left edge) and top edge.
  void Setze(std::int32_t weltX, std::int32_t oben) {
    w.Figur().X = weltX - 250;
    w.Figur().Y = oben;
  }
  void Beruehre(std::int32_t dx, std::int32_t dy) {
    w.S().DeltaX = dx;
    w.S().DeltaY = dy;
    block->Beruehrt(w.Figur(), w.S());
  }
  std::int32_t NrOhneLandung() const { return GetParam().setztMinusEins ? -1 : kVorher; }

  Testwelt w;
  std::unique_ptr<THinderniss> block;
};

struct Landung {
  std::int32_t deltaY;
  std::int32_t tiefe;  // how far the player's bottom edge is below the block's top
  bool landet;
};

TEST_P(BlocksOfEveryKind, LandsOnlyWhenTheBottomEdgeIsLessThanDeltaYPlusFiveInsideTheBlock) {
  // A player coming down lands when its bottom edge is less than |DeltaY| + 5 below the top.
  const Landung faelle[] = {{-8, 12, true}, {-8, 13, false}, {-1, 5, true}, {-1, 6, false}, {0, 1, false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE("DeltaY " + std::to_string(f.deltaY) + ", Tiefe " + std::to_string(f.tiefe));
    w.S().PlattformHoehe = 39;
    w.S().PlattformLinks = 0;
    w.S().PlattformRechts = 10000;
    w.S().PlattformNr = kVorher;
    const std::int32_t oben = kY - f.tiefe + w.Figur().Hoehe;
    Setze(1030, oben);
    Beruehre(0, f.deltaY);
    if (f.landet) {
      EXPECT_EQ(w.S().PlattformHoehe, kY + 1);
      EXPECT_EQ(w.S().PlattformLinks, kX);
      EXPECT_EQ(w.S().PlattformRechts, kX + kBreite);
      EXPECT_EQ(w.S().PlattformNr, GetParam().nrGelandet.value_or(kVorher));
    } else {
      EXPECT_EQ(w.S().PlattformHoehe, 39);
      EXPECT_EQ(w.S().PlattformLinks, 0);
      EXPECT_EQ(w.S().PlattformRechts, 10000);
      EXPECT_EQ(w.S().PlattformNr, NrOhneLandung());
    }
    // The world step puts the player on the floor, not the touch.
    EXPECT_EQ(w.Figur().Y, oben);
    EXPECT_EQ(w.Figur().X, 1030 - 250);
  }
}

TEST_P(BlocksOfEveryKind, BumpsTheHeadOnlyWhenTheTopEdgeIsLessThanDeltaYPlusFiveInsideTheBlock) {
  // Going up, the top edge lands two pixels below the block; TempoY depends on the kind.
  for (const auto& [oben, stoesst] : {std::pair{192, true}, std::pair{193, false}}) {
    SCOPED_TRACE("Oberkante " + std::to_string(oben));
    w.Figur().TempoY = 17.0;
    Setze(1030, oben);
    Beruehre(0, 8);
    EXPECT_EQ(w.Figur().Y, stoesst ? kY - kHoehe - 2 : oben);
    EXPECT_EQ(w.Figur().TempoY, stoesst ? GetParam().kopfTempo : 17.0);
    EXPECT_EQ(w.S().Sprungzeit, 1.7);
    EXPECT_EQ(w.S().PlattformHoehe, 39);
    EXPECT_EQ(w.S().PlattformNr, NrOhneLandung());
  }
}

struct Stoss {
  const char* wie;
  std::int32_t deltaX;
  std::int32_t weltX;     // before the touch
  std::int32_t erwartet;  // world X after it
};

TEST_P(BlocksOfEveryKind, PushesBackSidewaysUpToNineteenPixelsDeepButNotFromTwenty) {
  // Walking into a side: up to 19 pixels deep the player is set back outside, 20 deep not.
  const Stoss faelle[] = {
      {"von links, 19 tief", 10, kX + 19 - 40, kX - 11 - 40},
      {"von links, 20 tief", 10, kX + 20 - 40, kX + 20 - 40},
      {"von rechts, 19 tief", -10, kX + kBreite - 19, kX + kBreite + 12},
      {"von rechts, 20 tief", -10, kX + kBreite - 20, kX + kBreite - 20},
      // moving the other way, a side touch never pushes
      {"von links, nach links gehend", -10, kX + 5 - 40, kX + 5 - 40},
      {"von rechts, nach rechts gehend", 10, kX + kBreite - 5, kX + kBreite - 5},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wie);
    Setze(f.weltX, 250);  // reaches from 170 to 250: above and below the block
    Beruehre(f.deltaX, 0);
    EXPECT_EQ(w.Figur().X + 250, f.erwartet);
    EXPECT_EQ(w.Figur().Y, 250);
    EXPECT_EQ(w.S().PlattformHoehe, 39);
    EXPECT_EQ(w.S().PlattformNr, NrOhneLandung());
  }
}

TEST_P(BlocksOfEveryKind, WithoutMovementATouchChangesNothingButTheSolidBlocksPlattformNr) {
  // DeltaX = DeltaY = 0: no test applies, wherever the player stands in the block.
  Setze(1030, 195);
  w.S().PlattformHoehe = 12;
  w.S().PlattformLinks = 34;
  w.S().PlattformRechts = 56;
  Beruehre(0, 0);
  EXPECT_EQ(w.Figur().X + 250, 1030);
  EXPECT_EQ(w.Figur().Y, 195);
  EXPECT_EQ(w.Figur().TempoY, 17.0);
  EXPECT_EQ(w.Figur().AnzLeben, 3);
  EXPECT_EQ(w.S().PlattformHoehe, 12);
  EXPECT_EQ(w.S().PlattformLinks, 34);
  EXPECT_EQ(w.S().PlattformRechts, 56);
  EXPECT_EQ(w.S().PlattformNr, NrOhneLandung());
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlocksOfEveryKind, ::testing::ValuesIn(kArten),
                         [](const auto& info) { return std::string(info.param.name); });

// A moving block 20 high for a level file; it stands still unless given steps.
std::string Bewegt(int x, int y, int breite, int nummer, int schrittX = 0, bool toedlich = false) {
  return BewegterBlock(x, y, breite, 20, nummer, schrittX, -10000, 10000, toedlich);
}

TEST(Blocks, LandingOnAMovingBlockCountsOnlyWhenNoSolidBlockIsTouchedAfterwards) {
  // The last touch in list order decides: a plain block after the moving one leaves -1.
  struct Fall {
    const char* reihenfolge;
    bool festerZuerst;
    std::int32_t nr;
  };
  for (const Fall& f : {Fall{"fester Block zuerst", true, 2}, Fall{"fester Block danach", false, -1}}) {
    SCOPED_TRACE(f.reihenfolge);
    // Moving block 1000..1100 with its top at 200; a wall the player stands in, whose top is
    // far above the player's feet, so only its PlattformNr rule acts.
    const std::string wand = Block(1060, 400, 100, 400, f.festerZuerst ? 1 : 2, false, "kiste");
    const std::string brett = Bewegt(1000, 200, 100, f.festerZuerst ? 2 : 1);
    Testwelt w(Level({kStart, f.festerZuerst ? wand : brett, f.festerZuerst ? brett : wand}));
    w.Figur().X = 1030 - 250;
    w.Figur().Y = 195 + 80;  // bottom edge 5 below the moving block's top
    w.S().AltX = w.Figur().X;
    w.S().AltY = w.Figur().Y + 8;
    w.S().DeltaX = 0;
    w.S().DeltaY = -8;
    w.form->Spielschritt();
    EXPECT_EQ(w.S().PlattformNr, f.nr);
    EXPECT_EQ(w.S().PlattformHoehe, 201);
    EXPECT_EQ(w.Figur().Y - w.Figur().Hoehe, 201);
  }
}

TEST(Blocks, AMovingBlockWithAWrongNumberCarriesThePlayerWithTheBlockInTheNamedSlot) {
  // Landing sets PlattformNr to the Nummer as written; the next step rides the block in that slot.
  // Slot 1: a block far away moving 5 to the right; slot 2: the one landed on, claiming slot 1,
  // moving 3 to the left.
  Testwelt w(Level({kStart, Bewegt(3000, 100, 100, 1, 5), Bewegt(1000, 200, 100, 1, -3)}));
  w.Figur().X = 1030 - 250;
  w.Figur().Y = 195 + 80;
  w.S().AltX = w.Figur().X;
  w.S().AltY = w.Figur().Y + 8;
  w.S().DeltaX = 0;
  w.S().DeltaY = -8;
  w.form->Spielschritt();
  ASSERT_EQ(w.S().PlattformNr, 1);
  EXPECT_EQ(w.S().PlattformHoehe, 201);  // the top of the block it landed on (already moved by -3)
  EXPECT_EQ(w.S().PlattformLinks, 997);

  const std::int32_t x = w.Figur().X;
  w.S().AltX = x;
  w.S().AltY = w.Figur().Y;
  w.form->Spielschritt();
  EXPECT_EQ(w.Figur().X, x + 5);
  EXPECT_EQ(w.S().PlattformLinks, 3010);
  EXPECT_EQ(w.S().PlattformRechts, 3110);
}

TEST(Blocks, ALiftTurnsOnlyWhenItHasMovedPastMaxYOrBelowMinY) {
  // The block moves by its step first, then tests its limits: at a limit it goes on, past it it
  // turns (the limits are not clamps, the block stays where it went).
  struct Fall {
    const char* was;
    int y, schrittY;
    int yDanach, schrittDanach;
  };
  const Fall faelle[] = {
      {"up onto MaxY", 225, 5, 230, 5},     {"up past MaxY", 227, 5, 232, -5},
      {"down onto MinY", 205, -5, 200, -5}, {"down below MinY", 203, -5, 198, 5},
      {"inside, upwards", 210, 5, 215, 5},  {"inside, downwards", 210, -5, 205, -5},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Testwelt w(Level({kStart, Aufzug(1000, f.y, 100, 20, 1, f.schrittY, 200, 230)}));
    w.form->Spielschritt();
    const auto& lift = w.Objekt<TBewegtesHinderniss>(1);
    EXPECT_EQ(lift.Y, f.yDanach);
    EXPECT_EQ(lift.SchrittY, f.schrittDanach);
    EXPECT_EQ(lift.X, 1000);
    EXPECT_EQ(lift.SchrittX, 0);
  }
}

TEST(Blocks, ALiftGoesBackAndForthBetweenItsLimitsOvershootingEachByLessThanAStep) {
  // Step 4 between 200 and 210, started at 200: the heights of twelve steps.
  Testwelt w(Level({kStart, Aufzug(1000, 200, 100, 20, 1, 4, 200, 210)}));
  std::vector<std::int32_t> hoehen;
  for (int i = 0; i < 12; ++i) {
    w.form->Spielschritt();
    hoehen.push_back(w.Objekt<TBewegtesHinderniss>(1).Y);
  }
  EXPECT_EQ(hoehen, (std::vector<std::int32_t>{204, 208, 212, 208, 204, 200, 196, 200, 204, 208, 212, 208}));
}

TEST(Blocks, ALiftCarriesItsRiderUpAndDownAndOverTheTurn) {
  // The player lands on a lift (step 6 between 190 and 212), then rides it. In every step the lift
  // moves, the player moves by the lift's step as it stands after the turn, and the floor is the
  // lift's top plus 3: a rider standing on it is at lift Y + 83. At the top turn the floor lifts the
  // player with the lift; at the bottom turn the player is moved up by the new step before the lift
  // is, so it floats above it and sinks back by the jump clock.
  Testwelt w(Level({kStart, Aufzug(1000, 200, 100, 20, 1, 6, 190, 212)}));
  auto& f = w.Figur();
  const auto& lift = w.Objekt<TBewegtesHinderniss>(1);
  f.X = 1030 - 250;
  f.Y = 206 - 5 + 80;  // bottom edge 5 below the lift's top after its first step
  w.S().AltX = f.X;
  w.S().AltY = f.Y + 8;
  w.S().DeltaY = -8;
  w.form->Spielschritt();
  ASSERT_EQ(w.S().PlattformNr, 1);
  ASSERT_EQ(lift.Y, 206);
  ASSERT_EQ(f.Y, 207 + 80) << "landed on the lift's top plus 1";

  struct Schritt {
    std::int32_t liftY, schrittY, spielerY;
  };
  const Schritt erwartet[] = {
      {212, 6, 295},   // up onto MaxY, rider on top
      {218, -6, 301},  // past MaxY: turned; moved 6 down, the floor puts it back on top
      {212, -6, 295}, {206, -6, 289}, {200, -6, 283},
      {194, -6, 277}, {188, 6, 282},  // below MinY: turned; moved 6 up from 277 while the lift went down, sinks 1
      {194, 6, 287},  {200, 6, 292},  {206, 6, 296},  // carried up while sinking by the clock
  };
  for (std::size_t i = 0; i < std::size(erwartet); ++i) {
    SCOPED_TRACE("tick " + std::to_string(i + 1));
    w.Tick();
    EXPECT_EQ(lift.Y, erwartet[i].liftY);
    EXPECT_EQ(lift.SchrittY, erwartet[i].schrittY);
    EXPECT_EQ(f.Y, erwartet[i].spielerY);
    EXPECT_EQ(w.S().PlattformNr, 1);
    EXPECT_EQ(w.S().PlattformHoehe, erwartet[i].liftY + 3);
    EXPECT_EQ(f.X, 1030 - 250) << "a lift never carries sideways";
  }
}

TEST(Blocks, DeadlyBlocksCostALifeInEveryStepOfOverlapEvenWhenInvulnerable) {
  // Deadly blocks call VerliereLeben and nothing else; only the plain one also sets -1.
  struct Fall {
    const char* art;
    std::string block;
    std::int32_t nr;
  };
  // Both cover the start marker, so the respawned player stands in them again.
  const Fall faelle[] = {{"fest", Block(280, 100, 100, 100, 1, true, "kiste"), -1},
                         {"bewegt", Bewegt(280, 100, 100, 1, 0, true), kVorher}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.art);
    Testwelt w(Level({kStart, f.block}));
    w.Figur().Unverwundbar = true;
    for (int leben = 2; leben >= 1; --leben) {
      w.S().PlattformNr = kVorher;
      w.Figur().X = 320 - 250;  // stepped aside a little: the respawn puts it back
      w.Tick();
      EXPECT_EQ(w.Figur().AnzLeben, leben);
      EXPECT_EQ(w.Figur().Lebenspunkte, 2);
      EXPECT_EQ(w.Figur().X + 250, 300);
      EXPECT_EQ(w.S().PlattformNr, f.nr);
      EXPECT_EQ(w.S().PlattformHoehe, 39);  // no contact response: not stood on
    }
  }
}

TEST(Blocks, ADeadlyBlockGivesNoLandingThoughThePlayerComesFromAbove) {
  // A deadly block's touch is the lost life alone, also in the landing window.
  for (bool bewegt : {false, true}) {
    SCOPED_TRACE(bewegt ? "bewegt" : "fest");
    Testwelt w(Level({kStart}));
    std::unique_ptr<THinderniss> block =
        bewegt ? std::unique_ptr<THinderniss>(std::make_unique<TBewegtesHinderniss>(
                     w.S().Bilder(), kX, kY, kBreite, kHoehe, kNummer, 0, 5000, 0, 5000, 2, 0, true, "brett"))
               : std::make_unique<THinderniss>(w.S().Bilder(), kX, kY, kBreite, kHoehe, 1, true, "kiste");
    w.Figur().X = 1030 - 250;
    w.Figur().Y = kY - 5 + 80;
    w.S().DeltaY = -8;
    block->Beruehrt(w.Figur(), w.S());
    EXPECT_EQ(w.Figur().AnzLeben, 2);
    EXPECT_EQ(w.S().PlattformHoehe, 39);
    EXPECT_EQ(w.Figur().X + 250, 300);  // back at the start marker
    EXPECT_EQ(w.Figur().Y, 139);
  }
}

struct Tuerfall {
  const char* name;
  std::string datensatz;
  std::int32_t schluessel;  // the number that opens it
  const char* offenBild;
};

class Doors : public ::testing::TestWithParam<Tuerfall> {};

TEST_P(Doors, OpensOnlyWithItsKeyAndLetsThePlayerThroughInTheSameStep) {
  // With its key the door opens, shows its open pictures and neither blocks nor takes the key.
  for (bool mitSchluessel : {false, true}) {
    SCOPED_TRACE(mitSchluessel ? "mit Schluessel" : "mit falschem Schluessel");
    Testwelt w(Level({kStart, GetParam().datensatz}));
    auto& tuer = w.Objekt<TTuer>(1);
    const BildPtr zu = tuer.Bild;
    const std::int32_t nr = mitSchluessel ? GetParam().schluessel : GetParam().schluessel + 1;
    w.Figur().Schluesselbund = {nr};
    w.S().PlattformNr = kVorher;
    // Walking right with the right edge 5 pixels inside the door.
    w.Figur().X = kX + 5 - 40 - 250;
    w.Figur().Y = 250;
    w.S().DeltaX = 10;
    w.S().DeltaY = 0;
    tuer.Beruehrt(w.Figur(), w.S());
    EXPECT_EQ(tuer.Offen, mitSchluessel);
    EXPECT_EQ(w.Figur().X + 250, mitSchluessel ? kX + 5 - 40 : kX - 11 - 40);
    EXPECT_EQ(w.Figur().Schluesselbund, std::vector<std::int32_t>{nr});
    EXPECT_EQ(w.S().PlattformNr, kVorher);
    const auto bilder = w.ordner / "bilder";
    const std::string offen = GetParam().offenBild;
    if (mitSchluessel) {
      EXPECT_EQ(tuer.Bild, w.hp.p.bilder.Lade(bilder / (offen + ".bmp")));
      EXPECT_EQ(tuer.Maske, w.hp.p.bilder.Lade(bilder / (offen + "_n.bmp")));
      // Open for good: a later touch coming up from below is not bumped either.
      w.Figur().Y = kY - kHoehe + 3;
      w.Figur().TempoY = 17.0;
      w.S().DeltaX = 0;
      w.S().DeltaY = 8;
      tuer.Beruehrt(w.Figur(), w.S());
      EXPECT_EQ(w.Figur().Y, kY - kHoehe + 3);
      EXPECT_EQ(w.Figur().TempoY, 17.0);
    } else {
      EXPECT_EQ(tuer.Bild, zu);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, Doors,
    ::testing::Values(
        Tuerfall{"Kind17", Zeile({"17", "1000", "200", "100", "1", "20", "1", "7", "false", "tuer", "0"}), 7, "tuer_o"},
        Tuerfall{"Kind14", Zeile({"14", "1000", "200", "100", "1", "20", "1", "7", "false", "tuer", "0"}), 5, "d"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
