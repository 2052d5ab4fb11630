#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../platform/Fehler.h"
#include "../../platform/Plattform.h"

// The keys a replay knows, by their names in the file; bit i of a key set is Tasten[i].
struct Tastenname {
  const char* name;
  int vk;
};
extern const std::array<Tastenname, 13> Tasten;
using Tastensatz = std::uint16_t;
// Bit of a virtual-key code in a key set; 0 for keys the game does not poll.
Tastensatz TastenBit(int vk);

// One thing that happens in a replay, at a time counted in ms from the end of the first level
// start. Key sets take effect before the clock step that reaches their time; everything else
// happens when the clock stands at or past its time, between two steps (a box closes then).
struct Ereignis {
  enum class Art { Tasten, Uhr, Maus, Klick, FensterAuf, FensterZu, Musik, Karte, Stand };
  enum class Fenster { Meldung, Fehlermeldung, Eingabe };
  Art art = Art::Tasten;
  std::int64_t zeit = 0;
  Tastensatz tasten = 0;               // Tasten: held from now on
  std::int64_t ms = 10;                // Uhr: length of the next step
  std::int32_t x = 0, y = 0;           // Maus, Klick
  Fenster fenster = Fenster::Meldung;  // FensterAuf, FensterZu: the kind of box
  std::optional<std::string> antwort;  // FensterZu of an input box (none: cancelled); Karte: the level
  bool musikAn = true;                 // Musik: the check box as the click left it
  std::int64_t takt = 0;               // Stand: ticks of timer_run since time zero
  std::uint64_t summe = 0;             // Stand: the world's checksum after that tick
  std::size_t zeile = 0;               // line in the file, 0 when made in code
};

struct Wiedergabe {
  std::string name;  // the file, for messages
  std::optional<std::uint64_t> saat;
  // The level the run was made on ("level NAME PRUEFSUMME" in the header), when known.
  std::optional<std::string> level;
  std::optional<std::string> levelPruefsumme;
  std::size_t levelZeile = 0;        // the header's level line, 0 when made in code
  std::vector<Ereignis> ereignisse;  // by time
  std::int64_t dauer = 0;            // the sum of all durations: the run ends there
};

// A fault of a replay file; the text names file and line.
struct WiedergabeFehler : Fehler {
  using Fehler::Fehler;
};

// The messages in sp; the file's words (saat, level, stand...) stay as the file has them.
Wiedergabe LeseWiedergabe(const std::string& text, const std::string& name, Sprache sp = Sprache::Deutsch);
// Reads the file; a missing, unreadable or malformed one is a Fehler naming it.
Wiedergabe LeseWiedergabedatei(const std::string& pfad, Sprache sp = Sprache::Deutsch);
// The file a level name from a recording opens: its header's level (only its file name counts, the
// recorder writes a path for a level outside the game's folder), its karte lines and its answers to
// the map box. Only a plain name (KeinSchlichterName) is opened, looked for in the game's folder and
// beside the recording (beside it first when danebenZuerst), and only when the file it leads to,
// its links followed, lies in one of these two folders. A name found in the game's folder stays a
// name; one found beside the recording becomes its path; one found nowhere stays a name, so that
// level start says it is missing. Anything else is a Fehler in sp naming the name and why, showing
// nothing of the file.
std::string LevelAusAufzeichnung(const std::string& name, const std::filesystem::path& exeOrdner,
                                 const std::filesystem::path& aufzeichnung, bool danebenZuerst,
                                 Sprache sp = Sprache::Deutsch);
// The level of the recording's header as LevelAusAufzeichnung finds it; empty when the header names
// none.
std::string LevelDerAufzeichnung(const Wiedergabe& w, const std::filesystem::path& exeOrdner,
                                 bool danebenZuerst = false, Sprache sp = Sprache::Deutsch);
// The checksum of a level file as level start opens it (relative to the game's folder); none when
// it cannot be read.
std::optional<std::string> PruefsummeDerLeveldatei(const std::string& mapDatei, const std::filesystem::path& exeOrdner);
// The file text; kommentar lines (without "#") go below the first line. fest gets the length of
// the text before its last key line, the part a recording still running adds to no more.
std::string SchreibeWiedergabe(const Wiedergabe& w, const std::vector<std::string>& kommentar = {},
                               std::size_t* fest = nullptr);
// The word of a box in the file ("meldung", "fehlermeldung", "eingabe").
const char* Fensterwort(Ereignis::Fenster f);
