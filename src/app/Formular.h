#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Spielflaeche.h"
#include "platform/Plattform.h"
#include "platform/qt/Tastenbelegung.h"
#include "shell/uMain.h"

// The form: the labels, the music check box and the play area at the form's places, scaled
// by the zoom; in fullscreen the labels in one row above the play area, centred on black.
// It holds the keyboard and hands keys and pad buttons to the game.
class Formular : public QWidget {
 public:
  Formular(Plattform& p, TForm1& form, bool eingabe);
  ~Formular() override;

  void SetzeZoom(double zoom);
  void SetzeVollbild(bool an, bool scharf);
  double Zoom() const { return zoom_; }
  // The play area's scale now (fullscreen: what fits).
  double Bildfaktor() const { return faktor_; }
  Spielflaeche* Flaeche() const { return spielflaeche_; }
  QCheckBox* MusikKasten() const { return chMusik_; }
  // The run timer beside the status labels: the window's own, the game never sees it.
  void SetzeLaufzeit(const QString& text);
  QLabel* Laufzeit() const { return laufzeit_; }
  // The row below the labels that says in words what the labels count (rich text), and how to
  // go on when the game stands; outside the play area, so no frame or trace holds it.
  void SetzeStatuszeile(const QString& text);
  QLabel* Statuszeile() const { return statuszeile_; }
  void ZeigeStatuszeile(bool an);

  // TForm1::Repaint: labels from their captions, then the play area at once.
  void Aktualisiere();
  // A key from a pad: down while the pad or the keyboard holds it.
  // In the menu, B and X close it as Start does and A chooses as Enter does.
  void PadTaste(int vk, bool unten);
  // The pad holds vk down in the game (its press came here).
  bool PadHaelt(int vk) const { return padAls_.count(vk) > 0; }
  // The player's keys: from now on each key presses the game's key it stands for.
  void SetzeBelegung(const Tastenbelegung& b) { belegung_ = b; }
  // Lets go of every key the keyboard holds (a box or another window takes it, so their
  // releases would never come); a pad's keys stay, their releases come whatever has the focus.
  void LasseAllesLos();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  // Tab is a key of the game's menu, not a move to the next widget.
  bool focusNextPrevChild(bool) override { return false; }
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  struct Beschriftung {
    const TLabel* quelle;
    QLabel* anzeige;
    std::string gezeigt;
  };
  void Zeige(Beschriftung& b);
  void Ordne();
  bool TastaturHaelt(int vk) const;

  Plattform& p_;
  TForm1& form_;
  bool eingabe_;
  double zoom_ = 1;
  bool vollbild_ = false, scharf_ = false;
  double faktor_ = 1;  // labels and play area now
  QPoint ursprung_;    // where form pixel (0, 0) lies
  std::vector<Beschriftung> beschriftungen_;
  QCheckBox* chMusik_;
  QLabel* laufzeit_;
  QLabel* statuszeile_;
  bool statuszeileAn_ = true;
  Spielflaeche* spielflaeche_;
  Tastenbelegung belegung_;
  // Held keys by scan code, so a release finds its key even when modifiers changed its symbol.
  std::unordered_map<quint32, int> gehalten_;
  std::set<int> padHaelt_;
  std::map<int, int> padAls_;  // a pad's key held as another one (in the menu)
};
