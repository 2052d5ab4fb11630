#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../../platform/Sprache.h"

// What the command line asks for. Without arguments: the classic game in its window.
struct Optionen {
  bool hilfe = false;
  bool version = false;
  std::optional<Sprache> sprache;    // --language de|en, over the system's
  std::vector<std::string> pruefen;  // --check: level files to check, nothing is played
  std::optional<std::string> level;
  std::optional<std::string> aufnahme;    // --record
  std::optional<std::string> wiedergabe;  // --replay
  bool headless = false;
  std::optional<std::int64_t> ticks;
  std::optional<std::string> spur;  // --trace; "-" is standard output
  std::optional<std::string> bildschirmfoto;
  std::optional<std::uint64_t> saat;
  std::optional<std::string> soundfont;  // for the music in the window
  // The window: zoom 1 to 4, fullscreen, forget the kept settings (--reset-settings).
  std::optional<int> zoom;
  bool vollbild = false;
  bool zuruecksetzen = false;
  bool alleLevel = false;  // --all-levels: the level chooser opens every level of the campaign
  // --editor [DATEI]: the level editor instead of the game; the path may be empty (a new level).
  bool editor = false;
  std::string editorDatei;
  // --soak, hidden: random key play on every shipped level for this many seconds of game time in all.
  std::optional<std::int64_t> dauerlauf;
};

// Either the options or the message for a malformed command line (exit status 2).
struct Aufruf {
  Optionen optionen;
  std::string fehler;
  Sprache sprache = Sprache::Deutsch;  // of the message and of what follows it (--language, else the system's)
  bool Gueltig() const { return fehler.empty(); }
};

// Messages in --language if given (wherever it stands), else in `sprache`.
Aufruf LeseOptionen(const std::vector<std::string>& argumente, Sprache sprache = Sprache::Deutsch);

// The text of --help, and the short reminder after a malformed command line.
std::string Hilfetext(Sprache sprache = Sprache::Deutsch);
std::string Kurzhilfe(Sprache sprache = Sprache::Deutsch);
