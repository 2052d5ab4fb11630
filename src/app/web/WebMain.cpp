// Plimmjagd in the browser: the page (web.js) calls in here. Two ways in:
// - PlimmBefehl: a command line as the desktop program takes it (--headless --replay …,
//   --check …), answered by the same code; standard output and error go back to the page.
// - PlimmStarte and the calls after it: the game itself, driven by the page's timer, keys
//   and mouse. The page holds the running game by the handle PlimmStarte returns.
#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Plattform.h"
#include "platform/headless/Headless.h"
#include "platform/web/WebPlattform.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/lauf/Optionen.h"
#include "shell/lauf/Sitzung.h"
#include "shell/uMain.h"

namespace {

// The game's files, packed into the page (bilder/, sounds/, the levels and their proofs).
const char* const kSpielOrdner = "/spiel";

std::vector<std::string> Zeilen(const char* text) {
  std::vector<std::string> z;
  std::istringstream ein(text ? text : "");
  for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
  return z;
}

// The running game: platform, session and form, and the clock after real time.
struct Webspiel {
  std::ostringstream aus, fehler;
  WebKlang klang;
  WebMusik musik;
  WebDialoge dialoge;
  Plattform p;
  std::unique_ptr<Sitzung> sitzung;
  std::unique_ptr<TForm1> form;
  std::int64_t beginn = 0;  // the clock's time when real time was 0
  std::int64_t echt = 0;    // real ms since the start, as the page last said
  std::vector<std::uint32_t> rgba;
  std::string texte;
  bool vorbei = false;
  bool geschlossen = false;  // the menu's "Beenden": the run is over once the handler returns

  // One step of the clock towards real time, as the window's Taktgeber takes it.
  void Schritt() {
    if (vorbei) return;
    std::int64_t schritt = beginn + echt / 10 * 10 - p.uhr.Jetzt();
    schritt = sitzung->Schrittweite(schritt);
    if (schritt > 0) {
      sitzung->BeiSchritt(schritt);
      p.uhr.Schritt(schritt);
    }
    if (geschlossen || sitzung->Vorbei()) Ende();
  }

  void Ende() {
    if (vorbei) return;
    vorbei = true;
    sitzung->Beende(0);
    Melde();
  }

  void Melde() {
    MeldeSeite(aus.str(), fehler.str());
    aus.str("");
    fehler.str("");
  }

  void Zeige() {
    ZeigeBildInSeite(form->Image1, rgba);
    ZeigeTexte();
  }

  void ZeigeTexte() {
    std::string t;
    for (const TLabel* l : form->Labels())
      t += l->Name + "\t" + std::to_string(l->Left) + "\t" + std::to_string(l->Top) + "\t" + l->Caption + "\n";
    if (t == texte) return;
    texte = t;
    ZeigeTexteInSeite(t, form->chMusikChecked);
  }

  template <class F>
  void Behandle(F f) {
    try {
      f();
    } catch (const std::exception& e) {
      p.dialoge->FehlerBox(e.what());
    }
    ZeigeTexte();
    if (!vorbei && (geschlossen || sitzung->Vorbei())) Ende();
  }
};

}  // namespace

extern "C" {

// A command line (one argument a line) run as the desktop program runs it, with the game's
// files in /spiel. Returns its exit status; what it printed goes to the page.
EMSCRIPTEN_KEEPALIVE int PlimmBefehl(const char* zeilen) {
  std::ostringstream aus, fehler;
  const int status = Hauptprogramm(
      Zeilen(zeilen), kSpielOrdner, PLIMM_VERSION,
      [&](Sitzung&) {
        fehler << "plimmjagd: im Browser läuft das Spiel über die Seite, nicht über diesen Aufruf.\n";
        return 2;
      },
      aus, fehler);
  MeldeSeite(aus.str(), fehler.str());
  return status;
}

// Starts the game with these options (one a line: --level, --seed, --ticks). Returns the
// handle for the calls below, or 0 when it could not start (the reasons went to the page).
EMSCRIPTEN_KEEPALIVE Webspiel* PlimmStarte(const char* zeilen) {
  auto spiel = std::make_unique<Webspiel>();
  Webspiel& s = *spiel;
  const Aufruf a = LeseOptionen(Zeilen(zeilen));
  if (!a.Gueltig()) {
    s.fehler << "plimmjagd: " << a.fehler << "\n";
    s.Melde();
    return nullptr;
  }
  s.p.exeOrdner = kSpielOrdner;
  s.p.klang = &s.klang;
  s.p.musik = &s.musik;
  s.p.dialoge = &s.dialoge;
  // As in the window the clock seeds the generator, unless --seed says otherwise.
  s.p.saat = [] { return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); };
  s.p.uhr.BeiFehler = [&s](const std::exception& e) { s.p.dialoge->FehlerBox(e.what()); };
  s.p.schliessen = [&s] {
    s.geschlossen = true;
    s.sitzung->Schliesse();
  };
  s.sitzung = std::make_unique<Sitzung>(a.optionen, s.fehler, s.aus);
  if (!s.sitzung->Bereit()) {
    s.Melde();
    return nullptr;
  }
  s.form = std::make_unique<TForm1>(s.p);
  s.form->Repaint = [&s] { s.Zeige(); };
  s.sitzung->Verbinde(*s.form);
  if (!s.form->ProgrammStart()) {
    s.sitzung->Verwirf();
    s.Melde();
    return nullptr;
  }
  s.sitzung->Gestartet();
  s.beginn = s.p.uhr.Jetzt();
  s.Zeige();
  s.Melde();
  return spiel.release();
}

// Real time has reached echtMs since the start: the clock catches up.
EMSCRIPTEN_KEEPALIVE int PlimmTakt(Webspiel* s, double echtMs) {
  s->echt = static_cast<std::int64_t>(echtMs);
  s->Schritt();
  return s->vorbei ? 1 : 0;
}

// n ticks of game time one after the other, frames included (the page's measurement).
EMSCRIPTEN_KEEPALIVE void PlimmMesse(Webspiel* s, int n) {
  for (int i = 0; i < n && !s->vorbei; ++i) {
    s->echt += 20;
    s->Schritt();
  }
}

EMSCRIPTEN_KEEPALIVE void PlimmTaste(Webspiel* s, int vk, int unten) {
  if (unten)
    s->p.tastatur.Druecken(vk);
  else
    s->p.tastatur.Loslassen(vk);
}

EMSCRIPTEN_KEEPALIVE void PlimmAllesLoslassen(Webspiel* s) { s->p.tastatur.AllesLoslassen(); }

EMSCRIPTEN_KEEPALIVE void PlimmMaus(Webspiel* s, int klick, int x, int y) {
  s->Behandle([&] {
    if (klick)
      s->form->Image1MouseDown(x, y);
    else
      s->form->Image1MouseMove(x, y);
  });
}

EMSCRIPTEN_KEEPALIVE void PlimmMusik(Webspiel* s, int an) {
  s->form->chMusikChecked = an != 0;
  s->Behandle([&] { s->form->chMusikClick(); });
}

}  // extern "C"

int main() { return 0; }
