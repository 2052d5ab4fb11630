// One small level played from the keyboard in virtual time: ride, key and door, teleporter,
// checkpoint, a death on a deadly block with the respawn, and the goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Testwelt.h"
#include "objects/uBewegtesHinderniss.h"
#include "objects/uRespawn.h"
#include "objects/uTuer.h"

using namespace testwelt;

namespace {

// World X from left to right; the floor is at 39 until the player leaves the start span (the
// moving block's span), then at 0.
//   100  start
//   200  moving block, top 60 (a jump onto it from the floor), drifting right 2 per step up to 420
//   650  key 7                       750  door 7, 200 high
//   900  teleporter to 2000           2200 checkpoint
//   2400 deadly block, 30 high        2700 goal
const std::string kLevel = Level({
    Zeile({"1", "100", "119", "40", "1", "80", "1", "0", "false", "start"}),
    Zeile({"2", "200", "60", "150", "1", "20", "1", "0", "false", "brett", "1", "200", "420", "-10000", "10000", "2",
           "0"}),
    Zeile({"11", "650", "30", "20", "1", "20", "1", "7", "false", "schluessel"}),
    Zeile({"17", "750", "200", "20", "1", "200", "1", "7", "false", "tuer", "0"}),
    Zeile({"13", "2000", "100", "60", "1", "100", "1", "3", "false", "tele"}),
    Zeile({"12", "900", "100", "60", "1", "100", "1", "3", "false", "tele"}),
    Zeile({"10", "2200", "80", "40", "1", "80", "1", "0", "false", "respawn"}),
    Zeile({"7", "2400", "30", "40", "1", "30", "1", "0", "true", "kiste", "7"}),
    Zeile({"15", "2700", "80", "40", "1", "80", "1", "0", "false", "ziel"}),
});

class Lauf {
 public:
  Lauf()
      : w(kLevel),
        brett(&w.Objekt<TBewegtesHinderniss>(1)),
        tuer(&w.Objekt<TTuer>(3)),
        checkpoint(&w.Objekt<TRespawn>(6)) {}

  void Halte(int vk) { w.hp.p.tastatur.Druecken(vk); }
  void Lasse(int vk) { w.hp.p.tastatur.Loslassen(vk); }

  // Steps 20 ms (one tick) at a time until the condition holds, at most n ticks; watches the
  // state after every tick.
  bool Bis(const std::function<bool()>& fertig, int n) {
    for (int i = 0; i < n; ++i) {
      if (fertig()) return true;
      Tick();
    }
    return fertig();
  }
  void Ticks(int n) {
    Bis([] { return false; }, n);
  }

  std::int32_t WeltX() const { return w.form->S.Figur->X + 250; }
  const TFigur& Figur() const { return *w.form->S.Figur; }

  Testwelt w;
  // Kept as pointers: removals move the slots, not the objects.
  TBewegtesHinderniss* brett;
  TTuer* tuer;
  TRespawn* checkpoint;
  std::vector<std::string> ereignisse;
  std::ostringstream protokoll;

 private:
  void Merke(const std::string& e) {
    ereignisse.push_back(e);
    protokoll << "  -> " << e << "\n";
  }
  // For states that last: only their beginning counts.
  void MerkeBeginn(const std::string& e) {
    if (std::find(ereignisse.begin(), ereignisse.end(), e) == ereignisse.end()) Merke(e);
  }
  void Tick() {
    const std::int32_t x = WeltX(), leben = Figur().AnzLeben;
    const std::int32_t brettX = brett->X;
    const bool offen = tuer->Offen, erreicht = checkpoint->Aktiv;
    const bool geht = w.hp.p.tastatur.IstUnten(VK::RIGHT) || w.hp.p.tastatur.IstUnten(VK::LEFT);
    w.Laufe(20);
    const auto& s = w.S();
    protokoll << "t=" << w.hp.p.uhr.Jetzt() << " x=" << WeltX() << " y=" << Figur().Y << " PH=" << s.PlattformHoehe
              << " PNr=" << s.PlattformNr << " brett=" << brett->X << "\n";
    // Carried: standing on the block, moved by its step without a walking key.
    if (!geht && s.PlattformNr == 1 && WeltX() != x && WeltX() - x == brett->X - brettX) MerkeBeginn("Fahrt");
    if (!offen && tuer->Offen) Merke("Tuer offen");
    if (std::abs(WeltX() - x) > 500 && Figur().AnzLeben == leben) Merke("Teleport");
    if (!erreicht && checkpoint->Aktiv) Merke("Checkpoint");
    if (Figur().AnzLeben < leben) {
      Merke("Tod");
      if (WeltX() == checkpoint->X && Figur().Y == checkpoint->Y) Merke("am Checkpoint");
    }
    if (s.Gewonnen) MerkeBeginn("Sieg");
  }
};

TEST(Playthrough, ALevelFromStartToGoalPastEveryObstacle) {
  // A run from the keyboard meets ride, door, teleporter, checkpoint, death with respawn and goal
  // in this order.
  Lauf l;
  const auto& s = l.w.S();

  // Jump onto the moving block and stand still on it while it drifts right.
  l.Halte(VK::UP);
  l.Halte(VK::RIGHT);
  EXPECT_TRUE(l.Bis([&] { return s.PlattformNr == 1; }, 40)) << l.protokoll.str();
  l.Lasse(VK::UP);
  l.Lasse(VK::RIGHT);
  l.Ticks(20);

  // Walk off its end, take the key, pass the door, into the teleporter, on over the checkpoint
  // into the deadly block.
  l.Halte(VK::RIGHT);
  EXPECT_TRUE(l.Bis([&] { return l.Figur().AnzLeben < 3; }, 400)) << l.protokoll.str();
  l.Lasse(VK::RIGHT);
  l.Ticks(3);

  // Jump over the deadly block and walk to the goal.
  l.Halte(VK::UP);
  l.Halte(VK::RIGHT);
  EXPECT_TRUE(l.Bis([&] { return l.WeltX() >= 2300; }, 20)) << l.protokoll.str();
  l.Lasse(VK::UP);
  EXPECT_TRUE(l.Bis([&] { return s.Gewonnen; }, 100)) << l.protokoll.str();

  EXPECT_EQ(l.ereignisse,
            (std::vector<std::string>{"Fahrt", "Tuer offen", "Teleport", "Checkpoint", "Tod", "am Checkpoint", "Sieg"}))
      << l.protokoll.str();
  EXPECT_EQ(l.Figur().AnzLeben, 2);
  EXPECT_EQ(l.Figur().Schluesselbund, std::vector<std::int32_t>{7});
  EXPECT_FALSE(l.w.form->timer_run.Enabled());
  EXPECT_TRUE(l.w.form->Timer_Menue.Enabled());
}

}  // namespace
