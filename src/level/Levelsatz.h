#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A level file as text that can be edited and written back: every field as it was written.
// Reading is lenient (a broken record is kept as it stands); whether the level loads is told by
// the loader itself, which reads the written text. Writing an unchanged Levelsatz gives the bytes
// it was read from, whenever its lines end alike.
struct Eintrag {
  // The comma-closed fields, without their commas, field 1 first.
  std::vector<std::string> felder;
  // What follows the comma that closes the last field the loader reads (or the unclosed tail of
  // a record that lacks fields); the loader ignores it, the writer keeps it.
  std::string rest;

  // The kind field 1 names, 0 for none.
  int Art() const;
  // Field nr from 1; empty when the record has fewer fields.
  const std::string& Text(int nr) const;
  // The field as the loader converts it; nothing when it is no integer.
  std::optional<std::int32_t> Zahl(int nr) const;
  // Sets field nr, adding empty fields before it when needed.
  void Setze(int nr, const std::string& text);
  void Setze(int nr, std::int32_t wert);

  // Width and height as the loader computes them (numerator div divisor), when they convert.
  std::optional<std::int32_t> Breite() const;
  std::optional<std::int32_t> Hoehe() const;

  bool operator==(const Eintrag&) const = default;
};

struct Levelsatz {
  std::string anzahl;  // line 0 as written
  std::vector<Eintrag> eintraege;
  std::string hintergrund;
  std::vector<std::string> nachspann;  // lines after the background's, ignored by the loader
  std::string zeilenende = "\n";       // the file's first line end
  bool endetMitZeilenende = true;

  bool operator==(const Levelsatz&) const = default;
};

// Lenient: line 0 need not be a number and the file may be short; records are taken from the
// lines there are. Never throws.
Levelsatz LeseLevelsatz(const std::string& text);
std::string SchreibeLevelsatz(const Levelsatz& l);

// One record as a line of the file, without its line end.
std::string EintragText(const Eintrag& e);
Eintrag EintragAusText(const std::string& zeile);

// Slot of each record in its list, as level start fills them: kind 16 counts in the enemy list,
// every other kind in the object list.
std::vector<int> Plaetze(const Levelsatz& l);

// Sets field 11 of every solid and moving block (kinds 2 and 7) to its slot where it differs.
void NummeriereBloecke(Levelsatz& l);

// The teleporter each record sends to, by record index, as the loader links them: a kind-12
// record sends to the last earlier teleporter (12 or 13) of its number; -1 for none.
std::vector<int> Teleporterpartner(const Levelsatz& l);

// Rewrites kinds (12 for a sender, 13 otherwise) and numbers of the teleporters so that the
// loader links exactly partner (by record index, -1: none). A receiver keeps only its last
// sender, a loop is cut; a sender that stands before its receiver is moved behind it. Numbers
// that already give the wanted links stay. Returns the new index of every old record.
std::vector<int> SetzeTeleporterpartner(Levelsatz& l, std::vector<int> partner);

// A new record of a kind at (x, y) with the sizes and pictures of the shipped levels.
Eintrag NeuerEintrag(int art, std::int32_t x, std::int32_t y);
// The level a new file starts with: a start marker, a floor and a goal.
Levelsatz NeuerLevelsatz();

// The picture the loader loads for a record (field 10 but for the weapons and ammunition).
std::string BildDesEintrags(const Eintrag& e);
// German name of a kind, for lists and menus.
const char* ArtName(int art);
