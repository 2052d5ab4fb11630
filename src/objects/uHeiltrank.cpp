#include "uHeiltrank.h"

#include "uFigur.h"

void THeiltrank::Beruehrt(TFigur& figur) { figur.Lebenspunkte = 2; }
