#pragma once
#include <cstdint>

// The game's one pseudo-random generator (xorshift64*), seeded at every level start.
class Zufall {
 public:
  void Randomize(std::uint64_t saat) {
    zustand_ = saat * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL;
    if (!zustand_) zustand_ = 1;
  }
  // 0 .. n-1, all equally likely; 0 for n <= 0.
  std::int32_t Random(std::int32_t n) {
    if (n <= 0) return 0;
    const std::uint64_t grenze = UINT64_MAX - UINT64_MAX % static_cast<std::uint64_t>(n);
    std::uint64_t r;
    do r = Naechste();
    while (r >= grenze);
    return static_cast<std::int32_t>(r % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t Naechste() {
    zustand_ ^= zustand_ >> 12;
    zustand_ ^= zustand_ << 25;
    zustand_ ^= zustand_ >> 27;
    return zustand_ * 0x2545F4914F6CDD1DULL;
  }
  std::uint64_t zustand_ = 1;
};
