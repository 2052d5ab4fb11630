#pragma once
#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Bildvorschau.h"
#include "Editormodell.h"
#include "Leveldokument.h"
#include "Testlauf.h"
#include "platform/Sprache.h"
#include "platform/headless/Headless.h"
#include "shell/lauf/Pruefung.h"

class Leinwand;
class Palette;
class Pruefanzeige;
class QScrollArea;
class QLabel;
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

// The editor's main window: it composes the canvas, the palette, the object list, the properties
// panel, the live check, the menus, the level's file and the test runs, and shows hints for what
// is under way in its status bar.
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
  bool Speichere() { return dokument_.Speichere(); }
  bool SpeichereUnter() { return dokument_.SpeichereUnter(); }

  Editormodell& Modell() { return modell_; }
  Leinwand& Flaeche() { return *leinwand_; }
  const Pruefbericht& Bericht() const;
  // The recovery file of the open level (beside nothing: in the user's cache).
  QString Wiederherstellungsdatei() const { return dokument_.Wiederherstellungsdatei(); }
  // Scrolls the canvas so that the selection stands in the middle of the view.
  void ZentriereAuswahl();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // A dock on the given side, named for the window's saved layout.
  void Docke(Qt::DockWidgetArea seite, const QString& titel, const QString& name, QWidget* inhalt);
  // A hint for an action under way (placing, choosing a target): gone once the action is.
  void Hinweis(const QString& text);
  const Pruefbericht& Pruefe();

  HeadlessPlattform plattform_;
  Editormodell modell_;
  Bildvorschauen vorschauen_;
  Leveldokument dokument_;
  Leinwand* leinwand_ = nullptr;
  QScrollArea* rolle_ = nullptr;
  Palette* palette_ = nullptr;
  Pruefanzeige* pruefung_ = nullptr;
  QLabel* position_ = nullptr;
  std::unique_ptr<Testlauf> testlauf_;
  bool hinweisLaeuft_ = false;
  QTimer pruefTakt_;
};
