#pragma once
#include <cstdint>
#include <string>
#include <vector>

// 32-bit pixels 0x00RRGGBB, row 0 at the top, as the raster copies expect.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  // Every pixel is 0: as a mask it hides whatever lies beneath. Set by the picture cache, whose
  // pictures are not changed after loading; false means "not known".
  bool GanzSchwarz = false;

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t farbe = 0);
  std::uint32_t Pixel(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  std::uint32_t& Pixel(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

enum class RasterOp { SRCCOPY, SRCAND, SRCINVERT };
using RasterOp::SRCAND;
using RasterOp::SRCCOPY;
using RasterOp::SRCINVERT;

// Unscaled copy of the w × h rectangle at (sx, sy) of src to (dx, dy) of dst; clipped to both.
// Onto itself (dst and src the same bitmap) it reads the pixels as they were before the copy.
void BitBlt(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy, RasterOp op);

// Scaled copy of the source rectangle into the destination rectangle, nearest neighbour.
// Mask and picture of one sprite pick the same source pixels, so they stay aligned. At the
// source's own size it is BitBlt, pixel for pixel.
void StretchBlt(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy, int sw, int sh,
                RasterOp op);

// The destination pixels a copy may write, [x0, x1) × [y0, y1). Each pixel inside gets exactly
// what the uncut copy gives it; the others keep theirs. One picture can so be drawn in parts.
struct Schnitt {
  int x0, y0, x1, y1;
};
void BitBlt(Bitmap& dst, const Schnitt& nur, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy,
            RasterOp op);
void StretchBlt(Bitmap& dst, const Schnitt& nur, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy,
                int sw, int sh, RasterOp op);

// A sprite: its mask with AND, then its picture with XOR, each scaled from its whole bitmap into
// the dw × dh rectangle at (dx, dy), cut to nur; either may be missing. The pixels of the two
// StretchBlt in turn; a mask and picture of one size go through the destination once.
void MaskiertBlt(Bitmap& dst, const Schnitt& nur, int dx, int dy, int dw, int dh, const Bitmap* maske,
                 const Bitmap* bild);

// Encodes a 24-bit uncompressed BMP (bottom-up rows), the form LeseBmp reads back.
std::vector<unsigned char> KodiereBmp(const Bitmap& bild);
