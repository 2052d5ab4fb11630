#pragma once
#include <optional>

// What the window keeps between runs, through QSettings in the XDG config folder. A value never
// set reads as the game's own default, so a fresh installation plays as it always did.
struct Einstellungen {
  std::optional<double> zoom;  // none: the first start chooses one from the screen
  bool vollbild = false;
  bool vollbildScharf = false;   // fullscreen may use a fractional zoom
  int musik = 100, klang = 100;  // percent
  bool tonAus = false;
  bool chMusik = true;

  static Einstellungen Lies();
  void Schreibe() const;
  // --reset-settings: forgets everything written.
  static void Vergiss();
};
