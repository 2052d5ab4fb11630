#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../objects/Fensterdienste.h"
#include "../objects/Spielmasse.h"
#include "../objects/Welt.h"
#include "../platform/Bitmap.h"
#include "../platform/Plattform.h"
#include "../platform/Sprache.h"
#include "lauf/Beobachter.h"

// A label of the window: place, size and text (the front end shows it).
struct TLabel {
  std::string Name;
  int Left, Top, Width, Height;  // Width/Height 0: sizes itself to the text
  std::string Caption;
};

// The game's form: the window's components, its six timers and every handler. It is not a
// widget; the Qt front end shows its components and feeds it input, tests drive it headless.
// Each handler is short and calls the layer below; the form is what the world asks of the
// window (Fensterdienste).
class TForm1 : public Fensterdienste {
 public:
  explicit TForm1(Plattform& p);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Window
  static constexpr const char* Caption = "Plimmjagd";
  static constexpr int Left = 252, Top = 128, Width = 542, Height = 645;
  static constexpr int Image1Left = 16, Image1Top = 98;

  Plattform& P;
  // In the order of the timer table: timers due together fire in this order.
  Timer timer_run;
  Timer Timer_Menue;
  Timer tmrMG;
  Timer tmrLaser;
  Timer tmrUnverwundbar;
  Timer tmrGegner;

  TLabel Label2{"Label2", 16, 8, 51, 13, "MB-Anzahl"};
  TLabel lblMB{"lblMB", 16, 24, 0, 0, ""};
  TLabel Label3{"Label3", 80, 8, 68, 13, "Lebenspunkte"};
  TLabel lblLebenspunkte{"lblLebenspunkte", 75, 24, 0, 0, ""};
  TLabel Label4{"Label4", 160, 8, 48, 13, "AnzLeben"};
  TLabel lblAnzLeben{"lblAnzLeben", 155, 24, 0, 0, ""};
  TLabel Label5{"Label5", 216, 8, 35, 13, "Waffen"};
  TLabel lblWaffen{"lblWaffen", 216, 24, 0, 0, ""};
  TLabel Label7{"Label7", 264, 8, 70, 13, "Aktuelle Waffe"};
  TLabel lblAktuelleWaffe{"lblAktuelleWaffe", 259, 24, 0, 0, ""};
  TLabel label2000{"label2000", 344, 8, 70, 13, "Unverwundbar"};
  TLabel lblUnverwundbar{"lblUnverwundbar", 347, 24, 0, 0, ""};
  TLabel Label6{"Label6", 424, 8, 87, 13, "Uebrige Schuesse"};
  TLabel lblUebrige{"lblUebrige", 424, 24, 0, 0, ""};
  std::vector<TLabel*> Labels();

  // The language of the labels' captions and the form's boxes; German until set.
  Sprache sprache = Sprache::Deutsch;
  void SetzeSprache(Sprache s);

  // Check box chMusik at 16, 48, 169 × 25; its caption in the form's language is
  // Text(sprache, chMusikCaption).
  static constexpr const char* chMusikCaption = "nervige Hintergrundmusik";
  bool chMusikChecked = true;

  // Play area; Repaint shows it at once.
  Bitmap Image1{kBildBreite, kBildHoehe};
  std::function<void()> Repaint;
  // The part of Image1 the frames may have changed since the last call; then none.
  Schnitt NimmBildaenderung() { return std::exchange(bildaenderung_, Schnitt{0, 0, 0, 0}); }
  // Headless runs leave the game frames out when nobody will see them; they change nothing else.
  bool SpielbildZeichnen = true;

  Welt S;

  // Levels named by a file being played (its karte lines, answers to the map box, which come from it
  // while it plays) go through this while it is set: it gives the file to open or throws Fehler,
  // and nothing is opened. The first level as well when ersterLevelAusDatei. The menu bar's choice
  // and --level do not come here.
  std::function<std::string(const std::string& name)> LevelAusDatei;
  bool ersterLevelAusDatei = false;

  // Program start: the first level start; if it fails, the menu over a black play area.
  // Returns false when not even the menu can be shown.
  bool ProgrammStart();

  // Level start
  void FormCreate();
  // Game tick and world step
  void timer_runTimer();
  void Spielschritt();
  // Frames
  void ZeichneSpiel() override;
  void ZeichneMenue();
  // Menu
  void Timer_MenueTimer();
  void Image1MouseMove(int x, int y);
  void Image1MouseDown(int x, int y);
  // The menu by keys: arrows, Tab and Enter/Space; what was chosen ran (true) or not.
  bool MenueTasten();
  void Info();
  void KarteWaehlen();
  // Opens datei as the map box would with that answer, without the box (the menu bar); ausDatei:
  // the name comes from a file being played (LevelAusDatei).
  void LadeKarte(const std::string& datei, bool ausDatei = false);
  // Reload, invulnerability, enemies
  void tmrMGTimer();
  void tmrLaserTimer();
  void tmrUnverwundbarTimer();
  void tmrGegnerTimer();
  // Music and cues
  void StarteMusik() override;
  void chMusikClick();
  void SpieleKlang(const std::string& klang, int anzahl) override;
  // Close the main window (ends the program).
  void Close();

  // What the world asks of the window.
  void SchalteTimer(Zeitgeber t, bool an) override;
  void SetzeIntervall(Zeitgeber t, int ms) override;
  void Sleep(int ms) override;
  void ZeigeStatus(const Statuswerte& w) override;

  // The run's observers, told in this order; the form does not own them.
  void Beobachte(Laufbeobachter& b);
  void Vergiss(Laufbeobachter& b);

 private:
  Timer& Zu(Zeitgeber t);
  // The map choice after its box: the new level is built in a world of its own first; only
  // when that succeeds does the old level go and the new one start.
  void StarteKarte(const std::string& datei, bool ausDatei);
  template <class F>
  void Melde(F f) {
    // By index: an observer may be added while the others are told.
    for (std::size_t i = 0; i < beobachter_.size(); ++i) f(*beobachter_[i]);
  }

  std::vector<Laufbeobachter*> beobachter_;
  // The last menu frame drawn, the state it was drawn from, and whether drawing it again from
  // that state changes nothing; whether it is on screen.
  std::vector<std::uint32_t> menueBild_;
  Schnitt bildaenderung_{0, 0, kBildBreite, kBildHoehe};
  void BildGeaendert(const Schnitt& teil);
  std::vector<std::int64_t> menueStand_;
  bool menueFest_ = false;
  bool menueGezeigt_ = false;
  // Keys pressed since the menu last looked; the menu takes the game's keys (arrows, Space) only
  // once it is the player's: taken over with Down, Tab or Enter, keys the game never reads.
  std::vector<int> menueDruecke_;
  bool menueFrei_ = false;
};
