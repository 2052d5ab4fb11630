#pragma once
#include "uNichtLebende.h"

// A shot in flight, the player's or an enemy's.
class TSchuss : public TNichtLebende {
 public:
  TSchuss(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
          std::int32_t schaden, double tempo, const std::string& bildName)
      : TNichtLebende(q, Klasse::Schuss, x, y, breite, hoehe, bildName), Schaden(schaden), StartX(x), Tempo(tempo) {}

  std::int32_t Schaden = 0;
  std::int32_t StartX = 0;
  double Tempo = 0.0;

  void Beruehrt(TFigur& figur, Welt& welt) override;
  void Trifft(TGegner& gegner, Welt& welt) override;
  // One step of flight; true when the shot has left its range of 500 pixels.
  bool Fliege();
};
