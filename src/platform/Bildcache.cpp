#include "Bildcache.h"

#include "BmpLesen.h"
#include "Datei.h"

BildPtr Bildcache::Lade(const std::filesystem::path& pfad) {
  const std::string schluessel = pfad.lexically_normal().string();
  if (auto it = bilder_.find(schluessel); it != bilder_.end()) return it->second;
  ++zugriffe_;
  auto bild = std::make_shared<const Bitmap>(LeseBmp(LeseBytes(pfad, "Bilddatei"), pfad.string()));
  bilder_.emplace(schluessel, bild);
  return bild;
}
