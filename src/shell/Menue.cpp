// The menu: its loop, the hover pictures and the three buttons.
#include "../objects/uGegner.h"
#include "../objects/uNichtLebende.h"
#include "../platform/Fehler.h"
#include "../platform/Zahlen.h"
#include "uMain.h"

namespace {
bool InInfo(int x, int y) { return kInfoKnopf.Enthaelt(x, y); }
bool InKarte(int x, int y) { return kKarteKnopf.Enthaelt(x, y); }
bool InExit(int x, int y) { return kExitKnopf.Enthaelt(x, y); }
}  // namespace

void TForm1::Timer_MenueTimer() {
  ZeichneMenue();
  const bool neu = P.tastatur.NeuGedrueckt(VK::ESCAPE);
  if (!P.tastatur.GetAsyncKeyState(VK::ESCAPE)) return;
  // A failed level start is tried again once per press of Escape, never for as long as it is held.
  if (S.LevelUnvollstaendig && !neu) return;
  // A level whose start failed is started again rather than resumed half-built; what that
  // start had already built goes first, level start adds to the lists.
  if (S.LevelUnvollstaendig) {
    S.ObjektListe.clear();
    S.GegnerListe.clear();
  }
  if (S.Neustart || S.LevelUnvollstaendig) FormCreate();
  S.MenueAktiv = false;
  P.Sleep(kMenuePause);
  Timer_Menue.SetEnabled(false);
  timer_run.SetEnabled(true);
}

void TForm1::Image1MouseMove(int x, int y) {
  Melde([&](Laufbeobachter& b) { b.BeiMaus(false, x, y); });
  const bool aktiv = S.MenueAktiv;
  S.InfoAnzeige = aktiv && InInfo(x, y) ? S.InfoHover : S.InfoBild;
  S.ExitAnzeige = aktiv && InExit(x, y) ? S.ExitHover : S.ExitBild;
  S.MapAnzeige = aktiv && InKarte(x, y) ? S.MapHover : S.MapBild;
}

void TForm1::Image1MouseDown(int x, int y) {
  Melde([&](Laufbeobachter& b) { b.BeiMaus(true, x, y); });
  if (S.MenueAktiv && InInfo(x, y)) Info();
  if (S.MenueAktiv && InExit(x, y)) Close();
  if (S.MenueAktiv && InKarte(x, y)) KarteWaehlen();
}

void TForm1::KarteWaehlen() {
  auto antwort =
      P.dialoge->Eingabe("Case Map", Text(sprache, "Gib den Namen der Map ein, die du spielen möchtest:"), "Map1.txt");
  StarteKarte(antwort ? *antwort : "Map1.txt");
}

void TForm1::LadeKarte(const std::string& datei) {
  // Told first: a replay opens the level at the same moment, before the boxes its start may show.
  Melde([&](Laufbeobachter& b) { b.BeiKarte(datei); });
  StarteKarte(datei);
}

void TForm1::StarteKarte(const std::string& datei) {
  S.MapDatei = datei;
  S.ObjektListe.clear();
  S.GegnerListe.clear();
  FormCreate();
}

void TForm1::Info() {
  Dialoge& d = *P.dialoge;
  d.Nachricht(Text(sprache, "Plimmjagd – ein Spiel der Plimmjagd-Werkstatt."));
  d.Nachricht(Text(sprache, "Danke an alle, die Level für die Plimmjagd gebaut haben!"));
  d.Nachricht(Text(sprache, "Schon den Lizensvertrag gelesen???"));
  d.Nachricht(Text(sprache, "Wirklich?????"));
  d.Nachricht("for Updates visit https://plimmjagd.example.org");
  d.Nachricht(Text(sprache, "für neue Maps auch!"));
  d.Nachricht(Text(sprache, "und ansonsten natürlich auch!"));

  const std::string a = d.Eingabe("Zahl", Text(sprache, "Gib mal ne Zahl ein"), "20").value_or("20");
  const auto n = StrToInt(a);
  if (!n) throw Fehler(Text(sprache, "\"%1\" ist keine ganze Zahl.", {a}));
  const std::string p =
      d.Eingabe("Zahl2", Text(sprache, "Multipliziere diese Zahl mit 100="), std::to_string(Mal32(*n, 100)))
          .value_or(std::to_string(Mal32(*n, 100)));
  d.Nachricht(Text(sprache, "Du wirst jetz in eine For-Schleife geleitet..."));
  auto pause = [&] {
    const auto ms = StrToInt(p);
    if (!ms) throw Fehler(Text(sprache, "\"%1\" ist keine ganze Zahl.", {p}));
    P.Sleep(*ms);  // a negative pause counts as none
  };
  for (std::int64_t i = 1; i <= *n; ++i) {
    d.Nachricht(Text(sprache, "%1 von %2: Freuste dich?? Ehre den Knorz und den PLIMM!", {std::to_string(i), a}));
    pause();
  }
  for (std::int64_t i = static_cast<std::int64_t>(*n) - 1; i >= 1; --i) {
    d.Nachricht(
        Text(sprache, "%1 von %2: und alles wieder rückwärts?? Ehre den Knorz und den PLIMM!", {std::to_string(i), a}));
    pause();
  }
}
