#pragma once
#include <cstdint>
#include <string>

// FNV-1a over the bytes, 64 bits.
inline std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// 16 lower-case hex digits.
inline std::string Hex16(std::uint64_t h) {
  static const char ziffern[] = "0123456789abcdef";
  std::string s(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) s[static_cast<std::size_t>(i)] = ziffern[h & 15u];
  return s;
}

// A short fingerprint of a level's text, stored in recordings and proofs to tell whether they
// were made on the same level.
inline std::string LevelPruefsumme(const std::string& text) { return Hex16(Fnv1a(text)); }
