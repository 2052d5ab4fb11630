#include "uSchluessel.h"

#include "uFigur.h"

void TSchluessel::Beruehrt(TFigur& figur) { figur.Schluesselbund.push_back(Nummer); }
