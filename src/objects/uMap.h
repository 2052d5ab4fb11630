#pragma once
#include <cstdint>
#include <string>

#include "Bildquelle.h"

// Root of every sprite, and the class of the level background.
class TMap {
 public:
  // The background: only the picture is loaded, and the size is the picture's.
  TMap(const Bildquelle& q, const std::string& bildName, std::string name, std::int32_t x, std::int32_t y);
  virtual ~TMap() = default;

  std::int32_t Hoehe = 0;
  std::int32_t Breite = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  BildPtr Bild;
  std::string Name;
  BildPtr Maske;

 protected:
  TMap(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe);
  // Picture before mask, so with both missing the error names the picture.
  void LadeBilder(const Bildquelle& q, const std::string& bildName);
};
