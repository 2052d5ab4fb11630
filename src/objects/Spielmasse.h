#pragma once
#include <cstdint>

// The fixed numbers of the game, named once.

// The play area Image1.
constexpr int kBildBreite = 500, kBildHoehe = 500;
// The player is always drawn at this screen column: its world X is Figur.X + kSpielerSpalte.
constexpr std::int32_t kSpielerSpalte = 250;
// The player's size.
constexpr std::int32_t kFigurBreite = 40, kFigurHoehe = 80;
// How far the view shows ahead of the player's front edge: 210.
constexpr std::int32_t kSichtVoraus = kBildBreite - kSpielerSpalte - kFigurBreite;
// The platform a level starts on: a floor at this height, reaching this far right.
constexpr std::int32_t kStartPlattformHoehe = 39, kStartPlattformRechts = 10000;
// Pauses: opening and leaving the menu, and before every menu frame of a won game.
constexpr int kMenuePause = 250, kSiegPause = 300;

// A button of the menu, in Image1 pixels. Its border belongs to none: a point hits it only
// strictly inside.
struct Knopfrechteck {
  int x, y, breite, hoehe;
  constexpr bool Enthaelt(int px, int py) const { return px > x && px < x + breite && py > y && py < y + hoehe; }
};
constexpr Knopfrechteck kInfoKnopf{150, 150, 200, 50};
constexpr Knopfrechteck kKarteKnopf{150, 200, 200, 50};
constexpr Knopfrechteck kExitKnopf{150, 250, 200, 50};
// The frame around the button the menu's keys chose: width in pixels, colour (0xRRGGBB).
constexpr int kFokusRahmen = 3;
constexpr std::uint32_t kFokusFarbe = 0xFFD700;
// Where the game-over and win pictures stand.
constexpr int kErgebnisX = 150, kErgebnisY = 10;
