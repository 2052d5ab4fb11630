/*
 * Fills a throwaway folder with small generated bitmaps and hands out its path. The folder is a
 * function-local static, so the first call of FuzzOrdner builds it and later calls return the same
 * path. A fuzz target can therefore write its own input beside bilder/ at every run without paying
 * for the pictures again.
 */
#include "Fuzzordner.h"

#include <cstdint>
#include <string>

#include "Bmp.h"

namespace {

namespace fs = std::filesystem;

// A 24-bit BMP of one colour.
void SchreibeBmp(const fs::path& pfad, int breite, int hoehe, std::uint32_t farbe) {
  testhilfe::SchreibeBmp(pfad, Bitmap(breite, hoehe, farbe));
}

struct Bilderordner {
  Bilderordner();
  testhilfe::Wegwerfordner ordner{"plimm-fuzz"};
};

Bilderordner::Bilderordner() {
  const fs::path& o = ordner.pfad;
  fs::create_directories(o / "bilder");
  const char* sprites[] = {"a",       "b",       "spieler",   "spieler_o", "mg",     "mg_o",
                           "laser",   "laser_o", "ammo",      "schuss",    "strahl", "heiltrank",
                           "gegner1", "gegner2", "gegner2_o", "d",         "t",      "t_o"};
  std::uint32_t farbe = 0x102030;
  for (const char* n : sprites) {
    // farbe grows before each use: the first sprite gets 0x152433, the next 0x1A2836. With 18
    // sprites no channel overflows into its neighbour, so each keeps a colour of its own.
    SchreibeBmp(o / "bilder" / (std::string(n) + ".bmp"), 2, 3, farbe += 0x050403);
    SchreibeBmp(o / "bilder" / (std::string(n) + "_n.bmp"), 2, 3, 0);
  }
  // The menu's buttons and result pictures, for runs that open the menu.
  for (const char* knopf : {"info", "exit", "map"})
    for (const char* teil : {"_b", "_n", "_r"})
      SchreibeBmp(o / "bilder" / (std::string(knopf) + teil + ".bmp"), 4, 2, 0);
  for (const char* n : {"gameover", "gameover_n", "win", "win_n"})
    SchreibeBmp(o / "bilder" / (std::string(n) + ".bmp"), 4, 2, 0);
  SchreibeBmp(o / "bilder" / "nurbild.bmp", 2, 2, 0x445566);
  SchreibeBmp(o / "bilder" / "hg.bmp", 520, 24, 0x203040);  // wide enough to cover the view, cheap to draw
  SchreibeBmp(o / "bilder" / "k.bmp", 3, 2, 0x304050);
  SchreibeBmp(o / "bilder" / "hoch.bmp", 1, 700, 0x405060);
}

}  // namespace

const fs::path& FuzzOrdner() {
  static const Bilderordner bilder;
  return bilder.ordner.pfad;
}
