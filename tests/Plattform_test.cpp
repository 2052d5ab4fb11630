// The platform layer in virtual time: timers, raster copies, the key latch, cue variants,
// the BMP reader and the picture cache.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BmpBauer.h"
#include "Testwelt.h"
#include "platform/Bildcache.h"
#include "platform/Bitmap.h"
#include "platform/BmpLesen.h"
#include "platform/Fehler.h"
#include "platform/Tastatur.h"
#include "platform/Uhr.h"
#include "platform/headless/Headless.h"
#include "shell/uMain.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Timers

// A clock with timers that write down when they fired.
class Timers : public ::testing::Test {
 protected:
  Timer& Neu(const std::string& name, int interval, bool an = true) {
    timer.push_back(std::make_unique<Timer>(uhr, name, interval, an));
    Timer& t = *timer.back();
    t.OnTimer = [this, &t] { feuer.push_back({t.Name(), uhr.Jetzt()}); };
    return t;
  }
  void Laufe(std::int64_t bis) {
    while (uhr.Jetzt() < bis) uhr.Schritt(10);
  }
  std::vector<std::int64_t> Feuerzeiten(const std::string& name) const {
    std::vector<std::int64_t> z;
    for (const auto& f : feuer)
      if (f.name == name) z.push_back(f.zeit);
    return z;
  }

  struct Feuer {
    std::string name;
    std::int64_t zeit;
  };
  Uhr uhr;
  std::vector<std::unique_ptr<Timer>> timer;
  std::vector<Feuer> feuer;
};

using Zeiten = std::vector<std::int64_t>;

// One timer run to a first time, changed, and run on: when it fired, and whether it is on.
struct Regelfall {
  const char* name;
  int interval;
  std::int64_t bis;  // the change comes here
  std::function<void(Timer&)> aendere;
  std::int64_t danachBis;
  Zeiten feuer;
  bool an;
};

void PrintTo(const Regelfall& f, std::ostream* os) { *os << f.name; }

class TimerRules : public Timers, public ::testing::WithParamInterface<Regelfall> {};

TEST_P(TimerRules, FireWhenTheRulesOfTheWindowsTimersSay) {
  const Regelfall& f = GetParam();
  Timer& t = Neu("t", f.interval);
  Laufe(f.bis);
  f.aendere(t);
  Laufe(f.danachBis);
  EXPECT_EQ(Feuerzeiten("t"), f.feuer);
  EXPECT_EQ(t.Enabled(), f.an);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, TimerRules,
    ::testing::Values(
        // Switching on a timer that is already on keeps the rhythm it started with.
        Regelfall{"EnablingARunningTimerDoesNotRestartItsPeriod",
                  100,
                  60,
                  [](Timer& t) { t.SetEnabled(true); },
                  250,
                  {100, 200},
                  true},
        // Setting the same interval again is no restart.
        Regelfall{"GivingATimerTheIntervalItAlreadyHasDoesNotRestartIt",
                  100,
                  60,
                  [](Timer& t) { t.SetInterval(100); },
                  250,
                  {100, 200},
                  true},
        // A different interval counts from the moment it was set, not from the old start.
        Regelfall{"ANewIntervalRestartsThePeriodFromNow",
                  100,
                  60,
                  [](Timer& t) { t.SetInterval(70); },
                  300,
                  {130, 200, 270},
                  true},
        // Off and on again is the one way to restart a running interval.
        Regelfall{"SwitchingOffAndOnRestartsThePeriod",
                  100,
                  60,
                  [](Timer& t) {
                    t.SetEnabled(false);
                    t.SetEnabled(true);
                  },
                  300,
                  {160, 260},
                  true},
        // A switched-off timer stays silent until it is switched on again.
        Regelfall{"ATimerSwitchedOffDoesNotFire", 20, 30, [](Timer& t) { t.SetEnabled(false); }, 200, {20}, false},
        // Interval 0 keeps the timer enabled but without events, also after switching it on again.
        Regelfall{"IntervalZeroNeverFires",
                  0,
                  500,
                  [](Timer& t) {
                    t.SetEnabled(false);
                    t.SetEnabled(true);
                  },
                  1000,
                  {},
                  true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Timers, IntervalsBelowTenMillisecondsRunAtTen) {
  // The menu timer's 1 ms runs at the platform minimum of 10 ms.
  for (int ms : {1, 5, 9}) {
    feuer.clear();
    Timer& t = Neu("t" + std::to_string(ms), ms);
    const std::int64_t start = uhr.Jetzt();
    Laufe(start + 50);
    t.SetEnabled(false);
    EXPECT_EQ(Feuerzeiten(t.Name()), (Zeiten{start + 10, start + 20, start + 30, start + 40, start + 50})) << ms;
  }
}

TEST_F(Timers, ALateStepFiresEachDueTimerOnceAndKeepsItsRhythm) {
  // Missed ticks are not made up: one event for several due times, and the next one on the old grid.
  Neu("zwanzig", 20);
  Neu("dreissig", 30);
  uhr.Schritt(50);
  EXPECT_EQ(Feuerzeiten("zwanzig"), (Zeiten{50}));
  EXPECT_EQ(Feuerzeiten("dreissig"), (Zeiten{50}));
  Laufe(100);
  EXPECT_EQ(Feuerzeiten("zwanzig"), (Zeiten{50, 60, 80, 100}));
  EXPECT_EQ(Feuerzeiten("dreissig"), (Zeiten{50, 60, 90}));
}

TEST_F(Timers, TimersDueTogetherFireInTheOrderTheyWereRegistered) {
  // The timer table's order decides, not the interval or who was switched on first.
  Timer& a = Neu("a", 20, false);
  Neu("b", 10);
  Neu("c", 40);
  a.SetEnabled(true);
  Laufe(40);
  std::vector<std::string> bei40;
  for (const auto& f : feuer)
    if (f.zeit == 40) bei40.push_back(f.name);
  EXPECT_EQ(bei40, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Timers, SleepMovesTheClockAndTheNextStepFiresOnce) {
  // A blocking pause fires nothing itself; the step after it fires each due timer once.
  Neu("t", 20);
  uhr.Vorspulen(300);
  EXPECT_EQ(uhr.Jetzt(), 300);
  EXPECT_TRUE(feuer.empty());
  uhr.Schritt(10);
  EXPECT_EQ(Feuerzeiten("t"), (Zeiten{310}));
  Laufe(340);
  EXPECT_EQ(Feuerzeiten("t"), (Zeiten{310, 320, 340}));
}

TEST_F(Timers, PlatformSleepAdvancesTheClockByItsAmount) {
  // Sleep of the platform moves the one clock at once and tells the front end how long to block.
  HeadlessPlattform hp(fs::temp_directory_path());
  std::vector<int> geblockt;
  hp.p.echtesWarten = [&](int ms) { geblockt.push_back(ms); };
  hp.p.Sleep(250);
  hp.p.Sleep(0);
  EXPECT_EQ(hp.p.uhr.Jetzt(), 250);
  EXPECT_EQ(geblockt, (std::vector<int>{250}));
}

// ---------------------------------------------------------------------------------------------
// Raster copies

constexpr std::uint32_t Weiss = 0x00FFFFFF;

Bitmap Aus(int w, int h, const std::vector<std::uint32_t>& pixel) {
  Bitmap b(w, h);
  b.Pixels = pixel;
  return b;
}

TEST(RasterCopies, MaskAndThenPictureShowTheSpriteWhereTheMaskIsBlack) {
  // AND with the mask, then XOR with the picture: sprite colour under black, background under white.
  Bitmap ziel = Aus(4, 1, {0x112233, 0x445566, 0x778899, 0xAABBCC});
  const Bitmap maske = Aus(4, 1, {0, Weiss, 0, Weiss});
  const Bitmap bild = Aus(4, 1, {0xFF0000, 0, 0x00FF00, 0});
  BitBlt(ziel, 0, 0, 4, 1, maske, 0, 0, SRCAND);
  BitBlt(ziel, 0, 0, 4, 1, bild, 0, 0, SRCINVERT);
  EXPECT_EQ(ziel.Pixels, (std::vector<std::uint32_t>{0xFF0000, 0x445566, 0x00FF00, 0xAABBCC}));
}

TEST(RasterCopies, CopyReplacesAndDoesNotScale) {
  // SRCCOPY takes the source rectangle pixel for pixel; a rectangle larger than the source stops at its edge.
  Bitmap ziel(5, 4, 0x999999);
  const Bitmap quelle = Aus(3, 2, {1, 2, 3, 4, 5, 6});
  BitBlt(ziel, 1, 1, 10, 10, quelle, 1, 0, SRCCOPY);
  const std::uint32_t g = 0x999999;
  EXPECT_EQ(ziel.Pixels, (std::vector<std::uint32_t>{g, g, g, g, g,  //
                                                     g, 2, 3, g, g,  //
                                                     g, 5, 6, g, g,  //
                                                     g, g, g, g, g}));
}

struct Klippfall {
  const char* name;
  int dx, dy, w, h, sx, sy;
};

void PrintTo(const Klippfall& f, std::ostream* os) { *os << f.name; }

class RasterClipping : public ::testing::TestWithParam<Klippfall> {};

TEST_P(RasterClipping, CopiesOnlyWhatLiesInsideBothBitmaps) {
  // A copy that reaches past any edge of source or destination is cut there and writes nothing outside.
  const Klippfall f = GetParam();
  Bitmap quelle(3, 3);
  for (int i = 0; i < 9; ++i) quelle.Pixels[i] = 0x100 + i;
  Bitmap ziel(4, 4, 0xEEEEEE);
  BitBlt(ziel, f.dx, f.dy, f.w, f.h, quelle, f.sx, f.sy, SRCCOPY);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const int qx = x - f.dx + f.sx, qy = y - f.dy + f.sy;
      const bool imRechteck = x >= f.dx && x < f.dx + f.w && y >= f.dy && y < f.dy + f.h;
      const bool inQuelle = qx >= 0 && qx < 3 && qy >= 0 && qy < 3;
      const std::uint32_t erwartet = imRechteck && inQuelle ? quelle.Pixel(qx, qy) : 0xEEEEEE;
      EXPECT_EQ(ziel.Pixel(x, y), erwartet) << "bei " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Platform, RasterClipping,
                         ::testing::Values(Klippfall{"TopLeft", -1, -2, 3, 3, 0, 0},
                                           Klippfall{"BottomRight", 2, 3, 3, 3, 0, 0},
                                           Klippfall{"SourceNegative", 0, 0, 3, 3, -2, -1},
                                           Klippfall{"SourcePastItsRightEdge", 0, 0, 4, 4, 2, 1},
                                           Klippfall{"WhollyOutside", 4, 0, 3, 3, 0, 0},
                                           Klippfall{"FarOutside", -100000, -100000, 5, 5, 0, 0},
                                           Klippfall{"ZeroWidth", 0, 0, 0, 3, 0, 0},
                                           Klippfall{"NegativeHeight", 0, 0, 3, -3, 0, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

struct Streckfall {
  int sw, sh, dw, dh;
};

class RasterStretching : public ::testing::TestWithParam<Streckfall> {};

TEST_P(RasterStretching, MaskAndPictureStayAlignedAtAnyScale) {
  // Scaled mask and picture pick the same source pixels: every pixel is background or the colour
  // of an opaque source pixel, never a mix; an opaque sprite covers exactly its rectangle.
  const Streckfall f = GetParam();
  const std::uint32_t grund = 0x0F0F0F;
  // Checkerboard sprite: opaque where (x + y) is even.
  Bitmap maske(f.sw, f.sh), bild(f.sw, f.sh);
  std::set<std::uint32_t> farben;
  for (int y = 0; y < f.sh; ++y)
    for (int x = 0; x < f.sw; ++x) {
      const bool deckend = (x + y) % 2 == 0;
      maske.Pixel(x, y) = deckend ? 0 : Weiss;
      bild.Pixel(x, y) = deckend ? 0x800000u + static_cast<std::uint32_t>(y * f.sw + x) * 0x10 : 0;
      if (deckend) farben.insert(bild.Pixel(x, y));
    }
  Bitmap ziel(f.dw + 4, f.dh + 4, grund);
  StretchBlt(ziel, 2, 2, f.dw, f.dh, maske, 0, 0, f.sw, f.sh, SRCAND);
  StretchBlt(ziel, 2, 2, f.dw, f.dh, bild, 0, 0, f.sw, f.sh, SRCINVERT);
  std::set<std::uint32_t> gesehen;
  for (int y = 0; y < ziel.Height; ++y)
    for (int x = 0; x < ziel.Width; ++x) {
      const std::uint32_t p = ziel.Pixel(x, y);
      const bool innen = x >= 2 && x < 2 + f.dw && y >= 2 && y < 2 + f.dh;
      if (!innen) {
        EXPECT_EQ(p, grund) << "ausserhalb bei " << x << "," << y;
        continue;
      }
      EXPECT_TRUE(p == grund || farben.count(p))
          << "Mischfarbe " << std::hex << p << " bei " << std::dec << x << "," << y;
      gesehen.insert(p);
    }
  // Enlarged, the corner pixels of the source land in the corners of the rectangle.
  const bool vergroessert = f.dw >= f.sw && f.dh >= f.sh;
  if (vergroessert) {
    EXPECT_EQ(ziel.Pixel(2, 2), bild.Pixel(0, 0));
  }
  gesehen.erase(grund);
  EXPECT_FALSE(gesehen.empty()) << "nichts vom Bild zu sehen";

  // Fully opaque: every destination pixel of the rectangle is a sprite pixel.
  std::fill(maske.Pixels.begin(), maske.Pixels.end(), 0u);
  for (std::size_t i = 0; i < bild.Pixels.size(); ++i)
    bild.Pixels[i] = 0x800000u + static_cast<std::uint32_t>(i) * 0x10;
  Bitmap voll(f.dw + 4, f.dh + 4, grund);
  StretchBlt(voll, 2, 2, f.dw, f.dh, maske, 0, 0, f.sw, f.sh, SRCAND);
  StretchBlt(voll, 2, 2, f.dw, f.dh, bild, 0, 0, f.sw, f.sh, SRCINVERT);
  int bedeckt = 0;
  for (std::uint32_t p : voll.Pixels) bedeckt += p != grund;
  EXPECT_EQ(bedeckt, f.dw * f.dh);
  if (vergroessert) {
    EXPECT_EQ(voll.Pixel(2 + f.dw - 1, 2 + f.dh - 1), bild.Pixel(f.sw - 1, f.sh - 1));
  }
}

INSTANTIATE_TEST_SUITE_P(Platform, RasterStretching,
                         ::testing::Values(Streckfall{2, 2, 7, 5}, Streckfall{2, 2, 1, 1}, Streckfall{5, 3, 2, 7},
                                           Streckfall{3, 3, 3, 3}, Streckfall{4, 4, 40, 2}));

TEST(RasterCopies, AStretchedCopyIsClippedAtTheDestinationEdges) {
  // A 2 × 2 picture stretched to 6 × 6 at (−3, −3) shows only its bottom-right pixel, three by three.
  const Bitmap quelle = Aus(2, 2, {0xA, 0xB, 0xC, 0xD});
  Bitmap ziel(4, 4, 0xEE);
  StretchBlt(ziel, -3, -3, 6, 6, quelle, 0, 0, 2, 2, SRCCOPY);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(ziel.Pixel(x, y), x < 3 && y < 3 ? 0xDu : 0xEEu) << x << "," << y;
}

TEST(RasterCopies, AStretchedCopyFarOutsideChangesNothing) {
  // Huge offsets and sizes neither wrap around into the bitmap nor touch memory outside it.
  const Bitmap quelle = Aus(2, 2, {0xA, 0xB, 0xC, 0xD});
  Bitmap ziel(4, 4, 0xEE);
  StretchBlt(ziel, 2147483000, 0, 2000, 4, quelle, 0, 0, 2, 2, SRCCOPY);
  StretchBlt(ziel, -2147483000, -2147483000, 1000, 1000, quelle, 0, 0, 2, 2, SRCCOPY);
  StretchBlt(ziel, 0, 0, 4, 4, quelle, 5, 5, 2, 2, SRCCOPY);
  EXPECT_EQ(ziel.Pixels, std::vector<std::uint32_t>(16, 0xEE));
}

// ---------------------------------------------------------------------------------------------
// Key latch

TEST(KeyLatch, APressReleasedBetweenTwoQueriesIsReportedOnce) {
  // A short tap between two ticks is not lost, and not seen twice.
  Tastatur t;
  t.Druecken(VK::SPACE);
  t.Loslassen(VK::SPACE);
  EXPECT_TRUE(t.GetAsyncKeyState(VK::SPACE));
  EXPECT_FALSE(t.GetAsyncKeyState(VK::SPACE));
}

TEST(KeyLatch, AHeldKeyIsReportedAtEveryQuery) {
  // While the key is down every query sees it.
  Tastatur t;
  t.Druecken(VK::RIGHT);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(t.GetAsyncKeyState(VK::RIGHT)) << i;
  t.Loslassen(VK::RIGHT);
  EXPECT_FALSE(t.GetAsyncKeyState(VK::RIGHT));
}

TEST(KeyLatch, AutoRepeatIsNoNewPress) {
  // The keyboard's repeated key-down events while held do not leave a press behind after release.
  Tastatur t;
  t.Druecken(VK::ESCAPE);
  EXPECT_TRUE(t.GetAsyncKeyState(VK::ESCAPE));
  t.Druecken(VK::ESCAPE);
  t.Druecken(VK::ESCAPE);
  t.Loslassen(VK::ESCAPE);
  EXPECT_FALSE(t.GetAsyncKeyState(VK::ESCAPE));
}

TEST(KeyLatch, EachKeyHasItsOwnLatch) {
  // Querying one key does not consume the press of another.
  Tastatur t;
  t.Druecken(VK::K2);
  t.Loslassen(VK::K2);
  t.Druecken(VK::K3);
  t.Loslassen(VK::K3);
  EXPECT_FALSE(t.GetAsyncKeyState(VK::K1));
  EXPECT_TRUE(t.GetAsyncKeyState(VK::K3));
  EXPECT_TRUE(t.GetAsyncKeyState(VK::K2));
}

// ---------------------------------------------------------------------------------------------
// Sound cue variants

struct Klangfall {
  const char* name;
  const char* klang;
  int anzahl;
};

class CueVariants : public ::testing::TestWithParam<Klangfall> {};

TEST_P(CueVariants, OnlyNumbersOneToCountAreEverAskedFor) {
  // Over many draws every variant 1..count is played and no other file, 0 included, is asked for.
  const Klangfall f = GetParam();
  HeadlessPlattform hp(fs::temp_directory_path() / "plimm-klang");
  TForm1 form(hp.p);
  hp.p.zufall.Randomize(12345);
  std::set<std::string> erwartet;
  for (int i = 1; i <= f.anzahl; ++i) erwartet.insert(f.klang + std::to_string(i) + ".wav");
  std::set<std::string> gehoert;
  for (int i = 0; i < 2000; ++i) {
    form.SpieleKlang(f.klang, f.anzahl);
    const fs::path& p = hp.klang.gespielt.back();
    ASSERT_EQ(p.parent_path(), hp.p.exeOrdner / "sounds");
    ASSERT_EQ(p.filename().string(), f.klang + std::to_string(form.S.Zufallszahl) + ".wav");
    gehoert.insert(p.filename().string());
  }
  EXPECT_EQ(gehoert, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Platform, CueVariants,
                         ::testing::Values(Klangfall{"LevelStart", "start", 8}, Klangfall{"EnemyDeath", "gegnertod", 7},
                                           Klangfall{"GameLost", "verloren", 10}, Klangfall{"Victory", "sieg", 10}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// BMP reader

TEST(BmpReader, ReadsTwentyFourBitBottomUpWithRowPadding) {
  // Stored bottom row first, rows padded to four bytes: read back with row 0 on top.
  BmpBauer b;
  b.breite = 3;
  b.pixel = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};
  const Bitmap bild = LeseBmp(b.Bytes(), "a.bmp");
  EXPECT_EQ(bild.Width, 3);
  EXPECT_EQ(bild.Height, 2);
  EXPECT_EQ(bild.Pixels, b.pixel);
}

TEST(BmpReader, ReadsThirtyTwoBitAndIgnoresTheAlphaByte) {
  // 32-bit pixels keep their colour; the fourth byte is not part of it.
  BmpBauer b;
  b.bits = 32;
  b.pixel = {0xFF112233, 0x00445566, 0x80778899, 0x00AABBCC};
  const Bitmap bild = LeseBmp(b.Bytes(), "a.bmp");
  EXPECT_EQ(bild.Pixels, (std::vector<std::uint32_t>{0x112233, 0x445566, 0x778899, 0xAABBCC}));
}

TEST(BmpReader, ReadsTopDownPicturesWithNegativeHeight) {
  // A negative height means the first stored row is the top one.
  BmpBauer b;
  b.vonOben = true;
  b.breite = 1;
  b.hoehe = 3;
  b.pixel = {0xAA0000, 0x00BB00, 0x0000CC};
  const Bitmap bild = LeseBmp(b.Bytes(), "a.bmp");
  EXPECT_EQ(bild.Height, 3);
  EXPECT_EQ(bild.Pixels, b.pixel);
}

TEST(BmpReader, ReadsEightBitThroughItsPalette) {
  // Palette indexes become the palette's colours; a short palette still fits a short table.
  BmpBauer b;
  b.bits = 8;
  b.breite = 3;
  b.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  b.pixel = {3, 2, 1, 0, 0, 3};
  const Bitmap bild = LeseBmp(b.Bytes(), "a.bmp");
  EXPECT_EQ(bild.Pixels, (std::vector<std::uint32_t>{0x0000FF, 0x00FF00, 0xFF0000, 0, 0, 0x0000FF}));
}

TEST(BmpReader, AnEightBitIndexPastTheEndOfThePaletteIsBlack) {
  // An index beyond a short palette reads no memory past it.
  BmpBauer b;
  b.bits = 8;
  b.breite = 2;
  b.hoehe = 1;
  b.palette = {0x123456, 0x654321};
  b.pixel = {1, 200};
  const Bitmap bild = LeseBmp(b.Bytes(), "a.bmp");
  EXPECT_EQ(bild.Pixels, (std::vector<std::uint32_t>{0x654321, 0}));
}

struct Kaputtfall {
  const char* name;
  std::function<void(std::vector<unsigned char>&)> verderbe;
};

void Setze32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

void PrintTo(const Kaputtfall& f, std::ostream* os) { *os << f.name; }

class BrokenBmpFiles : public ::testing::TestWithParam<Kaputtfall> {};

TEST_P(BrokenBmpFiles, FailsWithAMessageNamingTheFile) {
  // Broken data is a Fehler whose German text names the file, never a crash or a read past the end.
  BmpBauer bauer;
  bauer.bits = 8;
  bauer.breite = 4;
  bauer.hoehe = 4;
  bauer.palette = {0, 0xFFFFFF};
  bauer.pixel.assign(16, 1);
  std::vector<unsigned char> b = bauer.Bytes();
  GetParam().verderbe(b);
  try {
    LeseBmp(b, "bilder/kaputt.bmp");
    FAIL() << "kein Fehler";
  } catch (const Fehler& e) {
    EXPECT_NE(std::string(e.what()).find("bilder/kaputt.bmp"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Bilddatei"), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Platform, BrokenBmpFiles,
    ::testing::Values(
        Kaputtfall{"Empty", [](auto& b) { b.clear(); }}, Kaputtfall{"OnlyTheSignature", [](auto& b) { b.resize(2); }},
        Kaputtfall{"HeaderCutOff", [](auto& b) { b.resize(53); }},
        Kaputtfall{"WrongSignature", [](auto& b) { b[0] = 'X'; }},
        Kaputtfall{"PixelsCutOff", [](auto& b) { b.resize(b.size() - 1); }},
        Kaputtfall{"DataStartPastTheEnd", [](auto& b) { Setze32(b, 10, static_cast<std::uint32_t>(b.size()) + 1); }},
        Kaputtfall{"DataStartHuge", [](auto& b) { Setze32(b, 10, 0xFFFFFFFF); }},
        Kaputtfall{"HeaderTooSmall", [](auto& b) { Setze32(b, 14, 12); }},
        Kaputtfall{"HeaderHuge", [](auto& b) { Setze32(b, 14, 0xFFFFFFF0); }},
        Kaputtfall{"HeaderSizeOverflows", [](auto& b) { Setze32(b, 14, 0xFFFFFFF2); }},
        Kaputtfall{"WidthZero", [](auto& b) { Setze32(b, 18, 0); }},
        Kaputtfall{"WidthNegative", [](auto& b) { Setze32(b, 18, 0xFFFFFFFF); }},
        Kaputtfall{"WidthHuge", [](auto& b) { Setze32(b, 18, 0x7FFFFFFF); }},
        Kaputtfall{"HeightZero", [](auto& b) { Setze32(b, 22, 0); }},
        Kaputtfall{"HeightSmallestNumber", [](auto& b) { Setze32(b, 22, 0x80000000); }},
        Kaputtfall{"HeightHuge", [](auto& b) { Setze32(b, 22, 0x7FFFFFFF); }},
        Kaputtfall{"SixteenBit", [](auto& b) { b[28] = 16; }}, Kaputtfall{"ZeroBit", [](auto& b) { b[28] = 0; }},
        Kaputtfall{"RunLengthEncoded", [](auto& b) { Setze32(b, 30, 1); }},
        Kaputtfall{"PaletteTooLong", [](auto& b) { Setze32(b, 46, 200); }},
        Kaputtfall{"Garbage",
                   [](auto& b) {
                     for (std::size_t i = 2; i < b.size(); ++i) b[i] = static_cast<unsigned char>(i * 97 + 13);
                   }}),
    [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// Picture cache

class PictureCache : public ::testing::Test {
 protected:
  PictureCache()
      : ordner(fs::temp_directory_path() / ("plimm-cache-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(ordner);
    fs::create_directories(ordner / "bilder");
  }
  ~PictureCache() override { fs::remove_all(ordner); }
  fs::path ordner;
};

TEST_F(PictureCache, TheSamePathIsReadFromDiskOnce) {
  // A second load of a path, also spelled with a doubled separator, shares the picture of the first.
  testwelt::SchreibeBmp(ordner / "bilder" / "a.bmp", Bitmap(3, 1, 0x123456));
  Bildcache cache;
  const BildPtr erstes = cache.Lade(ordner / "bilder" / "a.bmp");
  const BildPtr zweites = cache.Lade(fs::path(ordner.string() + "//bilder/a.bmp"));
  EXPECT_EQ(erstes, zweites);
  EXPECT_EQ(cache.Dateizugriffe(), 1);
  EXPECT_EQ(erstes->Width, 3);
  EXPECT_EQ(erstes->Pixel(2, 0), 0x123456u);
}

TEST_F(PictureCache, AMissingFileFailsAtEveryLoadAndNamesThePath) {
  // A failure is not remembered: each load tries the disk again, and a file that appears later is read.
  Bildcache cache;
  const fs::path pfad = ordner / "bilder" / "fehlt.bmp";
  for (int i = 0; i < 2; ++i) {
    try {
      cache.Lade(pfad);
      FAIL() << "kein Fehler";
    } catch (const Fehler& e) {
      EXPECT_NE(std::string(e.what()).find(pfad.string()), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(cache.Dateizugriffe(), 2);
  testwelt::SchreibeBmp(pfad, Bitmap(1, 1, 0xABCDEF));
  EXPECT_EQ(cache.Lade(pfad)->Pixel(0, 0), 0xABCDEFu);
}

TEST_F(PictureCache, AFolderInPlaceOfAPictureIsAnError) {
  // A folder opens like a file but cannot be read; that is a Fehler naming it, not a stream error.
  Bildcache cache;
  fs::create_directory(ordner / "bilder" / "ordner.bmp");
  try {
    cache.Lade(ordner / "bilder" / "ordner.bmp");
    FAIL() << "kein Fehler";
  } catch (const Fehler& e) {
    EXPECT_NE(std::string(e.what()).find("ordner.bmp"), std::string::npos) << e.what();
  }
}

TEST_F(PictureCache, ABrokenFileFailsAtEveryLoad) {
  // An unreadable picture is not cached either.
  const fs::path pfad = ordner / "bilder" / "kaputt.bmp";
  std::ofstream(pfad, std::ios::binary) << "BM das ist kein Bild";
  Bildcache cache;
  EXPECT_THROW(cache.Lade(pfad), Fehler);
  EXPECT_THROW(cache.Lade(pfad), Fehler);
  EXPECT_EQ(cache.Anzahl(), 0u);
}

}  // namespace
