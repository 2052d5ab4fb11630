// The integer model of x87 extended precision (the web build's jump) against the x87 itself.
#include "platform/Erweitert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "objects/Welt.h"

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Equal to the last bit: sign, exponent and mantissa of the x87 value.
void ErwarteGleich(long double x87, const WeichErweitert& w, const char* was) {
  if (x87 == 0) {
    EXPECT_EQ(w.Mantisse(), 0u) << was;
    return;
  }
  int e = 0;
  const long double bruch = std::frexp(std::fabs(x87), &e);  // in [0.5, 1)
  const auto m = static_cast<std::uint64_t>(std::ldexp(bruch, 64));
  EXPECT_EQ(w.Negativ(), x87 < 0) << was;
  EXPECT_EQ(w.Exponent(), e - 1) << was;
  EXPECT_EQ(w.Mantisse(), m) << was << ": " << static_cast<double>(x87);
}

double ZufallsDouble(std::mt19937_64& r) {
  std::uniform_real_distribution<double> bruch(-1.0, 1.0);
  std::uniform_int_distribution<int> hoch(-40, 40);
  return std::ldexp(bruch(r), hoch(r));
}

}  // namespace

TEST(SoftExtended, OneTenthIsTheX87Constant) { ErwarteGleich(0.1L, kWeichEinZehntel, "0.1L"); }

TEST(SoftExtended, JumpTimeAccumulatesAsOnX87) {
  // Sprungzeit grows by 0.1L a tick, rounded to double each time: the double rounding shows.
  double x87 = 0.0;
  double weich = 0.0;
  for (int i = 0; i < 100000; ++i) {
    x87 = static_cast<double>(static_cast<long double>(x87) + 0.1L);
    weich = static_cast<double>(WeichErweitert(weich) + kWeichEinZehntel);
    ASSERT_EQ(x87, weich) << "after " << i + 1 << " ticks";
  }
}

TEST(SoftExtended, JumpFormulaMatchesX87) {
  // The jump's own shapes: t a sum of tenths, TempoY and Y as the game has them; then random
  // operands of every sign and size, with cancellation and far-apart exponents.
  std::mt19937_64 r(7);
  double t = 0.0;
  for (int i = 0; i < 200000; ++i) {
    t = i % 400 == 0 ? 0.0 : static_cast<double>(static_cast<long double>(t) + 0.1L);
    const double tempo = i % 3 == 0 ? std::round(ZufallsDouble(r) * 1e-10) : ZufallsDouble(r);
    const auto y = static_cast<std::int32_t>(std::uniform_int_distribution<std::int32_t>(-100000, 100000)(r));
    const double zeit = i % 2 ? t : ZufallsDouble(r);

    const long double a = static_cast<long double>(tempo) * zeit;
    const long double b = (static_cast<long double>(zeit) * zeit) * 6.5L;
    const long double c = a - b;
    const long double d = c + static_cast<long double>(y);
    const WeichErweitert wt = zeit;
    const WeichErweitert wa = WeichErweitert(tempo) * wt;
    const WeichErweitert wb = (wt * wt) * WeichErweitert(6.5);
    const WeichErweitert wc = wa - wb;
    const WeichErweitert wd = wc + WeichErweitert(y);
    ErwarteGleich(a, wa, "TempoY * t");
    ErwarteGleich(b, wb, "t * t * 6.5");
    ErwarteGleich(c, wc, "a - b");
    ErwarteGleich(d, wd, "c + Y");
    ASSERT_EQ(Trunc32(d), Trunc32(wd)) << static_cast<double>(d);
    ASSERT_EQ(static_cast<double>(d), static_cast<double>(wd));
    if (HasFailure()) break;
  }
}

TEST(SoftExtended, EdgeCases) {
  struct Fall {
    double a, b;
  };
  // Equal magnitudes cancelling, a tie to even, carries out of the mantissa, huge gaps.
  const Fall faelle[] = {{1.0, -1.0},
                         {1.0, 0x1p-64},
                         {1.0, 0x1.8p-64},
                         {1.0, 0x1p-63},
                         {-1.0, 0x1p-64},
                         {0x1p60, 0x1p-80},
                         {1.5, -0x1.fffffffffffffp0},
                         {3e9, 0.5},
                         {-3e9, -0.75},
                         {0.0, -0.0},
                         {2147483647.5, 0.25},
                         {-2147483648.0, -0.5}};
  for (const auto& f : faelle) {
    ErwarteGleich(static_cast<long double>(f.a) + f.b, WeichErweitert(f.a) + WeichErweitert(f.b), "+");
    ErwarteGleich(static_cast<long double>(f.a) - f.b, WeichErweitert(f.a) - WeichErweitert(f.b), "-");
    ErwarteGleich(static_cast<long double>(f.a) * f.b, WeichErweitert(f.a) * WeichErweitert(f.b), "*");
    const long double s = static_cast<long double>(f.a) + f.b;
    EXPECT_EQ(Trunc32(s), Trunc32(WeichErweitert(f.a) + WeichErweitert(f.b))) << f.a << " + " << f.b;
  }
}

#endif
