#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "../../platform/Sprache.h"

// A proof that a level can be won: a recording that reaches the goal, saved beside the level
// as NAME.gewinn.txt with the level's name and checksum in its header.

// NAME.txt → NAME.gewinn.txt (any other ending: NAME.ENDUNG.gewinn.txt).
std::filesystem::path BeweisPfad(const std::filesystem::path& level);

// How a recording is played: until the goal, to its end, or as a proof (until the goal, and a
// level switch ends it: a proof stays in its level).
enum class Nachspielart { BisZumZiel, BisZumEnde, AlsBeweis };

// A recording played headless on a level file.
struct Nachspiel {
  bool gewonnen = false;              // the goal was reached at some time
  bool mitStaenden = false;           // the recording holds the world's checksums
  std::int64_t abweichenderTakt = 0;  // where the world first differed from them; 0: never
  std::int64_t gleichBis = 0;         // the last tick whose checksum still matched
  std::int64_t takte = 0;             // ticks played
  std::string teilung;                // the message saying where it parted
  std::string abweichung;             // where the game did not do what the recording asks, if so
  // AlsBeweis: the first line that switches the level (a karte line, or the answer to the map box).
  std::size_t wechselZeile = 0;
  bool wechselDurchKarte = false;
  std::string meldungen;  // what the run said, its boxes' texts included
  bool zuTeuer = false;   // ended by the work budget (Grenzen::kArbeit)
};
struct Arbeitskonto;
// The level's messages in sprache.
// konto: where the run's work is booked, shared by the runs of one check; none: its own.
Nachspiel SpieleNach(const std::string& levelpfad, const std::string& aufzeichnung,
                     const std::filesystem::path& exeOrdner, Nachspielart art, Sprache sprache = Sprache::Deutsch,
                     Arbeitskonto* konto = nullptr);

// Plays the recording headless on the level file as a proof; true when it reaches the goal without
// switching the level. When it does not, meldung says why.
bool GewinntAufzeichnung(const std::string& levelpfad, const std::string& aufzeichnung,
                         const std::filesystem::path& exeOrdner, std::string* meldung = nullptr,
                         Sprache sprache = Sprache::Deutsch, Arbeitskonto* konto = nullptr);

// Keiner: no proof; Gewinnt: made on this text and wins; Veraltet: made on an older text and still
// wins (a warning); GewinntNicht: does not win (any text); KeinBeweis: switches the level;
// Unlesbar: cannot be read.
enum class Beweisstand { Keiner, Gewinnt, Veraltet, GewinntNicht, KeinBeweis, Unlesbar };
struct Beweispruefung {
  Beweisstand stand = Beweisstand::Keiner;
  std::string text;  // the report, in the language asked for, without the level's name
  bool Falsch() const {
    return stand == Beweisstand::GewinntNicht || stand == Beweisstand::KeinBeweis || stand == Beweisstand::Unlesbar;
  }
};

// Judges the proof at beweis as one of the level file levelpfad whose text is leveltext: it is
// replayed on that text, also when it was made on an older one; the report says whether it still
// wins, and where it parts from its run when it does not.
Beweispruefung BeurteileBeweis(const std::string& levelpfad, const std::string& leveltext,
                               const std::filesystem::path& beweis, const std::filesystem::path& exeOrdner,
                               Sprache sprache = Sprache::Deutsch, Arbeitskonto* konto = nullptr);

// Looks for the proof beside the level whose text is leveltext and judges it.
Beweispruefung PruefeBeweis(const std::string& levelpfad, const std::string& leveltext,
                            const std::filesystem::path& exeOrdner, Sprache sprache = Sprache::Deutsch,
                            Arbeitskonto* konto = nullptr);

// Turns a recording made on the level into its proof text: header "level NAME PRUEFSUMME".
std::string Beweistext(const std::string& aufzeichnung, const std::string& levelname, const std::string& leveltext);
