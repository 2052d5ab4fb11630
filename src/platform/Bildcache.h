#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "Bitmap.h"

using BildPtr = std::shared_ptr<const Bitmap>;

// Decoded pictures by path, shared read-only. A missing or broken file is not remembered,
// so every load of it fails again at the same call.
class Bildcache {
 public:
  BildPtr Lade(const std::filesystem::path& pfad);
  void Leeren() { bilder_.clear(); }
  std::size_t Anzahl() const { return bilder_.size(); }
  // Counts real reads from disk (for tests of "no file read after the first time").
  int Dateizugriffe() const { return zugriffe_; }

 private:
  std::unordered_map<std::string, BildPtr> bilder_;
  int zugriffe_ = 0;
};
