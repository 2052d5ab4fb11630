/*
 * Turns the bytes of a BMP file into a Bitmap, or throws a Fehler at the first thing that does not
 * fit. One Leser object serves one decode, and its steps share their results through members. The
 * header gives size, depth, compression and masks, the palette step needs depth and header length,
 * and the pixel step relies on the bounds checked before it. Pictures of up to 8 bits are first
 * decoded to palette indices and coloured at the end; deeper ones go straight into the Bitmap.
 * BmpGroesse stands apart and reads just the two size fields.
 */
#include "BmpLesen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "Fehler.h"

namespace {

enum Kompression : std::uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitfelder = 3,
  kJpeg = 4,
  kPng = 5,
  kAlphaBitfelder = 6
};

// One colour channel of a bit-field pixel, scaled to 8 bits.
struct Kanal {
  std::uint32_t maske = 0;
  int schieben = 0;
  int breite = 0;

  // Mask 0x03E0 gives schieben 5 and breite 5. An empty mask must leave early: its 32 trailing
  // zeros would make the shift below undefined. With breite left at 0, Wert then yields 0 for that
  // channel.
  explicit Kanal(std::uint32_t m) : maske(m) {
    if (m == 0) return;
    schieben = std::countr_zero(m);
    breite = std::bit_width(m >> schieben);
  }
  std::uint32_t Wert(std::uint32_t punkt) const {
    if (breite == 0) return 0;
    const std::uint64_t v = (punkt & maske) >> schieben;
    // Wide channels keep their top 8 bits.
    if (breite >= 8) return static_cast<std::uint32_t>(v >> (breite - 8));
    const std::uint64_t hoechster = (1ULL << breite) - 1;
    // Rounded scaling, so the largest value of a narrow channel becomes exactly 255. For 5 bits,
    // 31 gives (7905 + 15) / 31 = 255 and 16 gives (4080 + 15) / 31 = 132.
    return static_cast<std::uint32_t>((v * 255 + hoechster / 2) / hoechster);
  }
};

class Leser {
 public:
  Leser(const std::vector<unsigned char>& b, const std::string& name, Sprache sprache)
      : b_(b), name_(name), sprache_(sprache) {}

  Bitmap Lies() {
    if (b_.size() < 2 || b_[0] != 'B' || b_[1] != 'M') throw Kaputt("Kennung \"BM\" fehlt");
    if (b_.size() < 18) throw Kaputt("Dateikopf ist abgeschnitten");
    datenStart_ = Zahl(10, 4);
    kopf_ = Zahl(14, 4);
    // Added in 64 bits, so a huge stated header length cannot wrap around and pass.
    if (14ULL + kopf_ > b_.size()) throw Kaputt("Dateikopf ist abgeschnitten");
    LiesKopf();
    LiesPalette();
    // Must stand before the pixel readers: both subtract datenStart_ from the file size unsigned,
    // which would wrap if it lay beyond the end.
    if (datenStart_ > b_.size()) throw Kaputt("Bilddaten beginnen hinter dem Dateiende");
    // Zero-filled because run-length data may skip pixels; those keep index 0. The size limits in
    // LiesKopf have already bounded this allocation.
    indizes_.assign(static_cast<std::size_t>(breite_) * hoehe_, 0);
    Bitmap bild(breite_, hoehe_);
    if (kompression_ == kRle8 || kompression_ == kRle4)
      LiesLauflaengen();
    else
      LiesZeilen(bild);
    // A palette may hold fewer entries than the bits can address, so an index past its end becomes
    // black instead of reading outside the vector.
    if (bits_ <= 8)
      for (std::size_t i = 0; i < indizes_.size(); ++i)
        bild.Pixels[i] = indizes_[i] < palette_.size() ? palette_[indizes_[i]] : 0;
    return bild;
  }

 private:
  // was: the German reason with its values.
  Fehler Kaputt(std::string_view was, std::initializer_list<std::string_view> werte = {}) const {
    // The reason is built first with its own values, then placed as %2 in the sentence naming the
    // file. The Fehler is returned, so callers write the throw themselves.
    return Fehler(Text(sprache_, "Bilddatei \"%1\" ist kein lesbares BMP: %2", {name_, Text(sprache_, was, werte)}));
  }

  // Little-endian number of n bytes; the caller has checked the range.
  std::uint32_t Zahl(std::size_t at, int n) const {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(b_[at + i]) << (8 * i);
    return v;
  }
  // A field of the info header, or 0 when the header is too short to hold it (OS/2 2.x).
  std::uint32_t Feld(std::size_t at, int n) const { return at + n <= 14 + kopf_ ? Zahl(at, n) : 0; }

  void LiesKopf() {
    // Wider than the field, so that negating the lowest 32-bit height cannot overflow.
    long long hoehe;
    if (kopf_ == 12) {  // OS/2 1.x: 16-bit sizes, always bottom-up, 3-byte palette entries
      breite_ = static_cast<int>(Zahl(18, 2));
      hoehe = Zahl(20, 2);
      bits_ = static_cast<int>(Zahl(24, 2));
      kern_ = true;
    } else if (kopf_ >= 16) {
      // A 16-byte header ends at offset 30, just behind the bit count, so these three reads always
      // fit. Compression and colour count may lie beyond a short header; Feld then gives 0,
      // meaning uncompressed and unstated.
      breite_ = static_cast<std::int32_t>(Zahl(18, 4));
      hoehe = static_cast<std::int32_t>(Zahl(22, 4));
      bits_ = static_cast<int>(Zahl(28, 2));
      kompression_ = Feld(30, 4);
      farben_ = Feld(46, 4);
    } else {
      throw Kaputt("unbekannter Dateikopf (%1 Bytes)", {std::to_string(kopf_)});
    }
    vonOben_ = hoehe < 0;
    hoehe = vonOben_ ? -hoehe : hoehe;
    // The edge limit alone is not enough: 16384 × 16384 is 2^28 pixels, while 4096 × 4096 just
    // reaches the allowed 2^24.
    if (breite_ <= 0 || hoehe <= 0 || breite_ > kGroessteBmpKante || hoehe > kGroessteBmpKante ||
        static_cast<long long>(breite_) * hoehe > kMeisteBmpPunkte)
      throw Kaputt("ungültige Größe %1 × %2", {std::to_string(breite_), std::to_string(hoehe)});
    hoehe_ = static_cast<int>(hoehe);

    // OS/2 2.x numbers its compressions differently: 3 is Huffman, 4 is RLE24.
    if (kopf_ == 64 && (kompression_ == 3 || kompression_ == 4))
      throw Kaputt("OS/2-Kompression %1 wird nicht unterstützt", {std::to_string(kompression_)});
    switch (kompression_) {
      case kRgb:
        if (bits_ != 1 && bits_ != 4 && bits_ != 8 && bits_ != 16 && bits_ != 24 && bits_ != 32)
          throw Kaputt("%1 Bit je Pixel werden nicht unterstützt", {std::to_string(bits_)});
        if (bits_ == 16) masken_ = {0x7C00, 0x03E0, 0x001F};
        if (bits_ == 32) masken_ = {0xFF0000, 0x00FF00, 0x0000FF};
        break;
      case kRle8:
      case kRle4:
        if (bits_ != (kompression_ == kRle8 ? 8 : 4))
          throw Kaputt("RLE%1 mit %2 Bit je Pixel",
                       {std::to_string(kompression_ == kRle8 ? 8 : 4), std::to_string(bits_)});
        break;
      case kBitfelder:
      case kAlphaBitfelder: {
        if (bits_ != 16 && bits_ != 32) throw Kaputt("Bitfelder mit %1 Bit je Pixel", {std::to_string(bits_)});
        // The masks follow a 40-byte header; longer headers hold them at the same place.
        if (14ULL + 40 + 12 > b_.size()) throw Kaputt("Farbmasken fehlen");
        // Just three masks are read for both kinds, so alpha bits are ignored.
        masken_ = {Zahl(54, 4), Zahl(58, 4), Zahl(62, 4)};
        break;
      }
      case kJpeg:
      case kPng:
        throw Kaputt("%1 im BMP wird nicht unterstützt", {kompression_ == kJpeg ? "JPEG" : "PNG"});
      default:
        throw Kaputt("unbekannte Kompression %1", {std::to_string(kompression_)});
    }
  }

  void LiesPalette() {
    if (bits_ > 8) return;
    const std::uint64_t hoechstens = 1ULL << bits_;
    const std::uint64_t start = 14ULL + kopf_;
    const int eintrag = kern_ ? 3 : 4;
    // Entries that fit between header and pixels. With a 40-byte header and pixels at 118, (118 -
    // 54) / 4 = 16. The comparison keeps the unsigned difference from wrapping when the pixels
    // start too early.
    const std::uint64_t platz = datenStart_ > start ? (datenStart_ - start) / eintrag : 0;
    std::uint64_t anzahl;
    if (farben_ == 0 || kern_) {
      // Unstated: as many as the bits allow, or as fit before the pixels (some writers shorten it).
      anzahl = std::min(hoechstens, platz);
    } else {
      anzahl = std::min<std::uint64_t>(farben_, hoechstens);
      if (anzahl > platz) throw Kaputt("Farbtabelle fehlt oder ist zu kurz");
    }
    if (anzahl == 0) throw Kaputt("Farbtabelle fehlt");
    // Still needed after the count was limited by platz, since datenStart_ has not yet been
    // compared with the file size here.
    if (start + anzahl * eintrag > b_.size()) throw Kaputt("Farbtabelle ist abgeschnitten");
    // The three bytes blue, green, red read as a little-endian number are already 0x00RRGGBB; the
    // fourth byte of longer entries is skipped.
    for (std::uint64_t i = 0; i < anzahl; ++i) palette_.push_back(Zahl(start + i * eintrag, 3));
  }

  // Index of the first pixel of a stored row. In a bottom-up picture 3 rows high and 5 wide,
  // stored row 0 is picture row 2 and starts at 10.
  std::size_t Zeile(int gespeichert) const {
    return static_cast<std::size_t>(vonOben_ ? gespeichert : hoehe_ - 1 - gespeichert) * breite_;
  }

  void LiesZeilen(Bitmap& bild) {
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words, so
    // 16 bytes.
    const std::uint64_t zeile = ((static_cast<std::uint64_t>(breite_) * bits_ + 31) / 32) * 4;
    if (zeile * hoehe_ > b_.size() - datenStart_) throw Kaputt("Datei ist zu kurz für die Bilddaten");
    const Kanal rot(masken_[0]), gruen(masken_[1]), blau(masken_[2]);
    for (int r = 0; r < hoehe_; ++r) {
      const unsigned char* q = b_.data() + datenStart_ + zeile * r;
      const std::size_t ziel = Zeile(r);
      for (int x = 0; x < breite_; ++x) {
        switch (bits_) {
          case 1:
            // The highest bit is the leftmost pixel; likewise the high half of the byte comes
            // first at 4 bits.
            indizes_[ziel + x] = (q[x >> 3] >> (7 - (x & 7))) & 1;
            break;
          case 4:
            indizes_[ziel + x] = (q[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
            break;
          case 8:
            indizes_[ziel + x] = q[x];
            break;
          case 24:
            bild.Pixels[ziel + x] = Zahl(static_cast<std::size_t>(q - b_.data()) + 3 * x, 3);
            break;
          default: {
            const std::uint32_t p = Zahl(static_cast<std::size_t>(q - b_.data()) + (bits_ / 8) * x, bits_ / 8);
            bild.Pixels[ziel + x] = (rot.Wert(p) << 16) | (gruen.Wert(p) << 8) | blau.Wert(p);
          }
        }
      }
    }
  }

  // RLE8 and RLE4: runs and escapes; whatever points outside the picture is dropped.
  void LiesLauflaengen() {
    const bool vier = kompression_ == kRle4;
    std::size_t p = datenStart_;
    int x = 0, r = 0;
    auto setze = [&](unsigned char index) {
      // At the right edge x stops and further pixels are dropped; they do not run on into the next
      // row.
      if (x < breite_ && r < hoehe_) indizes_[Zeile(r) + x] = index;
      if (x < breite_) ++x;
    };
    auto brauche = [&](std::size_t n) {
      // p never passes the end of the data, so this difference cannot wrap. Each advance of p must
      // therefore follow a check of the same length.
      if (n > b_.size() - p) throw Kaputt("RLE-Daten enden vor der Endmarke");
    };
    // Ends without an end mark too, once a line end or delta has moved r past the last row.
    while (r < hoehe_) {
      brauche(2);
      const unsigned n = b_[p], c = b_[p + 1];
      p += 2;
      if (n > 0) {
        // In RLE4 the two halves of c alternate: n = 5 with c = 0x12 gives 1, 2, 1, 2, 1.
        for (unsigned i = 0; i < n && x < breite_; ++i) setze(vier ? ((i & 1) ? c & 0xF : c >> 4) : c);
      } else if (c == 0) {  // end of line
        x = 0;
        ++r;
      } else if (c == 1) {  // end of picture
        return;
      } else if (c == 2) {  // delta: move right and up
        brauche(2);
        x = std::min(x + static_cast<int>(b_[p]), breite_);
        r = std::min(r + static_cast<int>(b_[p + 1]), hoehe_);
        p += 2;
      } else {  // c pixels stored as they are, padded to a 16-bit boundary
        // Five RLE4 pixels take 3 bytes and one of padding, so p moves on by 4.
        const std::size_t bytes = vier ? (c + 1) / 2 : c;
        brauche(bytes + (bytes & 1));
        for (unsigned i = 0; i < c; ++i) {
          const unsigned char v = b_[p + (vier ? i / 2 : i)];
          setze(vier ? ((i & 1) ? v & 0xF : v >> 4) : v);
        }
        p += bytes + (bytes & 1);
      }
    }
  }

  // References, not copies: the data and name must outlive the Leser. LeseBmp keeps to this by
  // using it within one expression.
  const std::vector<unsigned char>& b_;
  const std::string& name_;
  Sprache sprache_;
  std::uint32_t datenStart_ = 0, kopf_ = 0, kompression_ = kRgb, farben_ = 0;
  int breite_ = 0, hoehe_ = 0, bits_ = 0;
  bool vonOben_ = false, kern_ = false;
  std::array<std::uint32_t, 3> masken_{};
  std::vector<std::uint32_t> palette_;
  std::vector<unsigned char> indizes_;
};

}  // namespace

Bitmap LeseBmp(const std::vector<unsigned char>& daten, const std::string& name, Sprache sprache) {
  return Leser(daten, name, sprache).Lies();
}

std::optional<std::pair<std::int64_t, std::int64_t>> BmpGroesse(const std::vector<unsigned char>& b) {
  // 26 bytes reach the end of the 32-bit height, the last field read here.
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  auto zahl = [&](std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return v;
  };
  const std::uint32_t kopf = zahl(14, 4);
  if (kopf == 12) return std::make_pair(std::int64_t{zahl(18, 2)}, std::int64_t{zahl(20, 2)});
  // Sign-extended through 32 bits first, so the lowest value can be negated in 64 bits. A negative
  // width loses its sign here, whereas LiesKopf refuses it.
  const std::int64_t breite = static_cast<std::int32_t>(zahl(18, 4));
  const std::int64_t hoehe = static_cast<std::int32_t>(zahl(22, 4));
  return std::make_pair(breite < 0 ? -breite : breite, hoehe < 0 ? -hoehe : hoehe);
}
