#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Bitmap.h"
#include "Sprache.h"

// Decodes a BMP file as common tools write it: 1-, 4- and 8-bit with palette (also RLE4 and
// RLE8), 16-bit (5-5-5, or any masks as bit fields), 24- and 32-bit; bottom-up and top-down;
// the Windows info headers (40 bytes up to V5), OS/2 2.x headers and the old 12-byte OS/2
// header. Anything else, and every length or offset that does not fit the data, is a Fehler
// whose German text names the file (`name`). Pixels an RLE picture leaves out (delta, early end
// of line) have the palette's first colour.
// English when sprache is.
Bitmap LeseBmp(const std::vector<unsigned char>& daten, const std::string& name, Sprache sprache = Sprache::Deutsch);

// Pictures larger than this are refused before any memory is taken for them.
constexpr int kGroessteBmpKante = 16384;
constexpr long long kMeisteBmpPunkte = 1LL << 24;

// Width and height as the header states them (height without its sign), read without decoding;
// none when the header is too short to say. Not checked: LeseBmp does that.
std::optional<std::pair<std::int64_t, std::int64_t>> BmpGroesse(const std::vector<unsigned char>& daten);
