#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../../platform/Plattform.h"

// One finding with its place: line and field from 1, 0 where there is none.
struct Befund {
  std::size_t zeile = 0;
  int feld = 0;
  bool fehler = true;  // false: a warning, the level still loads
  std::string text;    // without the place
};

// What checking one level file found: its report lines, and whether the level loads.
struct Pruefbericht {
  bool laedt = false;
  // A proof lies beside the level and no longer wins it, or cannot be read.
  bool beweisFalsch = false;
  // A proof beside the level wins it.
  bool gewinnbar = false;
  std::vector<std::string> zeilen;
  std::vector<Befund> befunde;
};

// Reads the level as level start would, pictures from bilder/ in exeOrdner included, and builds
// nothing on screen. pfad is taken from the current directory; reports name it as given.
// A proof NAME.gewinn.txt beside NAME.txt is replayed headless and reported.
Pruefbericht PruefeLevel(const std::string& pfad, const std::filesystem::path& exeOrdner);

// The same checks on a level's text in memory (the editor's live list), reported under name,
// pictures through p. Proofs are not looked at.
Pruefbericht PruefeLeveltext(const std::string& text, const std::string& name, Plattform& p);

// A recording given to --check: which level it belongs to and whether that level still matches.
Pruefbericht PruefeAufzeichnung(const std::string& pfad, const std::string& text,
                                const std::filesystem::path& exeOrdner);

// A campaign given to --check: every level it names, beside it, checked with its proof. Loads
// (laedt) only when every level loads and is proven winnable; each fault names file and line.
Pruefbericht PruefeKampagne(const std::string& pfad, const std::string& text, const std::filesystem::path& exeOrdner);

// --check: every report line to aus; 0 when every file loads and no proof fails, 1 otherwise.
int PruefeLevels(const std::vector<std::string>& pfade, const std::filesystem::path& exeOrdner, std::ostream& aus);
