/*
 * Pairs a number of rounds with the name of the weapon they fit; the name is compared with the
 * player's carried weapons only on touch.
 */
#pragma once
#include "uNichtLebende.h"

// Ammunition for the carried weapon of one name.
class TMunition : public TNichtLebende {
 public:
  TMunition(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
            std::int32_t menge, const std::string& bildName, std::string waffenName)
      : TNichtLebende(q, Klasse::Munition, x, y, breite, hoehe, bildName),
        Menge(menge),
        WaffenName(std::move(waffenName)) {}
  std::int32_t Menge = 0;
  std::string WaffenName;
  void Beruehrt(TFigur& figur, Welt& welt) override;
};
