/*
 * Picking up a lying weapon refills the carried weapon of the same name, or adds a new one and
 * makes it current. Either way the current weapon's pictures are then set for the player's facing.
 */
#include "uHandWaffe.h"

#include "Welt.h"
#include "uFigur.h"

void THandWaffe::Beruehrt(TFigur& figur, Welt& welt) {
  const Bildquelle bilder = welt.Bilder();
  bool getragen = false;
  for (auto& w : figur.Waffen) {
    if (w->Name != WaffenName) continue;
    w->Munition = Plus32(w->Munition, Munition);
    if (w->Munition > w->MaxMunition) w->Munition = w->MaxMunition;
    getragen = true;
    break;
  }
  if (!getragen && (WaffenName == "mg" || WaffenName == "laser")) {
    // The list owns the weapon and AktuelleWaffe only points to it, so the pointer outlasts a
    // regrowth of the list but not removal of the weapon.
    figur.Waffen.push_back(std::make_unique<TWaffe>(bilder, Breite, Hoehe, MaxMunition, Schaden, Munition, Nachladezeit,
                                                    WaffenName, WaffenName));
    figur.AktuelleWaffe = figur.Waffen.back().get();
  }
  RichteWaffe(figur.AktuelleWaffe, figur.Richtung, bilder);
}
