/*
 * Computes CRC-32 and Adler-32 checksums and packs data as a zlib stream without making it
 * smaller. compress2 first demands the room compressBound names, then writes the header, the
 * stored blocks and the Adler-32 of the input.
 */
#include <array>

#include "zlib.h"

namespace {

constexpr uLong kBlock = 65535;  // the most a stored block holds

std::array<unsigned int, 256> CrcTafel() {
  std::array<unsigned int, 256> t{};
  for (unsigned int i = 0; i < 256; ++i) {
    unsigned int c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}

}  // namespace

uLong crc32(uLong crc, const Bytef* daten, uInt n) {
  static const std::array<unsigned int, 256> tafel = CrcTafel();
  if (!daten) return 0;
  // The inversions at both ends cancel between calls, so a result passed back as crc continues the
  // sum.
  unsigned int c = static_cast<unsigned int>(crc) ^ 0xFFFFFFFFu;
  for (uInt i = 0; i < n; ++i) c = tafel[(c ^ daten[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uLong adler32(uLong adler, const Bytef* daten, uInt n) {
  if (!daten) return 1;
  uLong a = adler & 0xFFFF, b = (adler >> 16) & 0xFFFF;
  for (uInt i = 0; i < n; ++i) {
    a = (a + daten[i]) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// Header 2, 5 for each block, the data, checksum 4. Empty input takes exactly 11; n = 65535 counts
// one block too many, which leaves 5 bytes spare.
uLong compressBound(uLong n) { return 2 + 5 * (n / kBlock + 1) + n + 4; }

int compress2(Bytef* ziel, uLongf* zielLaenge, const Bytef* quelle, uLong n, int) {
  if (*zielLaenge < compressBound(n)) return Z_BUF_ERROR;
  Bytef* z = ziel;
  *z++ = 0x78;
  *z++ = 0x01;
  uLong rest = n;
  const Bytef* q = quelle;
  // Runs once even for n = 0, since the stream needs a last block.
  do {
    const uLong stueck = rest < kBlock ? rest : kBlock;
    rest -= stueck;
    *z++ = rest == 0 ? 1 : 0;  // last block or not, stored
    *z++ = static_cast<Bytef>(stueck & 0xFF);
    *z++ = static_cast<Bytef>(stueck >> 8);
    *z++ = static_cast<Bytef>(~stueck & 0xFF);
    *z++ = static_cast<Bytef>((~stueck >> 8) & 0xFF);
    for (uLong i = 0; i < stueck; ++i) *z++ = *q++;
  } while (rest > 0);
  const uLong a = adler32(adler32(0, nullptr, 0), quelle, static_cast<uInt>(n));
  for (int s = 24; s >= 0; s -= 8) *z++ = static_cast<Bytef>((a >> s) & 0xFF);
  *zielLaenge = static_cast<uLong>(z - ziel);
  return Z_OK;
}
