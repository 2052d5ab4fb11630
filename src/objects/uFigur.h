#pragma once
#include <memory>
#include <vector>

#include "uLebende.h"
#include "uWaffe.h"

struct Welt;

// The player.
class TFigur : public TLebende {
 public:
  TFigur(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe, double tempoY);

  std::vector<std::int32_t> Schluesselbund;
  std::vector<std::unique_ptr<TWaffe>> Waffen;
  bool Unverwundbar = false;
  std::int32_t AnzLeben = 3;
  std::int32_t MB = 0;
  TWaffe* AktuelleWaffe = nullptr;
  std::int32_t Richtung = 0;  // 0 not yet turned, 1 left, 2 right

  void Drehe(std::int32_t d, Welt& welt);
  void Verletze(std::int32_t n, Welt& welt);
  void VerliereLeben(Welt& welt);
  void WaehleWaffe(const std::string& name, Welt& welt);
  void Feuere(Welt& welt);

  // World X of the left edge: the player is drawn at screen column 250.
  std::int32_t WeltX() const;
};
