/*
 * Turns a bitmap into a complete PNG in memory. KodierePng unpacks the pixels into rows,
 * compresses them as one zlib stream and has Stueck frame the blocks with length and checksum.
 * Crc32 serves that framing and, like Adler32, can also be called from outside.
 */
#include "Png.h"

#include <zlib.h>

#include <algorithm>

#include "../../platform/Fehler.h"

std::uint32_t Crc32(const unsigned char* daten, std::size_t n, std::uint32_t crc) {
  // zlib takes lengths as uInt; feed it in pieces that fit.
  do {
    const auto stueck = static_cast<uInt>(std::min<std::size_t>(n, 1u << 30));
    crc = static_cast<std::uint32_t>(crc32(crc, daten, stueck));
    daten += stueck;
    n -= stueck;
  } while (n > 0);
  return crc;
}

std::uint32_t Adler32(const unsigned char* daten, std::size_t n) {
  // zlib's starting value, 1, which is also the result for empty input.
  std::uint32_t a = static_cast<std::uint32_t>(adler32(0, nullptr, 0));
  do {
    const auto stueck = static_cast<uInt>(std::min<std::size_t>(n, 1u << 30));
    a = static_cast<std::uint32_t>(adler32(a, daten, stueck));
    daten += stueck;
    n -= stueck;
  } while (n > 0);
  return a;
}

namespace {

void Gross32(std::vector<unsigned char>& aus, std::uint32_t w) {
  // Highest byte first, as PNG stores its numbers: 300 becomes 00 00 01 2C.
  for (int s = 24; s >= 0; s -= 8) aus.push_back(static_cast<unsigned char>(w >> s));
}

void Stueck(std::vector<unsigned char>& aus, const char typ[5], const std::vector<unsigned char>& inhalt) {
  Gross32(aus, static_cast<std::uint32_t>(inhalt.size()));
  // The checksum covers type and content but not the length, so the start is marked after the
  // length is written.
  const std::size_t anfang = aus.size();
  aus.insert(aus.end(), typ, typ + 4);
  aus.insert(aus.end(), inhalt.begin(), inhalt.end());
  Gross32(aus, Crc32(aus.data() + anfang, aus.size() - anfang));
}

}  // namespace

std::vector<unsigned char> KodierePng(const Bitmap& bild) {
  const auto w = static_cast<std::uint32_t>(bild.Width), h = static_cast<std::uint32_t>(bild.Height);
  // Each row: filter type 0, then R, G, B.
  std::vector<unsigned char> roh;
  // Widened before multiplying, or a large picture would overflow 32 bits. A row 2 pixels wide
  // takes 7 bytes.
  roh.reserve((static_cast<std::size_t>(w) * 3 + 1) * h);
  for (std::uint32_t y = 0; y < h; ++y) {
    roh.push_back(0);
    for (std::uint32_t x = 0; x < w; ++x) {
      const std::uint32_t p = bild.Pixel(static_cast<int>(x), static_cast<int>(y));
      roh.push_back(static_cast<unsigned char>(p >> 16));
      roh.push_back(static_cast<unsigned char>(p >> 8));
      roh.push_back(static_cast<unsigned char>(p));
    }
  }

  // Game frames are large areas of one colour: deflate takes a 750 KB frame to a few KB.
  uLongf laenge = compressBound(static_cast<uLong>(roh.size()));
  std::vector<unsigned char> zlib(laenge);
  // laenge goes in as the room available and comes back as the bytes written; the resize below
  // cuts the rest, which would otherwise land in IDAT.
  if (compress2(zlib.data(), &laenge, roh.data(), static_cast<uLong>(roh.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw Fehler("Bildschirmfoto kann nicht komprimiert werden.");
  zlib.resize(laenge);

  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> kopf;
  Gross32(kopf, w);
  Gross32(kopf, h);
  kopf.insert(kopf.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace
  Stueck(png, "IHDR", kopf);
  Stueck(png, "IDAT", zlib);
  Stueck(png, "IEND", {});
  return png;
}
