#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Jumps a player has to make without seeing the landing: stretches where standing anywhere, on a
// block or on the world's floor, touches something deadly, and the nearest safe ground beyond lies
// further on than the view shows ahead of the player.

// A block as the search needs it: its span in X, top and bottom edge, and the line of its record.
struct Blockflaeche {
  std::int64_t links, rechts, oben, unten;
  std::size_t zeile;
};

struct Gelaende {
  // Solid blocks and doors the player can stand on.
  std::vector<Blockflaeche> sicher;
  // Deadly solid blocks. Deadly moving blocks are left out: they come and go.
  std::vector<Blockflaeche> toedlich;
  // The span in X a harmless moving block covers on its way: it may carry the player across.
  std::vector<std::pair<std::int64_t, std::int64_t>> bahnen;
  // A sending teleporter's X and its target's X.
  std::vector<std::pair<std::int64_t, std::int64_t>> teleporter;
};

struct Gefahrenstrecke {
  // Where the last safe ground before it ends and the next begins.
  std::int64_t von, bis;
  // The record of a deadly block where it begins.
  std::size_t zeile;
};

// Every deadly stretch wider than weite that no moving block's way covers and no teleporter from
// before it leads past, in order of X. Time grows with n log n of the blocks.
std::vector<Gefahrenstrecke> BlindeStrecken(const Gelaende& g, std::int64_t weite);
