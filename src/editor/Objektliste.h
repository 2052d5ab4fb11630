#pragma once
#include <QAbstractListModel>
#include <QWidget>
#include <vector>

#include "Editormodell.h"
#include "platform/Sprache.h"

class QLineEdit;
class QListView;

// The rows of the object list: one for each record the search matches, in the file's order, the
// text of a row made only when it is shown.
class Objektzeilen : public QAbstractListModel {
 public:
  Objektzeilen(const Editormodell& m, Sprache sprache, QObject* eltern = nullptr);

  // Rows anew for the search (kind or picture name, either case; or a line number): after any
  // change to the level.
  void Filtere(const QString& suche);
  // The record of a row, and the row of a record (-1 when the search leaves it out).
  int Eintrag(int zeile) const;
  int Zeile(int eintrag) const;

  int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
  // Qt::UserRole: the record's index.
  QVariant data(const QModelIndex& index, int rolle) const override;

 private:
  const Editormodell& m_;
  Sprache sprache_;
  bool alle_ = true;         // no search: row i is record i
  std::vector<int> zeilen_;  // else the records that match, ascending
};

// The object list dock's content: a search field, the records as rows, and a button that centres
// the canvas on the selection. Its selection and the model's follow each other; rows the search
// hides keep their part of the selection.
class Objektliste : public QWidget {
  Q_OBJECT
 public:
  Objektliste(Editormodell& m, Sprache sprache, QWidget* eltern = nullptr);

 signals:
  void Zentrieren();

 private:
  void Fuelle();
  void ZeigeAuswahl();
  void UebernimmAuswahl();

  Editormodell& m_;
  Objektzeilen zeilen_;
  QLineEdit* suche_ = nullptr;
  QListView* liste_ = nullptr;
  bool folgt_ = false;  // the list is following the model's selection
};
