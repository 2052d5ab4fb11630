// Pictures come from users too: whatever the bytes, the BMP reader ends in a picture of the
// size it claims or in a Fehler, never in a crash, a read past the data, undefined behaviour or
// a leak. A picture that loads is drawn once, scaled, to reach the raster copies as the game does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/BmpLesen.h"
#include "platform/Fehler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::vector<unsigned char> datei(daten, daten + groesse);
  Bitmap bild;
  try {
    bild = LeseBmp(datei, "fuzz.bmp");
  } catch (const Fehler&) {
    return 0;
  }
  if (bild.Width <= 0 || bild.Height <= 0 || bild.Pixels.size() != static_cast<std::size_t>(bild.Width) * bild.Height)
    std::abort();
  for (std::uint32_t p : bild.Pixels)
    if (p > 0xFFFFFF) std::abort();  // colours only, no alpha
  Bitmap ziel(37, 23, 0x123456);
  StretchBlt(ziel, -3, 2, 40, 19, bild, 0, 0, bild.Width, bild.Height, SRCAND);
  BitBlt(ziel, 5, -4, bild.Width, bild.Height, bild, 1, 0, SRCINVERT);
  return 0;
}
