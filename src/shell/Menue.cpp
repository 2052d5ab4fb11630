// The menu: its loop, the hover pictures and the three buttons.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "../level/LevelStart.h"
#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uNichtLebende.h"
#include "../platform/Fehler.h"
#include "../platform/Zahlen.h"
#include "uMain.h"

namespace {
bool InInfo(int x, int y) { return kInfoKnopf.Enthaelt(x, y); }
bool InKarte(int x, int y) { return kKarteKnopf.Enthaelt(x, y); }
bool InExit(int x, int y) { return kExitKnopf.Enthaelt(x, y); }

// Info, Karte, Beenden from top to bottom.
constexpr int kKnoepfe = 3;

// A name typed without an extension means the level file NAME.txt, unless NAME itself is one.
std::string MitEndung(const std::string& name, const std::filesystem::path& ordner) {
  const std::filesystem::path pfad(name);
  std::error_code fehler;
  if (name.empty() || pfad.has_extension() || std::filesystem::is_regular_file(ordner / pfad, fehler)) return name;
  return name + ".txt";
}
}  // namespace

// Only which keys went down since the last look counts, never their order: a replay holds
// the keys of each clock step as a set, and must choose as the player did.
bool TForm1::MenueTasten() {
  std::vector<int> druecke;
  druecke.swap(menueDruecke_);
  auto gedrueckt = [&](int vk) { return std::find(druecke.begin(), druecke.end(), vk) != druecke.end(); };
  if (gedrueckt(VK::DOWN) || gedrueckt(VK::TAB) || gedrueckt(VK::RETURN)) menueFrei_ = true;
  if (!menueFrei_) return false;
  int schritt = 0;
  if (gedrueckt(VK::DOWN) || gedrueckt(VK::TAB) || gedrueckt(VK::RIGHT)) ++schritt;
  if (gedrueckt(VK::UP) || gedrueckt(VK::LEFT)) --schritt;
  const bool waehle = gedrueckt(VK::RETURN) || gedrueckt(VK::SPACE);
  int& fokus = S.MenueFokus;
  if (fokus < 0) {
    // The first key shows the frame; it chooses nothing yet.
    if (schritt != 0 || waehle) fokus = schritt < 0 ? kKnoepfe - 1 : 0;
    return false;
  }
  fokus = (fokus + schritt + kKnoepfe) % kKnoepfe;
  if (!waehle) return false;
  if (fokus == 0)
    Info();
  else if (fokus == 1)
    KarteWaehlen();
  else
    Close();
  return true;
}

void TForm1::Timer_MenueTimer() {
  ZeichneMenue();
  if (MenueTasten()) return;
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
  // The mouse over a button takes over from the keys' frame.
  if (aktiv && (InInfo(x, y) || InExit(x, y) || InKarte(x, y))) S.MenueFokus = -1;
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
  auto antwort = P.dialoge->Eingabe(Text(sprache, "Case Map"),
                                    Text(sprache, "Gib den Namen der Map ein, die du spielen möchtest:"), "Map1.txt");
  // While a replay plays, the answer (or its absence) is the file's.
  StarteKarte(antwort ? *antwort : "Map1.txt", true);
}

void TForm1::LadeKarte(const std::string& datei, bool ausDatei) {
  // Told first: a replay opens the level at the same moment, before the boxes its start may show.
  Melde([&](Laufbeobachter& b) { b.BeiKarte(datei); });
  StarteKarte(datei, ausDatei);
}

void TForm1::StarteKarte(const std::string& antwort, bool ausDatei) {
  // A name from a file is judged as it stands, before anything is looked up for it.
  const std::string datei = ausDatei && LevelAusDatei ? LevelAusDatei(antwort) : MitEndung(antwort, P.exeOrdner);
  {
    // A name that does not load throws here, and the level being played stays as it was.
    Welt probe;
    probe.P = &P;
    BaueLevel(LeseLeveldatei(P.exeOrdner / datei, datei, P.sprache), probe);
  }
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
