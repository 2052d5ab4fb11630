/*
 * Gives the tests picture files, colours derived from picture names, and temporary folders whose
 * names carry the process id, so that test processes running side by side stay apart.
 */
#include "Bmp.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <system_error>

namespace testhilfe {

namespace fs = std::filesystem;

void SchreibeBmp(const fs::path& pfad, const Bitmap& bild) {
  const auto b = KodiereBmp(bild);
  std::ofstream(pfad, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

namespace {
std::uint32_t Streuwert(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}
// Setting the lowest bit of each channel keeps even a zero hash from being black: 0 becomes
// 0x010101.
std::uint32_t NieSchwarz(std::uint32_t h) { return (h & 0x00FFFFFF) | 0x00010101; }
}  // namespace

std::uint32_t Farbe(const std::string& name) { return NieSchwarz(Streuwert(name)); }

std::uint32_t Farbe(const std::string& name, int i) {
  // Without the multiplication shades 0 and 1 would differ only in bit 0, which NieSchwarz sets in
  // both, and come out equal.
  return NieSchwarz((Streuwert(name) ^ static_cast<std::uint32_t>(i)) * 16777619u);
}

Wegwerfordner::Wegwerfordner(const std::string& praefix)
    : pfad(fs::temp_directory_path() / (praefix + "-" + std::to_string(getpid()))) {
  fs::create_directories(pfad);
}

Wegwerfordner::~Wegwerfordner() {
  std::error_code ec;
  fs::remove_all(pfad, ec);
}

fs::path NeuerLevelordner(const std::string& praefix, const fs::path& ordnerMitInhalt) {
  // Gives each call in this process its own folder; atomic, so calls from several threads don't
  // share a number.
  static std::atomic<int> zaehler{0};
  const fs::path o =
      fs::temp_directory_path() / (praefix + "-" + std::to_string(getpid()) + "-" + std::to_string(zaehler++));
  fs::create_directories(o);
  // Being links, these go when the level folder is removed, while the pictures behind them stay.
  fs::create_directory_symlink(ordnerMitInhalt / "bilder", o / "bilder");
  fs::create_directory_symlink(ordnerMitInhalt / "sounds", o / "sounds");
  return o;
}

}  // namespace testhilfe
