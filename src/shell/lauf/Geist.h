#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "../../platform/Bildcache.h"
#include "../../platform/headless/Headless.h"
#include "../uMain.h"
#include "Sitzung.h"

// The ghost of a recorded run: the recording replayed headless on a world of its own, tick by
// tick beside the live game, so where it shows the figure is exactly where the run had it.
class Geist {
 public:
  // The recording played on the level file; nothing, with fehler set, when it cannot be played.
  static std::unique_ptr<Geist> Lade(const std::string& levelpfad, const std::string& aufzeichnung,
                                     const std::filesystem::path& exeOrdner, std::string* fehler = nullptr);
  Geist(const Geist&) = delete;
  Geist& operator=(const Geist&) = delete;

  // Plays on until the ghost's run has had takt ticks since its start (or its recording ends).
  void Bis(std::int64_t takt);
  std::int64_t Takte() const { return sitzung_.Ticks(); }

  // The figure as the run's frame would draw it: X and Y as the trace has them, size
  // and picture. Nothing once the recording is over.
  struct Figur {
    std::int32_t x = 0, y = 0, breite = 0, hoehe = 0;  // x as the trace has it: world X minus 250
    BildPtr bild, maske;
  };
  std::optional<Figur> Jetzt() const;

 private:
  Geist(const Optionen& o, const std::filesystem::path& exeOrdner);

  std::ostringstream meldungen_, ausgabe_;
  Sitzung sitzung_;
  HeadlessPlattform hp_;
  TForm1 form_;
  bool vorbei_ = false;
};
