#include "uMain.h"

#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uMap.h"
#include "../objects/uNichtLebende.h"

TForm1::TForm1(Plattform& p)
    : P(p),
      timer_run(p.uhr, "timer_run", 20, true),
      Timer_Menue(p.uhr, "Timer_Menue", 1, false),
      tmrMG(p.uhr, "tmrMG", 1, false),
      tmrLaser(p.uhr, "tmrLaser", 1, false),
      tmrUnverwundbar(p.uhr, "tmrUnverwundbar", 5000, true),
      tmrGegner(p.uhr, "tmrGegner", 1000, true) {
  S.P = &p;
  S.Form1 = this;
  SetzeSpiel(&S);
  timer_run.OnTimer = [this] { timer_runTimer(); };
  Timer_Menue.OnTimer = [this] { Timer_MenueTimer(); };
  tmrMG.OnTimer = [this] { tmrMGTimer(); };
  tmrLaser.OnTimer = [this] { tmrLaserTimer(); };
  tmrUnverwundbar.OnTimer = [this] { tmrUnverwundbarTimer(); };
  tmrGegner.OnTimer = [this] { tmrGegnerTimer(); };
}

TForm1::~TForm1() {
  // The objects reach the state while they are destroyed no more; release them first.
  S.ObjektListe.clear();
  S.GegnerListe.clear();
}

std::vector<TLabel*> TForm1::Labels() {
  return {&Label2,    &lblMB,  &Label3,           &lblLebenspunkte, &Label4,          &lblAnzLeben, &Label5,
          &lblWaffen, &Label7, &lblAktuelleWaffe, &label2000,       &lblUnverwundbar, &Label6,      &lblUebrige};
}

void TForm1::SpieleKlang(const std::string& klang, int anzahl) {
  S.Zufallszahl = P.zufall.Random(anzahl) + 1;
  P.klang->SpieleWav(P.exeOrdner / "sounds" / (klang + std::to_string(S.Zufallszahl) + ".wav"));
}

void TForm1::StarteMusik() {
  S.Zufallszahl = P.zufall.Random(6) + 1;
  P.musik->Oeffne(P.exeOrdner / "sounds" / ("HG" + std::to_string(S.Zufallszahl) + ".mid"));
  if (chMusikChecked) P.musik->Play();
}

void TForm1::chMusikClick() {
  if (chMusikChecked)
    P.musik->Play();
  else
    P.musik->Stop();
}

void TForm1::tmrMGTimer() {
  if (S.Figur)
    for (auto& w : S.Figur->Waffen)
      if (w->Name == "mg") w->Bereit = true;
  tmrMG.SetEnabled(false);
}

void TForm1::tmrLaserTimer() {
  if (S.Figur)
    for (auto& w : S.Figur->Waffen)
      if (w->Name == "laser") w->Bereit = true;
  tmrLaser.SetEnabled(false);
}

void TForm1::tmrUnverwundbarTimer() {
  if (S.Figur) S.Figur->Unverwundbar = false;
}

void TForm1::tmrGegnerTimer() {
  for (auto& g : S.GegnerListe) g->Schussbereit = true;
}

void TForm1::Close() {
  if (P.schliessen) P.schliessen();
}
