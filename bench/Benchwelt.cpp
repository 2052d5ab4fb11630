/*
 * Builds throwaway game worlds for the benchmarks out of generated content. Inhalt paints the
 * sprites, masks, buttons and background into a temporary directory on its first call, and later
 * calls return the same path. Zeile and Level turn fields into the text of a level. Welt joins the
 * two in a directory of its own, linking the shared pictures and sounds instead of copying them,
 * and then creates the headless platform and the form on top of it.
 */
#include "Benchwelt.h"

#include <unistd.h>

#include <atomic>
#include <ctime>
#include <fstream>

namespace benchwelt {

namespace fs = std::filesystem;

void SchreibeBmp(const fs::path& pfad, const Bitmap& bild) {
  const auto b = KodiereBmp(bild);
  std::ofstream(pfad, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

namespace {

// FNV-1a over the name and then the index, so a sprite gets the same shades in every run. The
// final OR sets the lowest bit of each channel: a hash ending in 000000 becomes 0x00010101.
std::uint32_t Farbe(const std::string& name, int i) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  h = (h ^ static_cast<std::uint32_t>(i)) * 16777619u;
  return (h & 0x00FFFFFF) | 0x00010101;  // never black
}

// Picture and mask of one sprite: an oval body (or the full rectangle for blocks) with a few
// shades, black around it in the picture and white around it in the mask.
void SchreibeSprite(const fs::path& bilder, const std::string& name, int w, int h, bool voll) {
  Bitmap bild(w, h, 0), maske(w, h, 0x00FFFFFF);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Maps the pixel's centre to -1..1 on both axes. At w = 32, x = 0 gives (0.5 - 16) / 16 =
      // -0.97 and x = 31 gives 0.97, so the oval is symmetric.
      const double ex = (x + 0.5 - w / 2.0) / (w / 2.0), ey = (y + 0.5 - h / 2.0) / (h / 2.0);
      if (!voll && ex * ex + ey * ey > 1.0) continue;
      bild.Pixel(x, y) = Farbe(name, (x / 4 + y / 4) % 5);
      maske.Pixel(x, y) = 0;
    }
  SchreibeBmp(bilder / (name + ".bmp"), bild);
  SchreibeBmp(bilder / (name + "_n.bmp"), maske);
}

// Deletes its directory tree when destroyed. The error_code overload keeps a failed removal from
// throwing out of the destructor.
struct Ordner {
  fs::path pfad;
  ~Ordner() {
    std::error_code ec;
    if (!pfad.empty()) fs::remove_all(pfad, ec);
  }
};

}  // namespace

const std::vector<std::string>& Spritenamen() {
  static const std::vector<std::string> namen = {"kiste", "stein", "brett", "ziegel",     "gras", "busch",
                                                 "plimm", "trank", "leben", "schluessel", "ammo", "start"};
  return namen;
}

// The side repeats every five indexes and every third sprite has half the height: index 2 is 48 x
// 24, index 5 is 32 x 16. The index is the position in Spritenamen, so reordering the names
// changes their picture sizes.
Groesse Spritegroesse(std::size_t i) {
  static const int seiten[] = {32, 40, 48, 56, 64};
  const int s = seiten[i % 5];
  return {s, i % 3 == 2 ? s / 2 : s};
}

const fs::path& Inhalt() {
  static const Ordner ordner = [] {
    Ordner o{fs::temp_directory_path() / ("plimm-bench-" + std::to_string(getpid()))};
    const fs::path bilder = o.pfad / "bilder";
    fs::create_directories(bilder);
    fs::create_directories(o.pfad / "sounds");
    std::size_t i = 0;
    for (const auto& n : Spritenamen()) {
      const Groesse g = Spritegroesse(i);
      SchreibeSprite(bilder, n, g.w, g.h, i < 4);
      ++i;
    }
    for (const char* n :
         {"gegner1", "gegner2", "gegner2_o", "gegner3", "tele", "ziel", "respawn", "tuer", "tuer_o", "d", "heiltrank"})
      SchreibeSprite(bilder, n, 48, 48, false);
    SchreibeSprite(bilder, "spieler", 32, 64, false);
    SchreibeSprite(bilder, "spieler_o", 32, 64, false);
    for (const char* n : {"mg", "mg_o", "laser", "laser_o"}) SchreibeSprite(bilder, n, 32, 16, false);
    SchreibeSprite(bilder, "schuss", 28, 3, true);
    SchreibeSprite(bilder, "strahl", 28, 3, true);
    for (const char* n : {"info", "exit", "map"}) {
      SchreibeBmp(bilder / (std::string(n) + "_b.bmp"), Bitmap(200, 50, Farbe(n, 0)));
      SchreibeBmp(bilder / (std::string(n) + "_r.bmp"), Bitmap(200, 50, Farbe(n, 1)));
      SchreibeBmp(bilder / (std::string(n) + "_n.bmp"), Bitmap(200, 50, 0));
    }
    SchreibeSprite(bilder, "gameover", 200, 100, true);
    SchreibeSprite(bilder, "win", 200, 100, true);
    Bitmap hg(800, 500);
    // The added value stays within 0..63, so the low byte runs from 0x40 to 0x7F and never carries
    // into the next channel.
    for (int y = 0; y < hg.Height; ++y)
      for (int x = 0; x < hg.Width; ++x) hg.Pixel(x, y) = 0x00203040 + static_cast<std::uint32_t>((x / 16 + y) & 0x3F);
    SchreibeBmp(bilder / "hg.bmp", hg);
    // Opening the stream is enough to create each file; they stay empty.
    for (int k = 1; k <= 6; ++k) std::ofstream(o.pfad / "sounds" / ("HG" + std::to_string(k) + ".mid"));
    return o;
  }();
  return ordner.pfad;
}

double CpuSekunden() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Every field is followed by a comma, the last one too: {"3", "300"} becomes "3,300,".
std::string Zeile(const std::vector<std::string>& felder) {
  std::string z;
  for (const auto& f : felder) z += f + ",";
  return z;
}

std::string Level(const std::vector<std::string>& datensaetze, const std::string& hintergrund) {
  std::string t = std::to_string(datensaetze.size()) + "\n";
  for (const auto& d : datensaetze) t += d + "\n";
  return t + hintergrund + "\n";
}

Welt::Welt(const std::string& leveltext, const fs::path& ordnerMitInhalt) : eigenerOrdner(true) {
  static std::atomic<int> zaehler{0};
  ordner =
      fs::temp_directory_path() / ("plimm-bench-welt-" + std::to_string(getpid()) + "-" + std::to_string(zaehler++));
  fs::create_directories(ordner);
  fs::create_directory_symlink(ordnerMitInhalt / "bilder", ordner / "bilder");
  fs::create_directory_symlink(ordnerMitInhalt / "sounds", ordner / "sounds");
  // The temporary stream closes at the end of this statement, so the level is fully on disk before
  // the platform and form are created.
  std::ofstream(ordner / "Map101.txt", std::ios::binary) << leveltext;
  hp = std::make_unique<HeadlessPlattform>(ordner);
  form = std::make_unique<TForm1>(hp->p);
}

Welt::Welt(const fs::path& fertigerOrdner) : ordner(fertigerOrdner) {
  hp = std::make_unique<HeadlessPlattform>(ordner);
  form = std::make_unique<TForm1>(hp->p);
}

Welt::~Welt() {
  // The form was built on hp->p, so it has to go before the platform.
  form.reset();
  hp.reset();
  if (eigenerOrdner) {
    std::error_code ec;
    // Removes the two links themselves, not what they point to, so the shared pictures survive for
    // the next world.
    fs::remove_all(ordner, ec);
  }
}

}  // namespace benchwelt
