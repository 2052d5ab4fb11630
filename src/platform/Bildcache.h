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
// ways is read once. The cache holds at most a budget of bytes: a picture nothing else holds
// any more is dropped when a new one needs the room. A missing or broken file is not remembered, so every load of it fails again
// at the same call.
class Bildcache {
 public:
  BildPtr Lade(const std::filesystem::path& pfad);
  void Leeren() {
    bilder_.clear();
    namen_.clear();
    bytes_ = 0;
    BeginneLevel();
  }
  // From here on the pictures loaded count against the budget of one level (Grenzen.h), each
  // file once; a picture beyond it is a Fehler, refused before it is decoded.
  void BeginneLevel() {
    diesmal_.clear();
    punkte_ = 0;
  }
  std::size_t Anzahl() const { return bilder_.size(); }
  // Bytes of the decoded pictures kept; at most Grenzen::kBildcacheBytes.
  std::int64_t Bytes() const { return bytes_; }
  // Pixels decoded from files so far (what building levels has cost in pictures).
  std::int64_t DekodiertePunkte() const { return dekodiert_; }
  // Counts real reads from disk (for tests of "no file read after the first time").
  int Dateizugriffe() const { return zugriffe_; }
  // The language of the messages of a picture that cannot be loaded.
  Sprache sprache = Sprache::Deutsch;

 private:
  std::unordered_map<std::string, BildPtr> bilder_;     // by resolved file
  std::unordered_map<std::string, std::string> namen_;  // path as asked → resolved file
  // Drops the pictures no object, level or menu holds any more (only the cache does), until
  // platz more bytes fit in the budget or nothing is left to drop.
  void Raeume(std::int64_t platz);

  std::set<std::string> diesmal_;
  std::int64_t punkte_ = 0;
  std::int64_t bytes_ = 0;
  std::int64_t dekodiert_ = 0;
  int zugriffe_ = 0;
};
