#pragma once
#include "uHinderniss.h"

// A door: blocks like a solid block until the player touches it holding its key.
class TTuer : public THinderniss {
 public:
  TTuer(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
        std::int32_t tuerwert, std::int32_t schluesselNr, const std::string& bildName, std::string offenBild)
      : THinderniss(q, Klasse::Tuer, x, y, breite, hoehe, bildName),
        SchluesselNr(schluesselNr),
        OffenBild(std::move(offenBild)),
        Tuerwert(tuerwert) {}

  bool Offen = false;
  std::int32_t SchluesselNr = 0;
  std::string OffenBild;
  std::int32_t Tuerwert = 0;  // kept from the level file; nothing reads it

  void Beruehrt(TFigur& figur, Welt& welt) override;
};
