/*
 * Turns the command line into one of the program's modes and an exit status. The argc/argv entry
 * finds the data folder and the system's language, then passes on to the overload that parses the
 * options and either answers them itself or hands a ready session to the window.
 */
#include "Hauptprogramm.h"

#include <iostream>
#include <new>

#include "HeadlessLauf.h"
#include "Pruefung.h"

std::filesystem::path ExeOrdner(const char* argv0) {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path();
  // Reached when the link under /proc cannot be read; a missing argv0 then leads to the current
  // folder.
  return std::filesystem::absolute(argv0 ? argv0 : ".", ec).parent_path();
}

// The data folder of a relocatable build: the program's own.
#ifndef PLIMM_DATEN_RELATIV
#define PLIMM_DATEN_RELATIV "."
#endif

std::filesystem::path DatenOrdner(const std::filesystem::path& exeOrdner, const std::filesystem::path& relativ) {
  std::error_code ec;
  // The bilder folder decides. Without it, /usr/games with "../share/games/plimmjagd" becomes
  // /usr/share/games/plimmjagd.
  if (std::filesystem::is_directory(exeOrdner / "bilder", ec)) return exeOrdner;
  return (exeOrdner / relativ).lexically_normal();
}

std::filesystem::path DatenOrdner(const std::filesystem::path& exeOrdner) {
  return DatenOrdner(exeOrdner, PLIMM_DATEN_RELATIV);
}

int Hauptprogramm(const std::vector<std::string>& argumente, const std::filesystem::path& exeOrdner,
                  const std::string& version, const Fensterstart& fenster, std::ostream& aus, std::ostream& fehler,
                  Sprache sprache) {
  const Aufruf a = LeseOptionen(argumente, sprache);
  // Taken over before the first message, so that even a command line error appears in the language
  // asked for.
  sprache = a.sprache;
  if (!a.Gueltig()) {
    fehler << "plimmjagd: " << a.fehler << "\n" << Kurzhilfe(sprache);
    return 2;
  }
  const Optionen& o = a.optionen;
  if (o.hilfe) {
    aus << Hilfetext(sprache);
    return 0;
  }
  if (o.version) {
    aus << "plimmjagd " << version << "\n";
    return 0;
  }
  if (!o.pruefen.empty()) return PruefeLevels(o.pruefen, exeOrdner, aus, sprache);
  // Checked before any run starts, so clashing outputs end with status 2 before a session exists.
  if (const auto doppelt = DoppelteAusgabe(o, sprache)) {
    fehler << "plimmjagd: " << *doppelt << "\n";
    return 2;
  }
  if (o.dauerlauf) return Dauerlauf(o, exeOrdner, aus, fehler);
  if (o.headless) return LaufeHeadless(o, exeOrdner, aus, fehler, sprache);
  Sitzung sitzung(o, fehler, aus, sprache);
  if (!sitzung.Bereit()) return 1;
  return fenster(sitzung);
}

int Hauptprogramm(int argc, char** argv, const std::string& version, const Fensterstart& fenster) {
  // With argc 0 there is no program name to skip, and the range stays empty instead of starting
  // past its end.
  const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
  const Sprache sprache = SpracheDerUmgebung();
  try {
    return Hauptprogramm(argumente, DatenOrdner(ExeOrdner(argc > 0 ? argv[0] : nullptr)), version, fenster, std::cout,
                         std::cerr, sprache);
  } catch (const std::bad_alloc&) {
    // Whatever asked for the memory, the run did not do what it was asked: never exit 0.
    std::cerr << "plimmjagd: "
              << Text(sprache, "zu wenig Speicher; der Lauf wird abgebrochen (die Dateien verlangen mehr, als da ist).")
              << "\n";
    return 1;
  }
}
