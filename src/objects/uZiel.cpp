/*
 * Touching the goal plays the win sound, sets the won and menu flags, and swaps the run timer for
 * the menu timer.
 */
#include "uZiel.h"

#include "Fensterdienste.h"
#include "Welt.h"

void TZiel::Beruehrt(TFigur&, Welt& welt) {
  auto& s = welt;
  s.Dienste->SpieleKlang("sieg", 10);
  s.Gewonnen = true;
  s.MenueAktiv = true;
  s.Dienste->SchalteTimer(Zeitgeber::Timer_Menue, true);
  s.Dienste->SchalteTimer(Zeitgeber::timer_run, false);
}
