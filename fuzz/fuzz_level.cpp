// Level files come from users: whatever the bytes, reading one ends in a level or in a Fehler,
// never in a crash, undefined behaviour or a leak. A level that loads is also drawn and played a
// few steps, so odd sizes and places reach the raster copies and the world step.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Bmp.h"
#include "level/LevelStart.h"
#include "objects/uFigur.h"
#include "objects/uGegner.h"
#include "objects/uMap.h"
#include "objects/uNichtLebende.h"
#include "platform/Fehler.h"
#include "platform/headless/Headless.h"
#include "shell/uMain.h"

namespace {

namespace fs = std::filesystem;

// A 24-bit BMP of one colour.
void SchreibeBmp(const fs::path& pfad, int breite, int hoehe, std::uint32_t farbe) {
  testhilfe::SchreibeBmp(pfad, Bitmap(breite, hoehe, farbe));
}

// The pictures the seed levels name, the game's fixed ones, and backgrounds of odd sizes; the
// folder goes when the fuzzer ends.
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
    SchreibeBmp(o / "bilder" / (std::string(n) + ".bmp"), 2, 3, farbe += 0x050403);
    SchreibeBmp(o / "bilder" / (std::string(n) + "_n.bmp"), 2, 3, 0);
  }
  SchreibeBmp(o / "bilder" / "nurbild.bmp", 2, 2, 0x445566);
  SchreibeBmp(o / "bilder" / "hg.bmp", 520, 24, 0x203040);  // wide enough to cover the view, cheap to draw
  SchreibeBmp(o / "bilder" / "k.bmp", 3, 2, 0x304050);
  SchreibeBmp(o / "bilder" / "hoch.bmp", 1, 700, 0x405060);
}

const fs::path& Ordner() {
  static const Bilderordner bilder;
  return bilder.ordner.pfad;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  HeadlessPlattform hp(Ordner());
  TForm1 form(hp.p);
  Welt& s = form.S;
  const Leveldatei datei{"fuzz.txt", TeileZeilen(std::string(reinterpret_cast<const char*>(daten), groesse))};
  // Only Fehler may end a level start; anything else escapes and is reported.
  try {
    BaueLevel(datei, s);
  } catch (const Fehler&) {
    return 0;
  }

  // The rest of level start, then a few world steps with a drawn frame each.
  s.Puffer = std::make_unique<Bitmap>(s.Map->Breite, s.Map->Hoehe);
  s.Sprungzeit = 1.0;
  s.PlattformHoehe = kStartPlattformHoehe;
  s.PlattformRechts = kStartPlattformRechts;
  s.LevelUnvollstaendig = false;
  try {
    for (int i = 0; i < 4 && s.Figur->AnzLeben > 0; ++i) {
      form.Spielschritt();
      s.AltX = s.Figur->X;
      s.AltY = s.Figur->Y;
    }
  } catch (const Fehler&) {
  }
  return 0;
}
