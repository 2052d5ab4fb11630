/*
 * Turns key events into two flags per key, one for held and one latched until GetAsyncKeyState
 * reads it.
 */
#include "Tastatur.h"

void Tastatur::Druecken(int vk) {
  if (!Gueltig(vk) || unten_[vk]) return;  // auto-repeat is not a new press
  unten_[vk] = true;
  gedrueckt_[vk] = true;
  if (BeiAenderung) BeiAenderung(vk, true);
}

void Tastatur::Loslassen(int vk) {
  if (!Gueltig(vk) || !unten_[vk]) return;
  // The latch stays set, so a tap released between two polls is still seen once.
  unten_[vk] = false;
  if (BeiAenderung) BeiAenderung(vk, false);
}

void Tastatur::AllesLoslassen() {
  for (int vk = 0; vk < 256; ++vk) Loslassen(vk);
}

bool Tastatur::GetAsyncKeyState(int vk) {
  if (!Gueltig(vk)) return false;
  const bool ergebnis = unten_[vk] || gedrueckt_[vk];
  gedrueckt_[vk] = false;
  return ergebnis;
}
