#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Plattform.h"
#include "shell/uMain.h"

// What a front end beyond plain play can hook into the window: a replay feeds its input before
// each step and decides the step lengths; a recorder listens there or at Uhr::BeiSchritt.
struct FensterHaken {
  std::function<void(std::int64_t schritt)> vorJedemSchritt;
  std::function<std::int64_t(std::int64_t echt)> schrittweite;  // see Taktgeber
  // Keyboard and mouse of the window reach the game (a replay switches this off).
  bool eingabe = true;
};

// Before the QApplication exists: whole-number screen scaling, so the play area stays crisp.
void BereiteAnzeigeVor();

// Shows TForm1 in a window, moves the clock after real time and runs the event loop until the
// window closes. Call after TForm1::ProgrammStart. Returns the event loop's exit status.
int StarteFenster(Plattform& p, TForm1& form, const FensterHaken& haken = {});

// Image1 on screen, scaled by a whole number on high-density screens; mouse for the menu.
class Spielflaeche : public QWidget {
 public:
  Spielflaeche(QWidget* eltern, Plattform& p, TForm1& form, bool eingabe);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int Faktor() const;
  QPoint Rand() const;
  QPoint BildPunkt(QPointF logisch) const;
  void Behandle(const std::function<void()>& handler);

  Plattform& p_;
  TForm1& form_;
  bool eingabe_;
};

// The game's window: the labels, the music check box and the play area at the form's places.
class Fenster : public QWidget {
 public:
  Fenster(Plattform& p, TForm1& form, bool eingabe);
  ~Fenster() override;

  // TForm1::Repaint: labels from their captions, then the play area at once.
  void Aktualisiere();
  std::function<void()> beimSchliessen;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct Beschriftung {
    const TLabel* quelle;
    QLabel* anzeige;
    std::string gezeigt;
  };
  void Zeige(Beschriftung& b);
  void LasseAllesLos();

  Plattform& p_;
  TForm1& form_;
  bool eingabe_;
  std::vector<Beschriftung> beschriftungen_;
  QCheckBox* chMusik_;
  Spielflaeche* spielflaeche_;
  // Held keys by scan code, so a release finds its key even when modifiers changed its symbol.
  std::unordered_map<quint32, int> gehalten_;
};
