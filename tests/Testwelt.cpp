/*
 * Gives each test a throwaway game world on disk. Inhalt writes one set of small one-colour
 * pictures and sound files per process, and every Welt links to that set from its own temporary
 * folder, adds its level file and creates a form over it. A test that changes a picture first
 * swaps the folder link for a real folder of links, so the shared set stays as it was. Zeile and
 * Level build the level text.
 */
#include "Testwelt.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace testwelt {

namespace fs = std::filesystem;

void SchreibeBmp(const fs::path& pfad, const Bitmap& bild) {
  const auto b = KodiereBmp(bild);
  std::ofstream(pfad, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// FNV-1a over the bytes of the name, so a name has the same colour in every run.
std::uint32_t Farbe(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return (h & 0x00FFFFFF) | 0x00010101;  // never black
}

namespace {
// The shared content folder; removed when the test process ends.
struct Inhaltsordner {
  fs::path pfad;
  ~Inhaltsordner() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the process.
    std::error_code ec;
    fs::remove_all(pfad, ec);
  }
};
}  // namespace

const fs::path& Inhalt() {
  // The lambda runs once, on the first call; the process id keeps test processes running side by
  // side apart.
  static const Inhaltsordner ordner{[] {
    fs::path o = fs::temp_directory_path() / ("plimm-inhalt-" + std::to_string(getpid()));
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
    return o;
  }()};
  return ordner.pfad;
}

std::string Zeile(const std::vector<std::string>& felder) {
  std::string z;
  for (const auto& f : felder) z += f + ",";
  return z;
}

// The first line is the record count: two records give "2", the two records, then the background.
std::string Level(const std::vector<std::string>& datensaetze, const std::string& hintergrund) {
  std::string t = std::to_string(datensaetze.size()) + "\n";
  for (const auto& d : datensaetze) t += d + "\n";
  return t + hintergrund + "\n";
}

Welt::Welt(const std::string& leveltext, bool starten)
    : ordner([] {
        // Numbers the worlds of one process, so several can exist at once.
        static std::atomic<int> zaehler{0};
        fs::path o =
            fs::temp_directory_path() / ("plimm-welt-" + std::to_string(getpid()) + "-" + std::to_string(zaehler++));
        fs::create_directories(o);
        fs::create_directory_symlink(Inhalt() / "bilder", o / "bilder");
        fs::create_directory_symlink(Inhalt() / "sounds", o / "sounds");
        return o;
      }()),
      hp(ordner) {
  SchreibeDatei("Map101.txt", leveltext);
  form = std::make_unique<TForm1>(hp.p);
  if (starten) form->FormCreate();
}

Welt::~Welt() {
  // The form goes while its folder and platform still exist. remove_all deletes symbolic links
  // without following them, so the shared pictures survive.
  form.reset();
  std::error_code ec;
  fs::remove_all(ordner, ec);
}

void Welt::SchreibeDatei(const std::string& name, const std::string& inhalt) const {
  std::ofstream(ordner / name, std::ios::binary) << inhalt;
}

void Welt::EigeneBilder() {
  const fs::path bilder = ordner / "bilder";
  // Once the link has become a real folder, further calls change nothing.
  if (!fs::is_symlink(bilder)) return;
  fs::remove(bilder);
  fs::create_directory(bilder);
  for (const auto& e : fs::directory_iterator(Inhalt() / "bilder"))
    fs::create_symlink(e.path(), bilder / e.path().filename());
}

void Welt::SchreibeBild(const std::string& datei, const Bitmap& bild) {
  EigeneBilder();
  fs::remove(ordner / "bilder" / datei);  // a link would lead into the shared folder
  SchreibeBmp(ordner / "bilder" / datei, bild);
  // Empties the picture cache, so the next load reads the new file.
  hp.p.bilder.Leeren();
}

void Welt::LoescheBild(const std::string& datei) {
  EigeneBilder();
  fs::remove(ordner / "bilder" / datei);
  hp.p.bilder.Leeren();
}

// Any name other than "mg" gives the laser.
TWaffe& GibWaffe(Welt& w, const std::string& name) {
  auto& f = w.Figur();
  if (name == "mg")
    f.Waffen.push_back(std::make_unique<TWaffe>(30, 10, 100, 1, 20, 300, "mg", "mg"));
  else
    f.Waffen.push_back(std::make_unique<TWaffe>(30, 10, 50, 2, 10, 800, "laser", "laser"));
  f.AktuelleWaffe = f.Waffen.back().get();
  RichteWaffe(f.AktuelleWaffe, f.Richtung);
  return *f.AktuelleWaffe;
}

// One pixel is enough because the test pictures have a single colour; a null picture gives false.
bool IstBild(const BildPtr& bild, const std::string& name) {
  return bild && bild->Width == 2 && bild->Height == 2 && bild->Pixel(0, 0) == Farbe(name);
}

}  // namespace testwelt
