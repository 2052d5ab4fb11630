// The expected jump curve the tests compare the game with, pinned to the numbers a jump from
// rest has always shown.
#include "Sprungkurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

TEST(JumpCurve, AJumpFromRestRisesByTheseStepsAndPeaks128Higher) {
  // The eleventh step has t just above 2.0 and rises 7 in extended precision (plain double: 8).
  const std::vector<int> anstiege = sprungkurve::Anstiege(27);
  EXPECT_EQ(anstiege, (std::vector<int>{10, 10, 11, 11, 11, 10, 10, 10,  9,   8,   7,   7,   5,  4,
                                        3,  1,  0,  -2, -4, -6, -8, -10, -13, -15, -18, -21, -24}));
  std::vector<int> hoehen(anstiege.size());
  std::partial_sum(anstiege.begin(), anstiege.end(), hoehen.begin());
  EXPECT_EQ(*std::max_element(hoehen.begin(), hoehen.end()) + 1, 128) << "with the pixel of the launch";
}
