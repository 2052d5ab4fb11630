#pragma once
#include "uHinderniss.h"

// A block that moves back and forth between its turning points and carries the player.
class TBewegtesHinderniss : public THinderniss {
 public:
  TBewegtesHinderniss(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
                      std::int32_t nummer, std::int32_t minX, std::int32_t maxX, std::int32_t minY, std::int32_t maxY,
                      std::int32_t schrittX, std::int32_t schrittY, bool toedlich, const std::string& bildName)
      : THinderniss(q, Klasse::BewegtesHinderniss, x, y, breite, hoehe, bildName),
        MinY(minY),
        MinX(minX),
        MaxX(maxX),
        MaxY(maxY),
        SchrittX(schrittX),
        SchrittY(schrittY) {
    Nummer = nummer;
    Toedlich = toedlich;
  }

  std::int32_t MinY, MinX, MaxX, MaxY, SchrittX, SchrittY;

  void Beruehrt(TFigur& figur, Welt& welt) override;
  // One step of movement with the four turn tests.
  void Bewege();
};
