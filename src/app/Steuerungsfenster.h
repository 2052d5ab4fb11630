#pragma once
#include <QCoreApplication>
#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "platform/qt/Tastenbelegung.h"

class QLabel;
class QPushButton;
class Tastenknopf;

// A shortcut of the window, which no key of the game may take.
struct Fensterkuerzel {
  QKeySequence folge;
  QString name;  // its menu entry
};
// The shortcuts of a window's actions, those of its menus included.
std::vector<Fensterkuerzel> Tastenkuerzel(const QWidget& fenster);

// A key and an action as the player reads them, in the window's language.
QString NameDerTaste(int taste);
QString Aktionsname(Spielaktion a);
// The keys that do a now, for the player: the menu's own key with Escape beside it.
QString Tastentext(const Tastenbelegung& b, Spielaktion a);

// Why taste cannot become a's key, for the player; empty when it can. A key of another action,
// Escape and the menu's Down, Tab and Enter, a key of a shortcut of the window, and Alt (with a
// letter it opens the window's menus) are refused.
QString Einwand(const Tastenbelegung& b, Spielaktion a, int taste, const std::vector<Fensterkuerzel>& kuerzel);

// Hilfe → Steuerung: what the keys and the pad's buttons do, and the keys of the game's actions
// to change. A click on an action's key waits for the new key; "Standard" brings back the
// original's. Closed by its button or Escape.
class Steuerungsfenster : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(Steuerungsfenster)

 public:
  Steuerungsfenster(const Tastenbelegung& belegung, std::vector<Fensterkuerzel> kuerzel, QWidget* eltern = nullptr);
  // The player changed the keys.
  std::function<void(const Tastenbelegung&)> BeiAenderung;
  const Tastenbelegung& Belegung() const { return belegung_; }
  QPushButton* Knopf(Spielaktion a) const;
  QPushButton* StandardKnopf() const { return standard_; }
  QPushButton* SchliessenKnopf() const { return schliessen_; }
  // What the window says to the player: the question for a key, a key taken, a key refused.
  QLabel* Meldung() const { return meldung_; }

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  void Warte(Spielaktion a);
  void Nimm(Spielaktion a, int taste);
  void Setze(const Tastenbelegung& b);
  void Zeige();

  Tastenbelegung belegung_;
  std::vector<Fensterkuerzel> kuerzel_;
  std::array<Tastenknopf*, kSpielaktionen> knoepfe_{};
  QPushButton* standard_ = nullptr;
  QPushButton* schliessen_ = nullptr;
  QLabel* meldung_ = nullptr;
};
