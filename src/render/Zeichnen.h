#pragma once
#include <cstdint>
#include <vector>

#include "../platform/Bitmap.h"

class TMap;
struct Welt;
class Fensterdienste;

// The game frame: background, objects, enemies, player and weapon composed in Puffer, the part
// image1 shows straight in image1 when Puffer covers it. Returns the part of image1 it may have
// changed (a frame of the same view draws only where its sprites changed).
Schnitt ZeichneSpielbild(Welt& s, Bitmap& image1);
// The menu frame: the scene without enemies, the three buttons, and after a lost or won game its
// picture; a won game's frame waits first. It only draws: ending the game is the caller's.
void ZeichneMenuebild(Welt& s, Bitmap& image1);
// Everything a menu frame is drawn from, as numbers: two equal values give the same frame from
// the same image1. Empty where the frame also depends on more (a won game's pause, a Puffer that
// does not cover image1), so it is never equal then.
std::vector<std::int64_t> MenuebildStand(const Welt& s, const Bitmap& image1);
// Puffer whole again, as the last frame left it: the part a frame composed straight in image1 is
// copied back. Call before reading Puffer.
void GleichePufferAb(Welt& s, const Bitmap& image1);
// Any part of a level as the game draws it, for the editor: the background as the frames at
// each view show it, then the sprites in the order given; no player. links: world X of the left
// column, oben: world Y of the top row; each world pixel becomes zoom × zoom pixels of ziel.
void ZeichneLevelteil(Bitmap& ziel, std::int64_t links, std::int64_t oben, int zoom, const TMap* hintergrund,
                      const std::vector<const TMap*>& sprites);
