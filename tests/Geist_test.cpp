// The ghost of a best run: the recording replayed on a world of its own beside the live game.
#include "shell/lauf/Geist.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "shell/lauf/Hauptprogramm.h"

namespace fs = std::filesystem;

namespace {

struct Punkt {
  std::int64_t tick;
  std::int32_t x, y;
};

// Tick, X and Y of every line of the run's trace.
std::vector<Punkt> Spur(const std::string& replay, const std::string& level) {
  // The level is run headless with "--trace -", which puts the trace into `aus`. The callback
  // returns 99, so its value can't be mistaken for the 0 expected below.
  std::ostringstream aus, fehler;
  const int status = Hauptprogramm(
      {"--headless", "--level", level, "--replay", replay, "--trace", "-"}, PLIMM_BUILD_DIR, "0",
      [](Sitzung&) { return 99; }, aus, fehler);
  // A fatal ASSERT needs a function returning void, so a bad status is only recorded here; the
  // caller's size check stops the test when too few points came back.
  EXPECT_EQ(status, 0) << fehler.str();
  std::vector<Punkt> punkte;
  // Anchored at the line start and dependent on field order: tick, t, X, Y. Whatever follows Y is
  // ignored.
  const std::regex zeile(R"re(^\{"tick":(\d+),"t":-?\d+,"X":(-?\d+),"Y":(-?\d+),)re");
  std::istringstream s(aus.str());
  for (std::string z; std::getline(s, z);) {
    std::smatch m;
    if (!std::regex_search(z, m, zeile)) {
      // One unreadable line ends the reading, so a changed trace format gives one failure, cut to
      // 120 characters, instead of one for each tick.
      ADD_FAILURE() << z.substr(0, 120);
      break;
    }
    punkte.push_back({std::stoll(m[1]), std::stoi(m[2]), std::stoi(m[3])});
  }
  return punkte;
}

struct Fall {
  const char* replay;
  const char* level;
};

class Ghost : public testing::TestWithParam<Fall> {};

TEST_P(Ghost, StandsWhereTheRecordedRunStoodAtEveryTick) {
  const std::string replay = (fs::path(PLIMM_SOURCE_DIR) / "tests" / "replays" / GetParam().replay).string();
  const std::string level = (fs::path(PLIMM_BUILD_DIR) / GetParam().level).string();
  const std::vector<Punkt> spur = Spur(replay, level);
  // Without this an empty trace would pass the loop unchecked, and spur.back() below needs at
  // least one point.
  ASSERT_GT(spur.size(), 100u);
  std::string fehler;
  auto geist = Geist::Lade(level, replay, PLIMM_BUILD_DIR, &fehler);
  ASSERT_TRUE(geist) << fehler;
  // One ghost is carried forward through all ticks, so a divergence would carry on into later
  // ones; the ASSERTs stop at the first.
  for (const Punkt& p : spur) {
    geist->Bis(p.tick);
    ASSERT_EQ(geist->Takte(), p.tick);
    const auto f = geist->Jetzt();
    ASSERT_TRUE(f) << "tick " << p.tick;
    ASSERT_EQ(f->x, p.x) << "tick " << p.tick;
    ASSERT_EQ(f->y, p.y) << "tick " << p.tick;
    ASSERT_TRUE(f->bild);
  }
  // Past its recording's end the ghost is gone.
  geist->Bis(spur.back().tick + 10'000);
  EXPECT_FALSE(geist->Jetzt());
}

INSTANTIATE_TEST_SUITE_P(Replays, Ghost,
                         testing::Values(Fall{"gewinnt_Map101.txt", "Map101.txt"}, Fall{"gewinnt_Map2.txt", "Map2.txt"},
                                         Fall{"verliert_Map101.txt", "Map101.txt"}),
                         [](const auto& i) {
                           // Test names may not contain a dot, so "gewinnt_Map101.txt" becomes
                           // "gewinnt_Map101".
                           std::string n = i.param.replay;
                           return n.substr(0, n.find('.'));
                         });

TEST(GhostLoading, AMissingRecordingOrLevelGivesNoGhostAndSaysWhy) {
  std::string fehler;
  EXPECT_FALSE(
      Geist::Lade((fs::path(PLIMM_BUILD_DIR) / "Map101.txt").string(), "/nirgends/lauf.txt", PLIMM_BUILD_DIR, &fehler));
  EXPECT_NE(fehler.find("lauf.txt"), std::string::npos) << fehler;
}

}  // namespace
