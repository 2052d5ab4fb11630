#pragma once
#include "uNichtLebende.h"

// Sends the player to its partner; one without a partner is a destination only.
class TTeleporter : public TNichtLebende {
 public:
  TTeleporter(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
              const std::string& bildName, TTeleporter* partner, std::int32_t nummer)
      : TNichtLebende(q, Klasse::Teleporter, x, y, breite, hoehe, bildName), Partner(partner), Nummer(nummer) {}
  TTeleporter* Partner = nullptr;
  std::int32_t Nummer = 0;
  void Beruehrt(TFigur& figur, Welt& welt) override;
};
