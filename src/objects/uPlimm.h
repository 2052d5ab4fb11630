/*
 * Carries the amount that one touch adds to the player's MB; place, size and pictures are handled
 * by the base classes.
 */
#pragma once
#include "uNichtLebende.h"

// The collectible counted in MB.
class TPlimm : public TNichtLebende {
 public:
  TPlimm(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
         std::int32_t wert, const std::string& bildName)
      : TNichtLebende(q, Klasse::Plimm, x, y, breite, hoehe, bildName), Wert(wert) {}
  std::int32_t Wert = 0;
  void Beruehrt(TFigur& figur, Welt& welt) override;
};
