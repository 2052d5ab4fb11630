#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The form's timers, in the order of its timer table.
enum class Zeitgeber { timer_run, Timer_Menue, tmrMG, tmrLaser, tmrUnverwundbar, tmrGegner };

// What the status labels show after a world step; a label without a value keeps its text.
struct Statuswerte {
  std::string MB, Lebenspunkte, AnzLeben, Waffen;
  std::optional<std::string> AktuelleWaffe, Uebrige;
  std::string Unverwundbar;
};

// What the game asks of its window. The shell implements it; tests record it.
class Fensterdienste {
 public:
  virtual ~Fensterdienste() = default;
  virtual void SchalteTimer(Zeitgeber t, bool an) = 0;
  virtual void SetzeIntervall(Zeitgeber t, int ms) = 0;
  virtual void SpieleKlang(const std::string& klang, int anzahl) = 0;
  virtual void StarteMusik() = 0;
  // Blocks the thread; timers that come due meanwhile fire after the running handler.
  virtual void Sleep(int ms) = 0;
  virtual void ZeigeStatus(const Statuswerte& werte) = 0;
  // Composes the game frame and shows it.
  virtual void ZeichneSpiel() = 0;
};
