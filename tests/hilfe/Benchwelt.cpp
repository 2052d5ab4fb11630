/*
 * Draws a complete set of game pictures into a temporary folder and sets up headless worlds on top
 * of such folders for timing. Inhalt() builds the folder on its first call, pairing the names of
 * Spritenamen() with the sizes of Spritegroesse() by index. A Benchwelt then puts a platform and a
 * form on a folder, either one it makes itself around a level text or one the caller already has.
 * Its destructor takes these down in reverse order and deletes only a folder the object made.
 */
#include "Benchwelt.h"

#include <ctime>
#include <fstream>

namespace benchwelt {

namespace fs = std::filesystem;

namespace {

using testhilfe::Farbe;

// Picture and mask of one sprite: an oval body (or the full rectangle for blocks) with a few
// shades, black around it in the picture and white around it in the mask.
void SchreibeSprite(const fs::path& bilder, const std::string& name, int w, int h, bool voll) {
  Bitmap bild(w, h, 0), maske(w, h, 0x00FFFFFF);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Pixel centres are scaled to -1..1 on both axes, so the oval is the unit circle. In a 32 ×
      // 32 picture the corner pixel has ex = ey = -0.97, a sum of about 1.88, and stays
      // background.
      const double ex = (x + 0.5 - w / 2.0) / (w / 2.0), ey = (y + 0.5 - h / 2.0) / (h / 2.0);
      if (!voll && ex * ex + ey * ey > 1.0) continue;
      bild.Pixel(x, y) = Farbe(name, (x / 4 + y / 4) % 5);
      maske.Pixel(x, y) = 0;
    }
  SchreibeBmp(bilder / (name + ".bmp"), bild);
  SchreibeBmp(bilder / (name + "_n.bmp"), maske);
}

}  // namespace

const std::vector<std::string>& Spritenamen() {
  static const std::vector<std::string> namen = {"kiste", "stein", "brett", "ziegel",     "gras", "busch",
                                                 "plimm", "trank", "leben", "schluessel", "ammo", "start"};
  return namen;
}

Groesse Spritegroesse(std::size_t i) {
  static const int seiten[] = {32, 40, 48, 56, 64};
  const int s = seiten[i % 5];
  // Index 2 gives 48 × 24; index 5 wraps round to 32 × 16.
  return {s, i % 3 == 2 ? s / 2 : s};
}

const fs::path& Inhalt() {
  static const testhilfe::Wegwerfordner ordner("plimm-bench");
  // A static's initialiser runs once, even when several threads call at the same time; later calls
  // go straight to the path. If it throws, the next call tries again.
  static const bool gemacht = [] {
    const fs::path& o = ordner.pfad;
    const fs::path bilder = o / "bilder";
    fs::create_directories(bilder);
    fs::create_directories(o / "sounds");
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
    for (int y = 0; y < hg.Height; ++y)
      for (int x = 0; x < hg.Width; ++x) hg.Pixel(x, y) = 0x00203040 + static_cast<std::uint32_t>((x / 16 + y) & 0x3F);
    SchreibeBmp(bilder / "hg.bmp", hg);
    for (int k = 1; k <= 6; ++k) std::ofstream(o / "sounds" / ("HG" + std::to_string(k) + ".mid"));
    return true;
  }();
  (void)gemacht;
  return ordner.pfad;
}

double CpuSekunden() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Benchwelt::Benchwelt(const std::string& leveltext, const fs::path& ordnerMitInhalt)
    : ordner(testhilfe::NeuerLevelordner("plimm-bench-welt", ordnerMitInhalt)), eigenerOrdner(true) {
  std::ofstream(ordner / "Map101.txt", std::ios::binary) << leveltext;
  hp = std::make_unique<HeadlessPlattform>(ordner);
  form = std::make_unique<TForm1>(hp->p);
}

// eigenerOrdner keeps its default of false here, so the destructor leaves the caller's folder in
// place.
Benchwelt::Benchwelt(const fs::path& fertigerOrdner) : ordner(fertigerOrdner) {
  hp = std::make_unique<HeadlessPlattform>(ordner);
  form = std::make_unique<TForm1>(hp->p);
}

Benchwelt::~Benchwelt() {
  // The form was built on hp->p, so it has to go before the platform.
  form.reset();
  hp.reset();
  if (eigenerOrdner) {
    // With ec a failed removal is reported, not thrown; an exception leaving a destructor would
    // end the program.
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
}

}  // namespace benchwelt
