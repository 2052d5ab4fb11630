/*
 * Fills the fields common to the sprites in two ways: the background takes its size from its
 * picture, while the others are given a size and get picture and mask through LadeBilder.
 */
#include "uMap.h"

TMap::TMap(const Bildquelle& q, const std::string& bildName, std::string name, std::int32_t x, std::int32_t y)
    : X(x), Y(y), Name(std::move(name)) {
  Bild = q.LadeBild(bildName, ".bmp");
  Hoehe = Bild->Height;
  Breite = Bild->Width;
}

TMap::TMap(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe)
    : Hoehe(hoehe), Breite(breite), X(x), Y(y) {}

void TMap::LadeBilder(const Bildquelle& q, const std::string& bildName) { q.LadeBildpaar(bildName, Bild, Maske); }
