#include "Tastatur.h"

void Tastatur::Druecken(int vk) {
  if (!Gueltig(vk) || unten_[vk]) return;  // auto-repeat is not a new press
  unten_[vk] = true;
  gedrueckt_[vk] = true;
}

void Tastatur::Loslassen(int vk) {
  if (Gueltig(vk)) unten_[vk] = false;
}

void Tastatur::AllesLoslassen() { unten_.fill(false); }

bool Tastatur::GetAsyncKeyState(int vk) {
  if (!Gueltig(vk)) return false;
  const bool ergebnis = unten_[vk] || gedrueckt_[vk];
  gedrueckt_[vk] = false;
  return ergebnis;
}
