// Worlds are values: two shipped levels played side by side in one process, their ticks
// interleaved, give the same traces as each played alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hilfe/Benchwelt.h"
#include "platform/Tastatur.h"
#include "shell/lauf/Spur.h"

namespace {

using benchwelt::Benchwelt;

std::string LiesLevel(const std::string& name) {
  std::ifstream f(std::string(PLIMM_BUILD_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// One shipped level with a fixed, busy key pattern: running right, jumping, changing weapons
// and firing, so shots, enemies, moving blocks and pick-ups all act on their world.
class Lauf {
 public:
  explicit Lauf(const std::string& level) : welt_(LiesLevel(level), PLIMM_BUILD_DIR) { welt_.form->FormCreate(); }

  void Takt() {
    Tastatur& t = welt_.hp->p.tastatur;
    const int n = takt_++;
    if (n % 200 == 0) t.Druecken(VK::RIGHT);
    if (n % 200 == 170) t.Loslassen(VK::RIGHT);
    if (n % 200 == 175) t.Druecken(VK::LEFT);
    if (n % 200 == 195) t.Loslassen(VK::LEFT);
    if (n % 23 == 0) t.Druecken(VK::SPACE);
    if (n % 23 == 3) t.Loslassen(VK::SPACE);
    if (n % 90 == 10) t.Druecken(n % 180 == 10 ? VK::K2 : VK::K3);
    if (n % 9 == 0) t.Druecken(VK::CONTROL);
    if (n % 9 == 1) t.Loslassen(VK::CONTROL);
    const std::int64_t t0 = welt_.hp->p.uhr.Jetzt();
    welt_.hp->p.uhr.Schritt(10);
    welt_.hp->p.uhr.Schritt(10);
    std::vector<std::string> klaenge;
    for (auto& pfad : welt_.hp->klang.gespielt) klaenge.push_back(pfad.stem().string());
    welt_.hp->klang.gespielt.clear();
    spur.push_back(Spurzeile(*welt_.form, n + 1, t0, klaenge));
  }

  std::vector<std::string> spur;

 private:
  Benchwelt welt_;
  int takt_ = 0;
};

TEST(Worlds, TwoLevelsSteppedAlternatelyGiveTheTracesOfEachAlone) {
  constexpr int kTakte = 1500;
  Lauf a("Map101.txt"), b("Map1.txt");
  for (int i = 0; i < kTakte; ++i) a.Takt();
  for (int i = 0; i < kTakte; ++i) b.Takt();

  Lauf a2("Map101.txt"), b2("Map1.txt");
  for (int i = 0; i < kTakte; ++i) {
    a2.Takt();
    b2.Takt();
  }
  ASSERT_EQ(a2.spur.size(), a.spur.size());
  ASSERT_EQ(b2.spur.size(), b.spur.size());
  for (int i = 0; i < kTakte; ++i) {
    ASSERT_EQ(a2.spur[i], a.spur[i]) << "Map101.txt, Takt " << i + 1;
    ASSERT_EQ(b2.spur[i], b.spur[i]) << "Map1.txt, Takt " << i + 1;
  }
  // The two runs differ: each world played its own level.
  EXPECT_NE(a.spur.back(), b.spur.back());
  // And they were busy: shots flew in both.
  for (const auto* spur : {&a.spur, &b.spur}) {
    bool geschossen = false;
    for (const auto& z : *spur) geschossen = geschossen || z.find("\"Klasse\":\"TSchuss\"") != std::string::npos;
    EXPECT_TRUE(geschossen);
  }
}

}  // namespace
