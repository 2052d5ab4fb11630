/*
 * Moves a shot and deals its damage: the player is hurt through Verletze, an enemy loses
 * Lebenspunkte directly.
 */
#include "uSchuss.h"

#include "Welt.h"
#include "uFigur.h"
#include "uGegner.h"

void TSchuss::Beruehrt(TFigur& figur, Welt& welt) { figur.Verletze(Schaden, welt); }

void TSchuss::Trifft(TGegner& gegner, Welt&) { gegner.Lebenspunkte = Minus32(gegner.Lebenspunkte, Schaden); }

bool TSchuss::Fliege() {
  X = Plus32(X, Trunc32(Tempo));
  // The range is inclusive and works both ways: from StartX 100, X 600 still flies and 601 ends
  // the flight.
  const std::int64_t x = X;
  return x > static_cast<std::int64_t>(StartX) + 500 || x < static_cast<std::int64_t>(StartX) - 500;
}
