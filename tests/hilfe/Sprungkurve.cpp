/*
 * Replays a jump step by step in extended precision, cutting each height to whole pixels.
 */
#include "Sprungkurve.h"

#include <cmath>

namespace sprungkurve {

double Weiter(double t) { return static_cast<double>(static_cast<long double>(t) + 0.1L); }

int Flug(double tempo, double t, int y) {
  const long double tl = t;
  return static_cast<int>(std::trunc(static_cast<long double>(tempo) * tl - (tl * tl) * 6.5L + y));
}

std::vector<int> Anstiege(int schritte) {
  std::vector<int> anstiege;
  int y = 0;
  double t = 1.0;
  for (int i = 0; i < schritte; ++i) {
    const int vorher = y;
    y = Flug(17.0, t, i == 0 ? y + 1 : y);
    t = Weiter(t);
    // In the first step 17 - 6.5 + 1 = 11.5 truncates to 11; without the launch's pixel the rise
    // is 10.
    anstiege.push_back(y - vorher - (i == 0 ? 1 : 0));
  }
  return anstiege;
}

}  // namespace sprungkurve
