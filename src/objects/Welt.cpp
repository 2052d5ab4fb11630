#include "Welt.h"

#include <cmath>
#include <limits>

#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uMap.h"
#include "../objects/uNichtLebende.h"

namespace {
Welt* aktuell = nullptr;
}

Welt& Spiel() { return *aktuell; }
void SetzeSpiel(Welt* s) { aktuell = s; }

Welt::Welt() = default;
Welt::~Welt() {
  if (aktuell == this) aktuell = nullptr;
}

BildPtr Welt::LadeBild(const std::string& name, const std::string& endung) const {
  return P->bilder.Lade(P->exeOrdner / "bilder" / (name + endung));
}

void Welt::LadeBildpaar(const std::string& name, BildPtr& bild, BildPtr& maske) const {
  bild = LadeBild(name, ".bmp");
  maske = LadeBild(name, "_n.bmp");
}

std::int32_t Trunc32(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0L) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0L) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}
