// The BMP reader: every variant common tools write gives the pixels of its 24-bit twin; RLE
// streams that point outside the picture are clipped; broken files are a Fehler naming the file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BmpBauer.h"
#include "platform/Bitmap.h"
#include "platform/BmpLesen.h"
#include "platform/Fehler.h"

namespace {

// Builds BMP files in memory with BmpBauer, sometimes damages or extends the bytes, and passes
// them to LeseBmp under a made-up file name. Accepted files are judged by size and pixels, refused
// ones by the text of the thrown Fehler. Three tables drive the parameterised tests: header and
// compression variants of one computed picture, hand-written RLE streams, and files to refuse.
// Expected colours are worked out here from the same index and palette functions that feed the
// builder, so the comparison does not depend on reading a second file alone. Each test makes its
// own builder, hence cases share no state and run in any order.
struct Variante {
  const char* name;
  int bits;
  std::uint32_t kopf;
  std::uint32_t kompression;
  std::array<std::uint32_t, 4> masken;  // direct colour only; zero for palette pictures
  bool vonOben;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Variante. Without it a failing case would be reported as a dump of the struct's bytes instead of
// its name.
void PrintTo(const Variante& v, std::ostream* os) { *os << v.name; }

// A 1-bit row of 13 pixels takes 2 bytes and is padded to 4; a 24-bit row takes 39 and is padded
// to 40.
constexpr int kBreite = 13, kHoehe = 7;  // odd: rows end inside a byte and need padding

// Palette index of a pixel: runs of three, stretches of index 0 (one ends a row, one fills a
// row, one lies inside a row) for the RLE writer's deltas and ends of line.
std::uint32_t Index(int x, int y, int farben) {
  // With x from 0 to 12, the zero stretch in row 2 runs to the row's end, row 4 is zero
  // throughout, and row 5 has colour on both sides of its stretch.
  if ((y == 2 && x >= 5) || y == 4 || (y == 5 && x >= 2 && x < 9)) return 0;
  // Pixel (7, 1) with 16 colours gives 2 * 5 + 3 + 1 = 14. The largest sum, at (12, 6), is 39, so
  // 8-bit pictures use only the low part of their 256 entries, while 1-bit and 4-bit ones wrap
  // round and can hit 0 here too.
  return static_cast<std::uint32_t>((x / 3) * 5 + y * 3 + 1) % static_cast<std::uint32_t>(farben);
}

// The product wraps at 32 bits, then its upper 24 bits become the colour: index 1 gives 0x9E3779.
// Index 0 gives black.
std::uint32_t Palettenfarbe(std::uint32_t i) { return (i * 0x9E3779B1u >> 8) & 0xFFFFFF; }

// A channel value as a mask of that width keeps it (8 bits: unchanged).
std::uint32_t Quantisiert(std::uint32_t farbe, std::uint32_t maske, int kanal) {
  // kanal counts from red: 0 shifts by 16, 1 by 8 and 2 by 0.
  const std::uint32_t v = (farbe >> (16 - 8 * kanal)) & 0xFF;
  if (maske == 0) return 0;
  int breite = 0;
  // Counts the set bits; where the mask sits in the pixel makes no difference to the precision it
  // keeps.
  for (std::uint32_t m = maske; m; m >>= 1) breite += m & 1;
  if (breite >= 8) return v;
  const std::uint32_t hoechster = (1u << breite) - 1;
  // Rounds to the nearest step the mask can hold, and the next line rounds back to 0..255. With
  // five bits, 200 becomes 24 and then 197; with four bits it becomes 12 and then 204. Feeding 197
  // in again gives 197, so a colour that has been through here once survives being stored.
  const std::uint32_t q = (v * hoechster + 127) / 255;
  return (q * 255 + hoechster / 2) / hoechster;
}

class BmpVariants : public ::testing::TestWithParam<Variante> {};

// Palette pictures and direct-colour pictures are filled by separate branches, but both write the
// same coordinates to the builder and to the expected bitmap, with row 0 on top whatever order the
// file stores its rows in.
TEST_P(BmpVariants, GiveThePixelsOfTheirTwentyFourBitTwin) {
  // The variant and the plain 24-bit file of the same picture read to the same pixels.
  const Variante& v = GetParam();
  BmpBauer b;
  b.breite = kBreite;
  b.hoehe = kHoehe;
  b.bits = v.bits;
  b.kopf = v.kopf;
  b.kompression = v.kompression;
  b.masken = v.masken;
  b.vonOben = v.vonOben;
  b.fuellbyte = 0xA5;
  Bitmap erwartet(kBreite, kHoehe);
  if (v.bits <= 8) {
    // The palette is filled to its full length of 2, 16 or 256 entries; shorter palettes have
    // their own tests below.
    const int farben = 1 << v.bits;
    for (int i = 0; i < farben; ++i) b.palette.push_back(Palettenfarbe(static_cast<std::uint32_t>(i)));
    for (int y = 0; y < kHoehe; ++y)
      for (int x = 0; x < kBreite; ++x) {
        b.pixel.push_back(Index(x, y, farben));
        erwartet.Pixel(x, y) = b.palette[Index(x, y, farben)];
      }
  } else {
    const bool masken = v.kompression == BmpBauer::kBitfelder;
    // Only bit-field variants bring their own masks, and the fourth one is left out because alpha
    // is no part of the expected colour. Without bit fields, 16-bit pixels are five bits per
    // channel, and 24-bit and 32-bit ones have eight.
    const std::array<std::uint32_t, 3> m = masken ? std::array<std::uint32_t, 3>{v.masken[0], v.masken[1], v.masken[2]}
                                           : v.bits == 16 ? std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                                                          : std::array<std::uint32_t, 3>{0xFF0000, 0xFF00, 0xFF};
    for (int y = 0; y < kHoehe; ++y)
      for (int x = 0; x < kBreite; ++x) {
        // Adding 7 keeps the index-0 stretches from turning black, so a direct-colour reader that
        // leaves pixels unset cannot pass there by luck.
        const std::uint32_t roh = Palettenfarbe(Index(x, y, 256) + 7);
        const std::uint32_t farbe =
            Quantisiert(roh, m[0], 0) << 16 | Quantisiert(roh, m[1], 1) << 8 | Quantisiert(roh, m[2], 2);
        // The builder gets the colour already rounded to the masks. Given the raw one, the file
        // would lose bits and the expected picture would differ from it for reasons that have
        // nothing to do with the reader.
        b.pixel.push_back(farbe);
        erwartet.Pixel(x, y) = farbe;
      }
  }
  const Bitmap bild = LeseBmp(b.Bytes(), "variante.bmp");
  const Bitmap zwilling = LeseBmp(KodiereBmp(erwartet), "zwilling.bmp");
  // The sizes are asserted first because equal pixel lists alone would not tell a 13 by 7 picture
  // from a 7 by 13 one.
  ASSERT_EQ(bild.Width, kBreite);
  ASSERT_EQ(bild.Height, kHoehe);
  EXPECT_EQ(bild.Pixels, zwilling.Pixels);
  // The twin goes through LeseBmp as well, so a mistake made in both readings, such as swapped
  // rows, would pass the line above and is caught here.
  EXPECT_EQ(bild.Pixels, erwartet.Pixels);
}

constexpr std::array<std::uint32_t, 4> kKeine = {0, 0, 0, 0};

// The third value is the header size in bytes: 12 and 64 are the OS/2 forms, 40 the common Windows
// one, 108 and 124 its V4 and V5 successors. GoogleTest builds test names from the last argument,
// so each name must be unique in the table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BmpReader, BmpVariants,
    ::testing::Values(
        Variante{"OneBit", 1, 40, BmpBauer::kRgb, kKeine, false},
        Variante{"FourBit", 4, 40, BmpBauer::kRgb, kKeine, false},
        Variante{"EightBit", 8, 40, BmpBauer::kRgb, kKeine, false},
        Variante{"EightBitTopDown", 8, 40, BmpBauer::kRgb, kKeine, true},
        Variante{"FourBitRle", 4, 40, BmpBauer::kRle4, kKeine, false},
        Variante{"EightBitRle", 8, 40, BmpBauer::kRle8, kKeine, false},
        Variante{"EightBitRleTopDown", 8, 40, BmpBauer::kRle8, kKeine, true},
        Variante{"SixteenBit555", 16, 40, BmpBauer::kRgb, kKeine, false},
        Variante{"SixteenBit565", 16, 40, BmpBauer::kBitfelder, {0xF800, 0x07E0, 0x001F, 0}, false},
        Variante{"SixteenBit444V4", 16, 108, BmpBauer::kBitfelder, {0x0F00, 0x00F0, 0x000F, 0xF000}, true},
        Variante{"SixteenBit565V5", 16, 124, BmpBauer::kBitfelder, {0xF800, 0x07E0, 0x001F, 0}, false},
        Variante{"TwentyFourBitTopDown", 24, 40, BmpBauer::kRgb, kKeine, true},
        Variante{"TwentyFourBitV5", 24, 124, BmpBauer::kRgb, kKeine, false},
        Variante{"ThirtyTwoBit", 32, 40, BmpBauer::kRgb, kKeine, false},
        Variante{
            "ThirtyTwoBitBitfieldsRgba", 32, 40, BmpBauer::kBitfelder, {0xFF000000, 0x00FF0000, 0x0000FF00, 0}, false},
        Variante{"ThirtyTwoBitBitfieldsV5",
                 32,
                 124,
                 BmpBauer::kBitfelder,
                 {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                 true},
        Variante{"Os2CoreOneBit", 1, 12, BmpBauer::kRgb, kKeine, false},
        Variante{"Os2CoreFourBit", 4, 12, BmpBauer::kRgb, kKeine, false},
        Variante{"Os2CoreEightBit", 8, 12, BmpBauer::kRgb, kKeine, false},
        Variante{"Os2CoreTwentyFourBit", 24, 12, BmpBauer::kRgb, kKeine, false},
        Variante{"Os2Version2EightBit", 8, 64, BmpBauer::kRgb, kKeine, false},
        Variante{"Os2Version2EightBitRle", 8, 64, BmpBauer::kRle8, kKeine, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(BmpReader, AShortPaletteNamedByColoursUsedIsEnough) {
  // "Colours used" 3 in an 8-bit file: three entries are read, the pixels come before the rest.
  BmpBauer b;
  b.bits = 8;
  b.breite = 3;
  b.hoehe = 1;
  // Three entries of four bytes end at offset 14 + 40 + 12 = 66, where the pixels start. A reader
  // that assumed 256 entries would look for them far past the end of this file.
  b.palette = {0x112233, 0x445566, 0x778899};
  b.pixel = {2, 0, 1};
  EXPECT_EQ(LeseBmp(b.Bytes(), "a.bmp").Pixels, (std::vector<std::uint32_t>{0x778899, 0x112233, 0x445566}));
}

// ---------------------------------------------------------------------------------------------
// RLE streams written by hand

struct RleFall {
  const char* name;
  int bits;  // 4 or 8
  int breite, hoehe;
  // The raw stream as byte pairs: a count and a value, or 0 followed by 0 for end of line, 1 for
  // end of picture, 2 for a delta, or a larger number for that many literal pixels.
  std::vector<unsigned char> daten;
  // Needs breite * hoehe entries; pixels the stream skips are listed as 0.
  std::vector<std::uint32_t> indizes;  // row 0 on top
};

void PrintTo(const RleFall& f, std::ostream* os) { *os << f.name; }

class BmpRunLengths : public ::testing::TestWithParam<RleFall> {};

TEST_P(BmpRunLengths, DrawsWhatLiesInsideThePictureAndDropsTheRest) {
  // Runs, absolute stretches and deltas that reach past the edges are clipped, never written out of bounds.
  const RleFall& f = GetParam();
  BmpBauer b;
  b.bits = f.bits;
  b.breite = f.breite;
  b.hoehe = f.hoehe;
  b.kompression = f.bits == 8 ? BmpBauer::kRle8 : BmpBauer::kRle4;
  // Entry 0 is deliberately not black: skipped pixels have to come out as the colour of index 0,
  // and a buffer merely left at zero would fail.
  b.palette = {0x000010, 0x000020, 0x000030, 0x000040};
  // Placeholder pixels that let the builder produce a complete file; the stream it makes from them
  // is cut off below.
  b.pixel.assign(static_cast<std::size_t>(f.breite) * f.hoehe, 0);
  std::vector<unsigned char> datei = b.Bytes();
  // Four palette entries put the cut at byte 70. The header fields stay as the builder wrote them
  // for its own stream.
  datei.resize(14 + 40 + 4 * b.palette.size());  // headers and palette; the stream is the case's own
  datei.insert(datei.end(), f.daten.begin(), f.daten.end());
  const Bitmap bild = LeseBmp(datei, "rle.bmp");
  std::vector<std::uint32_t> erwartet;
  for (std::uint32_t i : f.indizes) erwartet.push_back(b.palette[i]);
  EXPECT_EQ(bild.Pixels, erwartet);
}

// In DeltaUpKeepsTheColumn the first run leaves the column at 1, the delta adds 1 to the right and
// 1 up, and the next pixel lands at column 2 of the top row. In
// FourBitAbsoluteIsPaddedToSixteenBits five nibbles take three bytes plus one filler; a reader
// that kept the filler would take 0, 1 as the end of the picture and lose the sixth pixel.
// DeltaPastTheTopEndsThePicture and EndOfLinesPastTheTop have no end marker and must still be
// accepted.
INSTANTIATE_TEST_SUITE_P(
    BmpReader, BmpRunLengths,
    ::testing::Values(
        // Bottom row first: a run of five in a row of two keeps two; the end of line starts the top row.
        RleFall{"RunPastTheRowEnd", 8, 2, 2, {5, 1, 0, 0, 1, 2, 0, 1}, {2, 0, 1, 1}},
        RleFall{"AbsolutePastTheRowEnd", 8, 2, 1, {0, 3, 1, 2, 3, 0, 0, 1}, {1, 2}},
        RleFall{"DeltaRightThenRun", 8, 4, 1, {0, 2, 2, 0, 2, 3, 0, 1}, {0, 0, 3, 3}},
        RleFall{"DeltaUpKeepsTheColumn", 8, 3, 2, {1, 1, 0, 2, 1, 1, 1, 2, 0, 1}, {0, 0, 2, 1, 0, 0}},
        RleFall{"DeltaPastTheTopEndsThePicture", 8, 2, 2, {1, 3, 0, 2, 0, 200}, {0, 0, 3, 0}},
        RleFall{"DeltaPastTheRightEdge", 8, 2, 2, {0, 2, 250, 0, 7, 1, 0, 0, 1, 2, 0, 1}, {2, 0, 0, 0}},
        RleFall{"FourBitRunAlternatesNibbles", 4, 5, 1, {5, 0x12, 0, 1}, {1, 2, 1, 2, 1}},
        RleFall{"FourBitAbsoluteIsPaddedToSixteenBits",
                4,
                6,
                1,
                {0, 5, 0x32, 0x13, 0x20, 0, 1, 0x11, 0, 1},
                {3, 2, 1, 3, 2, 1}},
        RleFall{"EndOfLinesPastTheTop", 8, 1, 2, {0, 0, 0, 0, 0, 0}, {0, 0}}),
    [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// Plain pictures

TEST(BmpReader, ReadsTwentyFourBitBottomUpWithRowPadding) {
  // Stored bottom row first, rows padded to four bytes: read back with row 0 on top.
  BmpBauer b;
  b.breite = 3;
  // Six pixels at width 3 make two rows. Each holds 9 bytes of colour and 3 of padding.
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
  // The top bytes cover full, zero and half values, so neither dropping pixels with alpha 0 nor
  // blending by alpha would give the expected colours.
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
  // The sign only states the row order; Height comes out positive.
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
  // Index 200 with two entries becomes black. It is neither clamped to the last entry nor a reason
  // to refuse the file.
  b.pixel = {1, 200};
  const Bitmap bild = LeseBmp(b.Bytes(), "a.bmp");
  EXPECT_EQ(bild.Pixels, (std::vector<std::uint32_t>{0x654321, 0}));
}

// ---------------------------------------------------------------------------------------------
// Files the reader refuses

struct Ablehnung {
  const char* name;
  // A function rather than finished bytes, so a file is built only when its own test runs.
  std::function<std::vector<unsigned char>()> datei;
};

void PrintTo(const Ablehnung& f, std::ostream* os) { *os << f.name; }

// Sets four pixels and leaves width and height at the builder's defaults. Cases needing another
// header or palette change the returned builder before calling Bytes().
BmpBauer Klein(int bits, std::uint32_t kompression = BmpBauer::kRgb) {
  BmpBauer b;
  b.bits = bits;
  b.kompression = kompression;
  // Gives palette pictures a usable table, so that a case is refused for the spot it spoils and
  // not for a missing palette.
  if (bits <= 8) b.palette = {0, 0xFFFFFF};
  b.pixel.assign(4, bits <= 8 ? 1 : 0xFFFFFF);
  return b;
}

// Writes little-endian, as BMP fields are stored: 16384 becomes 00 40 00 00. The four bytes from
// at must already exist. Offsets used below are 10 for the data start, 14 header size, 18 width,
// 22 height, 30 compression and 46 colours used.
void Setze32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// A good 8-bit 4 × 4 picture with one spot spoilt.
std::function<std::vector<unsigned char>()> Verdorben(std::function<void(std::vector<unsigned char>&)> verderbe) {
  // The change is captured by value because the returned function runs long after this call has
  // ended. The undamaged file has 14 + 40 + 8 + 16 = 78 bytes, and rows of four bytes need no
  // padding, so even its last byte is a pixel.
  return [verderbe] {
    BmpBauer bauer;
    bauer.bits = 8;
    bauer.breite = 4;
    bauer.hoehe = 4;
    bauer.palette = {0, 0xFFFFFF};
    bauer.pixel.assign(16, 1);
    std::vector<unsigned char> b = bauer.Bytes();
    verderbe(b);
    return b;
  };
}

class RejectedBmps : public ::testing::TestWithParam<Ablehnung> {};

TEST_P(RejectedBmps, IsAFehlerNamingTheFile) {
  // Each of these is refused with the file's name, without reading past the data or taking absurd memory.
  try {
    // An exception of another type is not caught here, and GoogleTest then reports the test as
    // failed.
    LeseBmp(GetParam().datei(), "bilder/falsch.bmp");
    FAIL() << "kein Fehler";
  } catch (const Fehler& e) {
    EXPECT_NE(std::string(e.what()).find("Bilddatei \"bilder/falsch.bmp\""), std::string::npos) << e.what();
  }
}

// HeaderCutOff keeps 53 bytes, one less than both headers need. HeaderSizeOverflows adds up to
// exactly 2^32 with the 14-byte file header, which is 0 in 32-bit arithmetic. HeaderTooSmall makes
// the fields read in the OS/2 layout, where the upper half of the old width becomes a height of 0.
// HeightSmallestNumber is -2^31, which has no positive counterpart in 32 bits. PaletteTooLong
// claims 800 bytes in a 78-byte file.
INSTANTIATE_TEST_SUITE_P(
    BmpReader, RejectedBmps,
    ::testing::Values(
        Ablehnung{"PngFile",
                  [] { return std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}; }},
        Ablehnung{"TextFile",
                  [] {
                    // Starts with the letters BM, so the signature check alone lets it through and
                    // a later check has to refuse it.
                    const std::string t = "BMW ist kein Bild\n";
                    return std::vector<unsigned char>(t.begin(), t.end());
                  }},
        Ablehnung{"RleEightWithFourBits", [] { return Klein(4, BmpBauer::kRle8).Bytes(); }},
        Ablehnung{"RleFourWithEightBits", [] { return Klein(8, BmpBauer::kRle4).Bytes(); }},
        Ablehnung{"BitfieldsWithTwentyFourBits",
                  [] {
                    auto b = Klein(24).Bytes();
                    Setze32(b, 30, BmpBauer::kBitfelder);
                    return b;
                  }},
        Ablehnung{"JpegInside",
                  [] {
                    auto b = Klein(24).Bytes();
                    Setze32(b, 30, 4);
                    return b;
                  }},
        Ablehnung{"Os2Huffman",
                  [] {
                    auto k = Klein(1);
                    k.kopf = 64;
                    auto b = k.Bytes();
                    // Compression 3 means bit fields under a Windows header but Huffman coding
                    // under the 64-byte OS/2 one, so the header size decides how the number is
                    // read.
                    Setze32(b, 30, 3);
                    return b;
                  }},
        Ablehnung{"TwoBits",
                  [] {
                    auto b = Klein(1).Bytes();
                    // One byte is enough, since the upper byte of the bit count is already 0.
                    b[28] = 2;
                    return b;
                  }},
        Ablehnung{"NoPalette",
                  [] {
                    auto k = Klein(8);
                    k.palette.clear();
                    return k.Bytes();
                  }},
        Ablehnung{"Os2CoreHeaderCutShort",
                  [] {
                    auto k = Klein(24);
                    k.kopf = 12;
                    auto b = k.Bytes();
                    // The file header and the 12-byte core header need 26 bytes; this stops one
                    // short.
                    b.resize(25);
                    return b;
                  }},
        Ablehnung{"HeaderSizeThirteen",
                  [] {
                    auto b = Klein(24).Bytes();
                    Setze32(b, 14, 13);
                    return b;
                  }},
        Ablehnung{"RleAbsoluteCutShort",
                  [] {
                    auto b = Klein(8, BmpBauer::kRle8).Bytes();
                    b.resize(b.size() - 4);
                    // Announces five literal pixels but supplies two. The line before removes the
                    // tail of the built stream so that its end does not come first.
                    b.insert(b.end(), {0, 5, 1, 1});
                    return b;
                  }},
        Ablehnung{"RleDeltaCutShort",
                  [] {
                    auto b = Klein(8, BmpBauer::kRle8).Bytes();
                    b.resize(b.size() - 4);
                    // A delta takes two offsets, right and up; only the first is there.
                    b.insert(b.end(), {0, 2, 1});
                    return b;
                  }},
        Ablehnung{"RleAbsurdSize",
                  [] {
                    // A few bytes claiming 16384 × 16384 pixels: refused before memory is taken.
                    auto b = Klein(8, BmpBauer::kRle8).Bytes();
                    // RLE data can describe a large picture in few bytes, so a short stream does
                    // not disprove the size by itself. At four bytes a pixel this one would take 1
                    // GiB.
                    Setze32(b, 18, 16384);
                    Setze32(b, 22, 16384);
                    return b;
                  }},
        Ablehnung{"BitfieldMasksCutShort",
                  [] {
                    auto k = Klein(16, BmpBauer::kBitfelder);
                    k.masken = {0xF800, 0x07E0, 0x001F, 0};
                    auto b = k.Bytes();
                    // The masks follow the 40-byte header at offset 54, four bytes each, so the
                    // cut falls in the middle of the second.
                    b.resize(60);
                    return b;
                  }},
        Ablehnung{"Empty", Verdorben([](std::vector<unsigned char>& b) { b.clear(); })},
        Ablehnung{"OnlyTheSignature", Verdorben([](std::vector<unsigned char>& b) { b.resize(2); })},
        Ablehnung{"HeaderCutOff", Verdorben([](std::vector<unsigned char>& b) { b.resize(53); })},
        Ablehnung{"WrongSignature", Verdorben([](std::vector<unsigned char>& b) { b[0] = 'X'; })},
        Ablehnung{"PixelsCutOff", Verdorben([](std::vector<unsigned char>& b) { b.resize(b.size() - 1); })},
        Ablehnung{"DataStartPastTheEnd", Verdorben([](std::vector<unsigned char>& b) {
                    // One past the file size, the nearest start that lies outside the data.
                    Setze32(b, 10, static_cast<std::uint32_t>(b.size()) + 1);
                  })},
        Ablehnung{"DataStartHuge", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 10, 0xFFFFFFFF); })},
        Ablehnung{"HeaderTooSmall", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 14, 12); })},
        Ablehnung{"HeaderHuge", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 14, 0xFFFFFFF0); })},
        Ablehnung{"HeaderSizeOverflows", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 14, 0xFFFFFFF2); })},
        Ablehnung{"WidthZero", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 18, 0); })},
        Ablehnung{"WidthNegative", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 18, 0xFFFFFFFF); })},
        Ablehnung{"WidthHuge", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 18, 0x7FFFFFFF); })},
        Ablehnung{"HeightZero", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 22, 0); })},
        Ablehnung{"HeightSmallestNumber", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 22, 0x80000000); })},
        Ablehnung{"HeightHuge", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 22, 0x7FFFFFFF); })},
        Ablehnung{"SixteenBit", Verdorben([](std::vector<unsigned char>& b) { b[28] = 16; })},
        Ablehnung{"ZeroBit", Verdorben([](std::vector<unsigned char>& b) { b[28] = 0; })},
        Ablehnung{"RunLengthEncoded", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 30, 1); })},
        Ablehnung{"PaletteTooLong", Verdorben([](std::vector<unsigned char>& b) { Setze32(b, 46, 200); })},
        Ablehnung{"Garbage", Verdorben([](std::vector<unsigned char>& b) {
                    // Begins at 2 to keep the signature, so the nonsense reaches the header
                    // checks. The bytes follow a fixed formula, which makes a failure repeatable.
                    for (std::size_t i = 2; i < b.size(); ++i) b[i] = static_cast<unsigned char>(i * 97 + 13);
                  })}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
