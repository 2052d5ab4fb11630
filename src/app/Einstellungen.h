#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/Tastenbelegung.h"

// The values the window keeps between runs.
struct Einstellungswerte {
  std::optional<double> zoom;  // none: the first start chooses one from the screen
  bool vollbild = false;
  bool vollbildScharf = false;   // fullscreen may use a fractional zoom
  int musik = 100, klang = 100;  // percent
  bool tonAus = false;
  bool chMusik = true;
  std::string sprache;  // "de" or "en" from Ansicht → Sprache; empty: the system's
  Tastenbelegung tasten;
};

// A kept key the program cannot read (edited by hand): its setting and text, to be said.
struct UnbekannteTaste {
  std::string schluessel, wert;
};

// Kept through QSettings in the XDG config folder. A value never set reads as the game's own
// default, so a fresh installation plays as it always did. Only the keys this instance changed
// are written, so two windows running at once keep each other's changes.
struct Einstellungen : Einstellungswerte {
  static Einstellungen Lies();
  // Writes the keys that differ from what was read or last written (all of them for an
  // instance not read); says once on stderr when the folder takes nothing.
  void Schreibe();
  // --reset-settings: forgets everything written.
  static void Vergiss();
  // The keys of the settings that named no key; those actions keep the original's keys.
  std::vector<UnbekannteTaste> unbekannteTasten;
  // The settings file, to name it.
  static std::string Datei();

 private:
  std::optional<Einstellungswerte> stand_;  // as on disk when last read or written
  bool gemeldet_ = false;
};
