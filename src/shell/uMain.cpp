#include "uMain.h"

#include <algorithm>
#include <utility>

#include "../level/LevelStart.h"
#include "../loop/Weltschritt.h"
#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uMap.h"
#include "../objects/uNichtLebende.h"
#include "../render/Zeichnen.h"

TForm1::TForm1(Plattform& p)
    : P(p),
      timer_run(p.uhr, "timer_run", 20, true),
      Timer_Menue(p.uhr, "Timer_Menue", 1, false),
      tmrMG(p.uhr, "tmrMG", 1, false),
      tmrLaser(p.uhr, "tmrLaser", 1, false),
      tmrUnverwundbar(p.uhr, "tmrUnverwundbar", 5000, true),
      tmrGegner(p.uhr, "tmrGegner", 1000, true) {
  S.P = &p;
  S.Dienste = this;
  timer_run.OnTimer = [this] { timer_runTimer(); };
  Timer_Menue.OnTimer = [this] { Timer_MenueTimer(); };
  tmrMG.OnTimer = [this] { tmrMGTimer(); };
  tmrLaser.OnTimer = [this] { tmrLaserTimer(); };
  tmrUnverwundbar.OnTimer = [this] { tmrUnverwundbarTimer(); };
  tmrGegner.OnTimer = [this] { tmrGegnerTimer(); };
  // Once, for the form's life: the observers come and go, the hooks stay.
  p.uhr.BeiSchritt = [this](std::int64_t ms) { Melde([&](Laufbeobachter& b) { b.BeiUhrschritt(ms); }); };
  p.tastatur.BeiAenderung = [this](int vk, bool unten) {
    if (unten) menueDruecke_.push_back(vk);
    Melde([&](Laufbeobachter& b) { b.BeiTaste(vk, unten); });
  };
  p.BeiSchlafende = [this] { Melde([](Laufbeobachter& b) { b.BeiSchlafende(); }); };
}

TForm1::~TForm1() = default;

std::vector<TLabel*> TForm1::Labels() {
  return {&Label2,    &lblMB,  &Label3,           &lblLebenspunkte, &Label4,          &lblAnzLeben, &Label5,
          &lblWaffen, &Label7, &lblAktuelleWaffe, &label2000,       &lblUnverwundbar, &Label6,      &lblUebrige};
}

void TForm1::SetzeSprache(Sprache s) {
  sprache = s;
  P.SetzeSprache(s);
  // The captions as the form is built with them (German), looked up in the language.
  const std::pair<TLabel*, const char*> beschriftungen[] = {
      {&Label2, "MB-Anzahl"},      {&Label3, "Lebenspunkte"},    {&Label4, "AnzLeben"},        {&Label5, "Waffen"},
      {&Label7, "Aktuelle Waffe"}, {&label2000, "Unverwundbar"}, {&Label6, "Uebrige Schuesse"}};
  for (const auto& [label, deutsch] : beschriftungen) label->Caption = Text(s, deutsch);
}

// Level start, and the program's first one: if it fails, the menu over a black play area.
// The menu pictures follow the form's language, which headless runs leave German.
void TForm1::FormCreate() { LevelStart(S, sprache); }

bool TForm1::ProgrammStart() {
  try {
    if (std::exchange(ersterLevelAusDatei, false) && LevelAusDatei) S.MapDatei = LevelAusDatei(S.MapDatei);
    FormCreate();
    return true;
  } catch (const std::exception& e) {
    P.dialoge->FehlerBox(e.what());
  }
  // No level to play: the menu over a black play area, so another level can be chosen.
  timer_run.SetEnabled(false);
  try {
    if (!S.InfoBild || !S.WinMaske) LadeMenueBilder(S, sprache);
  } catch (const std::exception& e) {
    P.dialoge->FehlerBox(e.what());
    return false;
  }
  S.MenueAktiv = true;
  menueFrei_ = false;
  Timer_Menue.SetEnabled(true);
  return true;
}

void TForm1::timer_runTimer() {
  Melde([](Laufbeobachter& b) { b.BeiTaktBeginn(); });
  // Keys pressed while playing are not meant for the menu.
  menueDruecke_.clear();
  try {
    Spieltakt(S);
  } catch (...) {
    // A tick that fails is still a tick.
    Melde([](Laufbeobachter& b) { b.BeiTaktEnde(); });
    throw;
  }
  if (S.MenueAktiv) {
    // However it opened, the menu reads only Escape and the mouse, as it always did: the game's
    // keys (Space, T, arrows, Ctrl, 1-3) do nothing there until Down, Tab or Enter take it.
    menueFrei_ = false;
    S.MenueFokus = -1;
  }
  Melde([](Laufbeobachter& b) { b.BeiTaktEnde(); });
}

void TForm1::Spielschritt() { Weltschritt(S); }

void TForm1::ZeichneSpiel() {
  menueStand_.clear();
  menueGezeigt_ = false;
  if (!SpielbildZeichnen) return;
  BildGeaendert(ZeichneSpielbild(S, Image1));
  if (Repaint) Repaint();
}

void TForm1::BildGeaendert(const Schnitt& t) {
  if (t.x0 >= t.x1 || t.y0 >= t.y1) return;
  Schnitt& b = bildaenderung_;
  if (b.x0 >= b.x1 || b.y0 >= b.y1) {
    b = t;
    return;
  }
  b = {std::min(b.x0, t.x0), std::min(b.y0, t.y0), std::max(b.x1, t.x1), std::max(b.y1, t.y1)};
}

void TForm1::ZeichneMenue() {
  // The menu timer draws a hundred times a second, mostly the same frame: once drawing from the
  // same state leaves Image1 as it was, it is not drawn again until that state changes.
  auto stand = MenuebildStand(S, Image1);
  if (!menueFest_ || stand.empty() || stand != menueStand_) {
    const bool unberuehrt = !menueStand_.empty() && Image1.Pixels == menueBild_;
    ZeichneMenuebild(S, Image1);
    BildGeaendert({0, 0, Image1.Width, Image1.Height});
    const bool gleich = Image1.Pixels == menueBild_;
    menueFest_ = unberuehrt && gleich && !stand.empty() && stand == menueStand_;
    if (!gleich) {
      menueBild_ = Image1.Pixels;
      menueGezeigt_ = false;
    }
    menueStand_ = std::move(stand);
  }
  // A lost or won game's menu frame ends that game: Escape starts the level anew. Nothing runs
  // between the frame's drawing and here, so the lists go at the same point of the run.
  if ((S.Figur && S.Figur->AnzLeben < 1) || S.Gewonnen) {
    S.ObjektListe.clear();
    S.GegnerListe.clear();
    S.Neustart = true;
  }
  if (!Repaint || menueGezeigt_) return;
  menueGezeigt_ = true;
  Repaint();
}

void TForm1::SpieleKlang(const std::string& klang, int anzahl) {
  S.Zufallszahl = P.zufall.Random(anzahl) + 1;
  const auto datei = P.exeOrdner / "sounds" / (klang + std::to_string(S.Zufallszahl) + ".wav");
  Melde([&](Laufbeobachter& b) { b.BeiKlang(datei); });
  P.klang->SpieleWav(datei);
}

void TForm1::StarteMusik() {
  S.Zufallszahl = P.zufall.Random(6) + 1;
  P.musik->Oeffne(P.exeOrdner / "sounds" / ("HG" + std::to_string(S.Zufallszahl) + ".mid"));
  if (chMusikChecked) P.musik->Play();
}

void TForm1::chMusikClick() {
  Melde([this](Laufbeobachter& b) { b.BeiMusikKlick(chMusikChecked); });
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

Timer& TForm1::Zu(Zeitgeber t) {
  switch (t) {
    case Zeitgeber::timer_run:
      return timer_run;
    case Zeitgeber::Timer_Menue:
      return Timer_Menue;
    case Zeitgeber::tmrMG:
      return tmrMG;
    case Zeitgeber::tmrLaser:
      return tmrLaser;
    case Zeitgeber::tmrUnverwundbar:
      return tmrUnverwundbar;
    case Zeitgeber::tmrGegner:
      break;
  }
  return tmrGegner;
}

void TForm1::SchalteTimer(Zeitgeber t, bool an) { Zu(t).SetEnabled(an); }

void TForm1::SetzeIntervall(Zeitgeber t, int ms) { Zu(t).SetInterval(ms); }

void TForm1::Sleep(int ms) { P.Sleep(ms); }

void TForm1::ZeigeStatus(const Statuswerte& w) {
  menueGezeigt_ = false;  // the labels are shown with the next frame
  lblMB.Caption = w.MB;
  lblLebenspunkte.Caption = w.Lebenspunkte;
  lblAnzLeben.Caption = w.AnzLeben;
  lblWaffen.Caption = w.Waffen;
  if (w.AktuelleWaffe) lblAktuelleWaffe.Caption = *w.AktuelleWaffe;
  if (w.Uebrige) lblUebrige.Caption = *w.Uebrige;
  lblUnverwundbar.Caption = w.Unverwundbar;
}

void TForm1::Beobachte(Laufbeobachter& b) { beobachter_.push_back(&b); }

void TForm1::Vergiss(Laufbeobachter& b) { std::erase(beobachter_, &b); }
