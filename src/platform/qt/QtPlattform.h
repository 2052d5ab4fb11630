#pragma once
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <optional>

#include "../Plattform.h"
#include "QtDialoge.h"
#include "SdlAudio.h"

// The platform of the window: SDL2_mixer for cues and music, Qt boxes, real sleeps and a seed
// from the wall clock. Needs a QApplication for the boxes; the clock is moved by a Taktgeber.
struct QtPlattform {
  // soundfont: from --soundfont, looked at before any other place.
  explicit QtPlattform(const std::filesystem::path& exeOrdner,
                       const std::optional<std::filesystem::path>& soundfont = std::nullopt);
  SdlAudiogeraet audio;
  SdlKlang klang;
  SdlMusik musik{audio};
  QtDialoge dialoge;
  Plattform p;
  // The game's window: asked to close, it cuts a running Sleep short.
  QPointer<QWidget> hauptfenster;
};
