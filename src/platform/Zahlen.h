#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Decimal text to a 32-bit integer: optional sign, digits only, no blanks; nullopt otherwise.
std::optional<std::int32_t> StrToInt(const std::string& text);
