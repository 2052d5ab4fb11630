#include "Png.h"

#include <array>
#include <fstream>

#include "../../platform/Fehler.h"

std::uint32_t Crc32(const unsigned char* daten, std::size_t n, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> tabelle = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = tabelle[(crc ^ daten[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(const unsigned char* daten, std::size_t n) {
  std::uint32_t a = 1, b = 0;
  for (std::size_t i = 0; i < n; ++i) {
    a = (a + daten[i]) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

namespace {

void Gross32(std::vector<unsigned char>& aus, std::uint32_t w) {
  for (int s = 24; s >= 0; s -= 8) aus.push_back(static_cast<unsigned char>(w >> s));
}

void Stueck(std::vector<unsigned char>& aus, const char typ[5], const std::vector<unsigned char>& inhalt) {
  Gross32(aus, static_cast<std::uint32_t>(inhalt.size()));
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

  std::vector<unsigned char> zlib = {0x78, 0x01};
  std::size_t pos = 0;
  do {
    const std::size_t n = std::min<std::size_t>(65535, roh.size() - pos);
    const bool letzter = pos + n == roh.size();
    zlib.push_back(letzter ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
    zlib.push_back(static_cast<unsigned char>(n));
    zlib.push_back(static_cast<unsigned char>(n >> 8));
    zlib.push_back(static_cast<unsigned char>(~n));
    zlib.push_back(static_cast<unsigned char>(~n >> 8));
    zlib.insert(zlib.end(), roh.begin() + static_cast<std::ptrdiff_t>(pos),
                roh.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < roh.size());
  Gross32(zlib, Adler32(roh.data(), roh.size()));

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

void SchreibePng(const std::filesystem::path& pfad, const Bitmap& bild) {
  const auto daten = KodierePng(bild);
  std::ofstream f(pfad, std::ios::binary);
  f.write(reinterpret_cast<const char*>(daten.data()), static_cast<std::streamsize>(daten.size()));
  f.close();
  if (!f) throw Fehler("Bildschirmfoto \"" + pfad.string() + "\" kann nicht geschrieben werden.");
}
