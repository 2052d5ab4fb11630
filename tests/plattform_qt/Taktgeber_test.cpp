// The window's clock in real time: whole 10 ms steps, one long step after a stall, the step
// length a replay decides, and steps going on inside the nested event loop of a modal box.
#include "platform/qt/Taktgeber.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/Uhr.h"

namespace {

// Runs the event loop for ms of real time.
void LasseLaufen(int ms) {
  QEventLoop schleife;
  QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
  schleife.exec();
}

class Clock : public ::testing::Test {
 protected:
  Clock() {
    takt.BeiSchritt = [this](std::int64_t s) { schritte.push_back(s); };
  }
  Uhr uhr;
  Taktgeber takt{uhr};
  std::vector<std::int64_t> schritte;
};

TEST_F(Clock, FollowsRealTimeInWholeTenMillisecondSteps) {
  // The clock never runs ahead of real time and stays within a few steps behind it.
  QElapsedTimer echt;
  echt.start();
  takt.Starte();
  LasseLaufen(300);
  takt.Anhalten();
  const std::int64_t vergangen = echt.elapsed();
  ASSERT_FALSE(schritte.empty());
  std::int64_t summe = 0;
  for (std::int64_t s : schritte) {
    EXPECT_GT(s, 0);
    EXPECT_EQ(s % 10, 0) << s;
    summe += s;
  }
  EXPECT_EQ(uhr.Jetzt(), summe);
  EXPECT_LE(uhr.Jetzt(), vergangen);
  EXPECT_GE(uhr.Jetzt(), 150) << "after " << vergangen << " ms of real time";
}

TEST_F(Clock, AfterAStallOneLongStepFiresADueTimerOnce) {
  // A handler that blocks for 120 ms leaves the clock behind; it catches up in one step, in
  // which the 10 ms timer fires once, and the rhythm goes on from there.
  Timer t(uhr, "t", 10, true);
  int feuer = 0;
  t.OnTimer = [&] {
    if (++feuer == 3) std::this_thread::sleep_for(std::chrono::milliseconds(120));
  };
  takt.Starte();
  LasseLaufen(300);
  takt.Anhalten();
  ASSERT_GE(feuer, 4);
  std::int64_t laengster = 0;
  for (std::int64_t s : schritte) laengster = std::max(laengster, s);
  EXPECT_GE(laengster, 100);
  EXPECT_EQ(feuer, static_cast<int>(schritte.size())) << "one firing per step, however long";
}

TEST_F(Clock, TheReplayDecidesTheStepLengthAndZeroWaits) {
  // The step length comes from schrittweite, which is asked with what real time would give;
  // answers of 0 or less move nothing and call nothing.
  std::vector<std::int64_t> gefragt;
  int antworten = 0;
  takt.schrittweite = [&](std::int64_t echt) {
    gefragt.push_back(echt);
    return ++antworten % 2 == 0 ? 30 : (antworten % 3 == 0 ? -5 : 0);
  };
  takt.Starte();
  LasseLaufen(200);
  takt.Anhalten();
  ASSERT_GE(gefragt.size(), 4u);
  for (std::int64_t e : gefragt) EXPECT_EQ(e % 10, 0) << "real time is offered in whole steps: " << e;
  ASSERT_FALSE(schritte.empty());
  for (std::int64_t s : schritte) EXPECT_EQ(s, 30);
  EXPECT_EQ(static_cast<int>(schritte.size()), antworten / 2);
  EXPECT_EQ(uhr.Jetzt(), 30 * static_cast<std::int64_t>(schritte.size()));
}

TEST_F(Clock, KeepsSteppingInsideTheEventLoopOfAModalBox) {
  // A timer handler that opens a box (a nested event loop) does not stop the game's other
  // timers; the handler itself is not entered again while it runs.
  Timer box(uhr, "box", 20, true), anderer(uhr, "anderer", 10, true);
  int boxen = 0, andereImKasten = 0, andere = 0;
  bool offen = false;
  anderer.OnTimer = [&] {
    ++andere;
    if (offen) ++andereImKasten;
  };
  box.OnTimer = [&] {
    ++boxen;
    if (boxen > 1) return;
    offen = true;
    LasseLaufen(150);
    offen = false;
  };
  takt.Starte();
  LasseLaufen(300);
  takt.Anhalten();
  EXPECT_GE(andereImKasten, 5);
  EXPECT_GT(andere, andereImKasten);
  EXPECT_GE(boxen, 2) << "the box's timer runs again once its handler has returned";
}

TEST_F(Clock, StopsWhenHaltedAndStartsAgainFromTheClocksTime) {
  // After Anhalten no step comes; Starte counts real time from the clock's time then.
  takt.Starte();
  LasseLaufen(100);
  takt.Anhalten();
  const std::int64_t angehalten = uhr.Jetzt();
  const std::size_t anzahl = schritte.size();
  LasseLaufen(100);
  EXPECT_EQ(uhr.Jetzt(), angehalten);
  EXPECT_EQ(schritte.size(), anzahl);
  uhr.Schritt(1000);  // a replay may have moved the clock meanwhile
  QElapsedTimer echt;
  echt.start();
  takt.Starte();
  LasseLaufen(100);
  takt.Anhalten();
  EXPECT_GT(uhr.Jetzt(), angehalten + 1000);
  EXPECT_LE(uhr.Jetzt(), angehalten + 1000 + echt.elapsed());
}

}  // namespace
