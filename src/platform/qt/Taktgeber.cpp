#include "Taktgeber.h"

#include <algorithm>

namespace {
// The clock's step; the nested loop of a box is woken at the same rhythm.
constexpr int kWeckerMs = 10;
// A handler that fails on every step opens a box on every step, each inside the one before;
// past this depth the clock waits until a box closes rather than run out of stack.
constexpr std::size_t kMaxTiefe = 16;
}  // namespace

Taktgeber::Taktgeber(Uhr& uhr) : uhr_(uhr) {}

Taktgeber::~Taktgeber() { Anhalten(); }

QTimer& Taktgeber::Wecker(std::size_t tiefe) {
  while (wecker_.size() <= tiefe) {
    auto t = std::make_unique<QTimer>();
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(kWeckerMs);
    QObject::connect(t.get(), &QTimer::timeout, [this] { Tick(); });
    wecker_.push_back(std::move(t));
  }
  return *wecker_[tiefe];
}

void Taktgeber::Starte() {
  beginn_ = uhr_.Jetzt();
  echtzeit_.start();
  laeuft_ = true;
  // Started again inside a box of a step (after a pause): the timer of that depth wakes it.
  Wecker(tiefe_).start();
}

void Taktgeber::Anhalten() {
  laeuft_ = false;
  for (auto& t : wecker_) t->stop();
}

void Taktgeber::Tick() {
  if (!laeuft_) return;
  const std::size_t tiefe = tiefe_++;
  if (tiefe + 1 < kMaxTiefe) Wecker(tiefe + 1).start();

  const std::int64_t ziel = beginn_ + echtzeit_.elapsed() / 10 * 10;
  std::int64_t schritt = ziel - uhr_.Jetzt();
  if (schrittweite) schritt = schrittweite(schritt);
  if (schritt > 0) {
    if (BeiSchritt) BeiSchritt(schritt);
    // A step inside a box of an outer step is allowed: the clock leaves out the timer whose
    // handler is still running.
    uhr_.Schritt(schritt);
  }

  if (tiefe + 1 < wecker_.size()) wecker_[tiefe + 1]->stop();
  --tiefe_;
  // Steps come at whole 10 ms of real time: the next wake is then, not every few ms before.
  if (laeuft_ && tiefe < wecker_.size() && wecker_[tiefe]->isActive())
    wecker_[tiefe]->setInterval(std::max(1, kWeckerMs - static_cast<int>(echtzeit_.elapsed() % kWeckerMs)));
}
