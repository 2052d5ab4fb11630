#pragma once
#include <QObject>
#include <QUndoStack>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level/Levelsatz.h"
#include "platform/Sprache.h"

// The level being edited and every change to it as an undoable step. Each step keeps the whole
// level before and after, so undo gives back the very bytes; the levels are shared, unchanged,
// between the model and its steps, so a step costs one copy of the level, however large.
// After every change that adds, removes or reorders records, block numbers are their slots again
// and teleporters keep their partners.
// The label of a field of a record of a kind, as the property panel shows it (X, Y, Breite,
// Höhe, then the kind's own fields); "Feld n" for a field the table does not name. The editor's
// own words through the installed translation, the kind table's in sprache.
QString Feldname(int art, int feld, Sprache sprache = Sprache::Deutsch);
// The name of a kind as the editor shows it: the file's German name, in English the kind's label
// ("Moving block") as English messages name it.
QString Artbezeichnung(int art, Sprache sprache);

class Editormodell : public QObject {
  Q_OBJECT
 public:
  // sprache: that of the field names in the names of the steps.
  explicit Editormodell(Sprache sprache = Sprache::Deutsch, QObject* eltern = nullptr);

  const Levelsatz& Satz() const { return *satz_; }
  // The level as it stands, kept unchanged for whoever holds it (a drag starts from it).
  std::shared_ptr<const Levelsatz> Stand() const { return satz_; }
  Sprache SpracheDerNamen() const { return sprache_; }
  QUndoStack& Stapel() { return stapel_; }
  const QUndoStack& Stapel() const { return stapel_; }
  // A new level or file: forgets the history; the state is clean.
  void Lade(Levelsatz l);

  const std::vector<int>& Auswahl() const { return auswahl_; }
  void Waehle(std::vector<int> indizes);

  // Places a record of a kind with its top-left corner at (x, y); returns its index. A second
  // start marker moves the first instead; a sending teleporter comes with its receiver.
  int Platziere(int art, std::int32_t x, std::int32_t y);
  // Moves records by (dx, dy), a moving block with its range. Steps with the same zug (one drag)
  // merge into one; zug 0 never merges.
  void Verschiebe(const std::vector<int>& indizes, std::int32_t dx, std::int32_t dy, int zug = 0);
  // A drag: the records of ab, the level as it was at the press, moved by the whole distance so
  // far. A drag back to where it began gives the very bytes it began with, also where a field
  // was clamped on the way.
  void VerschiebeAb(const Levelsatz& ab, const std::vector<int>& indizes, std::int64_t dx, std::int64_t dy, int zug);
  // The size handle dragged: the record's width and height in ab changed by (db, dh), at least 1;
  // a size not changed keeps its fields as written.
  void AendereGroesseAb(const Levelsatz& ab, int index, std::int64_t db, std::int64_t dh, int zug);
  // Width and height as the loader computes them; the divisors stay.
  void SetzeGroesse(int index, std::int32_t breite, std::int32_t hoehe, int zug = 0);
  void Loesche(std::vector<int> indizes);
  // Copies of the records (links among them kept), shifted by (dx, dy); they become the selection.
  std::vector<int> Dupliziere(const std::vector<int>& indizes, std::int32_t dx, std::int32_t dy);
  // Records as lines of a level file, and back (for the clipboard).
  std::string Kopiere(const std::vector<int>& indizes) const;
  std::vector<int> FuegeEin(const std::string& zeilen, std::int32_t dx, std::int32_t dy);
  // One field as text; zug merges steps (a range handle dragged). The step is named after the
  // field's label.
  void SetzeFeld(int index, int feld, const std::string& text, int zug = 0);
  // The same field of several records set to one text, as one step.
  void SetzeFeld(const std::vector<int>& indizes, int feld, const std::string& text);
  // Width (or height) of several records as the loader computes it, as one step; divisors stay.
  void SetzeMass(const std::vector<int>& indizes, bool breite, std::int32_t wert);
  void SetzeHintergrund(const std::string& name);
  // Sender sends to ziel; ziel -1 removes the sender's link.
  void VerbindeTeleporter(int sender, int ziel);

  // The whole level at once, as one step.
  void Ersetze(Levelsatz l, const QString& text);

  // Step numbers for drags: a new one for each press of the mouse.
  int NeuerZug() { return ++zug_; }

  // Used by the undo steps.
  void Setze(std::shared_ptr<const Levelsatz> l, const std::vector<int>& auswahl);

 signals:
  // The level changed; AuswahlGeaendert always follows.
  void Geaendert();
  void AuswahlGeaendert();

 private:
  void Schritt(const QString& text, Levelsatz neu, std::vector<int> auswahl, int zug = 0);
  // Inserts records at the end and restores links among them; returns their indices.
  std::vector<int> Haenge(Levelsatz& l, const std::vector<Eintrag>& neu, std::vector<int> partnerInnen,
                          std::vector<int>* auswahlAlt);

  Sprache sprache_;
  std::shared_ptr<const Levelsatz> satz_;
  std::vector<int> auswahl_;
  QUndoStack stapel_;
  int zug_ = 0;
};
