#pragma once
#include "uNichtLebende.h"

// Checkpoint: once reached, a lost life restarts here.
class TRespawn : public TNichtLebende {
 public:
  TRespawn(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
           const std::string& bildName)
      : TNichtLebende(q, Klasse::Respawn, x, y, breite, hoehe, bildName) {}
  bool Aktiv = false;
  void Beruehrt(TFigur&, Welt&) override { Aktiv = true; }
};
