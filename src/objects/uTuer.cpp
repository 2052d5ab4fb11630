#include "uTuer.h"

#include <algorithm>

#include "Welt.h"
#include "uFigur.h"

void TTuer::Beruehrt(TFigur& figur) {
  const auto& bund = figur.Schluesselbund;
  if (!Offen && std::find(bund.begin(), bund.end(), SchluesselNr) != bund.end()) {
    Offen = true;
    LadeBilder(OffenBild);
  }
  if (Offen) return;
  Kontakt(figur, 0.0, false);
}
