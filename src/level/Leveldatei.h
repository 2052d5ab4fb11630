#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../platform/Fehler.h"
#include "../platform/Sprache.h"

struct Welt;

// A fault of a level file, with file, line and field in its text.
struct LevelFehler : Fehler {
  using Fehler::Fehler;
  LevelFehler(const std::string& text, std::size_t zeile, int feld, std::string grund)
      : Fehler(text), Zeile(zeile), Feld(feld), Grund(std::move(grund)) {}
  // The place apart from the text, for reports in other shapes: line and field from 1, 0 when
  // the fault has none; Grund is the text without the place.
  std::size_t Zeile = 0;
  int Feld = 0;
  std::string Grund;
};

// The lines of a level file and the name it is reported under.
struct Leveldatei {
  std::string name;
  std::vector<std::string> zeilen;
  // The text began with a UTF-8 byte-order mark, which is read as if absent.
  bool bom = false;
  // The language of the faults reported about it.
  Sprache sprache = Sprache::Deutsch;
};

// The lines of a level's text under a name.
Leveldatei LeveldateiAusText(const std::string& text, const std::string& name, Sprache sprache = Sprache::Deutsch);

// The first line of text beyond the line limits of Grenzen.h (too many, or too long), with the
// reason in German; found by one pass before any line is copied. None when the text is inside.
struct Zeilenfehler {
  std::size_t zeile;  // from 1
  std::string grund;
};
std::optional<Zeilenfehler> UeberZeilengrenzen(const std::string& text, Sprache sprache = Sprache::Deutsch);

// Splits text at CR LF, LF or CR.
std::vector<std::string> TeileZeilen(const std::string& text);
// Reads the file; a file that cannot be opened or is beyond the limits of Grenzen.h is a Fehler
// naming it.
Leveldatei LeseLeveldatei(const std::filesystem::path& pfad, const std::string& name,
                          Sprache sprache = Sprache::Deutsch);
// N from line 0; checks that the file has N + 2 lines.
std::int32_t LeseAnzahl(const Leveldatei& datei);
// The background's picture name, line N + 1.
const std::string& HintergrundName(const Leveldatei& datei, std::int32_t n);
// The kind a record's field 1 names ("1" to "17" exactly), 0 for any other text.
int LevelArt(const std::string& feld1);
// How many comma-closed fields the loader reads for a kind: 10, 11, 12 or 17.
int FelderDerArt(int art);
// Builds records 1..N into the two lists of the state, in file order. Stops with a Fehler naming
// file, line and field at the first bad record; what was built stays in the lists. Things the
// loader accepts but a level should not do are added to warnungen when given.
void BaueDatensaetze(const Leveldatei& datei, std::int32_t n, Welt& s, std::vector<std::string>* warnungen = nullptr);
