#pragma once
#include <QMainWindow>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>

#include "Editormodell.h"
#include "Leveldokument.h"
#include "platform/Sprache.h"
#include "shell/lauf/Pruefung.h"

class Leinwand;
class Testspiel;

// Test runs from the editor: the level as it stands played in the game's window (from the start
// or from the mouse), and a run to the goal made the saved level's proof. The editor window is
// disabled while a run lasts.
class Testlauf : public QObject {
  Q_OBJECT
 public:
  // pruefe: the live check, run now. spiel: who plays the runs; none: no run can start.
  Testlauf(QMainWindow& fenster, const Editormodell& m, Leveldokument& dokument, const Leinwand& leinwand,
           std::function<const Pruefbericht&()> pruefe, std::unique_ptr<Testspiel> spiel,
           std::filesystem::path exeOrdner, Sprache sprache);
  ~Testlauf() override;

  // abMaus: the player starts at the mouse; beweisen: the run is recorded and, won, saved as the
  // proof beside the level file (which is saved first).
  void Teste(bool abMaus, bool beweisen);

 private:
  void Ende(bool beweisen);

  QMainWindow& fenster_;
  const Editormodell& m_;
  Leveldokument& dokument_;
  const Leinwand& leinwand_;
  std::function<const Pruefbericht&()> pruefe_;
  std::unique_ptr<Testspiel> spiel_;
  std::filesystem::path exeOrdner_;
  Sprache sprache_;
  std::unique_ptr<QTemporaryDir> ordner_;
  QString level_;
  bool laeuft_ = false;
};
