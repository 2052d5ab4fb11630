/*
 * Turns a path into a shared decoded picture by two lookups: the path as asked gives the resolved
 * file, and that gives the picture, so different spellings share one entry. A miss reads the file,
 * checks the header's size against the level's pixel budget and the cache's byte budget, then
 * decodes and stores it. bytes_ has to follow each change of bilder_, as the byte checks rely on
 * it.
 */
#include "Bildcache.h"

#include <algorithm>
#include <iterator>

#include "BmpLesen.h"
#include "Datei.h"
#include "Fehler.h"
#include "Grenzen.h"

namespace {

Fehler UeberBudget(const std::string& pfad, std::int64_t breite, std::int64_t hoehe, Sprache sprache) {
  return Fehler(
      Text(sprache,
           "Bilddatei \"%1\" (%2 × %3): alle Bilder eines Levels zusammen dürfen höchstens %4 Bildpunkte "
           "haben.",
           {pfad, std::to_string(breite), std::to_string(hoehe), std::to_string(Grenzen::kBildpunkteJeLevel)}));
}

// If resolving fails, the path cleaned up as text serves as the key, so loading goes on and a bad
// file is reported by the read.
std::string Aufgeloest(const std::filesystem::path& pfad) {
  std::error_code ec;
  const std::filesystem::path echt = std::filesystem::weakly_canonical(pfad, ec);
  return ec ? pfad.lexically_normal().string() : echt.string();
}

Fehler CacheVoll(const std::string& pfad, std::int64_t bytes, Sprache sprache) {
  return Fehler(Text(sprache,
                     "Bilddatei \"%1\": die Bilder der geladenen Level brauchen zusammen schon %2 MB, mehr als %3 MB "
                     "sind nicht erlaubt.",
                     {pfad, std::to_string(bytes >> 20), std::to_string(Grenzen::kBildcacheBytes >> 20)}));
}

// Four bytes a pixel: 100 × 50 gives 20000. Raeume subtracts by the same formula that Lade adds
// with, which keeps bytes_ exact.
std::int64_t BytesVon(std::int64_t breite, std::int64_t hoehe) {
  return breite * hoehe * static_cast<std::int64_t>(sizeof(std::uint32_t));
}

}  // namespace

void Bildcache::Raeume(std::int64_t platz) {
  if (bytes_ + platz <= Grenzen::kBildcacheBytes) return;
  for (auto it = bilder_.begin(); it != bilder_.end();) {
    // A count of 1 means that only the cache holds the picture. Those counted for the current
    // level stay as well, even when nothing uses them yet.
    if (it->second.use_count() == 1 && !diesmal_.count(it->first)) {
      bytes_ -= BytesVon(it->second->Width, it->second->Height);
      it = bilder_.erase(it);
    } else {
      ++it;
    }
  }
  // Names that led to a dropped picture are asked again by resolving.
  for (auto it = namen_.begin(); it != namen_.end();) it = bilder_.count(it->second) ? std::next(it) : namen_.erase(it);
}

BildPtr Bildcache::Lade(const std::filesystem::path& pfad) {
  const std::string gefragt = pfad.lexically_normal().string();
  auto name = namen_.find(gefragt);
  // Resolving costs a look at every folder of the path; asked the same way it is done once.
  const std::string schluessel = name != namen_.end() ? name->second : Aufgeloest(pfad);
  const std::int64_t rest = Grenzen::kBildpunkteJeLevel - punkte_;
  const bool neuImLevel = !diesmal_.count(schluessel);
  // Charges a picture to the level once per resolved file. It also runs on cache hits, so a level
  // pays for pictures an earlier one loaded; a refused picture leaves the count unchanged.
  auto zaehle = [&](const Bitmap& b) {
    if (!neuImLevel) return;
    const std::int64_t punkte = static_cast<std::int64_t>(b.Width) * b.Height;
    if (punkte > rest) throw UeberBudget(pfad.string(), b.Width, b.Height, sprache);
    punkte_ += punkte;
    diesmal_.insert(schluessel);
  };
  if (auto it = bilder_.find(schluessel); it != bilder_.end()) {
    zaehle(*it->second);
    // Remembers a new spelling of a known file, so the next request skips resolving.
    namen_.emplace(gefragt, schluessel);
    return it->second;
  }
  ++zugriffe_;
  const std::vector<unsigned char> daten = LeseBytes(pfad, "Bilddatei", {}, Grenzen::kBilddatei, sprache);
  // The size from the header, before a pixel is allocated.
  const auto groesse = BmpGroesse(daten);
  if (neuImLevel && groesse && groesse->first * groesse->second > rest)
    throw UeberBudget(pfad.string(), groesse->first, groesse->second, sprache);
  if (groesse) {
    // Making room before decoding lets a picture that cannot fit be refused without allocating its
    // pixels.
    Raeume(BytesVon(groesse->first, groesse->second));
    if (bytes_ + BytesVon(groesse->first, groesse->second) > Grenzen::kBildcacheBytes)
      throw CacheVoll(pfad.string(), bytes_, sprache);
  }
  Bitmap gelesen = LeseBmp(daten, pfad.string(), sprache);
  // all_of is true for an empty range, so the emptiness test keeps a picture without pixels from
  // counting as black.
  gelesen.GanzSchwarz =
      !gelesen.Pixels.empty() && std::all_of(gelesen.Pixels.begin(), gelesen.Pixels.end(), [](auto p) { return p == 0; });
  auto bild = std::make_shared<const Bitmap>(std::move(gelesen));
  zaehle(*bild);
  const std::int64_t bytes = BytesVon(bild->Width, bild->Height);
  dekodiert_ += static_cast<std::int64_t>(bild->Width) * bild->Height;
  // Repeated with the decoded size, since the header check is skipped when BmpGroesse gives no
  // size.
  Raeume(bytes);
  if (bytes_ + bytes > Grenzen::kBildcacheBytes) throw CacheVoll(pfad.string(), bytes_, sprache);
  bytes_ += bytes;
  bilder_.emplace(schluessel, bild);
  namen_.emplace(gefragt, schluessel);
  return bild;
}
