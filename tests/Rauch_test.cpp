/*
 * Builds a level from two rows, expects one entry each in the object and enemy lists, then runs it
 * until the player has dropped from Y 139 to 119.
 */
#include <gtest/gtest.h>

#include "Testwelt.h"

using namespace testwelt;

TEST(Smoke, LevelStartBuildsTheLevelAndThePlayerAndRuns) {
  Testwelt w(Level({Zeile({"1", "300", "139", "80", "2", "160", "2", "0", "false", "kiste"}),
                Zeile({"16", "900", "120", "50", "1", "50", "1", "", "x", "gegner1", "3", "2"})}));
  ASSERT_EQ(w.S().ObjektListe.size(), 1u);
  ASSERT_EQ(w.S().GegnerListe.size(), 1u);
  EXPECT_EQ(w.Figur().X, 50);
  EXPECT_EQ(w.Figur().Y, 139);
  w.Laufe(1000);
  EXPECT_EQ(w.Figur().Y, 119);  // fell to the start floor: bottom edge at 39
}
