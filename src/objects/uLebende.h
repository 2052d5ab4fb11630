#pragma once
#include "uMap.h"

// Living sprites: the player and the enemies.
class TLebende : public TMap {
 public:
  std::int32_t Lebenspunkte = 0;
  double TempoX = 0.0;
  double TempoY = 0.0;

 protected:
  using TMap::TMap;
};
