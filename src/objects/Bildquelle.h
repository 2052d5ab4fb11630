#pragma once
#include <filesystem>
#include <string>

#include "../platform/Bildcache.h"
#include "../platform/Datei.h"
#include "../platform/Druckbar.h"
#include "../platform/Fehler.h"

// Where sprites find their pictures: a picture folder read through a cache that every world of
// the process may share.
class Bildquelle {
 public:
  Bildquelle(Bildcache& cache, std::filesystem::path ordner) : cache_(&cache), ordner_(std::move(ordner)) {}

  // Name + ending, e.g. ("spieler", "_n.bmp"). The name comes from a level: a plain name inside
  // the picture folder, nothing that leads out of it.
  BildPtr LadeBild(const std::string& name, const std::string& endung) const {
    if (auto grund = KeinSchlichterName(name, cache_->sprache))
      throw Fehler(
          Text(cache_->sprache, "Bildname \"%1\" ist kein Bild im Ordner bilder/: %2.", {Druckbar(name), *grund}));
    return cache_->Lade(ordner_ / (name + endung));
  }
  // A sprite's picture and its mask ("name.bmp", "name_n.bmp"), the picture read first, so with
  // both missing the error names the picture.
  void LadeBildpaar(const std::string& name, BildPtr& bild, BildPtr& maske) const {
    bild = LadeBild(name, ".bmp");
    maske = LadeBild(name, "_n.bmp");
  }

 private:
  Bildcache* cache_;
  std::filesystem::path ordner_;
};
