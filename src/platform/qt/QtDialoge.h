#pragma once
#include "../Plattform.h"

// Modal Qt boxes. Their nested event loop keeps the clock's Qt timer firing, so the game's
// timers go on while a box is open.
class QtDialoge : public Dialoge {
 public:
  void Nachricht(const std::string& text) override;
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage,
                                     const std::string& vorgabe) override;
  void FehlerBox(const std::string& text) override;

  // The answer of the next input box, given before it opens (a file chosen in the menu goes
  // through the game's own question for a map); the box is not shown.
  std::optional<std::string> naechsteAntwort;
};
