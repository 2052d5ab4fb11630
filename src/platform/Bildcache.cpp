#include "Bildcache.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "Fehler.h"

BildPtr Bildcache::Lade(const std::filesystem::path& pfad) {
  const std::string schluessel = pfad.lexically_normal().string();
  if (auto it = bilder_.find(schluessel); it != bilder_.end()) return it->second;
  ++zugriffe_;
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) throw Fehler("Bilddatei fehlt oder ist nicht lesbar: " + pfad.string());
  std::vector<unsigned char> daten;
  try {
    daten.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // A folder opens like a file and fails only at the first read.
    throw Fehler("Bilddatei fehlt oder ist nicht lesbar: " + pfad.string());
  }
  auto bild = std::make_shared<const Bitmap>(LeseBmp(daten, pfad.string()));
  bilder_.emplace(schluessel, bild);
  return bild;
}
