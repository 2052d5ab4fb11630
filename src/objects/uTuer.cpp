/*
 * A closed door checks the player's bunch for its key and blocks without it.
 */
#include "uTuer.h"

#include <algorithm>

#include "Welt.h"
#include "uFigur.h"

void TTuer::Beruehrt(TFigur& figur, Welt& welt) {
  const auto& bund = figur.Schluesselbund;
  if (!Offen && std::find(bund.begin(), bund.end(), SchluesselNr) != bund.end()) {
    Offen = true;
    // Opening swaps the pictures once. The key stays in the bunch, and the same touch already lets
    // the player through.
    LadeBilder(welt.Bilder(), OffenBild);
  }
  if (Offen) return;
  Kontakt(figur, welt, 0.0, false);
}
