#include "Bildcache.h"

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

std::string Aufgeloest(const std::filesystem::path& pfad) {
  std::error_code ec;
  const std::filesystem::path echt = std::filesystem::weakly_canonical(pfad, ec);
  return ec ? pfad.lexically_normal().string() : echt.string();
}

}  // namespace

BildPtr Bildcache::Lade(const std::filesystem::path& pfad) {
  const std::string gefragt = pfad.lexically_normal().string();
  auto name = namen_.find(gefragt);
  // Resolving costs a look at every folder of the path; asked the same way it is done once.
  const std::string schluessel = name != namen_.end() ? name->second : Aufgeloest(pfad);
  const std::int64_t rest = Grenzen::kBildpunkteJeLevel - punkte_;
  const bool neuImLevel = !diesmal_.count(schluessel);
  auto zaehle = [&](const Bitmap& b) {
    if (!neuImLevel) return;
    const std::int64_t punkte = static_cast<std::int64_t>(b.Width) * b.Height;
    if (punkte > rest) throw UeberBudget(pfad.string(), b.Width, b.Height, sprache);
    punkte_ += punkte;
    diesmal_.insert(schluessel);
  };
  if (auto it = bilder_.find(schluessel); it != bilder_.end()) {
    zaehle(*it->second);
    namen_.emplace(gefragt, schluessel);
    return it->second;
  }
  ++zugriffe_;
  const std::vector<unsigned char> daten = LeseBytes(pfad, "Bilddatei", {}, Grenzen::kBilddatei, sprache);
  // The size from the header, before a pixel is allocated.
  if (neuImLevel)
    if (const auto groesse = BmpGroesse(daten); groesse && groesse->first * groesse->second > rest)
      throw UeberBudget(pfad.string(), groesse->first, groesse->second, sprache);
  auto bild = std::make_shared<const Bitmap>(LeseBmp(daten, pfad.string(), sprache));
  zaehle(*bild);
  bilder_.emplace(schluessel, bild);
  namen_.emplace(gefragt, schluessel);
  return bild;
}
