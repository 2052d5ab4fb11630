#pragma once

class Bitmap;
struct Spielzustand;
class Fensterdienste;

// The game frame: background, objects, enemies, player and weapon composed in Puffer, then shown
// in image1 with one copy.
void ZeichneSpielbild(Spielzustand& s, Bitmap& image1);
// The menu frame: the scene without enemies, the three buttons, and after a lost or won game its
// picture (the lists are emptied and Neustart set); a won game's frame waits first.
void ZeichneMenuebild(Spielzustand& s, Bitmap& image1, Fensterdienste& d);
