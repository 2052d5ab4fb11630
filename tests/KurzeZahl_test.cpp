// The web build writes the trace's numbers with printf instead of to_chars: the same text.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "shell/lauf/Spur.h"

TEST(ShortNumber, PrintfPathWritesWhatToCharsWrites) {
  // Hand-picked: ties between fixed and scientific, tiny and huge, negative zero, the tenths
  // of the jump time and the speeds of the trace.
  const double faelle[] = {0.0,  -0.0,    1.0,    -1.0,  0.1,      0.30000000000000004,
                           1e-4, 1e-5,    0.001,  1e15,  1e16,     1e17,
                           1e21, 1.5e300, 5e-324, -7.25, 123456.0, 100.5,
                           2e-7, 12e10,   0.5e-3};
  for (double d : faelle) EXPECT_EQ(KurzeZahl(d), KurzeZahlPerPrintf(d)) << d;
  std::mt19937_64 r(11);
  std::uniform_real_distribution<double> bruch(-1.0, 1.0);
  std::uniform_int_distribution<int> hoch(-30, 30);
  double t = 0.0;
  for (int i = 0; i < 50000; ++i) {
    t = static_cast<double>(static_cast<long double>(t) + 0.1L);
    ASSERT_EQ(KurzeZahl(t), KurzeZahlPerPrintf(t)) << t;
    const double z = std::ldexp(bruch(r), hoch(r));
    ASSERT_EQ(KurzeZahl(z), KurzeZahlPerPrintf(z)) << z;
  }
}
