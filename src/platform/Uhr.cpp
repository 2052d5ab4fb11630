#include "Uhr.h"

#include <algorithm>
#include <exception>
#include <new>

Timer::Timer(Uhr& uhr, std::string name, int interval, bool enabled)
    : uhr_(uhr), name_(std::move(name)), interval_(interval), enabled_(false) {
  uhr_.timer_.push_back(this);
  SetEnabled(enabled);
}

Timer::~Timer() { std::erase(uhr_.timer_, this); }

void Timer::Starte() { termin_ = uhr_.Jetzt() + Periode(); }

void Timer::SetEnabled(bool an) {
  if (an == enabled_) return;
  enabled_ = an;
  if (an) Starte();
}

void Timer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) Starte();
}

void Uhr::Vorspulen(std::int64_t ms) {
  if (ms > 0) jetzt_ += ms;
}

void Uhr::Schritt(std::int64_t ms) {
  ms = ms < 10 ? 10 : ms - ms % 10;
  if (BeiSchritt) BeiSchritt(ms);
  jetzt_ += ms;
  const std::int64_t zeitDesSchritts = jetzt_;
  for (Timer* t : timer_) {
    // A handler that slept moved the clock: what came due meanwhile fires at the next step,
    // after the input that arrived during the pause (the window and a replay alike).
    if (jetzt_ != zeitDesSchritts) break;
    // A handler may switch other timers; each one is looked at as it stands now.
    if (!t->enabled_ || t->interval_ <= 0 || t->termin_ > jetzt_) continue;
    const std::int64_t p = t->Periode();
    t->termin_ += ((jetzt_ - t->termin_) / p + 1) * p;
    if (!t->OnTimer || t->laeuft_) continue;
    t->laeuft_ = true;
    try {
      t->OnTimer();
    } catch (const std::bad_alloc&) {
      // Out of memory is no fault of a handler the game could go on after: the run ends.
      t->laeuft_ = false;
      throw;
    } catch (const std::exception& e) {
      t->laeuft_ = false;
      if (!BeiFehler) throw;
      BeiFehler(e);
    }
    t->laeuft_ = false;
  }
}
