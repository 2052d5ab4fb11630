#pragma once
// A small world for tests: a folder with tiny pictures, empty sound files and a level file,
// a headless platform and a fresh form.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Bmp.h"
#include "Leveltext.h"
#include "objects/uFigur.h"
#include "objects/uGegner.h"
#include "objects/uNichtLebende.h"
#include "platform/headless/Headless.h"
#include "shell/uMain.h"

namespace testwelt {

using namespace leveltext;
using testhilfe::SchreibeBmp;
// Folder with every picture the game asks for (2 × 2, opaque, one colour per name), the
// background "hg" (800 × 500) and empty sound and music files. Made once per process.
const std::filesystem::path& Inhalt();
// Colour of the test picture of a name (its mask is all black).
std::uint32_t Farbe(const std::string& name);

class Testwelt {
 public:
  // Writes the level as Map101.txt into a fresh folder and, if asked, runs level start.
  explicit Testwelt(const std::string& leveltext, bool starten = true);
  ~Testwelt();

  void SchreibeDatei(const std::string& name, const std::string& inhalt) const;
  // Writes a picture file ("name.bmp") into the world's own picture folder; the shared pictures
  // stay untouched. Forgets the decoded pictures, so the next load reads the new file.
  void SchreibeBild(const std::string& datei, const Bitmap& bild);
  // Removes a picture file from the world's own picture folder.
  void LoescheBild(const std::string& datei);
  // One tick of the game (the timer handler itself, no clock).
  void Tick() { form->timer_runTimer(); }
  // Moves the clock in 10 ms steps, firing timers as they come due.
  void Laufe(std::int64_t ms) {
    for (std::int64_t t = 0; t < ms; t += 10) hp.p.uhr.Schritt(10);
  }
  Welt& S() { return form->S; }
  TFigur& Figur() { return *form->S.Figur; }
  template <class T>
  T& Objekt(std::size_t i) {
    return static_cast<T&>(*form->S.ObjektListe.at(i));
  }

  std::filesystem::path ordner;
  HeadlessPlattform hp;
  std::unique_ptr<TForm1> form;

 private:
  // Turns the link to the shared pictures into a folder of the world's own.
  void EigeneBilder();
};

// Gives the player a weapon as its first pick-up would ("mg" or "laser", with the values a level
// file's pick-up carries): carried, current and turned to the player's facing.
TWaffe& GibWaffe(Testwelt& w, const std::string& name);
// How many cues of a name the world played: files "NAMEn.wav" in its sounds folder, n a number.
int Klaenge(const Testwelt& w, const std::string& name);
// Whether a loaded picture is the test picture of that name.
bool IstBild(const BildPtr& bild, const std::string& name);

}  // namespace testwelt
