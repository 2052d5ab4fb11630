/*
 * Keeps the stats of a weapon lying in the level until a touch uses them to refill a carried
 * weapon or to build a new one.
 */
#pragma once
#include "uNichtLebende.h"

// A weapon lying in the level.
class THandWaffe : public TNichtLebende {
 public:
  THandWaffe(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
             std::int32_t munition, std::int32_t maxMunition, std::int32_t schaden, std::int32_t nachladezeit,
             const std::string& bildName, std::string waffenName)
      : TNichtLebende(q, Klasse::HandWaffe, x, y, breite, hoehe, bildName),
        WaffenName(std::move(waffenName)),
        Munition(munition),
        MaxMunition(maxMunition),
        Schaden(schaden),
        Nachladezeit(nachladezeit) {}
  std::string WaffenName;
  // Rounds handed over on a touch: added to a carried weapon, or the first load of a new one.
  std::int32_t Munition = 0;
  // Goes only into a newly built weapon; a refill is capped by the carried weapon's own maximum.
  std::int32_t MaxMunition = 0;
  std::int32_t Schaden = 0;
  std::int32_t Nachladezeit = 0;
  void Beruehrt(TFigur& figur, Welt& welt) override;
};
