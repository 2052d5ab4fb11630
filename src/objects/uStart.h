#pragma once
#include "uNichtLebende.h"

// Start marker; touching it does nothing.
class TStart : public TNichtLebende {
 public:
  TStart(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe, const std::string& bildName)
      : TNichtLebende(Klasse::Start, x, y, breite, hoehe, bildName) {}
  void Beruehrt(TFigur&) override {}
};
