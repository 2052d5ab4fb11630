#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../platform/Plattform.h"
#include "Bildquelle.h"

class TMap;
class TFigur;
class TNichtLebende;
class TGegner;
class Fensterdienste;

// One world: the level's objects, the player, the flags and counters every part of the game
// shares, and what the world asks of the machine and the window. It is passed to whatever needs
// it; several worlds live side by side in one process (the game, the editor's check, a test run).
struct Welt {
  Plattform* P = nullptr;
  // What the world asks of the window: timers, cues, music, pauses, labels, frames.
  Fensterdienste* Dienste = nullptr;

  // Drawing
  std::unique_ptr<Bitmap> Puffer;
  // Set while the part of Puffer that Image1 shows lives in Image1 (the frames compose it there);
  // Puffer's own pixels there are stale. A new Puffer clears it.
  bool PufferImBild = false;
  // A copy of a game frame into Puffer outside the part Image1 shows: nothing reads those pixels
  // until Puffer is needed whole, so the frame's copies there wait in PufferRand until then. A
  // frame whose background covers all of that part makes the waiting copies moot.
  struct Randkopie {
    int x, y, b, h;
    BildPtr quelle, maske;
    int qx, qy;
    bool sprite;  // mask and picture scaled from their whole bitmaps, else a plain copy
  };
  std::vector<Randkopie> PufferRand;
  // A sprite as a game frame drew it, in Image1's coordinates.
  struct Spritezug {
    int x, y, b, h;
    BildPtr maske, bild;
  };
  // The last game frame composed straight in Image1, while nothing else has written Image1 since:
  // a frame of the same view on the same background composes again only where its sprites differ
  // from these (the pictures are held, so no new picture can come to look like an old one).
  struct Spielbildstand {
    bool gueltig = false;
    const void* image1 = nullptr;
    int bildBreite = 0, bildHoehe = 0;
    const TMap* map = nullptr;
    BildPtr hintergrund;
    std::int64_t fx = 0, mapBreite = 0, mapHoehe = 0;
    std::vector<Spritezug> sprites;
  };
  Spielbildstand LetztesSpielbild;
  BildPtr InfoBild, InfoMaske, InfoHover, ExitBild, ExitMaske, ExitHover, MapBild, MapMaske, MapHover;
  BildPtr GameOverBild, GameOverMaske, WinBild, WinMaske;
  BildPtr InfoAnzeige, ExitAnzeige, MapAnzeige;

  // Level content
  std::string MapDatei;
  std::unique_ptr<TMap> Map;
  std::unique_ptr<TFigur> Figur;
  std::vector<std::unique_ptr<TNichtLebende>> ObjektListe;
  std::vector<std::unique_ptr<TGegner>> GegnerListe;

  // Flags
  bool MenueAktiv = false;
  // The menu button the keys have chosen (0 Info, 1 Karte, 2 Beenden), framed; -1: none.
  int MenueFokus = -1;
  bool Neustart = false;
  bool Gewonnen = false;
  // Set while a level start has not run to its end; the tick never runs on such a level.
  bool LevelUnvollstaendig = false;

  // Movement
  double Sprungzeit = 0.0;
  std::int32_t Boden = 0;
  std::int32_t AltX = 0, AltY = 0, DeltaX = 0, DeltaY = 0;
  std::int32_t PlattformHoehe = 0, PlattformLinks = 0, PlattformRechts = 0, PlattformNr = 0;

  // Counters
  std::int32_t Schuesse = 0;
  std::int32_t Zufallszahl = 0;

  Welt();
  ~Welt();
  Welt(const Welt&) = delete;
  Welt& operator=(const Welt&) = delete;

  // The pictures of bilder/ beside the executable.
  Bildquelle Bilder() const { return {P->bilder, P->exeOrdner / "bilder"}; }
};

// Wrapping 32-bit arithmetic, free of undefined behaviour.
inline std::int32_t Plus32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t Minus32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t Mal32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// Truncation toward zero of a floating value into 32 bits; values out of range saturate
// instead of being undefined.
std::int32_t Trunc32(long double v);
