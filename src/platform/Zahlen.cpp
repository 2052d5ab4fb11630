/*
 * Parses digit by digit in 64 bits, so the range is checked before narrowing.
 */
#include "Zahlen.h"

std::optional<std::int32_t> StrToInt(const std::string& text) {
  std::size_t i = 0;
  bool negativ = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  std::int64_t wert = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    wert = wert * 10 + (text[i] - '0');
    // 2147483648 must pass here because -2147483648 is valid; without a minus the check below
    // rejects it.
    if (wert > 2147483648LL) return std::nullopt;
  }
  if (negativ) wert = -wert;
  if (wert > 2147483647LL || wert < -2147483648LL) return std::nullopt;
  return static_cast<std::int32_t>(wert);
}
