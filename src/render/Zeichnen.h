#pragma once

class Bitmap;
struct Welt;
class Fensterdienste;

// The game frame: background, objects, enemies, player and weapon composed in Puffer, the part
// image1 shows straight in image1 when Puffer covers it.
void ZeichneSpielbild(Welt& s, Bitmap& image1);
// The menu frame: the scene without enemies, the three buttons, and after a lost or won game its
// picture; a won game's frame waits first. It only draws: ending the game is the caller's.
void ZeichneMenuebild(Welt& s, Bitmap& image1, Fensterdienste& d);
// Puffer whole again, as the last frame left it: the part a frame composed straight in image1 is
// copied back. Call before reading Puffer.
void GleichePufferAb(Welt& s, const Bitmap& image1);
