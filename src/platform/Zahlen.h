#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

// Decimal text to a 32-bit integer: optional sign, digits only, no blanks; nullopt otherwise.
std::optional<std::int32_t> StrToInt(const std::string& text);

// The whole text as a decimal integer of type Zahl: a '-' only for signed types, no '+', no
// blanks; nullopt for anything else or a value out of range.
template <class Zahl>
std::optional<Zahl> Ganzzahl(const std::string& text) {
  Zahl wert{};
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
  return wert;
}
