#pragma once
#include <cstddef>

#include "../objects/uMap.h"

class TFigur;
struct Welt;
class Fensterdienste;

// Strict rectangle overlap: rectangles that share only an edge do not touch. For the player, the
// left edge is its world X (Figur.X + 250).
bool Ueberlappt(const TMap& a, const TMap& b);
bool UeberlapptFigur(const TMap& a, const TFigur& figur);
// The one way an object leaves ObjektListe in play: later elements move down and every block
// among them gets its new slot as Nummer.
void EntferneObjekt(Welt& s, std::size_t i);

// The world step: labels, shots and moving blocks, enemies, contacts, hits, the frame, vertical
// motion and the floors.
void Weltschritt(Welt& s);
// The game tick: keys, one world step, the jump clock, the lost game.
void Spieltakt(Welt& s);
