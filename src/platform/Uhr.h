#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Uhr;

// A window timer with the original semantics: switching on an enabled timer or giving it the
// interval it already has does not restart its period; off and on does; interval 0 never fires;
// below 10 ms it runs at 10 ms.
class Timer {
 public:
  Timer(Uhr& uhr, std::string name, int interval, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool an);
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  const std::string& Name() const { return name_; }
  std::int64_t NaechsterTermin() const { return termin_; }

  std::function<void()> OnTimer;

 private:
  friend class Uhr;
  int Periode() const { return interval_ < 10 ? 10 : interval_; }
  void Starte();

  Uhr& uhr_;
  std::string name_;
  int interval_;
  bool enabled_;
  std::int64_t termin_ = 0;
  bool laeuft_ = false;  // a modal box inside the handler must not re-enter it
};

// The one clock of the game. It moves in 10 ms steps; timers due at the same instant fire in
// the order they were registered (the window's timer table). A timer whose due times the clock
// passes several at once fires once and keeps its rhythm. Sleep moves the clock at once; what
// came due fires at the next step, after the running handler has returned and the input of
// the pause has arrived.
class Uhr {
 public:
  std::int64_t Jetzt() const { return jetzt_; }

  // Moves the clock by ms (rounded down to whole 10 ms steps, at least one step) and fires
  // every timer that is due, once each.
  void Schritt(std::int64_t ms = 10);
  // Advances without firing (Sleep).
  void Vorspulen(std::int64_t ms);
  // Handler error sink: the front end shows the box; the default rethrows.
  std::function<void(const std::exception&)> BeiFehler;
  // Called before each clock step with its length (the recorder of replays listens here).
  std::function<void(std::int64_t)> BeiSchritt;

 private:
  friend class Timer;
  std::int64_t jetzt_ = 0;
  std::vector<Timer*> timer_;
};
