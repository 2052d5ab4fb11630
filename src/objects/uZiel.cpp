#include "uZiel.h"

#include "../shell/Spielzustand.h"
#include "../shell/uMain.h"

void TZiel::Beruehrt(TFigur&) {
  auto& s = Spiel();
  s.Form1->SpieleKlang("sieg", 10);
  s.Gewonnen = true;
  s.MenueAktiv = true;
  s.Form1->Timer_Menue.SetEnabled(true);
  s.Form1->timer_run.SetEnabled(false);
}
