#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "Bitmap.h"
#include "Sprache.h"

using BildPtr = std::shared_ptr<const Bitmap>;

// Decoded pictures by the file they resolve to, shared read-only, so one picture named many
// ways is read once. A missing or broken file is not remembered, so every load of it fails again
// at the same call.
class Bildcache {
 public:
  BildPtr Lade(const std::filesystem::path& pfad);
  void Leeren() {
    bilder_.clear();
    namen_.clear();
    BeginneLevel();
  }
  // From here on the pictures loaded count against the budget of one level (Grenzen.h), each
  // file once; a picture beyond it is a Fehler, refused before it is decoded.
  void BeginneLevel() {
    diesmal_.clear();
    punkte_ = 0;
  }
  std::size_t Anzahl() const { return bilder_.size(); }
  // Counts real reads from disk (for tests of "no file read after the first time").
  int Dateizugriffe() const { return zugriffe_; }
  // The language of the messages of a picture that cannot be loaded.
  Sprache sprache = Sprache::Deutsch;

 private:
  std::unordered_map<std::string, BildPtr> bilder_;     // by resolved file
  std::unordered_map<std::string, std::string> namen_;  // path as asked → resolved file
  std::set<std::string> diesmal_;
  std::int64_t punkte_ = 0;
  int zugriffe_ = 0;
};
