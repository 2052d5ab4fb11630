#include "uPlimm.h"

#include "Spielzustand.h"
#include "uFigur.h"

void TPlimm::Beruehrt(TFigur& figur) { figur.MB = Plus32(figur.MB, Wert); }
