// The game tick: keys, one world step, the jump clock, the lost game.
#include "../objects/Fensterdienste.h"
#include "../objects/Spielmasse.h"
#include "../objects/Welt.h"
#include "../objects/uFigur.h"
#include "../platform/Erweitert.h"
#include "Weltschritt.h"

// Turns the held keys into changes of the figure, lets Weltschritt move and draw the world, then
// prepares the jump clock and the old position for the next tick. The keys must come first, since
// the world step checks contacts and floors against the moved figure. When no lives remain, the
// menu timer takes over from timer_run.
void Spieltakt(Welt& S) {
  Fensterdienste& d = *S.Dienste;
  // Never a tick on a level whose start did not finish.
  if (S.LevelUnvollstaendig || !S.Figur) {
    d.SchalteTimer(Zeitgeber::timer_run, false);
    return;
  }
  TFigur& figur = *S.Figur;
  Tastatur& keys = S.P->tastatur;

  if (keys.GetAsyncKeyState(VK::SPACE) || keys.GetAsyncKeyState(VK::T) || keys.GetAsyncKeyState(VK::UP)) {
    if (figur.TempoY > -1.0 && figur.TempoY < 1.0) {
      S.Sprungzeit = 1.0;
      // At rest on the world floor Y equals Hoehe + Boden, which Weltschritt treats as landed and
      // answers with TempoY 0; one unit of lift lets the jump survive that test.
      figur.Y = Plus32(figur.Y, 1);
      if (S.DeltaY == 0 || S.PlattformNr != -1) figur.TempoY = 17.0;
    }
  }
  if (keys.GetAsyncKeyState(VK::RIGHT)) {
    figur.X = Plus32(figur.X, 10);
    figur.Drehe(2, S);
  }
  // With both arrows held the steps cancel out, and the figure ends up facing left because this
  // test comes last.
  if (keys.GetAsyncKeyState(VK::LEFT)) {
    figur.X = Minus32(figur.X, 10);
    figur.Drehe(1, S);
  }
  if (keys.GetAsyncKeyState(VK::ESCAPE)) {
    S.MenueAktiv = true;
    d.SchalteTimer(Zeitgeber::Timer_Menue, true);
    d.Sleep(kMenuePause);
    d.SchalteTimer(Zeitgeber::timer_run, false);
  }
  if (keys.GetAsyncKeyState(VK::K1)) figur.AktuelleWaffe = nullptr;
  if (keys.GetAsyncKeyState(VK::K2)) figur.WaehleWaffe("mg", S);
  if (keys.GetAsyncKeyState(VK::K3)) figur.WaehleWaffe("laser", S);
  // Fires after the weapon keys, so a weapon chosen in this tick is the one that shoots.
  if (keys.GetAsyncKeyState(VK::CONTROL)) figur.Feuere(S);

  Weltschritt(S);

  S.Sprungzeit = static_cast<double>(static_cast<Erweitert>(S.Sprungzeit) + kEinZehntel);
  // Stored only after Weltschritt, which subtracts the old values to get DeltaX and DeltaY; the
  // next tick's jump test reads DeltaY.
  S.AltX = figur.X;
  S.AltY = figur.Y;
  if (figur.AnzLeben <= 0) {
    S.MenueAktiv = true;
    d.SpieleKlang("verloren", 10);
    d.SchalteTimer(Zeitgeber::Timer_Menue, true);
    d.Sleep(kMenuePause);
    d.SchalteTimer(Zeitgeber::timer_run, false);
  }
}
