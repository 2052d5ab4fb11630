#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "../../platform/Sprache.h"

// A proof that a level can be won: a recording that reaches the goal, saved beside the level
// as NAME.gewinn.txt with the level's name and checksum in its header.

// NAME.txt → NAME.gewinn.txt (any other ending: NAME.ENDUNG.gewinn.txt).
std::filesystem::path BeweisPfad(const std::filesystem::path& level);

// A recording played headless on a level file.
struct Nachspiel {
  bool gewonnen = false;              // the goal was reached at some time
  bool mitStaenden = false;           // the recording holds the world's checksums
  std::int64_t abweichenderTakt = 0;  // where the world first differed from them; 0: never
  std::string teilung;                // the message saying so
  std::string meldungen;              // what the run said, its boxes' texts included
};
// bisZumEnde: played to the recording's end, not only until the goal.
// The level's messages in sprache.
Nachspiel SpieleNach(const std::string& levelpfad, const std::string& aufzeichnung,
                     const std::filesystem::path& exeOrdner, bool bisZumEnde, Sprache sprache = Sprache::Deutsch);

// Plays the recording headless on the level file; true when the goal is reached at any time.
// When it cannot be played, meldung says why.
bool GewinntAufzeichnung(const std::string& levelpfad, const std::string& aufzeichnung,
                         const std::filesystem::path& exeOrdner, std::string* meldung = nullptr,
                         Sprache sprache = Sprache::Deutsch);

enum class Beweisstand { Keiner, Gewinnt, Veraltet, GewinntNicht, Unlesbar };
struct Beweispruefung {
  Beweisstand stand = Beweisstand::Keiner;
  std::string text;  // the report, in the language asked for, without the level's name
};

// Looks for the proof beside the level whose text is leveltext; a proof made on the same text
// is replayed.
Beweispruefung PruefeBeweis(const std::string& levelpfad, const std::string& leveltext,
                            const std::filesystem::path& exeOrdner, Sprache sprache = Sprache::Deutsch);

// Turns a recording made on the level into its proof text: header "level NAME PRUEFSUMME".
std::string Beweistext(const std::string& aufzeichnung, const std::string& levelname, const std::string& leveltext);
