#include "Laufhilfe.h"

#include <deque>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "Bmp.h"
#include "Leveltext.h"
#include "Testwelt.h"
#include "platform/headless/Headless.h"
#include "shell/lauf/Optionen.h"
#include "shell/lauf/Sitzung.h"
#include "shell/uMain.h"

namespace laufhilfe {

namespace fs = std::filesystem;
using namespace leveltext;

std::string ZweitesLevel() {
  return Level(
      {Startmarke(100, 300, 40, 80), Block(0, 200, 800, 40, 1), Satz(15, 260, 240, 40, 80, "0", false, "ziel")});
}

Spielordner::Spielordner() : ordner(testhilfe::NeuerLevelordner("plimm-lauf", testwelt::Inhalt())) {}

Spielordner::~Spielordner() {
  std::error_code ec;
  fs::remove_all(ordner, ec);
}

std::string Spielordner::Schreibe(const std::string& name, const std::string& inhalt) const {
  std::ofstream(ordner / name, std::ios::binary) << inhalt;
  return (ordner / name).string();
}

std::string Spielordner::Lies(const std::string& name) const {
  std::ifstream f(ordner / name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

namespace {

// The window's boxes as the recorder meets them: the clock goes on while one is open (its nested
// event loop, now and then late), a key may change meanwhile, and input boxes take answers.
class Fensterboxen : public Dialoge {
 public:
  explicit Fensterboxen(Plattform& p) : p_(p) {}
  void Nachricht(const std::string&) override { Offen(); }
  std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
    Offen();
    auto a = antworten.front();
    antworten.pop_front();
    return a;
  }
  void FehlerBox(const std::string& text) override {
    fehler.push_back(text);
    Offen();
  }
  std::deque<std::optional<std::string>> antworten;
  std::vector<std::string> fehler;

 private:
  void Offen() {
    ++n_;
    p_.uhr.Schritt(n_ % 3 == 0 ? 30 : 10);
    if (n_ % 4 == 0) p_.tastatur.Druecken(VK::LEFT);
    p_.uhr.Schritt(10);
    if (n_ % 4 == 0) p_.tastatur.Loslassen(VK::LEFT);
  }
  Plattform& p_;
  int n_ = 0;
};

}  // namespace

void NimmImFensterAuf(const Spielordner& o) {
  o.Schreibe("Map101.txt", Level({Startmarke(300, 119, 40, 80), Satz(15, 2000, 119, 40, 80, "0", false, "ziel")}));
  o.Schreibe("Map2.txt", ZweitesLevel());
  Optionen optionen;
  optionen.aufnahme = o.Pfad("lauf.txt");
  optionen.spur = o.Pfad("aufgenommen.spur");
  std::ostringstream aus, meldungen;
  Sitzung sitzung(optionen, meldungen, aus);
  if (!sitzung.Bereit()) throw std::runtime_error("Aufnahme nicht bereit: " + meldungen.str());
  HeadlessPlattform hp(o.ordner);
  Fensterboxen boxen(hp.p);
  hp.p.dialoge = &boxen;
  hp.p.uhr.BeiFehler = [&boxen](const std::exception& e) { boxen.FehlerBox(e.what()); };
  TForm1 form(hp.p);
  sitzung.Verbinde(form);
  if (!form.ProgrammStart()) throw std::runtime_error("Programmstart gescheitert");
  sitzung.Gestartet();

  Tastatur& t = hp.p.tastatur;
  auto laufe = [&](int ms) {
    for (int i = 0; i < ms; i += 10) hp.p.uhr.Schritt(10);
  };
  auto tippe = [&](int vk) {
    t.Druecken(vk);
    t.Loslassen(vk);
  };
  auto klicke = [&](int x, int y) {
    form.Image1MouseMove(x, y);
    try {
      form.Image1MouseDown(x, y);
    } catch (const std::exception& e) {
      hp.p.dialoge->FehlerBox(e.what());
    }
  };

  laufe(200);
  t.Druecken(VK::RIGHT);
  laufe(300);
  t.Druecken(VK::SPACE);
  hp.p.uhr.Schritt(30);  // the window was late
  t.Loslassen(VK::SPACE);
  laufe(200);
  t.Loslassen(VK::RIGHT);
  tippe(VK::LEFT);  // pressed and let go between two steps
  laufe(100);
  t.Druecken(VK::RIGHT);
  laufe(60);
  while (hp.p.uhr.Jetzt() % 20 != 0) hp.p.uhr.Schritt(10);  // a tick has just read the keys
  t.Loslassen(VK::RIGHT);                                   // let go and pressed again before the next step,
  t.Druecken(VK::RIGHT);
  hp.p.uhr.Schritt(10);
  t.Loslassen(VK::RIGHT);  // up again before the tick, which still sees the new press
  hp.p.uhr.Schritt(10);
  t.Druecken(VK::RIGHT);
  hp.p.uhr.Schritt(20);
  laufe(100);
  t.Loslassen(VK::RIGHT);
  form.Image1MouseMove(30, 40);
  tippe(VK::ESCAPE);
  laufe(400);
  boxen.antworten = {"2", "15"};  // the counting game pauses 15 ms: the clock leaves the 10 ms grid
  klicke(200, 175);
  laufe(100);
  boxen.antworten = {"fehlt.txt"};
  klicke(200, 225);  // the level cannot be loaded: an error box from the mouse handler
  laufe(100);
  // The menu by keys: Down frames Info, Return chooses it; no number for its box is an error
  // box from the menu's timer.
  boxen.antworten = {"keine Zahl"};
  tippe(VK::DOWN);
  laufe(50);
  tippe(VK::RETURN);
  laufe(100);
  boxen.antworten = {"Map2.txt"};
  klicke(200, 225);
  t.Druecken(VK::RIGHT);
  laufe(600);  // onto the goal: won
  t.Loslassen(VK::RIGHT);
  laufe(400);
  tippe(VK::ESCAPE);  // the level starts again
  laufe(300);
  if (boxen.fehler.size() != 2) throw std::runtime_error(std::to_string(boxen.fehler.size()) + " Fehlerboxen statt 2");
  if (sitzung.Beende(0) != 0) throw std::runtime_error("Aufnahme endet mit Fehler: " + meldungen.str());
}

}  // namespace laufhilfe
