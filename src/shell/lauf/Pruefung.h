#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// What checking one level file found: its report lines, and whether the level loads.
struct Pruefbericht {
  bool laedt = false;
  std::vector<std::string> zeilen;
};

// Reads the level as level start would, pictures from bilder/ in exeOrdner included, and builds
// nothing on screen. pfad is taken from the current directory; reports name it as given.
// Uses the game-state slot of Spiel(): no game may run meanwhile.
Pruefbericht PruefeLevel(const std::string& pfad, const std::filesystem::path& exeOrdner);

// --check: every report line to aus; 0 when every file loads, 1 otherwise.
int PruefeLevels(const std::vector<std::string>& pfade, const std::filesystem::path& exeOrdner, std::ostream& aus);
