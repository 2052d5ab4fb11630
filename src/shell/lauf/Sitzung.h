#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../platform/Datei.h"
#include "Abspieler.h"
#include "Aufnahme.h"
#include "Beobachter.h"
#include "Optionen.h"
#include "Spur.h"

class TForm1;

// Why two outputs, or an output and an input, of these options are one file, in sprache; nothing
// if none.
std::optional<std::string> DoppelteAusgabe(const Optionen& o, Sprache sprache = Sprache::Deutsch);

// One run of the game as the command line asks for it, in the window or headless: seed, start
// level, recording, replay, trace, tick limit and screenshot. Without options it changes nothing.
// Recording, replay, trace and the tick limit observe the form (Laufbeobachter); what the
// platform gets from the session (boxes, seed) is set once, in Verbinde.
//
// Order of calls: construct (reads the replay, opens the trace) → Verbinde(form) after TForm1
// exists → form.ProgrammStart() → Gestartet() → steps → Beende(). The session outlives the
// form and its platform, which keep pointers into it until they are gone.
class Sitzung : private Laufbeobachter {
 public:
  // meldungen: errors and error boxes; ausgabe: the trace when its path is "-". The session's own
  // messages are in sprache until Verbinde, then in the language of the form's platform.
  Sitzung(const Optionen& o, std::ostream& meldungen, std::ostream& ausgabe, Sprache sprache = Sprache::Deutsch);
  ~Sitzung() override;
  Sitzung(const Sitzung&) = delete;
  Sitzung& operator=(const Sitzung&) = delete;

  // False when the replay could not be read or the trace not opened; the reason is printed.
  bool Bereit() const { return bereit_; }

  void Verbinde(TForm1& form);
  void Gestartet();

  // The window: the keyboard and mouse of the window reach the game (not while replaying).
  bool EingabeVomFenster() const { return !abspieler_; }
  // The replay being played, if any.
  const Abspieler* Abspielend() const { return abspieler_.get(); }
  Abspieler* Abspielend() { return abspieler_.get(); }
  // The window's clock: the length of the next step from the one real time allows (0: wait).
  std::int64_t Schrittweite(std::int64_t echt);
  // Before each of the window's clock steps.
  void BeiSchritt(std::int64_t ms);

  // Headless: one clock step; false when the run is over.
  bool Schritt();
  bool Vorbei() const;

  // Writes the recording and the screenshot; returns status, or 1 when something failed.
  int Beende(int status);
  // A run that never started: its outputs are not written.
  void Verwirf();
  // The window closes, perhaps inside a box of a handler that still runs: the run is over and
  // the recording is written now, with nothing of the unwinding that follows. Beende then
  // writes it no more.
  void Schliesse();

  // The window's menu: records from now into datei; levelNeu starts the level anew (before the
  // recording begins), so the file replays from that level start with --level and --replay.
  // False when a recording or replay runs or the file cannot be written (the reason is printed).
  bool StarteAufnahme(const std::string& datei, const std::function<void()>& levelNeu);
  // Writes the recording now and stops it; false when it could not be written.
  bool BeendeAufnahme();
  bool NimmtAuf() const { return aufnahme_ != nullptr; }

  // A proof's replay, called before Verbinde: a proof stays in its level, so a karte line or an
  // opened map box ends it, and Wechsel names the first such line (karte: a karte line, else the
  // answer to the map box). A karte line anywhere is found at once, before anything is played.
  struct Levelwechsel {
    std::size_t zeile = 0;
    bool karte = false;
  };
  void AlsBeweis();
  const std::optional<Levelwechsel>& Wechsel() const { return wechsel_; }

  std::int64_t Ticks() const { return ticks_; }
  // After every tick of timer_run (the long soak run checks the state here).
  std::function<void()> BeiJedemTakt;

 private:
  class Boxen;

  void Ende();
  void Maus(bool klick, int x, int y);
  void Karte(const std::string& datei);
  // The form's LevelAusDatei while a replay plays.
  std::string LevelAusDatei(const std::string& name);
  // Ticks, BeiJedemTakt and the tick limit; after the trace's line.
  void BeiTaktEnde() override;
  void NimmAuf();
  // The level played now and its checksum, for the recording's header.
  void MerkeLevel();
  bool SchreibeAufnahme();
  // The recording's text up to now; fest as SchreibeWiedergabe gives it.
  std::string AufnahmeText(std::size_t* fest) const;
  // Brings the recording's temporary file (NAME.teil) up to now, so a run killed any time leaves
  // a recording that replays.
  void SichereAufnahme();
  void BeiUhrschritt(std::int64_t ms) override;
  // Opens the output where it goes (locked, its temporary file created); nothing and the
  // reason printed when that fails.
  std::unique_ptr<Ausgabedatei> Lege(const std::string& pfad, const char* was);
  // Puts the output in its place; false (and the reason printed) when that fails. It is closed
  // either way.
  bool Uebernimm(std::unique_ptr<Ausgabedatei>& datei);

  Optionen o_;
  std::ostream& meldungen_;
  std::ostream& ausgabe_;
  Sprache sprache_;
  bool bereit_ = true;
  TForm1* form_ = nullptr;
  std::unique_ptr<Ausgabedatei> spurdatei_, aufnahmedatei_, fotodatei_;
  std::ostream* spur_ = nullptr;
  std::optional<Wiedergabe> wiedergabe_;  // read, until Verbinde gives it a platform
  std::unique_ptr<Abspieler> abspieler_;
  // The game's boxes, through the recording while one runs.
  std::unique_ptr<Boxen> boxen_;
  std::unique_ptr<Aufnahme> aufnahme_;
  // The seed before a recording started from the menu, given back when it ends.
  std::optional<std::optional<std::uint64_t>> saatVorAufnahme_;
  std::unique_ptr<Spurschreiber> spurschreiber_;
  std::string level_;  // the level at the start, for the recording's header
  std::int64_t ticks_ = 0;
  std::optional<std::string> levelSumme_;
  std::optional<std::string> kopfLevel_, kopfSumme_;  // what the replayed recording names
  bool ende_ = false;
  bool geschlossen_ = false;
  std::optional<bool> aufnahmeGeschrieben_;  // by Schliesse: whether it worked
  std::size_t teilFest_ = 0;                 // the recording's temporary file up to here stays
  std::int64_t gesichert_ = 0;               // game time of its last update
  bool sicherungFehlt_ = false;              // said once
  bool beweis_ = false;
  bool kopfOffen_ = false;  // the first level is the one the recording's header names
  std::size_t kopfZeile_ = 0;
  bool inKarte_ = false;    // a karte line is being played
  std::optional<Levelwechsel> wechsel_;
};
