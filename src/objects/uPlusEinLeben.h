/*
 * Needs no fields of its own: the kind tells it apart in the object list, and the gain is fixed in
 * Beruehrt.
 */
#pragma once
#include "uNichtLebende.h"

// Extra life.
class TPlusEinLeben : public TNichtLebende {
 public:
  TPlusEinLeben(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
                const std::string& bildName)
      : TNichtLebende(q, Klasse::PlusEinLeben, x, y, breite, hoehe, bildName) {}
  void Beruehrt(TFigur& figur, Welt& welt) override;
};
