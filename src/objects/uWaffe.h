#pragma once
#include <cstdint>
#include <string>

#include "Bildquelle.h"

// A weapon the player carries; not a sprite.
class TWaffe {
 public:
  TWaffe(const Bildquelle& q, std::int32_t breite, std::int32_t hoehe, std::int32_t maxMunition, std::int32_t schaden,
         std::int32_t munition, std::int32_t nachladezeit, const std::string& bildName, std::string name);

  bool Bereit = true;
  std::int32_t Breite = 0;
  std::int32_t Hoehe = 0;
  std::int32_t MaxMunition = 0;
  std::int32_t Schaden = 0;
  std::int32_t Munition = 0;
  std::int32_t Nachladezeit = 0;
  std::string Name;
  BildPtr Bild;
  BildPtr Maske;
};

// Gives the weapon the pictures of its kind for facing f (1 left, 2 right); none or another f
// changes nothing.
void RichteWaffe(TWaffe* w, std::int32_t f, const Bildquelle& q);
