/*
 * Advances a block by its step and reverses it beyond a bound; a touch costs a life or goes to
 * Kontakt.
 */
#include "uBewegtesHinderniss.h"

#include "Welt.h"
#include "uFigur.h"

void TBewegtesHinderniss::Beruehrt(TFigur& figur, Welt& welt) {
  if (Toedlich)
    figur.VerliereLeben(welt);
  else
    Kontakt(figur, welt, 0.0, true);
}

void TBewegtesHinderniss::Bewege() {
  X = Plus32(X, SchrittX);
  Y = Plus32(Y, SchrittY);
  if (X < MinX) SchrittX = Minus32(0, SchrittX);
  // Turns after overshooting: MaxX 100, X 99 and step 3 give 102, then 99 again.
  if (X > MaxX) SchrittX = Minus32(0, SchrittX);
  if (Y < MinY) SchrittY = Minus32(0, SchrittY);
  if (Y > MaxY) SchrittY = Minus32(0, SchrittY);
}
