/*
 * Adds Menge to each carried weapon of the matching name, up to that weapon's own maximum; without
 * a match nothing changes.
 */
#include "uMunition.h"

#include "Welt.h"
#include "uFigur.h"

void TMunition::Beruehrt(TFigur& figur, Welt&) {
  for (auto& w : figur.Waffen) {
    if (w->Name != WaffenName) continue;
    w->Munition = Plus32(w->Munition, Menge);
    if (w->Munition > w->MaxMunition) w->Munition = w->MaxMunition;
  }
}
