#include "Bitmap.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Fehler.h"

Bitmap::Bitmap(int w, int h, std::uint32_t farbe)
    : Width(std::max(w, 0)), Height(std::max(h, 0)), Pixels(static_cast<std::size_t>(Width) * Height, farbe) {}

namespace {

template <RasterOp Op>
inline void Setze(std::uint32_t& d, std::uint32_t s) {
  if constexpr (Op == SRCCOPY)
    d = s;
  else if constexpr (Op == SRCAND)
    d &= s;
  else
    d ^= s;
}

// One row of an unscaled blit. Source and destination rows never overlap (the callers copy a
// bitmap blitted onto itself first).
template <RasterOp Op>
inline void Zeile(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  if constexpr (Op == SRCCOPY) {
    std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
  } else {
    // Whole blocks of eight first: at -O2 the vectoriser only takes loops that need no scalar
    // remainder, so the remainder gets its own loop.
    const unsigned bloecke = static_cast<unsigned>(n) / 8;
    for (unsigned b = 0; b < bloecke; ++b)
      for (unsigned k = 0; k < 8; ++k) Setze<Op>(d[b * 8 + k], s[b * 8 + k]);
    for (unsigned x = bloecke * 8; x < static_cast<unsigned>(n); ++x) Setze<Op>(d[x], s[x]);
  }
}

// The part of dst a blit may write: the cut given, inside dst.
Schnitt Innen(const Bitmap& dst, const Schnitt& nur) {
  return {std::max(nur.x0, 0), std::max(nur.y0, 0), std::min(nur.x1, dst.Width), std::min(nur.y1, dst.Height)};
}

// Copies the w × h rectangle at (sx, sy) of src to (dx, dy) of dst, cut to what lies inside both
// and inside c. The cut is computed in 64 bits once per blit, so far-off rectangles cannot wrap around.
template <RasterOp Op>
void Blt(Bitmap& dst, const Schnitt& c, long long dx, long long dy, long long w, long long h, const Bitmap& src,
         long long sx, long long sy) {
  const long long x0 = std::max({0LL, c.x0 - dx, -sx});
  const long long x1 = std::min({w, c.x1 - dx, src.Width - sx});
  const long long y0 = std::max({0LL, c.y0 - dy, -sy});
  const long long y1 = std::min({h, c.y1 - dy, src.Height - sy});
  if (x0 >= x1 || y0 >= y1) return;
  const int n = static_cast<int>(x1 - x0);
  const std::uint32_t* s = src.Pixels.data() + (sy + y0) * src.Width + (sx + x0);
  std::uint32_t* d = dst.Pixels.data() + (dy + y0) * dst.Width + (dx + x0);
  for (long long y = y0; y < y1; ++y, s += src.Width, d += dst.Width) Zeile<Op>(d, s, n);
}

// Nearest neighbour: destination pixel k of a run of dn takes source pixel (2k + 1) · sn / (2 · dn),
// picked at the pixel centre. The same formula for mask and picture keeps them aligned.
inline long long Quelle(long long k, long long sn, long long dn) { return (k * sn * 2 + sn) / (2 * dn); }

template <RasterOp Op>
void Stretch(Bitmap& dst, const Schnitt& c, long long dx, long long dy, long long dw, long long dh, const Bitmap& src,
             long long sx, long long sy, long long sw, long long sh) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  long long x0 = std::max<long long>(dx, c.x0), x1 = std::min<long long>(dx + dw, c.x1);
  const long long y0 = std::max<long long>(dy, c.y0), y1 = std::min<long long>(dy + dh, c.y1);
  if (x0 >= x1 || y0 >= y1) return;
  // The source column grows with the destination column, so the columns that fall inside the
  // source form one run; cut the destination to it once.
  while (x0 < x1 && sx + Quelle(x0 - dx, sw, dw) < 0) ++x0;
  while (x0 < x1 && sx + Quelle(x1 - 1 - dx, sw, dw) >= src.Width) --x1;
  if (x0 >= x1) return;
  thread_local std::vector<int> spalten;
  spalten.resize(static_cast<std::size_t>(x1 - x0));
  for (long long x = x0; x < x1; ++x)
    spalten[static_cast<std::size_t>(x - x0)] = static_cast<int>(sx + Quelle(x - dx, sw, dw));
  const int n = static_cast<int>(x1 - x0);
  const int* q = spalten.data();
  // Only stretched in height: each row is a plain unscaled row.
  const bool gleicheBreite = dw == sw;
  for (long long y = y0; y < y1; ++y) {
    const long long zq = sy + Quelle(y - dy, sh, dh);
    if (zq < 0 || zq >= src.Height) continue;
    const std::uint32_t* s = src.Pixels.data() + zq * src.Width;
    std::uint32_t* d = dst.Pixels.data() + y * dst.Width + x0;
    if (gleicheBreite)
      Zeile<Op>(d, s + q[0], n);
    else
      for (int x = 0; x < n; ++x) Setze<Op>(d[x], s[q[x]]);
  }
}

// One row of a sprite: mask with AND, then picture with XOR, in one pass.
inline void MaskenZeile(std::uint32_t* __restrict d, const std::uint32_t* __restrict m,
                        const std::uint32_t* __restrict p, int n) {
  const unsigned bloecke = static_cast<unsigned>(n) / 8;
  for (unsigned b = 0; b < bloecke; ++b)
    for (unsigned k = 0; k < 8; ++k) d[b * 8 + k] = (d[b * 8 + k] & m[b * 8 + k]) ^ p[b * 8 + k];
  for (unsigned x = bloecke * 8; x < static_cast<unsigned>(n); ++x) d[x] = (d[x] & m[x]) ^ p[x];
}

// Mask and picture of the same size scaled into one rectangle: both pick the same source pixel
// for each destination pixel, so one pass gives what the two copies in turn give.
void Maskiert(Bitmap& dst, const Schnitt& c, long long dx, long long dy, long long dw, long long dh,
              const Bitmap& maske, const Bitmap& bild) {
  const long long sw = bild.Width, sh = bild.Height;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  long long x0 = std::max<long long>(dx, c.x0), x1 = std::min<long long>(dx + dw, c.x1);
  const long long y0 = std::max<long long>(dy, c.y0), y1 = std::min<long long>(dy + dh, c.y1);
  if (x0 >= x1 || y0 >= y1) return;
  const int n = static_cast<int>(x1 - x0);
  if (dw == sw && dh == sh) {
    for (long long y = y0; y < y1; ++y) {
      const long long q = (y - dy) * sw + (x0 - dx);
      MaskenZeile(dst.Pixels.data() + y * dst.Width + x0, maske.Pixels.data() + q, bild.Pixels.data() + q, n);
    }
    return;
  }
  // Over the whole source every destination pixel's source pixel lies inside it.
  thread_local std::vector<int> spalten;
  spalten.resize(static_cast<std::size_t>(n));
  for (long long x = x0; x < x1; ++x)
    spalten[static_cast<std::size_t>(x - x0)] = static_cast<int>(Quelle(x - dx, sw, dw));
  const int* q = spalten.data();
  // A stretched row is picked once per source row and reused for the rows that repeat it.
  thread_local std::vector<std::uint32_t> zeileM, zeileB;
  if (dw != sw) {
    zeileM.resize(static_cast<std::size_t>(n));
    zeileB.resize(static_cast<std::size_t>(n));
  }
  long long letzte = -1;
  for (long long y = y0; y < y1; ++y) {
    const long long zq = Quelle(y - dy, sh, dh);
    const std::uint32_t* m = maske.Pixels.data() + zq * sw;
    const std::uint32_t* p = bild.Pixels.data() + zq * sw;
    std::uint32_t* d = dst.Pixels.data() + y * dst.Width + x0;
    if (dw == sw) {
      MaskenZeile(d, m + q[0], p + q[0], n);
      continue;
    }
    if (zq != letzte) {
      for (int x = 0; x < n; ++x) {
        zeileM[static_cast<std::size_t>(x)] = m[q[x]];
        zeileB[static_cast<std::size_t>(x)] = p[q[x]];
      }
      letzte = zq;
    }
    MaskenZeile(d, zeileM.data(), zeileB.data(), n);
  }
}

template <RasterOp Op>
void Unskaliert(Bitmap& dst, const Schnitt& c, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy) {
  if (&dst == &src) {
    // Onto itself: read from a copy, so no row is read after it was written.
    const Bitmap kopie = src;
    Blt<Op>(dst, c, dx, dy, w, h, kopie, sx, sy);
  } else {
    Blt<Op>(dst, c, dx, dy, w, h, src, sx, sy);
  }
}

template <RasterOp Op>
void Skaliert(Bitmap& dst, const Schnitt& c, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy, int sw,
              int sh) {
  // At its own size the nearest pixel is the source pixel itself: the plain copy gives the same.
  if (dw == sw && dh == sh) return Unskaliert<Op>(dst, c, dx, dy, dw, dh, src, sx, sy);
  if (&dst == &src) {
    const Bitmap kopie = src;
    Stretch<Op>(dst, c, dx, dy, dw, dh, kopie, sx, sy, sw, sh);
  } else {
    Stretch<Op>(dst, c, dx, dy, dw, dh, src, sx, sy, sw, sh);
  }
}

}  // namespace

void BitBlt(Bitmap& dst, const Schnitt& nur, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy,
            RasterOp op) {
  const Schnitt c = Innen(dst, nur);
  switch (op) {
    case SRCCOPY:
      Unskaliert<SRCCOPY>(dst, c, dx, dy, w, h, src, sx, sy);
      break;
    case SRCAND:
      Unskaliert<SRCAND>(dst, c, dx, dy, w, h, src, sx, sy);
      break;
    case SRCINVERT:
      Unskaliert<SRCINVERT>(dst, c, dx, dy, w, h, src, sx, sy);
      break;
  }
}

void BitBlt(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy, RasterOp op) {
  BitBlt(dst, Schnitt{0, 0, dst.Width, dst.Height}, dx, dy, w, h, src, sx, sy, op);
}

void StretchBlt(Bitmap& dst, const Schnitt& nur, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy,
                int sw, int sh, RasterOp op) {
  const Schnitt c = Innen(dst, nur);
  switch (op) {
    case SRCCOPY:
      Skaliert<SRCCOPY>(dst, c, dx, dy, dw, dh, src, sx, sy, sw, sh);
      break;
    case SRCAND:
      Skaliert<SRCAND>(dst, c, dx, dy, dw, dh, src, sx, sy, sw, sh);
      break;
    case SRCINVERT:
      Skaliert<SRCINVERT>(dst, c, dx, dy, dw, dh, src, sx, sy, sw, sh);
      break;
  }
}

void StretchBlt(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy, int sw, int sh,
                RasterOp op) {
  StretchBlt(dst, Schnitt{0, 0, dst.Width, dst.Height}, dx, dy, dw, dh, src, sx, sy, sw, sh, op);
}

void MaskiertBlt(Bitmap& dst, const Schnitt& nur, int dx, int dy, int dw, int dh, const Bitmap* maske,
                 const Bitmap* bild) {
  if (maske && bild && maske->Width == bild->Width && maske->Height == bild->Height && &dst != maske && &dst != bild)
    return Maskiert(dst, Innen(dst, nur), dx, dy, dw, dh, *maske, *bild);
  if (maske) StretchBlt(dst, nur, dx, dy, dw, dh, *maske, 0, 0, maske->Width, maske->Height, SRCAND);
  if (bild) StretchBlt(dst, nur, dx, dy, dw, dh, *bild, 0, 0, bild->Width, bild->Height, SRCINVERT);
}

std::vector<unsigned char> KodiereBmp(const Bitmap& bild) {
  const std::size_t zeile = ((static_cast<std::size_t>(bild.Width) * 3 + 3) / 4) * 4;
  const std::size_t groesse = 54 + zeile * static_cast<std::size_t>(bild.Height);
  std::vector<unsigned char> b(groesse, 0);
  auto setze = [&](std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  setze(2, static_cast<std::uint32_t>(groesse), 4);
  setze(10, 54, 4);
  setze(14, 40, 4);
  setze(18, static_cast<std::uint32_t>(bild.Width), 4);
  setze(22, static_cast<std::uint32_t>(bild.Height), 4);
  setze(26, 1, 2);
  setze(28, 24, 2);
  for (int y = 0; y < bild.Height; ++y)
    for (int x = 0; x < bild.Width; ++x)
      setze(54 + zeile * static_cast<std::size_t>(bild.Height - 1 - y) + static_cast<std::size_t>(x) * 3,
            bild.Pixel(x, y), 3);
  return b;
}
