#include "QtPlattform.h"

#include <chrono>

#include "Tastenstand.h"

QtPlattform::QtPlattform(const std::filesystem::path& exeOrdner, const std::optional<std::filesystem::path>& soundfont)
    : audio(soundfont), klang(audio, exeOrdner / "sounds" / "standard.wav") {
  p.exeOrdner = exeOrdner;
  p.klang = &klang;
  p.musik = &musik;
  p.dialoge = &dialoge;
  p.saat = [] { return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); };
  // The window freezes for the pause, as the original did; the clock jumps by the same amount,
  // so game time and real time stay in step. Once the program ends, no pause waits any more.
  p.echtesWarten = [this](int ms) { Schlafe(ms, hauptfenster, [this] { return dialoge.Schliesst(); }); };
  // A box takes the keyboard: a key held now would stay down for ever.
  dialoge.BeiBoxAuf = [this] { p.tastatur.AllesLoslassen(); };
  // A handler's error ends that handler only; the game goes on behind the box (whichever
  // Dialoge the platform has then: a replay brings its own).
  p.uhr.BeiFehler = [this](const std::exception& e) { p.dialoge->FehlerBox(e.what()); };
}
