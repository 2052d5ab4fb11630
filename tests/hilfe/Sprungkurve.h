#pragma once
// The jump from rest as the game has always played it, written down once as numbers: the jump
// clock before each step and the rise of that step. Nothing here is computed, so a change in the
// world step's arithmetic shows up as a difference.
#include <array>

namespace sprungkurve {

struct Schritt {
  double takt;  // Sprungzeit when the step runs
  int anstieg;  // pixels risen in the step (the launch's own pixel left out)
};

// TempoY 17 from the start floor; the 28th step lands. The clock adds 0.1 in extended precision.
// Step 11 runs at t just above 2.0 and rises 7; plain double arithmetic would rise 8 there.
inline constexpr std::array<Schritt, 27> kSprung = {{
    {0x1p+0, 10},
    {0x1.199999999999ap+0, 10},
    {0x1.3333333333334p+0, 11},
    {0x1.4cccccccccccep+0, 11},
    {0x1.6666666666668p+0, 11},
    {0x1.8000000000002p+0, 10},
    {0x1.999999999999cp+0, 10},
    {0x1.b333333333336p+0, 10},
    {0x1.cccccccccccdp+0, 9},
    {0x1.e66666666666ap+0, 8},
    {0x1.0000000000002p+1, 7},
    {0x1.0cccccccccccfp+1, 7},
    {0x1.199999999999cp+1, 5},
    {0x1.2666666666669p+1, 4},
    {0x1.3333333333336p+1, 3},
    {0x1.4000000000003p+1, 1},
    {0x1.4ccccccccccdp+1, 0},
    {0x1.599999999999dp+1, -2},
    {0x1.666666666666ap+1, -4},
    {0x1.7333333333337p+1, -6},
    {0x1.8000000000004p+1, -8},
    {0x1.8ccccccccccd1p+1, -10},
    {0x1.999999999999ep+1, -13},
    {0x1.a66666666666bp+1, -15},
    {0x1.b333333333338p+1, -18},
    {0x1.c000000000005p+1, -21},
    {0x1.cccccccccccd2p+1, -24},
}};

// The highest point: 128 above the rest height (the launch's pixel included), after step 16.
inline constexpr int kGipfel = 128;
inline constexpr int kGipfelSchritt = 16;

}  // namespace sprungkurve
