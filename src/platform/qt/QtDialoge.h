#pragma once
#include <QPointer>
#include <exception>
#include <functional>
#include <vector>

#include "../Plattform.h"

class QDialog;

// Thrown by a box asked for while the window closes: the handler that asked ends there, also one
// that opens box after box in a loop. No Fehler, so no level start's error handling keeps it.
class Geschlossen : public std::exception {
 public:
  const char* what() const noexcept override { return "Das Fenster wird geschlossen."; }
};

// Modal Qt boxes. Their nested event loop keeps the clock's Qt timer firing, so the game's
// timers go on while a box is open.
class QtDialoge : public Dialoge {
 public:
  void Nachricht(const std::string& text) override;
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage,
                                     const std::string& vorgabe) override;
  void FehlerBox(const std::string& text) override;

  // Called before a box takes the keyboard: the window would never see the release of a key
  // held then, so the keys are let go here.
  std::function<void()> BeiBoxAuf;

  // The program ends: the open boxes close and no box opens any more. Nachricht and Eingabe
  // throw Geschlossen from now on (also the ones whose box was open); FehlerBox, which error
  // handlers call, returns at once.
  void Schliesse();
  bool Schliesst() const { return schliesst_; }

 private:
  void Zeige(QDialog& box);

  bool schliesst_ = false;
  std::vector<QPointer<QDialog>> offen_;  // innermost last
};
