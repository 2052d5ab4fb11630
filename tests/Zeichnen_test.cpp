// Game frames and menu frames, read back pixel by pixel from hand-made pictures.
#include "render/Zeichnen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Testwelt.h"
#include "objects/uStart.h"
#include "objects/uZiel.h"

namespace {

using namespace testwelt;

// Background column x has a colour of its own, so a frame tells which picture column is where.
std::uint32_t Spalte(int x) { return 0x00400000u | (static_cast<std::uint32_t>(x) << 4) | 0x7u; }
std::optional<int> SpalteAus(std::uint32_t farbe) {
  if ((farbe & 0xFFC0000Fu) != 0x00400007u) return std::nullopt;
  return static_cast<int>((farbe >> 4) & 0x3FFFu);
}

constexpr std::uint32_t Spieler = 0x00F00001, Waffe = 0x00F00002, Objekt = 0x00F00003, Feind = 0x00F00004;
constexpr std::uint32_t Info = 0x00E00001, InfoHover = 0x00E00002, Exit = 0x00E00003, Karte = 0x00E00004;
constexpr std::uint32_t GameOver = 0x00E00005, Win = 0x00E00006;

// A level with a striped background 800 × 700 and its start marker far above the view, so that
// a frame shows only what a test puts into it. The player is moved out of the way too.
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<Testwelt>(Level({"1,250,5000,10,1,10,1,0,false,kiste,"}, "streifen"), false);
    Bitmap hg(800, 700);
    for (int y = 0; y < hg.Height; ++y)
      for (int x = 0; x < hg.Width; ++x) hg.Pixel(x, y) = Spalte(x);
    w->SchreibeBild("streifen.bmp", hg);
    Einfarbig("spieler", Spieler);
    Einfarbig("mg", Waffe);
    Einfarbig("objekt", Objekt);
    Einfarbig("feind", Feind);
    Knopf("info_b.bmp", 200, 50, Info);
    Knopf("info_r.bmp", 220, 60, InfoHover);
    Knopf("info_n.bmp", 220, 60, 0);
    Knopf("exit_b.bmp", 200, 50, Exit);
    Knopf("map_b.bmp", 200, 50, Karte);
    Knopf("gameover.bmp", 30, 20, GameOver);
    Knopf("gameover_n.bmp", 30, 20, 0);
    Knopf("win.bmp", 20, 10, Win);
    Knopf("win_n.bmp", 20, 10, 0);
    w->form->FormCreate();
    Figur().Y = 5000;
  }

  void Einfarbig(const std::string& name, std::uint32_t farbe) {
    w->SchreibeBild(name + ".bmp", Bitmap(2, 2, farbe));
    w->SchreibeBild(name + "_n.bmp", Bitmap(2, 2, 0));
  }
  void Knopf(const std::string& datei, int b, int h, std::uint32_t farbe) {
    w->SchreibeBild(datei, Bitmap(b, h, farbe));
  }

  TFigur& Figur() { return w->Figur(); }
  Welt& S() { return w->S(); }
  const Bitmap& Bild() const { return w->form->Image1; }
  // Puffer as the frames left it; the part Image1 shows may live in Image1 until it is read.
  const Bitmap& Puffer() {
    GleichePufferAb(S(), Bild());
    return *S().Puffer;
  }

  TNichtLebende& NeuesObjekt(int x, int y, int b, int h, const char* bild = "objekt") {
    S().ObjektListe.push_back(std::make_unique<TZiel>(w->S().Bilder(), x, y, b, h, bild));
    return *S().ObjektListe.back();
  }
  TGegner& NeuerGegner(int x, int y, int b, int h) {
    S().GegnerListe.push_back(std::make_unique<TGegner>(w->S().Bilder(), x, y, b, h, 0, 0, "feind"));
    return *S().GegnerListe.back();
  }
  TWaffe& GibWaffe() {
    Figur().Waffen.push_back(std::make_unique<TWaffe>(w->S().Bilder(), 20, 10, 100, 1, 20, 300, "mg", "mg"));
    Figur().AktuelleWaffe = Figur().Waffen.back().get();
    return *Figur().AktuelleWaffe;
  }

  static bool Enthaelt(const Bitmap& b, std::uint32_t farbe) {
    return std::find(b.Pixels.begin(), b.Pixels.end(), farbe) != b.Pixels.end();
  }
  // Leftmost column of a colour in a row, or −1.
  static int ErsteSpalte(const Bitmap& b, int zeile, std::uint32_t farbe) {
    for (int x = 0; x < b.Width; ++x)
      if (b.Pixel(x, zeile) == farbe) return x;
    return -1;
  }

  std::unique_ptr<Testwelt> w;
};

// ---------------------------------------------------------------------------------------------
// Background

// Which picture column each screen column shows for a player's X, the background being 800 wide.
struct Hintergrundfall {
  const char* name;
  std::optional<int> vorherX;  // a frame drawn before, whose columns may stay
  int figurX;
  std::function<int(int)> spalte;
};

void PrintTo(const Hintergrundfall& f, std::ostream* os) { *os << f.name; }

class DrawingBackground : public Drawing, public ::testing::WithParamInterface<Hintergrundfall> {};

TEST_P(DrawingBackground, ScrollsByThePlayersXAndRepeatsWithThePicturesWidth) {
  const Hintergrundfall& f = GetParam();
  if (f.vorherX) {
    Figur().X = *f.vorherX;
    w->form->ZeichneSpiel();
  }
  Figur().X = f.figurX;
  w->form->ZeichneSpiel();
  for (int c = 0; c < 500; ++c) ASSERT_EQ(SpalteAus(Bild().Pixel(c, 250)), f.spalte(c)) << "screen column " << c;
}

INSTANTIATE_TEST_SUITE_P(Drawing, DrawingBackground,
                         ::testing::Values(
                             // Figur.X 0: k = 0 and the second copy lands at column 0.
                             Hintergrundfall{"AtTheStartTheViewShowsPictureColumnsZeroTo499", std::nullopt, 0,
                                             [](int c) { return c; }},
                             // Figur.X 600: columns 600..799 of the picture, then 0..299 from screen column 200.
                             Hintergrundfall{"FurtherOnThePictureRepeatsWithItsWidth", std::nullopt, 600,
                                             [](int c) { return c < 200 ? 600 + c : c - 200; }},
                             // Figur.X −900: (−400) div 800 is 0, not −1. The first copy then starts at picture column
                             // −100, so screen columns 100..499 show 0..399 and columns 0..99 keep the previous frame.
                             Hintergrundfall{"LeftOfTheWorldTheDivisionTruncatesTowardZero", 0, -900,
                                             [](int c) { return c < 100 ? c : c - 100; }},
                             // Figur.X −700: k = 0 and the first copy shows picture columns 100..599.
                             Hintergrundfall{"SlightlyLeftOfTheWorldTheViewIsStillCovered", std::nullopt, -700,
                                             [](int c) { return 100 + c; }}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Drawing, RowsOfThePictureAreNotMovedVertically) {
  // Picture row r lands on row r of the frame buffer, whatever the player's height.
  w->SchreibeBild("streifen.bmp", [] {
    Bitmap hg(800, 700);
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 800; ++x) hg.Pixel(x, y) = static_cast<std::uint32_t>(0x100000 + y);
    return hg;
  }());
  S().ObjektListe.clear();
  w->form->FormCreate();
  Figur().X = 0;
  Figur().Y = 3000;
  w->form->ZeichneSpiel();
  for (int y : {0, 1, 250, 499, 699}) EXPECT_EQ(Puffer().Pixel(100, y), static_cast<std::uint32_t>(0x100000 + y)) << y;
}

TEST_F(Drawing, ANewLevelStartsFromABlackFrameBuffer) {
  // The columns the background leaves out show the new level's empty buffer, not the last frame.
  Figur().X = 0;
  w->form->ZeichneSpiel();
  w->form->FormCreate();
  Figur().Y = 5000;
  Figur().X = -900;
  w->form->ZeichneSpiel();
  for (int c = 0; c < 500; ++c) ASSERT_EQ(Bild().Pixel(c, 250), c < 100 ? 0u : Spalte(c - 100)) << c;
  EXPECT_EQ(Puffer().Pixel(50, 250), 0u);
}

TEST_F(Drawing, ASmallBackgroundLeavesTheRestOfThePlayAreaAsItWas) {
  // A 300 × 200 background fills only its own corner of the play area; the rest keeps the frame
  // of the level before.
  Figur().X = 0;
  w->form->ZeichneSpiel();
  w->SchreibeBild("streifen.bmp", Bitmap(300, 200, 0x00123456));
  w->form->FormCreate();
  Figur().Y = 5000;
  Figur().X = 0;
  w->form->ZeichneSpiel();
  EXPECT_EQ(Bild().Pixel(0, 0), 0x00123456u);
  EXPECT_EQ(Bild().Pixel(299, 199), 0x00123456u);
  EXPECT_EQ(Bild().Pixel(300, 199), Spalte(300));
  EXPECT_EQ(Bild().Pixel(100, 200), Spalte(100));
  EXPECT_EQ(Bild().Pixel(499, 499), Spalte(499));
  EXPECT_EQ(Puffer().Width, 300);
}

TEST_F(Drawing, GameAndMenuFramesKeepWhatTheyDoNotCoverFromEachOther) {
  // Left of the world the first 100 columns are not drawn and keep the frame before, whichever
  // kind of frame that was; the won game's frame shows nothing of itself during its pause.
  Figur().X = 0;
  w->form->ZeichneSpiel();  // columns 0..99 show the picture's columns 0..99
  Figur().X = -900;
  w->form->ZeichneSpiel();
  EXPECT_EQ(Bild().Pixel(50, 400), Spalte(50));
  EXPECT_EQ(Bild().Pixel(300, 400), Spalte(200));

  NeuesObjekt(-880, 100, 20, 20);  // screen columns 20..39, rows 400..419
  S().Gewonnen = true;
  constexpr std::uint32_t keinePause = 0xFFFFFFFFu;
  std::uint32_t bildInDerPause = keinePause, pufferInDerPause = keinePause, objektInDerPause = keinePause;
  w->hp.p.echtesWarten = [&](int) {
    bildInDerPause = Bild().Pixel(25, 405);
    pufferInDerPause = Puffer().Pixel(50, 400);
    objektInDerPause = Puffer().Pixel(25, 405);
  };
  w->form->ZeichneMenue();
  EXPECT_EQ(bildInDerPause, Spalte(25));
  EXPECT_EQ(pufferInDerPause, Spalte(50));
  EXPECT_EQ(objektInDerPause, Objekt);
  EXPECT_EQ(Bild().Pixel(25, 405), Objekt);
  EXPECT_EQ(Bild().Pixel(150, 10), Win);

  // The lists are empty now, but the game frame leaves the object's columns as they were.
  S().Gewonnen = false;
  ASSERT_TRUE(S().ObjektListe.empty());
  w->form->ZeichneSpiel();
  EXPECT_EQ(Bild().Pixel(25, 405), Objekt);
  EXPECT_EQ(Bild().Pixel(150, 10), Spalte(50));
  EXPECT_EQ(Puffer().Pixel(25, 405), Objekt);
  EXPECT_EQ(Puffer().Pixel(150, 10), Spalte(50));
  EXPECT_EQ(Puffer().Pixel(700, 600), Spalte(600));
}

// ---------------------------------------------------------------------------------------------
// Which sprites are drawn

struct Randfall {
  const char* name;
  int x, y, hoehe;  // relative to Figur.X = 1000; width 10
  bool gezeichnet;
};

void PrintTo(const Randfall& f, std::ostream* os) { *os << f.name; }

class DrawingViewEdges : public Drawing, public ::testing::WithParamInterface<Randfall> {};

TEST_P(DrawingViewEdges, DrawsOnlyObjectsInsideTheFixedView) {
  // The view test is strict on all four sides and uses 500 in both directions. The play area is
  // made 600 high and the frame buffer is 700 high, so even sprites at the very border would show.
  const Randfall f = GetParam();
  w->form->Image1 = Bitmap(500, 600);
  Figur().X = 1000;
  NeuesObjekt(1000 + f.x, f.y, 10, f.hoehe);
  w->form->ZeichneSpiel();
  EXPECT_EQ(Enthaelt(Puffer(), Objekt), f.gezeichnet);
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, DrawingViewEdges,
    ::testing::Values(Randfall{"RightEdgeOnePixelInView", -9, 300, 10, true},
                      Randfall{"LeftAt500", 500, 300, 10, false}, Randfall{"LeftAt499", 499, 300, 10, true},
                      Randfall{"TopAtZero", 100, 0, 10, false}, Randfall{"TopAtOne", 100, 1, 10, true},
                      Randfall{"BottomAt500", 100, 510, 10, false}, Randfall{"BottomAt499", 100, 509, 10, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Drawing, ObjectsAreDrawnAtTheirScreenPosition) {
  // Screen column X − Figur.X, screen row H − Y.
  Figur().X = 1000;
  NeuesObjekt(1123, 321, 10, 10);
  w->form->ZeichneSpiel();
  EXPECT_EQ(Bild().Pixel(123, 500 - 321), Objekt);
  EXPECT_NE(Bild().Pixel(122, 500 - 321), Objekt);
  EXPECT_NE(Bild().Pixel(123, 500 - 322), Objekt);
  EXPECT_EQ(Bild().Pixel(132, 500 - 321 + 9), Objekt);
  EXPECT_NE(Bild().Pixel(133, 500 - 321 + 9), Objekt);
  EXPECT_NE(Bild().Pixel(132, 500 - 321 + 10), Objekt);
}

TEST_F(Drawing, AStretchedSpriteFillsExactlyItsSizeWithMaskAndPictureAligned) {
  // A 2 × 2 sprite with one transparent pixel, drawn at 7 × 5: every pixel of the rectangle is a
  // sprite colour where the mask is black and untouched background elsewhere, and nothing spills.
  const std::uint32_t a = 0x00C00001, b = 0x00C00002, c = 0x00C00003;
  Bitmap bild(2, 2), maske(2, 2);
  bild.Pixels = {a, b, c, 0};
  maske.Pixels = {0, 0, 0, 0x00FFFFFF};
  w->SchreibeBild("gefleckt.bmp", bild);
  w->SchreibeBild("gefleckt_n.bmp", maske);
  Figur().X = 0;
  NeuesObjekt(100, 300, 7, 5, "gefleckt");
  w->form->ZeichneSpiel();
  for (int y = 198; y < 207; ++y)
    for (int x = 98; x < 109; ++x) {
      const std::uint32_t p = Bild().Pixel(x, y);
      const bool innen = x >= 100 && x < 107 && y >= 200 && y < 205;
      if (!innen) {
        EXPECT_EQ(SpalteAus(p), x) << "ausserhalb bei " << x << "," << y;
      } else {
        EXPECT_TRUE(p == a || p == b || p == c || SpalteAus(p) == x)
            << std::hex << p << std::dec << " bei " << x << "," << y;
      }
    }
  EXPECT_EQ(Bild().Pixel(100, 200), a);
  EXPECT_EQ(Bild().Pixel(106, 200), b);
  EXPECT_EQ(Bild().Pixel(100, 204), c);
  EXPECT_EQ(SpalteAus(Bild().Pixel(106, 204)), 106);
}

TEST_F(Drawing, EnemiesCoverObjectsAndLaterObjectsCoverEarlierOnes) {
  // Drawing order: objects in list order, then enemies.
  Figur().X = 0;
  NeuesObjekt(100, 300, 20, 20);
  NeuerGegner(110, 300, 20, 20);
  NeuesObjekt(300, 300, 20, 20);
  NeuesObjekt(310, 300, 20, 20, "kiste");
  w->form->ZeichneSpiel();
  EXPECT_EQ(Bild().Pixel(115, 210), Feind);
  EXPECT_EQ(Bild().Pixel(105, 210), Objekt);
  EXPECT_EQ(Bild().Pixel(315, 210), Farbe("kiste"));
}

TEST_F(Drawing, EnemiesUseTheSameViewTest) {
  // An enemy just outside the view is skipped like an object.
  w->form->Image1 = Bitmap(500, 600);
  Figur().X = 1000;
  NeuerGegner(1500, 300, 10, 10);
  NeuerGegner(1100, 0, 10, 10);
  w->form->ZeichneSpiel();
  EXPECT_FALSE(Enthaelt(Puffer(), Feind));
  NeuerGegner(1499, 300, 10, 10);
  w->form->ZeichneSpiel();
  EXPECT_TRUE(Enthaelt(Puffer(), Feind));
}

TEST_F(Drawing, ThePlayerIsDrawnAtColumn250WithoutAViewTest) {
  // The player is drawn at screen column 250 even where an object of the same place would be
  // skipped (bottom edge above the view).
  w->form->Image1 = Bitmap(500, 600);
  Figur().X = 0;
  Figur().Y = 600;  // bottom edge at 520
  NeuesObjekt(250, 600, 40, 80);
  w->form->ZeichneSpiel();
  EXPECT_FALSE(Enthaelt(Puffer(), Objekt));
  EXPECT_EQ(Bild().Pixel(250, 0), Spieler);
  EXPECT_EQ(Bild().Pixel(289, 79), Spieler);
  EXPECT_NE(Bild().Pixel(249, 0), Spieler);
  EXPECT_NE(Bild().Pixel(290, 0), Spieler);
  EXPECT_NE(Bild().Pixel(250, 80), Spieler);
}

TEST_F(Drawing, ThePlayerBelowTheViewIsStillDrawn) {
  // Figur.Y 0 puts the player below the play area; it lands in the frame buffer all the same.
  Figur().X = 0;
  Figur().Y = 0;
  w->form->ZeichneSpiel();
  EXPECT_EQ(Puffer().Pixel(250, 500), Spieler);
  EXPECT_EQ(Puffer().Pixel(289, 579), Spieler);
}

// Puffer outside the part Image1 shows is seen by no frame until Puffer is read whole, so game
// frames leave their copies there for later; and a game frame of the same view draws Image1 again
// only where its sprites changed. Read after every frame and drawn whole every time, or neither,
// Puffer and Image1 must be the same: frames that do not cover that part (left of the world)
// after ones that do, a menu frame between them, sprites right of and below the view, a new
// level, sprites moving, changing picture, overlapping and leaving the view under a still view.
TEST_F(Drawing, PufferReadLateAndFramesDrawnInPartAreAsDrawnWhole) {
  struct Schritt {
    int figurX, figurY;
    int objektX, objektY;  // an object moved each frame
    bool menue = false;
    bool neuerLevel = false;
    bool anderesBild = false;
  };
  // The object reaches past the view's right edge and below its bottom row: only sprites the
  // view shows are drawn.
  const std::vector<std::vector<Schritt>> folgen = {
      {{0, 0, 480, 10}, {600, 0, 1070, 20}, {610, 10, 1075, 5}},
      {{0, 3000, 470, 15}, {-900, 3000, -880, 100}, {0, 3000, 480, 12}, {-900, 3000, -430, 10}},
      {{600, 0, 1080, 10}, {-900, 0, -430, 15}, {-900, 0, -420, 8}, {600, 0, 1070, 20, true}, {0, 0, 475, 10}},
      {{0, 0, 480, 10}, {600, 0, 1070, 20, false, true}, {0, 0, 470, 5}, {-900, 0, -425, 10}},
      // A still view: the object slides under the second one, changes picture, leaves the view.
      {{0, 400, 100, 300},
       {0, 400, 110, 300},
       {0, 400, 110, 300},
       {0, 400, 190, 290},
       {0, 400, 190, 290, false, false, true},
       {0, 400, 195, 290},
       {0, 400, 900, 290},
       {0, 400, 240, 380}},
      // Left of the world the background leaves columns out: every frame there is drawn whole.
      {{-900, 400, -880, 300}, {-900, 400, -880, 300}, {-900, 400, -870, 300}},
  };
  for (std::size_t i = 0; i < folgen.size(); ++i) {
    std::vector<std::uint32_t> ergebnis[2];
    std::vector<std::vector<std::uint32_t>> bilder[2];  // Image1 after each frame
    for (const bool jedesMal : {true, false}) {
      SetUp();
      TNichtLebende* objekt = &NeuesObjekt(0, 0, 40, 30);
      NeuesObjekt(200, 290, 30, 30, "mg");
      // See-through: its mask keeps what is below and its picture flips it, frame after frame
      // where the background leaves the columns out.
      w->SchreibeBild("glas.bmp", Bitmap(2, 2, 0x00101010));
      w->SchreibeBild("glas_n.bmp", Bitmap(2, 2, 0x00FFFFFF));
      NeuesObjekt(-870, 200, 20, 20, "glas");
      for (const Schritt& b : folgen[i]) {
        if (b.neuerLevel) {
          w->form->FormCreate();
          S().ObjektListe.clear();
          objekt = &NeuesObjekt(0, 0, 40, 30);
        }
        Figur().X = b.figurX;
        Figur().Y = b.figurY;
        objekt->X = b.objektX;
        objekt->Y = b.objektY;
        if (b.anderesBild) S().Bilder().LadeBildpaar("feind", objekt->Bild, objekt->Maske);
        if (jedesMal) S().LetztesSpielbild.gueltig = false;
        if (b.menue) {
          w->form->ZeichneMenue();
        } else {
          w->form->ZeichneSpiel();
        }
        if (jedesMal) Puffer();
        bilder[jedesMal].push_back(Bild().Pixels);
      }
      ergebnis[jedesMal] = Puffer().Pixels;
    }
    EXPECT_TRUE(ergebnis[0] == ergebnis[1]) << "sequence " << i;
    for (std::size_t k = 0; k < bilder[0].size(); ++k)
      EXPECT_TRUE(bilder[0][k] == bilder[1][k]) << "sequence " << i << ", frame " << k;
    const bool sichtbar =
        std::any_of(ergebnis[0].begin(), ergebnis[0].end(), [](std::uint32_t p) { return p == Objekt || p == Feind; });
    EXPECT_TRUE(sichtbar) << "sequence " << i;
  }
}

struct Waffenfall {
  const char* name;
  int richtung;
  bool menue;
  int spalte;
};

void PrintTo(const Waffenfall& f, std::ostream* os) { *os << f.name; }

class DrawingWeapon : public Drawing, public ::testing::WithParamInterface<Waffenfall> {};

TEST_P(DrawingWeapon, TheWeaponSitsBesideThePlayerOnItsFacingSide) {
  // In play the weapon is at column 255 facing right and 205 otherwise; in the menu always at 255.
  const Waffenfall f = GetParam();
  GibWaffe();
  Figur().X = 0;
  Figur().Y = 450;  // above the menu buttons
  Figur().Richtung = f.richtung;
  if (f.menue) {
    w->form->ZeichneMenue();
  } else {
    w->form->ZeichneSpiel();
  }
  const int zeile = 500 - 450 + 30;
  EXPECT_EQ(ErsteSpalte(Bild(), zeile, Waffe), f.spalte);
  EXPECT_EQ(Bild().Pixel(f.spalte + 19, zeile + 9), Waffe);
  EXPECT_NE(Bild().Pixel(f.spalte + 20, zeile), Waffe);
  EXPECT_NE(Bild().Pixel(f.spalte, zeile - 1), Waffe);
  EXPECT_NE(Bild().Pixel(f.spalte, zeile + 10), Waffe);
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, DrawingWeapon,
    ::testing::Values(Waffenfall{"PlayUnturned", 0, false, 205}, Waffenfall{"PlayFacingLeft", 1, false, 205},
                      Waffenfall{"PlayFacingRight", 2, false, 255}, Waffenfall{"MenuUnturned", 0, true, 255},
                      Waffenfall{"MenuFacingLeft", 1, true, 255}, Waffenfall{"MenuFacingRight", 2, true, 255}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Drawing, WithoutAWeaponNothingIsDrawnBesideThePlayer) {
  // No current weapon, no weapon picture, even when the player carries one.
  GibWaffe();
  Figur().AktuelleWaffe = nullptr;
  Figur().X = 0;
  Figur().Y = 300;
  w->form->ZeichneSpiel();
  EXPECT_FALSE(Enthaelt(Bild(), Waffe));
  EXPECT_TRUE(Enthaelt(Bild(), Spieler));
}

TEST_F(Drawing, TheFrameIsShownThroughTheRepaintHook) {
  // The play area is repainted at once after each frame.
  int neu = 0;
  w->form->Repaint = [&] { ++neu; };
  w->form->ZeichneSpiel();
  w->form->ZeichneMenue();
  EXPECT_EQ(neu, 2);
}

TEST_F(Drawing, AnIdleMenuIsShownOnceAndEveryChangeIsShown) {
  // The menu timer asks for a frame each step; a frame that did not change is not shown again,
  // but a hover picture, a moved object or a game frame in between always is.
  int neu = 0;
  w->form->Repaint = [&] { ++neu; };
  auto menue = [&](int mal) {
    for (int i = 0; i < mal; ++i) w->form->ZeichneMenue();
  };
  auto& objekt = NeuesObjekt(400, 300, 20, 20);
  w->form->ZeichneSpiel();
  menue(5);
  EXPECT_EQ(neu, 2);
  const auto ruhig = Bild().Pixels;

  S().InfoAnzeige = S().InfoHover;
  menue(5);
  EXPECT_EQ(neu, 3);
  EXPECT_EQ(Bild().Pixel(150 + 210, 150 + 55), InfoHover);

  S().InfoAnzeige = S().InfoBild;
  menue(5);
  EXPECT_EQ(neu, 4);
  EXPECT_EQ(Bild().Pixels, ruhig);

  objekt.X += 100;
  menue(5);
  EXPECT_EQ(neu, 5);
  EXPECT_NE(Bild().Pixels, ruhig);
  objekt.X -= 100;
  menue(1);
  EXPECT_EQ(Bild().Pixels, ruhig);

  w->form->ZeichneSpiel();
  menue(5);
  EXPECT_EQ(neu, 8);
  EXPECT_EQ(Bild().Pixels, ruhig);
}

// ---------------------------------------------------------------------------------------------
// Menu frame

TEST_F(Drawing, TheMenuShowsObjectsButNoEnemies) {
  // A menu over a running game keeps the enemies in their list but does not draw them.
  Figur().X = 0;
  NeuesObjekt(400, 300, 20, 20);
  NeuerGegner(400, 400, 20, 20);
  w->form->ZeichneMenue();
  EXPECT_TRUE(Enthaelt(Bild(), Objekt));
  EXPECT_FALSE(Enthaelt(Bild(), Feind));
  EXPECT_EQ(S().GegnerListe.size(), 1u);
  EXPECT_EQ(S().ObjektListe.size(), 2u);
  EXPECT_FALSE(S().Neustart);
}

TEST_F(Drawing, TheMenuButtonsSitAtTheirPlaces) {
  // Info at (150, 150), map at (150, 200), exit at (150, 250), each the size of its picture.
  w->form->ZeichneMenue();
  const std::pair<int, std::uint32_t> knoepfe[] = {{150, Info}, {200, Karte}, {250, Exit}};
  for (const auto& [oben, farbe] : knoepfe) {
    SCOPED_TRACE(oben);
    EXPECT_EQ(Bild().Pixel(150, oben), farbe);
    EXPECT_EQ(Bild().Pixel(349, oben + 49), farbe);
    EXPECT_NE(Bild().Pixel(149, oben), farbe);
    EXPECT_NE(Bild().Pixel(350, oben), farbe);
  }
  EXPECT_NE(Bild().Pixel(150, 149), Info);
  EXPECT_NE(Bild().Pixel(150, 300), Exit);
}

TEST_F(Drawing, ALargerHoverPictureEnlargesItsButtonMaskIncluded) {
  // The mask is copied at the size of the picture shown: the normal picture leaves the rest of a
  // larger mask unused, the hover picture covers its whole larger rectangle.
  S().MenueAktiv = true;
  w->form->ZeichneMenue();
  EXPECT_EQ(Bild().Pixel(349, 199), Info);
  EXPECT_EQ(SpalteAus(Bild().Pixel(360, 160)), 360);
  w->form->Image1MouseMove(200, 170);
  ASSERT_EQ(S().InfoAnzeige, S().InfoHover);
  w->form->ZeichneMenue();
  EXPECT_EQ(Bild().Pixel(150, 150), InfoHover);
  EXPECT_EQ(Bild().Pixel(369, 160), InfoHover);
  EXPECT_NE(Bild().Pixel(370, 160), InfoHover);
}

struct Endefall {
  const char* name;
  std::int32_t leben;
  bool gewonnen;
  std::uint32_t oben;  // colour at (150, 10), or 0 for "no end picture"
};

void PrintTo(const Endefall& f, std::ostream* os) { *os << f.name; }

class DrawingEndPicture : public Drawing, public ::testing::WithParamInterface<Endefall> {};

TEST_P(DrawingEndPicture, TheEndPictureEmptiesBothListsAndAsksForARestart) {
  // Lives below 1 show game over, a won game the win picture on top after a 300 ms pause; either
  // empties both lists and sets Neustart. With a life left and no win nothing changes.
  const Endefall f = GetParam();
  Figur().X = 0;
  Figur().AnzLeben = f.leben;
  S().Gewonnen = f.gewonnen;
  NeuesObjekt(400, 300, 20, 20);
  NeuerGegner(400, 400, 20, 20);
  std::optional<std::uint32_t> waehrendDerPause;
  w->hp.p.echtesWarten = [&](int) { waehrendDerPause = Puffer().Pixel(150, 10); };
  const std::int64_t vorher = w->hp.p.uhr.Jetzt();
  w->form->ZeichneMenue();
  const bool ende = f.oben != 0;
  if (ende) {
    EXPECT_EQ(Bild().Pixel(150, 10), f.oben);
  } else {
    EXPECT_FALSE(Enthaelt(Bild(), GameOver));
    EXPECT_FALSE(Enthaelt(Bild(), Win));
  }
  EXPECT_EQ(S().ObjektListe.empty(), ende);
  EXPECT_EQ(S().GegnerListe.empty(), ende);
  EXPECT_EQ(S().Neustart, ende);
  EXPECT_EQ(w->hp.p.uhr.Jetzt() - vorher, f.gewonnen ? 300 : 0);
  if (f.gewonnen) {
    ASSERT_TRUE(waehrendDerPause.has_value());
    EXPECT_NE(*waehrendDerPause, Win);
    EXPECT_EQ(*waehrendDerPause, f.leben < 1 ? GameOver : Spalte(150));
  }
  // Further frames draw the same again and change nothing more.
  w->form->ZeichneMenue();
  EXPECT_EQ(S().Neustart, ende);
  if (ende) {
    EXPECT_EQ(Bild().Pixel(150, 10), f.oben);
  }
}

INSTANTIATE_TEST_SUITE_P(Drawing, DrawingEndPicture,
                         ::testing::Values(Endefall{"OneLifeLeft", 1, false, 0},
                                           Endefall{"NoLifeLeft", 0, false, GameOver},
                                           Endefall{"NegativeLives", -1, false, GameOver},
                                           Endefall{"Won", 1, true, Win}, Endefall{"WonAndLost", 0, true, Win}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Drawing, GameOverAndWinPicturesHaveTheirOwnSize) {
  // Game over 30 × 20 at (150, 10); the win picture 20 × 10 over it leaves the rest of game over visible.
  Figur().AnzLeben = 0;
  S().Gewonnen = true;
  w->form->ZeichneMenue();
  EXPECT_EQ(Bild().Pixel(169, 19), Win);
  EXPECT_EQ(Bild().Pixel(170, 19), GameOver);
  EXPECT_EQ(Bild().Pixel(179, 29), GameOver);
  EXPECT_NE(Bild().Pixel(180, 29), GameOver);
  EXPECT_NE(Bild().Pixel(179, 30), GameOver);
}

}  // namespace
