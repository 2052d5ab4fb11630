#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Bildcache.h"
#include "Sprache.h"
#include "Tastatur.h"
#include "Uhr.h"
#include "Zufall.h"

// Asynchronous WAV cues: a new cue cuts the one that is playing. A missing file is no error.
class Klangspieler {
 public:
  virtual ~Klangspieler() = default;
  virtual void SpieleWav(const std::filesystem::path& datei) = 0;
};

// One MIDI piece at a time. Oeffne throws Fehler when the file cannot be opened; without an
// audio device it opens silently. Play continues from the current position and starts from
// the beginning when the piece has played to its end.
class Musikgeraet {
 public:
  virtual ~Musikgeraet() = default;
  virtual void Oeffne(const std::filesystem::path& datei) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

// Modal boxes. While one is open the front end keeps the clock running.
class Dialoge {
 public:
  virtual ~Dialoge() = default;
  virtual void Nachricht(const std::string& text) = 0;
  // The text entered, or std::nullopt when the box was cancelled.
  virtual std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage,
                                             const std::string& vorgabe) = 0;
  virtual void FehlerBox(const std::string& text) = 0;
};

// Everything the game takes from the machine, built in one place and handed in.
struct Plattform {
  Uhr uhr;
  Tastatur tastatur;
  Bildcache bilder;
  Zufall zufall;
  Klangspieler* klang = nullptr;
  Musikgeraet* musik = nullptr;
  Dialoge* dialoge = nullptr;
  std::filesystem::path exeOrdner;
  // The language of the messages built below the shell (level reader, files); the pictures'
  // messages follow bilder.sprache, set alike by SetzeSprache.
  Sprache sprache = Sprache::Deutsch;
  // Seed for Randomize at level start; the window takes the wall clock, replays a fixed number.
  std::function<std::uint64_t()> saat = [] { return 1; };
  // Sleep: blocks the thread (in the window) and moves the clock at once.
  std::function<void(int)> echtesWarten;
  // Closing the main window (ends the message loop).
  std::function<void()> schliessen;
  // After every Sleep, the clock moved on and the keys pressed meanwhile fetched: the key state
  // is asynchronous, so the handler's next query sees them (a replay sets them here). Set once
  // by whoever drives the platform (the form passes it on to the run's observers).
  std::function<void()> BeiSchlafende;

  void Sleep(int ms) {
    if (ms <= 0) return;
    uhr.Vorspulen(ms);
    if (echtesWarten) echtesWarten(ms);
    if (BeiSchlafende) BeiSchlafende();
  }
  void SetzeSprache(Sprache s) {
    sprache = s;
    bilder.sprache = s;
  }
  std::filesystem::path Pfad(const std::string& relativ) const { return exeOrdner / relativ; }
};
