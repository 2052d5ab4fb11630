#pragma once
// Worlds for the benchmarks: a picture folder of realistic sprite sizes, level files written from
// records, a headless platform and a form. Nothing here depends on GoogleTest.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Bmp.h"
#include "Leveltext.h"
#include "platform/headless/Headless.h"
#include "shell/uMain.h"

namespace benchwelt {

using namespace leveltext;
using testhilfe::SchreibeBmp;

// Folder with every picture the game asks for (sprites 32 × 32 to 64 × 64 with a shaped mask,
// the player 32 × 64, background "hg" 800 × 500, the menu pictures) and empty music files.
// Made once per process, removed at its end.
const std::filesystem::path& Inhalt();

// Sprite picture names of Inhalt() for blocks and items, in a fixed order.
const std::vector<std::string>& Spritenamen();

// Size of the picture of Spritenamen()[i]: 32 to 64 wide, every third one half as high. A record
// of another size draws it scaled.
struct Groesse {
  int w, h;
};
Groesse Spritegroesse(std::size_t i);

// CPU time of the calling thread in seconds. On a shared machine it shows what a run costs when
// the wall clock also counts the time other programs had the core.
double CpuSekunden();

// A level in its own folder beside the pictures of ordnerMitInhalt, a headless platform and a
// form. The form is made; level start is left to the caller.
class Benchwelt {
 public:
  Benchwelt(const std::string& leveltext, const std::filesystem::path& ordnerMitInhalt = Inhalt());
  // The shipped content of a folder as it is (its own Map101.txt).
  explicit Benchwelt(const std::filesystem::path& fertigerOrdner);
  ~Benchwelt();
  Benchwelt(const Benchwelt&) = delete;
  Benchwelt& operator=(const Benchwelt&) = delete;

  Welt& S() { return form->S; }

  std::filesystem::path ordner;
  bool eigenerOrdner = false;
  std::unique_ptr<HeadlessPlattform> hp;
  std::unique_ptr<TForm1> form;
};

}  // namespace benchwelt
