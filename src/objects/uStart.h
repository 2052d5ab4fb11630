/*
 * Marks a place in the level and has no effect on touch; its use lies in the position and the kind
 * Start.
 */
#pragma once
#include "uNichtLebende.h"

// Start marker; touching it does nothing.
class TStart : public TNichtLebende {
 public:
  TStart(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
         const std::string& bildName)
      : TNichtLebende(q, Klasse::Start, x, y, breite, hoehe, bildName) {}
  void Beruehrt(TFigur&, Welt&) override {}
};
