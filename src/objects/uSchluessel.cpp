/*
 * Appends the key's number to the player's bunch, which doors search; duplicates are kept.
 */
#include "uSchluessel.h"

#include "uFigur.h"

void TSchluessel::Beruehrt(TFigur& figur, Welt&) { figur.Schluesselbund.push_back(Nummer); }
