#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Bitmap.h"

namespace testhilfe {

// Writes a 24-bit BMP, as the game's pictures are stored.
void SchreibeBmp(const std::filesystem::path& pfad, const Bitmap& bild);

// A colour of its own for each picture name (and shade i of it), never black: a test tells by
// one pixel which picture was drawn.
std::uint32_t Farbe(const std::string& name);
std::uint32_t Farbe(const std::string& name, int i);

// A folder in the temporary directory, named after the process, removed with this object.
struct Wegwerfordner {
  explicit Wegwerfordner(const std::string& praefix);
  ~Wegwerfordner();
  Wegwerfordner(const Wegwerfordner&) = delete;
  Wegwerfordner& operator=(const Wegwerfordner&) = delete;
  std::filesystem::path pfad;
};

// A fresh folder for one level beside the pictures and sounds of ordnerMitInhalt (linked, not copied).
std::filesystem::path NeuerLevelordner(const std::string& praefix, const std::filesystem::path& ordnerMitInhalt);

}  // namespace testhilfe
