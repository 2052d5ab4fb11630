/*
 * Each touch adds Wert to the player's MB.
 */
#include "uPlimm.h"

#include "Welt.h"
#include "uFigur.h"

void TPlimm::Beruehrt(TFigur& figur, Welt&) { figur.MB = Plus32(figur.MB, Wert); }
