#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "../platform/Sprache.h"

class Bildquelle;
class Datensatz;
class TMap;
class TTeleporter;
struct Welt;
enum class Klasse;

// A field of a record beyond position and size, as the editor shows it.
struct Feldinfo {
  int feld;
  const char* name;  // German label
  // Platz: the record's slot in its list, written by the editor itself and read-only there.
  enum Typ { Zahl, Flag, Bild, Waffe, Platz } typ;
};

// The list level start puts an object of a kind in.
enum class Liste { Objekte, Gegner };

// What a factory builds an object from: the record as the level reader converts it.
struct Baukontext {
  const Bildquelle& bilder;
  const Datensatz& felder;
  // Fields 2 to 7 converted: position, and width and height as numerator div divisor.
  std::int32_t x, y, breite, hoehe;
  const std::string& bild;  // field 10
  // The objects built so far.
  Welt& welt;
  // Of the teleporters built so far, the last one of each number: a sender's partner, found in
  // one look instead of a walk over every earlier object.
  const std::unordered_map<std::int32_t, TTeleporter*>& letzterTeleporter;
};

// Builds the object of a record; a bad field is a LevelFehler naming it, a picture that cannot
// be loaded a Fehler.
using Fabrik = std::unique_ptr<TMap> (*)(const Baukontext&);

// Everything the reader, the writer and the editor know about one kind of record.
struct Artinfo {
  int art;                              // field 1
  const char* name;                     // German, for lists and menus
  const char* beschreibung;             // one German line on what it does, for the palette
  int felder;                           // comma-closed fields the reader reads
  std::vector<Feldinfo> eigenschaften;  // fields beyond 1 to 7, in field order
  // The record a new object of the kind gets at (0, 0), with the sizes and pictures of the shipped
  // levels; mitX and mitY are the fields that hold positions and move with it.
  const char* neu;
  std::vector<int> mitX, mitY;
  // The picture the object shows when field 10 does not name it.
  const char* festesBild;
  Liste liste;
  std::optional<Klasse> klasse;  // what the object answers to Art(), for the object list
  int begleiter;                 // a kind placed together with this one, before it; 0 for none
  Fabrik baue;
};

// The kinds by number, 1 first, without gaps.
const std::vector<Artinfo>& Arten();
// The row of a kind; nullptr for a number that is no kind.
const Artinfo* ArtInfo(int art);
// The kind's name inside a message in language s: the German name, or a lower-case English label
// ("start marker", "enemy"). The number in the file is what counts; the name only helps to read.
std::string Artname(const Artinfo& a, Sprache s);
