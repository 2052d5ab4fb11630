#pragma once
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Einstellungen.h"
#include "Formular.h"
#include "Spielflaeche.h"
#include "level/Kampagne.h"
#include "platform/Plattform.h"
#include "platform/qt/Tastenbelegung.h"
#include "shell/Durchspiel.h"
#include "shell/Fortschritt.h"
#include "shell/lauf/Levellauf.h"
#include "shell/uMain.h"

class QAction;
class QActionGroup;
class Geist;
class QLockFile;
class QPainter;
class QTimer;
class Schliesswache;
class Spielpad;
class Steuerungsfenster;
class Taktgeber;
struct QtPlattform;

// What a front end beyond plain play can hook into the window: a replay feeds its input before
// each step and decides the step lengths; a recorder observes the form (Laufbeobachter).
struct FensterHaken {
  std::function<void(std::int64_t schritt)> BeiSchritt;
  std::function<std::int64_t(std::int64_t echt)> schrittweite;  // see Taktgeber
  // Keyboard, mouse and pads of the window reach the game (a replay switches this off).
  bool eingabe = true;
  // --zoom and --fullscreen; over the kept settings.
  std::optional<double> zoom;
  bool vollbild = false;
  // The menu's recording: starts one into the file (false when it cannot), ends it (writes
  // the file; false when that failed). Unset: the menu has no recording.
  std::function<bool(const std::string& datei)> aufnahmeStarten;
  std::function<bool()> aufnahmeBeenden;
  bool nimmtAuf = false;  // --record runs from the start
  std::string version;
  // The window closes, perhaps with boxes open and handlers still running: what must not be
  // lost (a recording) is written here, before they unwind and the program ends.
  std::function<void()> BeiSchliessen;
  // A test run of the editor: no editor of its own in the menu.
  bool testlauf = false;
  // "Level bearbeiten…": opens the level editor on a file (false when it cannot).
  std::function<bool(const std::string& pfad)> editorStarten;
  // The language the window speaks (checked under Ansicht → Sprache).
  Sprache sprache = Sprache::Deutsch;
  // --all-levels: the chooser opens every level of the campaign.
  bool alleLevel = false;
  // No level or replay on the command line: the game starts in the next level not won, and a new
  // player (no progress yet) gets the chooser over it.
  bool levelwahlFuerNeue = false;
  // The seed of the level started before the window, so its run can become a ghost.
  std::optional<std::uint64_t> startSaat;
};

// The player's data folder (progress, ghosts, own levels), the progress file in it, and the
// folder of the player's own levels.
std::filesystem::path Datenordner();
std::filesystem::path Fortschrittsdatei();
std::filesystem::path EigenerLevelordner();
// Where a start without a level goes: the campaign's next level not won yet (never a locked one);
// nothing without a readable campaign.
std::optional<std::string> Startlevel(const std::filesystem::path& exeOrdner);
// The recording of a level's best run, its ghost.
std::filesystem::path Geisterdatei(const std::string& level);

// Before the QApplication exists: whole-number screen scaling, so the play area stays crisp.
void BereiteAnzeigeVor();

class Fenster;
class Formular;

// TForm1 in a window with what moves it: the clock after real time, the pads and the place of
// the window among the game's others. However the window closes (its frame, the menu, the
// game's exit button, a box open or a handler still in a loop of boxes and pauses), the clock
// stops, haken.BeiSchliessen runs, the open boxes close and then BeiSchliessen runs.
class Spielfenster {
 public:
  Spielfenster(QtPlattform& qp, TForm1& form, const FensterHaken& haken);
  ~Spielfenster();
  Spielfenster(const Spielfenster&) = delete;
  Spielfenster& operator=(const Spielfenster&) = delete;

  // Places and shows the window and starts the clock. Call after TForm1::ProgrammStart.
  void Zeige();
  Fenster& Hauptfenster() { return *fenster_; }
  std::function<void()> BeiSchliessen;

 private:
  QtPlattform& qp_;
  std::function<void(int)> warten_;  // the platform's Sleep before the pads joined it
  // The clock outlives the window: a close reaches it until the window is gone.
  std::unique_ptr<Taktgeber> takt_;
  std::unique_ptr<Fenster> fenster_;
  std::unique_ptr<Schliesswache> wache_;
  std::unique_ptr<Spielpad> pad_;
  std::unique_ptr<QTimer> padTakt_;
  std::unique_ptr<QLockFile> sperre_;
  bool levelwahlFuerNeue_ = false;
};

// A pad's key: to the level chooser while it is open, to a box of the window while one is open or
// has the keyboard, else to the form. A release goes to the form when its press did.
void PadTaste(Formular& formular, int vk, bool unten);

// The game's main window: shows it and runs the event loop until it closes, which ends every
// event loop. Returns the event loop's exit status.
int StarteFenster(QtPlattform& qp, TForm1& form, const FensterHaken& haken = {});

// The game's window: the menu bar above the form; zoom, fullscreen and the kept settings.
class Fenster : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(Fenster)

 public:
  Fenster(QtPlattform& qp, TForm1& form, const FensterHaken& haken);
  ~Fenster() override;

  Formular& Form() { return *formular_; }
  // The player's choices: shown and kept for the next start. In a window the zoom stops at the
  // largest whose window fits the screen's free area.
  void SetzeZoom(double zoom);
  void SetzeVollbild(bool an);
  bool Vollbild() const { return vollbild_; }
  // Places the window where it fits whole; offset by `versatz` steps for further instances.
  void Platziere(int versatz);
  // Once, at the first close; the program ends then.
  std::function<void()> BeiSchliessen;
  // The game's clock stops (true) and goes on (false); the window's clock does it.
  std::function<void(bool)> BeiPause;

  // Spiel → Level wählen…: the chooser over the paused game; the level chosen starts.
  void LevelWaehlen();
  // A won level: kept in the progress, then the summary with the next level or the same again.
  void Gewonnen(const Laufergebnis& ergebnis);
  // The progress, read at its first use (a damaged file is said then, once).
  Fortschritt& Stand();
  const Levellauf& Lauf() const { return *lauf_; }
  // The ghost of the level's best run as it is drawn now, in game pixels; nothing when none.
  std::optional<Spielflaeche::Geistbild> GeistJetzt();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BaueMenues();
  void PasseFensterAn();
  // What SetzeZoom and SetzeVollbild show, without keeping it (the start's own choice).
  void ZeigeZoom(double zoom);
  void WechsleVollbild(bool an);
  QRect Frei() const;
  double GroessterZoom() const;
  void HalteAufSchirm();
  void Ton();
  void LevelOeffnen();
  // Starts a level file as the menu bar does: a level beside the program by its name.
  void Lade(const QString& datei);
  void LevelBearbeiten();
  // Pauses nest: the game's clock goes on when the last one ends.
  void Pausiere(bool an);
  // The player's own game: chooser, summary, progress, ghost and the pause while away. A replay
  // plays alone and the editor's test run is the editor's; neither is the player's game.
  bool SpielDesSpielers() const { return haken_.eingabe && !haken_.testlauf; }
  // Pauses or goes on as the player is away or back (Ansicht → Pausieren, wenn …).
  void PruefeWeg();
  // A menu of the bar or a box it opened (file dialogs, about) opens or closes.
  void MenueBox(bool offen);
  std::vector<Kampagneneintrag> Kampagnenliste();
  // What the play-through has to say, in boxes over the window.
  void SageMeldungen(const std::vector<std::string>& meldungen);
  std::vector<std::filesystem::path> EigeneOrdner() const;
  void ZeigeLaufzeit();
  // The level's title as the player reads it: the campaign's, else the file's name.
  QString Leveltitel();
  // Starts the level being played again, as opening it from the menu bar does (recorded alike).
  void Neustart();
  void Aufnahme();
  void Steuerung();
  // The kept keys the window cannot take are said and the original's taken instead.
  void PruefeTasten();

  QtPlattform& qp_;
  TForm1& form_;
  FensterHaken haken_;
  Einstellungen einst_;
  ::Durchspiel durchspiel_;
  Formular* formular_;
  double zoom_ = 1;
  bool vollbild_ = false;
  bool nimmtAuf_ = false;
  bool geschlossen_ = false;
  std::function<void()> beiBoxAufVorher_;  // the platform's, back when the window goes
  std::optional<QPoint> fensterOrt_;       // the window's place before fullscreen
  QActionGroup* zoomGruppe_ = nullptr;
  QAction* passendAktion_ = nullptr;
  QAction* vollbildAktion_ = nullptr;
  QAction* aufnahmeAktion_ = nullptr;
  QAction* levelAktion_ = nullptr;
  QAction* wahlAktion_ = nullptr;
  QAction* neustartAktion_ = nullptr;
  std::string titelVon_;  // the level Leveltitel last looked up, and its title
  QString titel_;
  Steuerungsfenster* steuerung_ = nullptr;
  std::unique_ptr<Levellauf> lauf_;
  QTimer* laufzeitTakt_ = nullptr;
  QTimer* siegTakt_ = nullptr;  // waits for the won menu's frame
  struct Sieg {
    Laufergebnis ergebnis;
    int start;  // Levellauf::Starts() of the won level
  };
  std::optional<Sieg> sieg_;
  int pausen_ = 0;
  bool pauseWeg_ = true;
  bool abwesend_ = false;  // another program has the keyboard
  int menueOffen_ = 0;     // menus of the bar and their boxes open now
  bool wegPausiert_ = false;
  bool geistAn_ = true;
  int geistStart_ = -1;  // the level start the ghost belongs to
  std::unique_ptr<Geist> geist_;
  const void* geistQuelle_ = nullptr;  // the picture geistBild_ was made from
  QImage geistBild_;
};
