#include "Druckbar.h"

namespace {

// Length of the valid UTF-8 sequence at i and its code point; 0 when the bytes are none.
std::size_t Zeichen(std::string_view t, std::size_t i, char32_t& punkt) {
  const auto b = static_cast<unsigned char>(t[i]);
  std::size_t laenge = 0;
  char32_t kleinster = 0;
  if (b < 0x80) {
    punkt = b;
    return 1;
  }
  if ((b & 0xE0) == 0xC0) {
    laenge = 2, punkt = b & 0x1F, kleinster = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    laenge = 3, punkt = b & 0x0F, kleinster = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    laenge = 4, punkt = b & 0x07, kleinster = 0x10000;
  } else {
    return 0;
  }
  if (i + laenge > t.size()) return 0;
  for (std::size_t k = 1; k < laenge; ++k) {
    const auto f = static_cast<unsigned char>(t[i + k]);
    if ((f & 0xC0) != 0x80) return 0;
    punkt = (punkt << 6) | (f & 0x3F);
  }
  // Overlong forms, surrogates and numbers beyond Unicode are no characters.
  if (punkt < kleinster || punkt > 0x10FFFF || (punkt >= 0xD800 && punkt <= 0xDFFF)) return 0;
  return laenge;
}

// Marks that turn the direction of the text around them: shown raw, a name can pose as another.
bool Richtungszeichen(char32_t p) {
  return p == 0x061C || p == 0x200E || p == 0x200F || (p >= 0x202A && p <= 0x202E) || (p >= 0x2066 && p <= 0x2069);
}

}  // namespace

std::string Druckbar(std::string_view text) {
  static const char kZiffern[] = "0123456789abcdef";
  std::string aus;
  aus.reserve(text.size());
  auto roh = [&](std::size_t von, std::size_t laenge) {
    for (std::size_t k = von; k < von + laenge; ++k) {
      const auto b = static_cast<unsigned char>(text[k]);
      aus += "\\x";
      aus += kZiffern[b >> 4];
      aus += kZiffern[b & 0xF];
    }
  };
  for (std::size_t i = 0; i < text.size();) {
    char32_t punkt = 0;
    const std::size_t laenge = Zeichen(text, i, punkt);
    if (laenge == 0) {
      roh(i, 1);
      ++i;
      continue;
    }
    if (punkt < 0x20 || (punkt >= 0x7F && punkt < 0xA0) || Richtungszeichen(punkt))
      roh(i, laenge);
    else
      aus.append(text.substr(i, laenge));
    i += laenge;
  }
  return aus;
}
