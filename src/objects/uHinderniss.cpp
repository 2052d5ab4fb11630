/*
 * Touching a deadly block costs a life; touching another one runs the contact tests, which read
 * the side of approach from the signs of DeltaX and DeltaY.
 */
#include "uHinderniss.h"

#include <cstdlib>

#include "Welt.h"
#include "uFigur.h"

void THinderniss::Kontakt(TFigur& figur, Welt& welt, double kopfTempo, bool setztPlattformNr) {
  auto& s = welt;
  // 64-bit sums: level files may hold any 32-bit value.
  const std::int64_t dy = std::llabs(static_cast<std::int64_t>(s.DeltaY));
  const std::int64_t fx = figur.X, fy = figur.Y, fb = figur.Breite, fh = figur.Hoehe;
  // Y grows upwards and marks the top edge. With Y 100 and DeltaY -8, feet above 87 count as
  // landing.
  if (s.DeltaY < 0 && static_cast<std::int64_t>(Y) - dy - 5 < fy - fh) {
    s.PlattformHoehe = Plus32(Y, 1);
    if (setztPlattformNr) s.PlattformNr = Nummer;
    s.PlattformLinks = X;
    s.PlattformRechts = Plus32(X, Breite);
  }
  if (s.DeltaY > 0 && dy + (static_cast<std::int64_t>(Y) - Hoehe) + 5 > figur.Y) {
    figur.TempoY = kopfTempo;
    figur.Y = Minus32(Minus32(Y, Hoehe), 2);
  }
  // The player's X is offset from the tested columns: a block at X 1000 and a player 40 wide react
  // below 730 and put X at 699.
  if (s.DeltaX > 0 && fx + 230 + fb < X) figur.X = Minus32(Minus32(X, figur.Breite), 261);
  if (s.DeltaX < 0 && fx + 270 > static_cast<std::int64_t>(X) + Breite) figur.X = Minus32(Plus32(X, Breite), 238);
}

void THinderniss::Beruehrt(TFigur& figur, Welt& welt) {
  if (Toedlich)
    figur.VerliereLeben(welt);
  else
    Kontakt(figur, welt, -1.0, false);
  // Cleared after the contact, so this block is not left as the ridden platform.
  welt.PlattformNr = -1;
}
