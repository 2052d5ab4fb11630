#pragma once
#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>

#include "Editormodell.h"
#include "platform/Plattform.h"
#include "platform/Sprache.h"

class QWidget;

// The file of the level being edited: opening it (saying what would not survive a save),
// saving it (asking first where that would lose work or another program's change), the recovery
// file of unsaved work, and the watch for changes by other programs. Its boxes belong to
// fenster, whose title names the file and marks unsaved changes.
class Leveldokument : public QObject {
  Q_OBJECT
 public:
  // p: the platform the loader checks the level through; sprache: that of the reader's messages.
  Leveldokument(QWidget& fenster, Editormodell& m, Plattform& p, Sprache sprache);

  // Opens a file; a missing one (or none) starts a new level under that name. Offers a recovery file.
  void Oeffne(const QString& pfad);
  bool Speichere();
  bool SpeichereUnter();
  // Unsaved changes: asks whether to save them; false: the maker cancelled.
  bool FrageSpeichern();

  // The file's path; empty for a level not yet saved.
  const QString& Pfad() const { return pfad_; }
  // The file's name, or a stand-in for a level not yet saved.
  QString Name() const;
  // The level as the file would hold it.
  std::string Text() const;
  // The recovery file of the open level (beside nothing: in the user's cache).
  QString Wiederherstellungsdatei() const;
  // The file as opened had faults of the loader: saving over it asks first.
  bool Ladefehler() const { return ladefehler_; }

 signals:
  // A line for the status bar; ms 0: until the next.
  void Meldung(const QString& text, int ms);
  // The file changed under the level (opened, saved, reloaded): the check is due now.
  void PruefungFaellig();

 private:
  // A text the game cannot load is saved only when the maker says so, told why; true: save.
  bool FrageNichtLadbar();
  std::optional<QByteArray> StandAufPlatte() const;
  // Watches the open file again (a save by rename puts a new file under the name).
  void Beobachte();
  void BeiDateiGeaendert();
  // Asks before a save over a file another program changed; false: do not save.
  bool FrageAussenGeaendert();
  void SchreibeWiederherstellung();
  void AktualisiereTitel();

  QWidget& fenster_;
  Editormodell& m_;
  Plattform& p_;
  Sprache sprache_;
  QString pfad_;
  // The file's contents as last read or written by this window (none: no file), so a change by
  // another program is told from the editor's own saves.
  std::optional<QByteArray> stand_;
  QFileSystemWatcher waechter_;
  bool ladefehler_ = false;
  QTimer sicherungsTakt_;
};
