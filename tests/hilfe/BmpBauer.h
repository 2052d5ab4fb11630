#pragma once
// A BMP file in memory, built field by field so that tests can spoil any one of them, in every
// variant the picture reader takes: palettes of 1, 4 and 8 bits (also RLE4/RLE8), 16 and 32 bits
// with masks, 24 bits; Windows headers of 40 to 124 bytes, OS/2 2.x (64) and OS/2 1.x (12).
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

struct BmpBauer {
  enum Kompression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfelder = 3 };

  int breite = 2, hoehe = 2, bits = 24;
  bool vonOben = false;
  std::uint32_t kopf = 40;  // 12, 40, 52, 56, 64, 108 or 124
  std::uint32_t kompression = kRgb;
  // Red, green, blue, alpha: for 16 and 32 bits (BI_RGB uses 5-5-5 and 8-8-8 whatever is here).
  std::array<std::uint32_t, 4> masken = {0, 0, 0, 0};
  std::vector<std::uint32_t> palette;       // palette pictures only
  std::uint32_t farbenAngabe = 0xFFFFFFFF;  // field "colours used"; default: palette size
  std::vector<std::uint32_t> pixel;         // row 0 on top; for palette pictures the indexes
  // Byte written as the fourth byte of each 32-bit pixel (BI_RGB ignores it).
  std::uint8_t fuellbyte = 0;

  std::vector<unsigned char> Bytes() const {
    const bool kern = kopf == 12;
    const int eintrag = kern ? 3 : 4;
    const std::size_t maskenHinten = kopf == 40 && kompression == kBitfelder ? 12 : 0;
    const std::size_t start = 14 + kopf + maskenHinten + palette.size() * eintrag;
    std::vector<unsigned char> b(start, 0);
    auto setze = [&](std::size_t at, std::uint32_t v, int n) {
      for (int i = 0; i < n; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    setze(10, static_cast<std::uint32_t>(start), 4);
    setze(14, kopf, 4);
    if (kern) {
      setze(18, static_cast<std::uint32_t>(breite), 2);
      setze(20, static_cast<std::uint32_t>(hoehe), 2);
      setze(22, 1, 2);
      setze(24, static_cast<std::uint32_t>(bits), 2);
    } else {
      setze(18, static_cast<std::uint32_t>(breite), 4);
      setze(22, static_cast<std::uint32_t>(vonOben ? -hoehe : hoehe), 4);
      setze(26, 1, 2);
      setze(28, static_cast<std::uint32_t>(bits), 2);
      setze(30, kompression, 4);
      setze(46, farbenAngabe == 0xFFFFFFFF ? static_cast<std::uint32_t>(palette.size()) : farbenAngabe, 4);
      if (kopf >= 52 || maskenHinten)
        for (int i = 0; i < 3; ++i) setze(54 + 4 * i, masken[i], 4);
      if (kopf >= 56) setze(66, masken[3], 4);
    }
    for (std::size_t i = 0; i < palette.size(); ++i) setze(14 + kopf + maskenHinten + i * eintrag, palette[i], eintrag);
    const auto daten = kompression == kRle8 || kompression == kRle4 ? Lauflaengen() : Zeilen();
    b.insert(b.end(), daten.begin(), daten.end());
    setze(2, static_cast<std::uint32_t>(b.size()), 4);
    if (!kern) setze(34, static_cast<std::uint32_t>(daten.size()), 4);
    return b;
  }

 private:
  // Row y of the picture as the file stores its r-th row.
  int Zeile(int r) const { return vonOben ? r : hoehe - 1 - r; }
  std::uint32_t Punkt(int x, int r) const { return pixel[static_cast<std::size_t>(Zeile(r)) * breite + x]; }

  // A colour 0xRRGGBB into the channels of a mask (rounded to the mask's width).
  static std::uint32_t InMaske(std::uint32_t farbe, std::uint32_t maske, int kanal) {
    if (maske == 0) return 0;
    int schieben = 0;
    while (!((maske >> schieben) & 1)) ++schieben;
    const std::uint64_t hoechster = maske >> schieben;
    const std::uint64_t v = (farbe >> (16 - 8 * kanal)) & 0xFF;
    return static_cast<std::uint32_t>(((v * hoechster + 127) / 255) << schieben);
  }

  std::vector<unsigned char> Zeilen() const {
    const std::size_t zeile = ((static_cast<std::size_t>(breite) * bits + 31) / 32) * 4;
    std::vector<unsigned char> d(zeile * hoehe, 0);
    std::array<std::uint32_t, 3> m = {masken[0], masken[1], masken[2]};
    if (kompression == kRgb && bits == 16) m = {0x7C00, 0x03E0, 0x001F};
    for (int r = 0; r < hoehe; ++r) {
      unsigned char* z = &d[zeile * r];
      for (int x = 0; x < breite; ++x) {
        const std::uint32_t p = Punkt(x, r);
        if (bits == 1) z[x / 8] |= static_cast<unsigned char>((p & 1) << (7 - x % 8));
        if (bits == 4) z[x / 2] |= static_cast<unsigned char>((p & 0xF) << (x % 2 ? 0 : 4));
        if (bits == 8) z[x] = static_cast<unsigned char>(p);
        std::uint32_t v = p;
        if (bits == 16 || (bits == 32 && kompression == kBitfelder))
          v = InMaske(p, m[0], 0) | InMaske(p, m[1], 1) | InMaske(p, m[2], 2);
        else if (bits == 32)
          v = (p & 0xFFFFFF) | (std::uint32_t{fuellbyte} << 24);
        if (bits >= 16)
          for (int i = 0; i < bits / 8; ++i) z[x * (bits / 8) + i] = static_cast<unsigned char>(v >> (8 * i));
      }
    }
    return d;
  }

  // RLE as paint programs write it: runs, absolute stretches (padded to 16 bits), a delta over
  // stretches of index 0, a delta one row up, end of line for a row that ends in index 0.
  std::vector<unsigned char> Lauflaengen() const {
    const bool vier = kompression == kRle4;
    std::vector<unsigned char> d;
    auto nullBis = [&](int r, int von, int bis) {
      for (int x = von; x < bis; ++x)
        if (Punkt(x, r) != 0) return false;
      return true;
    };
    int x = 0;
    for (int r = 0; r < hoehe;) {
      if (nullBis(r, x, breite)) {
        if (r + 1 < hoehe && x > 0 && nullBis(r + 1, 0, x)) {
          d.insert(d.end(), {0, 2, 0, 1});  // straight up, same column
        } else {
          d.insert(d.end(), {0, 0});
          x = 0;
        }
        ++r;
        continue;
      }
      int n = 1;
      while (x + n < breite && n < 255 && Punkt(x + n, r) == Punkt(x, r)) ++n;
      int nullen = 0;
      while (x + nullen < breite && Punkt(x + nullen, r) == 0) ++nullen;
      if (nullen >= 4) {
        d.insert(d.end(), {0, 2, static_cast<unsigned char>(nullen), 0});
        x += nullen;
      } else if (n >= 3 || breite - x < 3) {
        const auto i = static_cast<unsigned char>(Punkt(x, r));
        d.insert(d.end(), {static_cast<unsigned char>(n), vier ? static_cast<unsigned char>(i << 4 | i) : i});
        x += n;
      } else {
        // Up to the next run of three.
        int m = 0;
        while (
            x + m < breite && m < 255 &&
            !(x + m + 2 < breite && Punkt(x + m, r) == Punkt(x + m + 1, r) && Punkt(x + m, r) == Punkt(x + m + 2, r)))
          ++m;
        if (m < 3) m = std::min(3, breite - x);
        d.insert(d.end(), {0, static_cast<unsigned char>(m)});
        std::vector<unsigned char> roh;
        for (int i = 0; i < m; ++i) {
          const auto p = static_cast<unsigned char>(Punkt(x + i, r));
          if (!vier)
            roh.push_back(p);
          else if (i % 2 == 0)
            roh.push_back(static_cast<unsigned char>(p << 4));
          else
            roh.back() |= p;
        }
        if (roh.size() % 2) roh.push_back(0);
        d.insert(d.end(), roh.begin(), roh.end());
        x += m;
      }
    }
    d.insert(d.end(), {0, 1});
    return d;
  }
};
