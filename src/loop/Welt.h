#pragma once
#include <cstddef>

#include "../objects/uMap.h"

class TFigur;

// Strict rectangle overlap: rectangles that share only an edge do not touch. For the player, the
// left edge is its world X (Figur.X + 250).
bool Ueberlappt(const TMap& a, const TMap& b);
bool UeberlapptFigur(const TMap& a, const TFigur& figur);
// The one way an object leaves ObjektListe in play: later elements move down and every block
// among them gets its new slot as Nummer.
void EntferneObjekt(std::size_t i);
