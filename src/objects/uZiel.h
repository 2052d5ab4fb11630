#pragma once
#include "uNichtLebende.h"

// The goal: touching it wins the level.
class TZiel : public TNichtLebende {
 public:
  TZiel(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
        const std::string& bildName)
      : TNichtLebende(q, Klasse::Ziel, x, y, breite, hoehe, bildName) {}
  void Beruehrt(TFigur& figur, Welt& welt) override;
};
