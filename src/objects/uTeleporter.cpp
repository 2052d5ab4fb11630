/*
 * Moves the player to the partner, but only from the middle of the teleporter.
 */
#include "uTeleporter.h"

#include "Spielmasse.h"
#include "Welt.h"
#include "uFigur.h"

void TTeleporter::Beruehrt(TFigur& figur, Welt&) {
  const std::int64_t p = static_cast<std::int64_t>(figur.X) + kSpielerSpalte;
  // Both bounds are strict: with X 100 the player's column must lie from 111 to 144.
  if (p > static_cast<std::int64_t>(X) + 10 && p < static_cast<std::int64_t>(X) + 45 && Partner) {
    figur.X = Minus32(Partner->X, 225);
    figur.Y = Partner->Y;
  }
}
