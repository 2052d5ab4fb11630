/*
 * Touching the potion sets health to exactly 2, whatever it was.
 */
#include "uHeiltrank.h"

#include "uFigur.h"

void THeiltrank::Beruehrt(TFigur& figur, Welt&) { figur.Lebenspunkte = 2; }
