#pragma once
// The jump is computed in x87 extended precision (64-bit mantissa, round to nearest even), as
// the original did. Where long double is that format it is used as it is; elsewhere (the web
// build: wasm's long double has 113 bits) WeichErweitert computes the same results in
// integers. Only what the jump needs: finite values, +, -, *, to double, truncation.
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

class WeichErweitert {
 public:
  WeichErweitert() = default;
  WeichErweitert(double d) {  // NOLINT: as long double converts, exactly
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    neg_ = bits >> 63;
    const int e = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (e == 0 && m == 0) return;
    if (e == 0) {
      exp_ = -1022;  // subnormal: value = m * 2^-1074
    } else {
      m |= std::uint64_t{1} << 52;
      exp_ = e - 1023;
    }
    m_ = m << 11;
    while (!(m_ >> 63)) {
      m_ <<= 1;
      --exp_;
    }
  }
  WeichErweitert(std::int32_t i) : WeichErweitert(static_cast<double>(i)) {}  // NOLINT: exact
  // m × 2^(exp − 63), m's top bit set.
  static WeichErweitert Roh(bool neg, int exp, std::uint64_t m) {
    WeichErweitert w;
    w.neg_ = neg;
    w.exp_ = exp;
    w.m_ = m;
    return w;
  }

  friend WeichErweitert operator*(const WeichErweitert& a, const WeichErweitert& b) {
    if (!a.m_ || !b.m_) return Roh(a.neg_ != b.neg_, 0, 0);
    const unsigned __int128 p = static_cast<unsigned __int128>(a.m_) * b.m_;  // top bit 126 or 127
    return Runde(a.neg_ != b.neg_, a.exp_ + b.exp_ + 1, p);
  }
  friend WeichErweitert operator+(const WeichErweitert& a, const WeichErweitert& b) { return Summe(a, b, false); }
  friend WeichErweitert operator-(const WeichErweitert& a, const WeichErweitert& b) { return Summe(a, b, true); }

  explicit operator double() const {
    if (!m_) return neg_ ? -0.0 : 0.0;
    // 64 bits to 53, to nearest even (the values here are far from double's limits).
    std::uint64_t m = m_ >> 11;
    const std::uint64_t rest = m_ & 0x7FF;
    if (rest > 0x400 || (rest == 0x400 && (m & 1))) ++m;
    double d = static_cast<double>(m);  // exact: at most 2^53
    int e = exp_ - 52;
    while (e > 0) {
      const int s = e > 60 ? 60 : e;
      d *= static_cast<double>(std::uint64_t{1} << s);
      e -= s;
    }
    while (e < 0) {
      const int s = -e > 60 ? 60 : -e;
      d /= static_cast<double>(std::uint64_t{1} << s);
      e += s;
    }
    return neg_ ? -d : d;
  }

  // As Trunc32 does for long double: toward zero, clamped to int32's range.
  std::int32_t Gestutzt() const {
    if (!m_ || exp_ < 0) return 0;
    if (exp_ >= 31) return neg_ ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    const auto ganz = static_cast<std::int64_t>(m_ >> (63 - exp_));
    return static_cast<std::int32_t>(neg_ ? -ganz : ganz);
  }

  bool Negativ() const { return neg_; }
  int Exponent() const { return exp_; }
  std::uint64_t Mantisse() const { return m_; }

 private:
  // The exact value v × 2^(exp − 127) (v ≠ 0), rounded to 64 bits to nearest even.
  static WeichErweitert Runde(bool neg, int exp, unsigned __int128 v) {
    int oben = 127;
    while (!(v >> oben)) --oben;
    exp += oben - 127;
    std::uint64_t m;
    bool aufrunden = false;
    if (oben >= 63) {
      const int weg = oben - 63;
      m = static_cast<std::uint64_t>(v >> weg);
      if (weg > 0) {
        const unsigned __int128 rest = v & ((static_cast<unsigned __int128>(1) << weg) - 1);
        const unsigned __int128 halb = static_cast<unsigned __int128>(1) << (weg - 1);
        aufrunden = rest > halb || (rest == halb && (m & 1));
      }
    } else {
      m = static_cast<std::uint64_t>(v) << (63 - oben);
    }
    if (aufrunden && ++m == 0) {
      m = std::uint64_t{1} << 63;
      ++exp;
    }
    return Roh(neg, exp, m);
  }

  static WeichErweitert Summe(WeichErweitert a, WeichErweitert b, bool minus) {
    if (minus) b.neg_ = !b.neg_;
    if (!b.m_) return a.m_ ? a : Roh(a.neg_ && b.neg_, 0, 0);
    if (!a.m_) return b;
    if (b.exp_ > a.exp_ || (b.exp_ == a.exp_ && b.m_ > a.m_)) std::swap(a, b);
    // |a| ≥ |b|. Both with 63 bits below; what b loses to the shift only sticks as the lowest bit.
    const unsigned __int128 x = static_cast<unsigned __int128>(a.m_) << 63;
    unsigned __int128 y = static_cast<unsigned __int128>(b.m_) << 63;
    const int d = a.exp_ - b.exp_;
    if (d >= 127) {
      y = 1;
    } else if (d > 0) {
      const bool klebt = (y & ((static_cast<unsigned __int128>(1) << d) - 1)) != 0;
      y = (y >> d) | (klebt ? 1 : 0);
    }
    const unsigned __int128 v = a.neg_ == b.neg_ ? x + y : x - y;
    if (v == 0) return Roh(false, 0, 0);  // x − x is +0 when rounding to nearest
    return Runde(a.neg_, a.exp_ + 1, v);
  }

  bool neg_ = false;
  int exp_ = 0;
  std::uint64_t m_ = 0;  // 0: the value is zero
};

inline std::int32_t Trunc32(const WeichErweitert& v) { return v.Gestutzt(); }

// 0.1L: 0xCCCCCCCCCCCCCCCD × 2^-67.
inline const WeichErweitert kWeichEinZehntel = WeichErweitert::Roh(false, -4, 0xCCCCCCCCCCCCCCCDull);

#if defined(__x86_64__) || defined(__i386__)
static_assert(std::numeric_limits<long double>::digits == 64, "x87 long double expected");
using Erweitert = long double;
inline const Erweitert kEinZehntel = 0.1L;
#else
using Erweitert = WeichErweitert;
inline const Erweitert kEinZehntel = kWeichEinZehntel;
#endif
