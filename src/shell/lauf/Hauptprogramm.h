#pragma once
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Optionen.h"
#include "Sitzung.h"

// Opens the window and plays the session there; returns the program's exit status.
using Fensterstart = std::function<int(Sitzung&)>;

// The program's entry: reads the command line; --help, --version, --check, --headless and the
// long soak run are answered here, everything else goes to the window. Exit status 2 for a
// malformed command line. Help and messages in --language, else in `sprache` (the system's).
int Hauptprogramm(int argc, char** argv, const std::string& version, const Fensterstart& fenster);
int Hauptprogramm(const std::vector<std::string>& argumente, const std::filesystem::path& datenOrdner,
                  const std::string& version, const Fensterstart& fenster, std::ostream& aus, std::ostream& fehler,
                  Sprache sprache = Sprache::Deutsch);

// The folder of the running executable.
std::filesystem::path ExeOrdner(const char* argv0);
// Where bilder/, sounds/ and the levels lie: beside the program (the build folder, the
// relocatable installation), else at `relativ` from the program's folder (a distribution's
// layout, e.g. games/ and share/games/plimmjagd/).
std::filesystem::path DatenOrdner(const std::filesystem::path& exeOrdner, const std::filesystem::path& relativ);
// The same with the path compiled in (PLIMM_DATEN_RELATIV).
std::filesystem::path DatenOrdner(const std::filesystem::path& exeOrdner);
