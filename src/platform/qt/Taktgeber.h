#pragma once
#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "../Uhr.h"

// Moves the game's clock after real time, in whole 10 ms steps. When it falls behind it takes
// one long step, so a late timer fires once and keeps its rhythm. It keeps stepping inside the
// nested event loop of a modal box that a handler opens: the game's timers run on there.
class Taktgeber {
 public:
  explicit Taktgeber(Uhr& uhr);
  ~Taktgeber();
  void Starte();
  void Anhalten();

  // Before each step, with its length (a replay feeds its input here).
  std::function<void(std::int64_t schritt)> BeiSchritt;
  // Decides the length of the next step from the one real time asks for (it may be 0 or
  // less); a result of 0 or less waits. Unset: real time decides.
  std::function<std::int64_t(std::int64_t echt)> schrittweite;

 private:
  QTimer& Wecker(std::size_t tiefe);
  void Tick();

  Uhr& uhr_;
  // One Qt timer per nesting depth: Qt never fires a timer again while its own slot runs, so
  // inside a box opened during a step the timer of the next depth takes over.
  std::vector<std::unique_ptr<QTimer>> wecker_;
  std::size_t tiefe_ = 0;
  bool laeuft_ = false;
  QElapsedTimer echtzeit_;
  std::int64_t beginn_ = 0;  // the clock's time when real time was 0
};
