#pragma once
#include "uNichtLebende.h"

// A key; its number opens the doors with the same SchluesselNr.
class TSchluessel : public TNichtLebende {
 public:
  TSchluessel(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
              std::int32_t nummer, const std::string& bildName)
      : TNichtLebende(q, Klasse::Schluessel, x, y, breite, hoehe, bildName), Nummer(nummer) {}
  std::int32_t Nummer = 0;
  void Beruehrt(TFigur& figur, Welt& welt) override;
};
