#pragma once
#include <filesystem>

#include "../Plattform.h"
#include "QtDialoge.h"
#include "SdlAudio.h"

// The platform of the window: SDL2_mixer for cues and music, Qt boxes, real sleeps and a seed
// from the wall clock. Needs a QApplication for the boxes; the clock is moved by a Taktgeber.
struct QtPlattform {
  explicit QtPlattform(const std::filesystem::path& exeOrdner);
  SdlAudiogeraet audio;
  SdlKlang klang{audio};
  SdlMusik musik{audio};
  QtDialoge dialoge;
  Plattform p;
};
