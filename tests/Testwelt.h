#pragma once
// A small world for tests: a folder with tiny pictures, empty sound files and a level file,
// a headless platform and a fresh form.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "objects/uFigur.h"
#include "objects/uGegner.h"
#include "objects/uNichtLebende.h"
#include "platform/headless/Headless.h"
#include "shell/uMain.h"

namespace testwelt {

// Writes a 24-bit BMP.
void SchreibeBmp(const std::filesystem::path& pfad, const Bitmap& bild);
// Folder with every picture the game asks for (2 × 2, opaque, one colour per name), the
// background "hg" (800 × 500) and empty sound and music files. Made once per process.
const std::filesystem::path& Inhalt();
// Colour of the test picture of a name (its mask is all black).
std::uint32_t Farbe(const std::string& name);

// A record line: the fields joined, each closed by a comma.
std::string Zeile(const std::vector<std::string>& felder);
// A whole level file from record lines; background "hg".
std::string Level(const std::vector<std::string>& datensaetze, const std::string& hintergrund = "hg");

class Welt {
 public:
  // Writes the level as Map101.txt into a fresh folder and, if asked, runs level start.
  explicit Welt(const std::string& leveltext, bool starten = true);
  ~Welt();

  void SchreibeDatei(const std::string& name, const std::string& inhalt) const;
  // One tick of the game (the timer handler itself, no clock).
  void Tick() { form->timer_runTimer(); }
  // Moves the clock in 10 ms steps, firing timers as they come due.
  void Laufe(std::int64_t ms) {
    for (std::int64_t t = 0; t < ms; t += 10) hp.p.uhr.Schritt(10);
  }
  Spielzustand& S() { return form->S; }
  TFigur& Figur() { return *form->S.Figur; }
  template <class T>
  T& Objekt(std::size_t i) { return static_cast<T&>(*form->S.ObjektListe.at(i)); }

  std::filesystem::path ordner;
  HeadlessPlattform hp;
  std::unique_ptr<TForm1> form;
};

}  // namespace testwelt
