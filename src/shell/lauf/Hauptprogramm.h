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
// malformed command line.
int Hauptprogramm(int argc, char** argv, const std::string& version, const Fensterstart& fenster);
int Hauptprogramm(const std::vector<std::string>& argumente, const std::filesystem::path& exeOrdner,
                  const std::string& version, const Fensterstart& fenster, std::ostream& aus, std::ostream& fehler);

// The folder of the running executable (bilder/, sounds/ and the levels lie there).
std::filesystem::path ExeOrdner(const char* argv0);
