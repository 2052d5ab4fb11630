#pragma once
#include <QByteArray>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Editormodell.h"
#include "platform/Sprache.h"
#include "platform/headless/Headless.h"
#include "shell/lauf/Pruefung.h"

class Leinwand;
class QListWidget;
class QScrollArea;
class QLabel;
class QLineEdit;
class QComboBox;
class QFormLayout;
class QWidget;

// Plays a level in a game window of this process, on a world of its own: the editor's test runs.
// The front end provides it; the editor knows no game window.
class Testspiel {
 public:
  virtual ~Testspiel() = default;
  // Starts a run of the level file, recorded into aufnahme unless that is empty. fertig is called
  // once the window has closed (Escape, its close box, the game's exit button). False when no run
  // could be started; the reason was shown.
  virtual bool Starte(const std::string& level, const std::string& aufnahme, std::function<void()> fertig) = 0;
};

// Opens the editor window on pfad (empty or missing: a new level), test runs played by spiel.
// Needs a QApplication. With laufen it runs the event loop until the window closes and returns
// its status; else it only opens the window (the caller's event loop runs it) and returns 0.
// The window's words come from the installed translation; the checker's reports in sprache.
int StarteEditor(const std::string& pfad, std::unique_ptr<Testspiel> spiel, bool laufen, Sprache sprache);

// The editor's main window: canvas, palette, properties, the live checks, test play and proofs.
class Editorfenster : public QMainWindow {
  Q_OBJECT
 public:
  // exeOrdner: where bilder/ and the game lie. sprache: that of the checker's reports and of the
  // kinds' descriptions, the same as the installed translation's.
  Editorfenster(const std::filesystem::path& exeOrdner, std::unique_ptr<Testspiel> spiel,
                Sprache sprache = Sprache::Deutsch, QWidget* eltern = nullptr);
  ~Editorfenster() override;

  // Opens a file; a missing one starts a new level under that name. Offers a recovery file.
  void Oeffne(const QString& pfad);
  bool Speichere();
  bool SpeichereUnter();

  Editormodell& Modell() { return modell_; }
  Leinwand& Flaeche() { return *leinwand_; }
  const Pruefbericht& Bericht() const { return bericht_; }
  // The recovery file of the open level (beside nothing: in the user's cache).
  QString Wiederherstellungsdatei() const;
  // Scrolls the canvas so that the selection stands in the middle of the view.
  void ZentriereAuswahl();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void BaueMenues();
  void BauePalette();
  void ZeigeEigenschaften();
  // A number field that checks what is typed; setze gets a valid value on Enter or leaving.
  QWidget* Zahlfeld(const QString& objektname, const QString& angewandt, const QString& leer, bool nurLesen,
                    std::function<void(std::int32_t)> setze);
  // Pictures to choose from: the backgrounds (hg_*) or the sprites; a name without a picture is
  // shown as missing.
  QComboBox* Bildwahl(const QString& objektname, const std::string& jetzt, bool hintergrund, bool verschieden,
                      std::function<void(const std::string&)> setze);
  QIcon Vorschaubild(const QString& name);
  void BaueObjektliste();
  void FuelleObjektliste();
  void ZeigeAuswahlInListe();
  // A hint for an action under way (placing, choosing a target): gone once the action is.
  void Hinweis(const QString& text);
  void Pruefe();
  void AktualisiereTitel();
  bool FrageSpeichern();
  // A text the game cannot load is saved only when the maker says so, told why; true: save.
  bool FrageNichtLadbar();
  std::optional<QByteArray> StandAufPlatte() const;
  // Watches the open file again (a save by rename puts a new file under the name).
  void Beobachte();
  void BeiDateiGeaendert();
  // Asks before a save over a file another program changed; false: do not save.
  bool FrageAussenGeaendert();
  void SchreibeWiederherstellung();
  void Teste(bool abMaus, bool beweisen);
  void TestlaufEnde(bool beweisen);
  std::string Text() const;
  // The file's name, or a stand-in for a level not yet saved.
  QString Name() const;

  std::filesystem::path exeOrdner_;
  Sprache sprache_;
  HeadlessPlattform plattform_;
  Editormodell modell_;
  Leinwand* leinwand_ = nullptr;
  QScrollArea* rolle_ = nullptr;
  QListWidget* palette_ = nullptr;
  QWidget* eigenschaften_ = nullptr;
  QFormLayout* formular_ = nullptr;
  QListWidget* befunde_ = nullptr;
  QLabel* position_ = nullptr;
  QLineEdit* suche_ = nullptr;
  QListWidget* objektliste_ = nullptr;
  bool listeFolgt_ = false;  // the list is following the model's selection
  bool hinweisLaeuft_ = false;
  std::map<QString, QIcon> vorschauen_;

  QString pfad_;
  // The file's contents as last read or written by this window (none: no file), so a change by
  // another program is told from the editor's own saves.
  std::optional<QByteArray> stand_;
  QFileSystemWatcher waechter_;
  // The file as opened had faults of the loader (or would not be written back as it was):
  // saving over it asks first.
  bool ladefehler_ = false;
  Pruefbericht bericht_;
  QTimer pruefTakt_, sicherungsTakt_;

  std::unique_ptr<QTemporaryDir> testordner_;
  // The proof's verdict as --check gives it, for the level text and proof text it was made on:
  // a replay is not repeated while neither changes.
  std::string beweisSchluessel_;
  std::string beweisStand_;
  std::unique_ptr<Testspiel> spiel_;
  bool testlauf_ = false;
  QString testlevel_;
};
