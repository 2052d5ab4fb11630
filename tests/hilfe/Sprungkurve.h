#pragma once
// The player's vertical motion as the world step computes it, for the expected values of tests:
// height y + trunc(TempoY·t − 6.5·t²) with the jump clock t, all in extended precision.
#include <vector>

namespace sprungkurve {

// The jump clock after a tick's addition: 0.1 added in extended precision, stored as double.
double Weiter(double t);

// One step of the flight from height y at clock t.
int Flug(double tempo, double t, int y);

// The rise of each step of a jump from rest with TempoY 17: the launch lifts the player by one
// pixel, then the clock runs from 1.0. The first value leaves that pixel out.
std::vector<int> Anstiege(int schritte);

}  // namespace sprungkurve
