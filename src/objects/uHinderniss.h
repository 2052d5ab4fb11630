#pragma once
#include "uNichtLebende.h"

// A solid block: it is stood on, pushes back from the sides and bumps the head from below.
class THinderniss : public TNichtLebende {
 public:
  THinderniss(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
              std::int32_t nummer, bool toedlich, const std::string& bildName)
      : THinderniss(q, Klasse::Hinderniss, x, y, breite, hoehe, bildName) {
    Nummer = nummer;
    Toedlich = toedlich;
  }

  bool Toedlich = false;
  std::int32_t Nummer = 0;

  void Beruehrt(TFigur& figur, Welt& welt) override;

 protected:
  THinderniss(const Bildquelle& q, Klasse art, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
              const std::string& bildName)
      : TNichtLebende(q, art, x, y, breite, hoehe, bildName) {}
  // The four contact tests; kopfTempo is the player's TempoY after a head bump. A moving block
  // also reports itself as the ridden platform.
  void Kontakt(TFigur& figur, Welt& welt, double kopfTempo, bool setztPlattformNr);
};
