/*
 * Each touch raises the player's count of lives by one.
 */
#include "uPlusEinLeben.h"

#include "Welt.h"
#include "uFigur.h"

void TPlusEinLeben::Beruehrt(TFigur& figur, Welt&) { figur.AnzLeben = Plus32(figur.AnzLeben, 1); }
