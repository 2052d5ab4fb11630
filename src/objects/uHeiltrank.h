/*
 * Registers itself under the kind Heiltrank and leaves picture loading to the base; the touch
 * reaction is the only behaviour it adds.
 */
#pragma once
#include "uNichtLebende.h"

// Healing potion: back to full health.
class THeiltrank : public TNichtLebende {
 public:
  THeiltrank(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
             const std::string& bildName)
      : TNichtLebende(q, Klasse::Heiltrank, x, y, breite, hoehe, bildName) {}
  void Beruehrt(TFigur& figur, Welt& welt) override;
};
