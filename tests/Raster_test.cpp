// Raster copies against a pixel-by-pixel model: the unscaled fast path (BitBlt, and StretchBlt at
// the source's own size) and the scaled path give exactly what the model gives, for every raster
// op, wherever the rectangle lies, whole or cut to a part of the destination. Rows are wide enough
// to reach the block loop and its remainder.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "platform/Bitmap.h"

namespace {

constexpr int kZielB = 37, kZielH = 13;
constexpr int kQuelleB = 21, kQuelleH = 9;

struct Rasterfall {
  const char* name;
  int dx, dy, dw, dh, sx, sy, sw, sh;
  int bedeckt;  // destination pixels that lie inside both bitmaps, counted by hand
  bool unskaliert() const { return dw == sw && dh == sh; }
};

void PrintTo(const Rasterfall& f, std::ostream* os) { *os << f.name; }

Bitmap Zufallsbild(int w, int h, unsigned saat) {
  std::mt19937 zufall(saat);
  Bitmap b(w, h);
  for (auto& p : b.Pixels) p = zufall() & 0x00FFFFFF;
  return b;
}

// Destination pixel k of a run of dn takes source pixel (2k + 1) · sn / (2 · dn), if that lies in
// the source; at dn = sn that is pixel k itself.
Bitmap Modell(Bitmap ziel, const Rasterfall& f, const Bitmap& quelle, RasterOp op, int& bedeckt) {
  bedeckt = 0;
  if (f.dw <= 0 || f.dh <= 0 || f.sw <= 0 || f.sh <= 0) return ziel;
  for (int y = 0; y < ziel.Height; ++y)
    for (int x = 0; x < ziel.Width; ++x) {
      const long long kx = static_cast<long long>(x) - f.dx, ky = static_cast<long long>(y) - f.dy;
      if (kx < 0 || kx >= f.dw || ky < 0 || ky >= f.dh) continue;
      const long long qx = f.sx + (2 * kx + 1) * f.sw / (2LL * f.dw);
      const long long qy = f.sy + (2 * ky + 1) * f.sh / (2LL * f.dh);
      if (qx < 0 || qx >= quelle.Width || qy < 0 || qy >= quelle.Height) continue;
      ++bedeckt;
      const std::uint32_t s = quelle.Pixel(static_cast<int>(qx), static_cast<int>(qy));
      std::uint32_t& d = ziel.Pixel(x, y);
      d = op == SRCCOPY ? s : op == SRCAND ? (d & s) : (d ^ s);
    }
  return ziel;
}

// Empty when both are equal, else the first differing pixel and how many differ.
std::string Unterschied(const Bitmap& ist, const Bitmap& soll) {
  int anzahl = 0;
  std::ostringstream erster;
  for (int y = 0; y < soll.Height; ++y)
    for (int x = 0; x < soll.Width; ++x)
      if (ist.Pixel(x, y) != soll.Pixel(x, y) && anzahl++ == 0)
        erster << "bei " << x << "," << y << ": " << std::hex << ist.Pixel(x, y) << " statt " << soll.Pixel(x, y)
               << std::dec;
  return anzahl ? erster.str() + " (" + std::to_string(anzahl) + " Pixel anders)" : "";
}

const char* Name(RasterOp op) { return op == SRCCOPY ? "Copy" : op == SRCAND ? "And" : "Xor"; }

class RasterPaths : public ::testing::TestWithParam<std::tuple<Rasterfall, RasterOp>> {};

TEST_P(RasterPaths, FastAndScaledPathsGiveThePixelsOfTheModel) {
  const auto [f, op] = GetParam();
  const Bitmap quelle = Zufallsbild(kQuelleB, kQuelleH, 1);
  const Bitmap vorher = Zufallsbild(kZielB, kZielH, 2);
  int bedeckt = 0;
  const Bitmap soll = Modell(vorher, f, quelle, op, bedeckt);
  ASSERT_EQ(bedeckt, f.bedeckt) << "the model clips differently than counted";

  Bitmap gestreckt = vorher;
  StretchBlt(gestreckt, f.dx, f.dy, f.dw, f.dh, quelle, f.sx, f.sy, f.sw, f.sh, op);
  EXPECT_EQ(Unterschied(gestreckt, soll), "") << "StretchBlt";
  if (f.unskaliert()) {
    Bitmap kopiert = vorher;
    BitBlt(kopiert, f.dx, f.dy, f.dw, f.dh, quelle, f.sx, f.sy, op);
    EXPECT_EQ(Unterschied(kopiert, soll), "") << "BitBlt";
  }

  // Cut: the model's pixels inside, the old ones outside, even where the cut leaves the bitmap.
  const Schnitt schnitte[] = {{5, 3, 29, 10}, {-3, -3, 12, 7}, {11, 4, 50, 20}, {8, 8, 8, 8}, {-9, -9, 99, 99}};
  for (const Schnitt& c : schnitte) {
    SCOPED_TRACE(::testing::Message() << "Schnitt " << c.x0 << "," << c.y0 << " bis " << c.x1 << "," << c.y1);
    Bitmap sollGeschnitten = vorher;
    for (int y = std::max(c.y0, 0); y < std::min(c.y1, kZielH); ++y)
      for (int x = std::max(c.x0, 0); x < std::min(c.x1, kZielB); ++x) sollGeschnitten.Pixel(x, y) = soll.Pixel(x, y);
    Bitmap geschnitten = vorher;
    StretchBlt(geschnitten, c, f.dx, f.dy, f.dw, f.dh, quelle, f.sx, f.sy, f.sw, f.sh, op);
    EXPECT_EQ(Unterschied(geschnitten, sollGeschnitten), "") << "StretchBlt";
    if (f.unskaliert()) {
      Bitmap kopiert = vorher;
      BitBlt(kopiert, c, f.dx, f.dy, f.dw, f.dh, quelle, f.sx, f.sy, op);
      EXPECT_EQ(Unterschied(kopiert, sollGeschnitten), "") << "BitBlt";
    }
  }
}

constexpr int kWeit = 2147483000;

INSTANTIATE_TEST_SUITE_P(
    RasterCopies, RasterPaths,
    ::testing::Combine(::testing::Values(
                           // At the source's own size: the unscaled path.
                           Rasterfall{"Inside", 3, 2, 21, 9, 0, 0, 21, 9, 189},
                           Rasterfall{"NarrowerThanABlock", 2, 2, 7, 9, 0, 0, 7, 9, 63},
                           Rasterfall{"NegativeX", -5, 1, 21, 9, 0, 0, 21, 9, 144},
                           Rasterfall{"NegativeY", 4, -4, 21, 9, 0, 0, 21, 9, 105},
                           Rasterfall{"NegativeXAndY", -19, -7, 21, 9, 0, 0, 21, 9, 4},
                           Rasterfall{"FarAboveAndLeft", -100000, -100000, 21, 9, 0, 0, 21, 9, 0},
                           Rasterfall{"PastTheRightEdge", 30, 2, 21, 9, 0, 0, 21, 9, 63},
                           Rasterfall{"PastTheBottomEdge", 2, 8, 21, 9, 0, 0, 21, 9, 105},
                           Rasterfall{"PastTheBottomRightCorner", 30, 8, 21, 9, 0, 0, 21, 9, 35},
                           Rasterfall{"LargerThanBothBitmaps", -3, -2, 45, 20, 0, 0, 45, 20, 126},
                           Rasterfall{"PartOfTheSource", 5, 3, 12, 5, 4, 2, 12, 5, 60},
                           Rasterfall{"SourceCornerNegative", 0, 0, 21, 9, -4, -3, 21, 9, 102},
                           Rasterfall{"SourcePastItsEdge", 0, 0, 21, 9, 10, 5, 21, 9, 44},
                           Rasterfall{"FullyRight", 37, 0, 21, 9, 0, 0, 21, 9, 0},
                           Rasterfall{"FullyLeft", -21, 0, 21, 9, 0, 0, 21, 9, 0},
                           Rasterfall{"FullyBelow", 0, 13, 21, 9, 0, 0, 21, 9, 0},
                           Rasterfall{"FullyAbove", 0, -9, 21, 9, 0, 0, 21, 9, 0},
                           Rasterfall{"FarRight", kWeit, 0, 2000, 9, 0, 0, 2000, 9, 0},
                           Rasterfall{"HugeRectangleFromFarLeft", -kWeit, 0, 2147483647, 9, -kWeit, 0, 2147483647, 9,
                                      189},
                           Rasterfall{"ZeroWidth", 0, 0, 0, 9, 0, 0, 0, 9, 0},
                           Rasterfall{"NegativeHeight", 0, 0, 21, -9, 0, 0, 21, -9, 0},
                           // Scaled: nearest neighbour at the pixel centre.
                           Rasterfall{"EnlargedPastTheEdges", 2, 1, 42, 18, 0, 0, 21, 9, 420},
                           Rasterfall{"EnlargedFromLeftAndTop", -10, -5, 42, 18, 0, 0, 21, 9, 416},
                           Rasterfall{"Shrunk", 3, 2, 10, 4, 0, 0, 21, 9, 40},
                           Rasterfall{"OnlyHigher", 3, -3, 21, 17, 0, 0, 21, 9, 273},
                           Rasterfall{"OnlyWider", -4, 2, 30, 9, 0, 0, 21, 9, 234},
                           Rasterfall{"SourceRectanglePastBothSides", 0, 0, 30, 12, -5, -2, 25, 12, 216},
                           Rasterfall{"ZeroSourceWidth", 0, 0, 21, 9, 0, 0, 0, 9, 0}),
                       ::testing::Values(SRCCOPY, SRCAND, SRCINVERT)),
    [](const auto& i) { return std::string(std::get<0>(i.param).name) + Name(std::get<1>(i.param)); });

struct Spritefall {
  const char* name;
  int dx, dy, dw, dh;
  int mb, mh, bb, bh;  // mask and picture size, 0 × 0 for none
};

void PrintTo(const Spritefall& f, std::ostream* os) { *os << f.name; }

class SpriteTabelle : public ::testing::TestWithParam<Spritefall> {};

TEST_P(SpriteTabelle, MaskAndPictureInOnePassGiveTheTwoCopiesInTurn) {
  // Whole and cut, at their own size, stretched, shrunk and with mask or picture missing or of
  // another size: the pixels of StretchBlt with AND, then with XOR.
  const Spritefall f = GetParam();
  const Bitmap vorher = Zufallsbild(kZielB, kZielH, 3);
  const Bitmap maske = Zufallsbild(f.mb, f.mh, 4), bild = Zufallsbild(f.bb, f.bh, 5);
  const Bitmap* m = f.mb ? &maske : nullptr;
  const Bitmap* b = f.bb ? &bild : nullptr;
  const Schnitt schnitte[] = {{0, 0, kZielB, kZielH}, {6, 2, 19, 11}, {-5, 7, 60, 40}};
  for (const Schnitt& c : schnitte) {
    SCOPED_TRACE(::testing::Message() << "Schnitt " << c.x0 << "," << c.y0 << " bis " << c.x1 << "," << c.y1);
    Bitmap soll = vorher;
    if (m) StretchBlt(soll, c, f.dx, f.dy, f.dw, f.dh, maske, 0, 0, maske.Width, maske.Height, SRCAND);
    if (b) StretchBlt(soll, c, f.dx, f.dy, f.dw, f.dh, bild, 0, 0, bild.Width, bild.Height, SRCINVERT);
    Bitmap ist = vorher;
    MaskiertBlt(ist, c, f.dx, f.dy, f.dw, f.dh, m, b);
    EXPECT_EQ(Unterschied(ist, soll), "");
  }
}

INSTANTIATE_TEST_SUITE_P(RasterCopies, SpriteTabelle,
                         ::testing::Values(Spritefall{"OwnSize", 3, 2, 21, 9, 21, 9, 21, 9},
                                           Spritefall{"OwnSizePastTheCorner", -4, 6, 21, 9, 21, 9, 21, 9},
                                           Spritefall{"Enlarged", -2, -1, 40, 17, 21, 9, 21, 9},
                                           Spritefall{"OnlyHigher", 5, -3, 21, 17, 21, 9, 21, 9},
                                           Spritefall{"Shrunk", 4, 1, 9, 5, 21, 9, 21, 9},
                                           Spritefall{"NoMask", 1, 1, 30, 9, 0, 0, 21, 9},
                                           Spritefall{"NoPicture", 1, 1, 30, 9, 21, 9, 0, 0},
                                           Spritefall{"MaskOfAnotherSize", 2, 0, 25, 11, 7, 5, 21, 9},
                                           Spritefall{"ZeroWidth", 2, 0, 0, 11, 21, 9, 21, 9}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(RasterCopies, ABitmapCopiedOntoItselfReadsItsPixelsAsTheyWereBefore) {
  // Shifted right by one, overlapping: every pixel takes its left neighbour's old value.
  Bitmap b(20, 2);
  for (int i = 0; i < 40; ++i) b.Pixels[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i + 1);
  const Bitmap vorher = b;
  BitBlt(b, 1, 0, 19, 2, b, 0, 0, SRCCOPY);
  StretchBlt(b, 0, 1, 20, 1, b, 0, 0, 20, 1, SRCINVERT);
  for (int x = 0; x < 20; ++x) {
    const std::uint32_t oben = x == 0 ? vorher.Pixel(0, 0) : vorher.Pixel(x - 1, 0);
    EXPECT_EQ(b.Pixel(x, 0), oben) << x;
    // The second row took the first row after the shift, XORed onto its own shifted pixels.
    const std::uint32_t unten = x == 0 ? vorher.Pixel(0, 1) : vorher.Pixel(x - 1, 1);
    EXPECT_EQ(b.Pixel(x, 1), unten ^ oben) << x;
  }
}

// ---------------------------------------------------------------------------------------------
// Small copies written out by hand, and stretching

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

INSTANTIATE_TEST_SUITE_P(RasterCopies, RasterStretching,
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

}  // namespace
