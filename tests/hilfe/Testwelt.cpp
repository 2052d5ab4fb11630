/*
 * Builds throwaway game worlds over one shared content folder and checks what they played and
 * loaded. Inhalt fills that folder on its first call; the constructor then makes a level folder
 * from it, writes the level and creates the form on a headless platform. Picture changes pass
 * through EigeneBilder first, which gives the world its own picture folder, so worlds in one
 * process do not see each other's edits.
 */
#include "Testwelt.h"

#include <fstream>

namespace testwelt {

namespace fs = std::filesystem;

std::uint32_t Farbe(const std::string& name) { return testhilfe::Farbe(name); }

const fs::path& Inhalt() {
  // Both statics are set up once and in this order, because the lambda below writes into the
  // folder.
  static const testhilfe::Wegwerfordner ordner("plimm-inhalt");
  static const bool gemacht = [] {
    const fs::path& o = ordner.pfad;
    fs::create_directories(o / "bilder");
    fs::create_directories(o / "sounds");
    const char* namen[] = {"spieler",  "spieler_o", "mg",      "mg_o",    "laser",   "laser_o",    "schuss",
                           "strahl",   "heiltrank", "ammo",    "gegner1", "gegner2", "gegner2_o",  "gegner1x",
                           "kiste",    "brett",     "stein",   "tuer",    "tuer_o",  "d",          "tele",
                           "ziel",     "start",     "respawn", "leben",   "plimm",   "schluessel", "trank",
                           "gameover", "win",       "x",       "Gegner1", "Gegner2", "gegner"};
    for (const char* n : namen) {
      SchreibeBmp(o / "bilder" / (std::string(n) + ".bmp"), Bitmap(2, 2, Farbe(n)));
      SchreibeBmp(o / "bilder" / (std::string(n) + "_n.bmp"), Bitmap(2, 2, 0));
    }
    for (const char* n : {"info", "exit", "map"}) {
      SchreibeBmp(o / "bilder" / (std::string(n) + "_b.bmp"), Bitmap(200, 50, Farbe(std::string(n) + "_b")));
      SchreibeBmp(o / "bilder" / (std::string(n) + "_r.bmp"), Bitmap(200, 50, Farbe(std::string(n) + "_r")));
      SchreibeBmp(o / "bilder" / (std::string(n) + "_n.bmp"), Bitmap(200, 50, 0));
    }
    SchreibeBmp(o / "bilder" / "hg.bmp", Bitmap(800, 500, 0x00203040));
    for (int i = 1; i <= 6; ++i) std::ofstream(o / "sounds" / ("HG" + std::to_string(i) + ".mid"));
    return true;
  }();
  (void)gemacht;
  return ordner.pfad;
}

Testwelt::Testwelt(const std::string& leveltext, bool starten)
    : ordner(testhilfe::NeuerLevelordner("plimm-welt", Inhalt())), hp(ordner) {
  SchreibeDatei("Map101.txt", leveltext);
  form = std::make_unique<TForm1>(hp.p);
  if (starten) form->FormCreate();
}

Testwelt::~Testwelt() {
  // The form goes first, while its folder and the platform it was built on still exist. The error
  // code keeps a failed deletion from throwing out of the destructor.
  form.reset();
  std::error_code ec;
  fs::remove_all(ordner, ec);
}

void Testwelt::SchreibeDatei(const std::string& name, const std::string& inhalt) const {
  std::ofstream(ordner / name, std::ios::binary) << inhalt;
}

void Testwelt::EigeneBilder() {
  const fs::path bilder = ordner / "bilder";
  // After the first call this is a real folder, so later calls stop here and keep earlier edits.
  // Removing the link leaves its target alone.
  if (!fs::is_symlink(bilder)) return;
  fs::remove(bilder);
  fs::create_directory(bilder);
  for (const auto& e : fs::directory_iterator(Inhalt() / "bilder"))
    fs::create_symlink(e.path(), bilder / e.path().filename());
}

void Testwelt::SchreibeBild(const std::string& datei, const Bitmap& bild) {
  EigeneBilder();
  fs::remove(ordner / "bilder" / datei);  // a link would lead into the shared folder
  SchreibeBmp(ordner / "bilder" / datei, bild);
  hp.p.bilder.Leeren();
}

void Testwelt::LoescheBild(const std::string& datei) {
  EigeneBilder();
  fs::remove(ordner / "bilder" / datei);
  hp.p.bilder.Leeren();
}

// Any name other than "mg" gives the laser.
TWaffe& GibWaffe(Testwelt& w, const std::string& name) {
  auto& f = w.Figur();
  if (name == "mg")
    f.Waffen.push_back(std::make_unique<TWaffe>(w.S().Bilder(), 30, 10, 100, 1, 20, 300, "mg", "mg"));
  else
    f.Waffen.push_back(std::make_unique<TWaffe>(w.S().Bilder(), 30, 10, 50, 2, 10, 800, "laser", "laser"));
  // The list owns its weapons through unique_ptr, so this pointer and the returned reference
  // survive later growth of the list.
  f.AktuelleWaffe = f.Waffen.back().get();
  RichteWaffe(f.AktuelleWaffe, f.Richtung, w.S().Bilder());
  return *f.AktuelleWaffe;
}

int Klaenge(const Testwelt& w, const std::string& name) {
  int n = 0;
  for (const auto& pfad : w.hp.klang.gespielt) {
    const std::string datei = pfad.filename().string();
    if (pfad.parent_path() != w.ordner / "sounds" || datei.rfind(name, 0) != 0 || !datei.ends_with(".wav")) continue;
    // The 4 is the length of ".wav". For the name "mg", "mg12.wav" leaves "12" and counts;
    // "mg_o1.wav" leaves "_o1" and does not.
    const std::string zahl = datei.substr(name.size(), datei.size() - name.size() - 4);
    if (!zahl.empty() && zahl.find_first_not_of("0123456789") == std::string::npos) ++n;
  }
  return n;
}

bool IstBild(const BildPtr& bild, const std::string& name) {
  // Size and the first pixel decide; a null picture is no match.
  return bild && bild->Width == 2 && bild->Height == 2 && bild->Pixel(0, 0) == Farbe(name);
}

}  // namespace testwelt
