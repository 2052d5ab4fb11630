#pragma once
#include <cstdint>
#include <vector>

#include "../../platform/Bitmap.h"

// A PNG of the bitmap: 8-bit RGB, no row filter, deflate-compressed by zlib.
std::vector<unsigned char> KodierePng(const Bitmap& bild);

std::uint32_t Crc32(const unsigned char* daten, std::size_t n, std::uint32_t crc = 0);
std::uint32_t Adler32(const unsigned char* daten, std::size_t n);
