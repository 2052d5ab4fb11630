// The platform layer in virtual time: timers, the key latch, cue variants and the picture cache.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BmpBauer.h"
#include "Testwelt.h"
#include "platform/Bildcache.h"
#include "platform/Bitmap.h"
#include "platform/BmpLesen.h"
#include "platform/Fehler.h"
#include "platform/Tastatur.h"
#include "platform/Uhr.h"
#include "platform/headless/Headless.h"
#include "shell/uMain.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Timers

// A clock with timers that write down when they fired.
class Timers : public ::testing::Test {
 protected:
  Timer& Neu(const std::string& name, int interval, bool an = true) {
    timer.push_back(std::make_unique<Timer>(uhr, name, interval, an));
    Timer& t = *timer.back();
    t.OnTimer = [this, &t] { feuer.push_back({t.Name(), uhr.Jetzt()}); };
    return t;
  }
  void Laufe(std::int64_t bis) {
    while (uhr.Jetzt() < bis) uhr.Schritt(10);
  }
  std::vector<std::int64_t> Feuerzeiten(const std::string& name) const {
    std::vector<std::int64_t> z;
    for (const auto& f : feuer)
      if (f.name == name) z.push_back(f.zeit);
    return z;
  }

  struct Feuer {
    std::string name;
    std::int64_t zeit;
  };
  Uhr uhr;
  std::vector<std::unique_ptr<Timer>> timer;
  std::vector<Feuer> feuer;
};

using Zeiten = std::vector<std::int64_t>;

// One timer run to a first time, changed, and run on: when it fired, and whether it is on.
struct Regelfall {
  const char* name;
  int interval;
  std::int64_t bis;  // the change comes here
  std::function<void(Timer&)> aendere;
  std::int64_t danachBis;
  Zeiten feuer;
  bool an;
};

void PrintTo(const Regelfall& f, std::ostream* os) { *os << f.name; }

class TimerRules : public Timers, public ::testing::WithParamInterface<Regelfall> {};

TEST_P(TimerRules, FireWhenTheRulesOfTheWindowsTimersSay) {
  const Regelfall& f = GetParam();
  Timer& t = Neu("t", f.interval);
  Laufe(f.bis);
  f.aendere(t);
  Laufe(f.danachBis);
  EXPECT_EQ(Feuerzeiten("t"), f.feuer);
  EXPECT_EQ(t.Enabled(), f.an);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, TimerRules,
    ::testing::Values(
        // Switching on a timer that is already on keeps the rhythm it started with.
        Regelfall{"EnablingARunningTimerDoesNotRestartItsPeriod",
                  100,
                  60,
                  [](Timer& t) { t.SetEnabled(true); },
                  250,
                  {100, 200},
                  true},
        // Setting the same interval again is no restart.
        Regelfall{"GivingATimerTheIntervalItAlreadyHasDoesNotRestartIt",
                  100,
                  60,
                  [](Timer& t) { t.SetInterval(100); },
                  250,
                  {100, 200},
                  true},
        // A different interval counts from the moment it was set, not from the old start.
        Regelfall{"ANewIntervalRestartsThePeriodFromNow",
                  100,
                  60,
                  [](Timer& t) { t.SetInterval(70); },
                  300,
                  {130, 200, 270},
                  true},
        // Off and on again is the one way to restart a running interval.
        Regelfall{"SwitchingOffAndOnRestartsThePeriod",
                  100,
                  60,
                  [](Timer& t) {
                    t.SetEnabled(false);
                    t.SetEnabled(true);
                  },
                  300,
                  {160, 260},
                  true},
        // A switched-off timer stays silent until it is switched on again.
        Regelfall{"ATimerSwitchedOffDoesNotFire", 20, 30, [](Timer& t) { t.SetEnabled(false); }, 200, {20}, false},
        // Interval 0 keeps the timer enabled but without events, also after switching it on again.
        Regelfall{"IntervalZeroNeverFires",
                  0,
                  500,
                  [](Timer& t) {
                    t.SetEnabled(false);
                    t.SetEnabled(true);
                  },
                  1000,
                  {},
                  true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Timers, IntervalsBelowTenMillisecondsRunAtTen) {
  // The menu timer's 1 ms runs at the platform minimum of 10 ms.
  for (int ms : {1, 5, 9}) {
    feuer.clear();
    Timer& t = Neu("t" + std::to_string(ms), ms);
    const std::int64_t start = uhr.Jetzt();
    Laufe(start + 50);
    t.SetEnabled(false);
    EXPECT_EQ(Feuerzeiten(t.Name()), (Zeiten{start + 10, start + 20, start + 30, start + 40, start + 50})) << ms;
  }
}

TEST_F(Timers, ALateStepFiresEachDueTimerOnceAndKeepsItsRhythm) {
  // Missed ticks are not made up: one event for several due times, and the next one on the old grid.
  Neu("zwanzig", 20);
  Neu("dreissig", 30);
  uhr.Schritt(50);
  EXPECT_EQ(Feuerzeiten("zwanzig"), (Zeiten{50}));
  EXPECT_EQ(Feuerzeiten("dreissig"), (Zeiten{50}));
  Laufe(100);
  EXPECT_EQ(Feuerzeiten("zwanzig"), (Zeiten{50, 60, 80, 100}));
  EXPECT_EQ(Feuerzeiten("dreissig"), (Zeiten{50, 60, 90}));
}

TEST_F(Timers, TimersDueTogetherFireInTheOrderTheyWereRegistered) {
  // The timer table's order decides, not the interval or who was switched on first.
  Timer& a = Neu("a", 20, false);
  Neu("b", 10);
  Neu("c", 40);
  a.SetEnabled(true);
  Laufe(40);
  std::vector<std::string> bei40;
  for (const auto& f : feuer)
    if (f.zeit == 40) bei40.push_back(f.name);
  EXPECT_EQ(bei40, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Timers, SleepMovesTheClockAndTheNextStepFiresOnce) {
  // A blocking pause fires nothing itself; the step after it fires each due timer once.
  Neu("t", 20);
  uhr.Vorspulen(300);
  EXPECT_EQ(uhr.Jetzt(), 300);
  EXPECT_TRUE(feuer.empty());
  uhr.Schritt(10);
  EXPECT_EQ(Feuerzeiten("t"), (Zeiten{310}));
  Laufe(340);
  EXPECT_EQ(Feuerzeiten("t"), (Zeiten{310, 320, 340}));
}

TEST_F(Timers, PlatformSleepAdvancesTheClockByItsAmount) {
  // Sleep of the platform moves the one clock at once and tells the front end how long to block.
  HeadlessPlattform hp(fs::temp_directory_path());
  std::vector<int> geblockt;
  hp.p.echtesWarten = [&](int ms) { geblockt.push_back(ms); };
  hp.p.Sleep(250);
  hp.p.Sleep(0);
  EXPECT_EQ(hp.p.uhr.Jetzt(), 250);
  EXPECT_EQ(geblockt, (std::vector<int>{250}));
}

// ---------------------------------------------------------------------------------------------
// Key latch

TEST(KeyLatch, APressReleasedBetweenTwoQueriesIsReportedOnce) {
  // A short tap between two ticks is not lost, and not seen twice.
  Tastatur t;
  t.Druecken(VK::SPACE);
  t.Loslassen(VK::SPACE);
  EXPECT_TRUE(t.GetAsyncKeyState(VK::SPACE));
  EXPECT_FALSE(t.GetAsyncKeyState(VK::SPACE));
}

TEST(KeyLatch, AHeldKeyIsReportedAtEveryQuery) {
  // While the key is down every query sees it.
  Tastatur t;
  t.Druecken(VK::RIGHT);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(t.GetAsyncKeyState(VK::RIGHT)) << i;
  t.Loslassen(VK::RIGHT);
  EXPECT_FALSE(t.GetAsyncKeyState(VK::RIGHT));
}

TEST(KeyLatch, AutoRepeatIsNoNewPress) {
  // The keyboard's repeated key-down events while held do not leave a press behind after release.
  Tastatur t;
  t.Druecken(VK::ESCAPE);
  EXPECT_TRUE(t.GetAsyncKeyState(VK::ESCAPE));
  t.Druecken(VK::ESCAPE);
  t.Druecken(VK::ESCAPE);
  t.Loslassen(VK::ESCAPE);
  EXPECT_FALSE(t.GetAsyncKeyState(VK::ESCAPE));
}

TEST(KeyLatch, EachKeyHasItsOwnLatch) {
  // Querying one key does not consume the press of another.
  Tastatur t;
  t.Druecken(VK::K2);
  t.Loslassen(VK::K2);
  t.Druecken(VK::K3);
  t.Loslassen(VK::K3);
  EXPECT_FALSE(t.GetAsyncKeyState(VK::K1));
  EXPECT_TRUE(t.GetAsyncKeyState(VK::K3));
  EXPECT_TRUE(t.GetAsyncKeyState(VK::K2));
}

// ---------------------------------------------------------------------------------------------
// Sound cue variants

struct Klangfall {
  const char* name;
  const char* klang;
  int anzahl;
};

class CueVariants : public ::testing::TestWithParam<Klangfall> {};

TEST_P(CueVariants, OnlyNumbersOneToCountAreEverAskedFor) {
  // Over many draws every variant 1..count is played and no other file, 0 included, is asked for.
  const Klangfall f = GetParam();
  HeadlessPlattform hp(fs::temp_directory_path() / "plimm-klang");
  TForm1 form(hp.p);
  hp.p.zufall.Randomize(12345);
  std::set<std::string> erwartet;
  for (int i = 1; i <= f.anzahl; ++i) erwartet.insert(f.klang + std::to_string(i) + ".wav");
  std::set<std::string> gehoert;
  for (int i = 0; i < 2000; ++i) {
    form.SpieleKlang(f.klang, f.anzahl);
    const fs::path& p = hp.klang.gespielt.back();
    ASSERT_EQ(p.parent_path(), hp.p.exeOrdner / "sounds");
    ASSERT_EQ(p.filename().string(), f.klang + std::to_string(form.S.Zufallszahl) + ".wav");
    gehoert.insert(p.filename().string());
  }
  EXPECT_EQ(gehoert, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Platform, CueVariants,
                         ::testing::Values(Klangfall{"LevelStart", "start", 8}, Klangfall{"EnemyDeath", "gegnertod", 7},
                                           Klangfall{"GameLost", "verloren", 10}, Klangfall{"Victory", "sieg", 10}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// Picture cache

class PictureCache : public ::testing::Test {
 protected:
  PictureCache()
      : ordner(fs::temp_directory_path() / ("plimm-cache-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(ordner);
    fs::create_directories(ordner / "bilder");
  }
  ~PictureCache() override { fs::remove_all(ordner); }
  fs::path ordner;
};

TEST_F(PictureCache, TheSamePathIsReadFromDiskOnce) {
  // A second load of a path, also spelled with a doubled separator, shares the picture of the first.
  testwelt::SchreibeBmp(ordner / "bilder" / "a.bmp", Bitmap(3, 1, 0x123456));
  Bildcache cache;
  const BildPtr erstes = cache.Lade(ordner / "bilder" / "a.bmp");
  const BildPtr zweites = cache.Lade(fs::path(ordner.string() + "//bilder/a.bmp"));
  EXPECT_EQ(erstes, zweites);
  EXPECT_EQ(cache.Dateizugriffe(), 1);
  EXPECT_EQ(erstes->Width, 3);
  EXPECT_EQ(erstes->Pixel(2, 0), 0x123456u);
}

TEST_F(PictureCache, AMissingFileFailsAtEveryLoadAndNamesThePath) {
  // A failure is not remembered: each load tries the disk again, and a file that appears later is read.
  Bildcache cache;
  const fs::path pfad = ordner / "bilder" / "fehlt.bmp";
  for (int i = 0; i < 2; ++i) {
    try {
      cache.Lade(pfad);
      FAIL() << "kein Fehler";
    } catch (const Fehler& e) {
      EXPECT_NE(std::string(e.what()).find(pfad.string()), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(cache.Dateizugriffe(), 2);
  testwelt::SchreibeBmp(pfad, Bitmap(1, 1, 0xABCDEF));
  EXPECT_EQ(cache.Lade(pfad)->Pixel(0, 0), 0xABCDEFu);
}

TEST_F(PictureCache, AFolderInPlaceOfAPictureIsAnError) {
  // A folder opens like a file but cannot be read; that is a Fehler naming it, not a stream error.
  Bildcache cache;
  fs::create_directory(ordner / "bilder" / "ordner.bmp");
  try {
    cache.Lade(ordner / "bilder" / "ordner.bmp");
    FAIL() << "kein Fehler";
  } catch (const Fehler& e) {
    EXPECT_NE(std::string(e.what()).find("ordner.bmp"), std::string::npos) << e.what();
  }
}

TEST_F(PictureCache, ABrokenFileFailsAtEveryLoad) {
  // An unreadable picture is not cached either.
  const fs::path pfad = ordner / "bilder" / "kaputt.bmp";
  std::ofstream(pfad, std::ios::binary) << "BM das ist kein Bild";
  Bildcache cache;
  EXPECT_THROW(cache.Lade(pfad), Fehler);
  EXPECT_THROW(cache.Lade(pfad), Fehler);
  EXPECT_EQ(cache.Anzahl(), 0u);
}

}  // namespace
