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

template <RasterOp Op>
void Blt(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy) {
  // Clip against source and destination.
  if (sx < 0) {
    dx -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    dy -= sy;
    h += sy;
    sy = 0;
  }
  if (dx < 0) {
    sx -= dx;
    w += dx;
    dx = 0;
  }
  if (dy < 0) {
    sy -= dy;
    h += dy;
    dy = 0;
  }
  w = std::min({w, src.Width - sx, dst.Width - dx});
  h = std::min({h, src.Height - sy, dst.Height - dy});
  if (w <= 0 || h <= 0) return;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* s = &src.Pixels[static_cast<std::size_t>(sy + y) * src.Width + sx];
    std::uint32_t* d = &dst.Pixels[static_cast<std::size_t>(dy + y) * dst.Width + dx];
    if constexpr (Op == SRCCOPY) {
      std::memcpy(d, s, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    } else {
      for (int x = 0; x < w; ++x) Setze<Op>(d[x], s[x]);
    }
  }
}

template <RasterOp Op>
void Stretch(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy, int sw, int sh) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const int x0 = std::max(dx, 0), x1 = std::min<long long>(static_cast<long long>(dx) + dw, dst.Width);
  const int y0 = std::max(dy, 0), y1 = std::min<long long>(static_cast<long long>(dy) + dh, dst.Height);
  if (x0 >= x1 || y0 >= y1) return;
  // Source column for every destination column, picked at the pixel centre.
  thread_local std::vector<int> spalten;
  spalten.resize(static_cast<std::size_t>(x1 - x0));
  bool spaltenGueltig = true;
  for (int x = x0; x < x1; ++x) {
    long long q = sx + (static_cast<long long>(x - dx) * sw * 2 + sw) / (2LL * dw);
    if (q < 0 || q >= src.Width) spaltenGueltig = false;
    spalten[static_cast<std::size_t>(x - x0)] = static_cast<int>(q);
  }
  for (int y = y0; y < y1; ++y) {
    long long zq = sy + (static_cast<long long>(y - dy) * sh * 2 + sh) / (2LL * dh);
    if (zq < 0 || zq >= src.Height) continue;
    const std::uint32_t* s = &src.Pixels[static_cast<std::size_t>(zq) * src.Width];
    std::uint32_t* d = &dst.Pixels[static_cast<std::size_t>(y) * dst.Width];
    if (spaltenGueltig) {
      for (int x = x0; x < x1; ++x) Setze<Op>(d[x], s[spalten[static_cast<std::size_t>(x - x0)]]);
    } else {
      for (int x = x0; x < x1; ++x) {
        int q = spalten[static_cast<std::size_t>(x - x0)];
        if (q >= 0 && q < src.Width) Setze<Op>(d[x], s[q]);
      }
    }
  }
}

}  // namespace

void BitBlt(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy, RasterOp op) {
  switch (op) {
    case SRCCOPY:
      Blt<SRCCOPY>(dst, dx, dy, w, h, src, sx, sy);
      break;
    case SRCAND:
      Blt<SRCAND>(dst, dx, dy, w, h, src, sx, sy);
      break;
    case SRCINVERT:
      Blt<SRCINVERT>(dst, dx, dy, w, h, src, sx, sy);
      break;
  }
}

void StretchBlt(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy, int sw, int sh,
                RasterOp op) {
  switch (op) {
    case SRCCOPY:
      Stretch<SRCCOPY>(dst, dx, dy, dw, dh, src, sx, sy, sw, sh);
      break;
    case SRCAND:
      Stretch<SRCAND>(dst, dx, dy, dw, dh, src, sx, sy, sw, sh);
      break;
    case SRCINVERT:
      Stretch<SRCINVERT>(dst, dx, dy, dw, dh, src, sx, sy, sw, sh);
      break;
  }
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
