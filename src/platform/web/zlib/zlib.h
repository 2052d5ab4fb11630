// The few zlib calls the core makes (checksums and the screenshot's compress2), for the web
// build: Emscripten as Debian ships it brings no zlib. compress2 writes stored blocks, a valid
// zlib stream that every reader inflates to the same bytes.
#pragma once
#include <cstddef>

using uInt = unsigned int;
using uLong = unsigned long;
using uLongf = uLong;
using Bytef = unsigned char;

constexpr int Z_OK = 0;
constexpr int Z_BUF_ERROR = -5;
constexpr int Z_DEFAULT_COMPRESSION = -1;

uLong crc32(uLong crc, const Bytef* daten, uInt n);
uLong adler32(uLong adler, const Bytef* daten, uInt n);
uLong compressBound(uLong n);
int compress2(Bytef* ziel, uLongf* zielLaenge, const Bytef* quelle, uLong n, int stufe);
