#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../platform/Sprache.h"

// A player's progress: which levels were won and the best time of each, kept in the user's data
// folder. The file is text, written whole or not at all:
//   plimmjagd-fortschritt 1
//   gewonnen NAME BESTZEIT_MS
// NAME is a level's file name with every byte outside printable ASCII, the space, '%' and '#'
// written as %XX (two hex digits), so any name reads back as it was and stays one word on one
// line; a name without '%' reads as it is written. Lines starting with # are comments.
struct Levelstand {
  std::int64_t bestzeitMs = 0;
};

struct Fortschritt {
  std::map<std::string, Levelstand> gewonnen;  // by the level's file name

  bool Gewonnen(const std::string& level) const { return gewonnen.count(level) != 0; }
  std::optional<std::int64_t> Bestzeit(const std::string& level) const;
  // A won run: true when its time is the level's new best.
  bool TrageEin(const std::string& level, std::int64_t zeitMs);
};

// The text of the file, and a progress from it; a damaged text is a Fehler naming file and the
// first line that cannot be read.
std::string FortschrittText(const Fortschritt& f);
Fortschritt LeseFortschrittText(const std::string& text, const std::string& name, Sprache sp = Sprache::Deutsch);

struct GeleseneFortschritt {
  Fortschritt fortschritt;
  // Set when the file was damaged: what was wrong (file and line) and where the file was put
  // aside. A damaged file never keeps the game from starting.
  std::optional<std::string> meldung;
};
// Reads the file (missing: no progress yet). A line that cannot be read costs that line: the rest
// counts, the file as it was is renamed to DATEI.kaputt (or .kaputt2, …) so nothing is lost, and
// the readable lines are written back, so it is reported once. A file that is no progress file
// at all is put aside the same way and the progress starts anew. The messages in sp.
GeleseneFortschritt LeseFortschritt(const std::filesystem::path& datei, Sprache sp = Sprache::Deutsch);
// Read, merge, write under the file's lock: what another window wrote since joins f (every win,
// the lower time of each level) and the whole is written at once. Returns the merged progress; a
// message when damaged lines met there made the file go aside first. A fault is a Fehler naming
// the file.
GeleseneFortschritt SchreibeFortschritt(const std::filesystem::path& datei, const Fortschritt& f,
                                        Sprache sp = Sprache::Deutsch);

enum class Medaille { Keine, Bronze, Silber, Gold };
// Gold within the par time, silver within one and a half times it, bronze for any win.
Medaille MedailleFuer(std::int64_t zeitMs, std::int64_t parSekunden);
const char* MedaillenName(Medaille m);
// "1:07,52" for 67520 ms ("1:07.52" in English).
std::string Zeittext(std::int64_t ms, Sprache sp = Sprache::Deutsch);
// The same to the tenth ("1:07,5"): the clock while a level runs, which changes ten times a second.
std::string Zehntelzeittext(std::int64_t ms, Sprache sp = Sprache::Deutsch);
// Where a player goes on: the campaign's first level not won yet (every level before it is won,
// so it is open); the first level when all are won; empty without a campaign.
std::string NaechsterLevel(const std::vector<std::string>& kampagne, const Fortschritt& f);
