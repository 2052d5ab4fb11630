#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Leveldatei.h"

struct Welt;
class Fensterdienste;

// What building a level found that does not stop it (for the level check).
struct Baubericht {
  std::vector<std::string> warnungen;
  // The background picture could not be loaded; the records were built all the same.
  std::optional<std::string> hintergrundFehler;
  std::size_t hintergrundZeile = 0;  // the line of the background's name
  // No record to start the player at: the player was not made.
  bool ohneStart = false;
};

// The one way a level file becomes a world: the background as Map, records 1..N into the two
// lists, and the player at the first object. Throws LevelFehler at the first fault that stops
// level start; with a bericht, a missing background or start is noted there instead and the
// records are still built (the level check wants every fault at once). What was built stays in s.
void BaueLevel(const Leveldatei& datei, Welt& s, Baubericht* bericht = nullptr);

// The menu's button, game-over and win pictures into the state, with the words of the language
// (English ones are named NAME_en...).
void LadeMenueBilder(Welt& s, Sprache bildsprache = Sprache::Deutsch);

// Level start: music and start cue, the state reset, the level file of s.MapDatei read and
// built, the off-screen frame and the menu pictures in bildsprache, and the tick switched on.
void LevelStart(Welt& s, Sprache bildsprache = Sprache::Deutsch);
