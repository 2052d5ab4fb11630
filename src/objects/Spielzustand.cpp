/*
 * Keeps a pointer to the one current game state, loads pictures from the bilder folder beside the
 * executable and converts floating values to 32 bits.
 */
#include "Spielzustand.h"

#include <cmath>
#include <limits>

#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uMap.h"
#include "../objects/uNichtLebende.h"

namespace {
Spielzustand* aktuell = nullptr;
}

// Dereferences without a test, so SetzeSpiel must have set a living state first.
Spielzustand& Spiel() { return *aktuell; }
void SetzeSpiel(Spielzustand* s) { aktuell = s; }

Spielzustand::Spielzustand() = default;
Spielzustand::~Spielzustand() {
  // Destroying a state that is not the current one leaves the pointer alone.
  if (aktuell == this) aktuell = nullptr;
}

BildPtr Spielzustand::LadeBild(const std::string& name, const std::string& endung) const {
  return P->bilder.Lade(P->exeOrdner / "bilder" / (name + endung));
}

void Spielzustand::LadeBildpaar(const std::string& name, BildPtr& bild, BildPtr& maske) const {
  bild = LadeBild(name, ".bmp");
  maske = LadeBild(name, "_n.bmp");
}

std::int32_t Trunc32(long double v) {
  // NaN fails both range tests below, so it must be caught before the cast.
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0L) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0L) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}
