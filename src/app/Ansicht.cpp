/*
 * Works out zoom factors and picture coordinates from plain sizes, without state. Results are cut
 * down rather than rounded, so a picture does not outgrow its space, and a tiny addend before each
 * floor absorbs floating-point error.
 */
#include "Ansicht.h"

#include <algorithm>
#include <cmath>

namespace ansicht {

double Begrenze(double zoom) {
  if (!std::isfinite(zoom)) return kMinZoom;
  // 1.15 * 100 is 114.99999999999999 as a double; without the addend 1.15 would become 1.14.
  return std::clamp(std::floor(zoom * 100 + 1e-6) / 100, kMinZoom, kMaxZoom);
}

bool IstGanz(double zoom) { return std::abs(zoom - std::round(zoom)) < 1e-9; }

double NaechsteStufe(double zoom, int richtung) {
  zoom = Begrenze(zoom);
  const double stufe = richtung > 0 ? std::floor(zoom + 1e-9) + 1 : std::ceil(zoom - 1e-9) - 1;
  return Begrenze(stufe);
}

double ErsterZoom(int breite, int hoehe, int menueHoehe) {
  const double b = 0.9 * breite, h = 0.9 * hoehe - menueHoehe;
  const double passt = std::min(b / kFormBreite, h / kFormHoehe);
  if (passt >= 2) return std::min(std::floor(passt), kMaxZoom);
  // Steps of 0.05: a zoom a little below what fits, never a little above.
  return std::max(kMinZoom, std::floor(passt * 20 + 1e-9) / 20);
}

double GroessterZoom(int breite, int hoehe) {
  const double passt = std::min(static_cast<double>(breite) / kFormBreite, static_cast<double>(hoehe) / kFormHoehe);
  int hundertstel = static_cast<int>(std::floor(std::clamp(passt, kMinZoom, kMaxZoom) * 100 + 1e-9));
  while (hundertstel > 100 && (std::lround(kFormBreite * hundertstel / 100.0) > breite ||
                               std::lround(kFormHoehe * hundertstel / 100.0) > hoehe))
    --hundertstel;
  return hundertstel / 100.0;
}

double VollbildFaktor(int breite, int hoehe, bool scharf) {
  const double passt =
      std::min(static_cast<double>(breite) / kBildPunkte, static_cast<double>(hoehe) / (kBildPunkte + kLeiste));
  if (passt <= 1) return 1;
  // On 1366 × 768 the height decides: 768 / 540 = 1.422, so 1.42 with scharf and 1 without.
  return scharf ? std::floor(passt * 100 + 1e-9) / 100 : std::floor(passt + 1e-9);
}

int BildKoordinate(double position, double groesse, int bildPunkte) {
  if (groesse <= 0) return -1;
  // Positions outside the picture give a negative number or one from bildPunkte up, so callers
  // must check the range. 500 pixels drawn 750 wide: position 3 is pixel 2.
  return static_cast<int>(std::floor(position * bildPunkte / groesse + 1e-9));
}

}  // namespace ansicht
