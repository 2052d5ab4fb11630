#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level/Levelsatz.h"
#include "platform/Bildcache.h"

// A rectangle of the world: x from links to rechts (exclusive), y from unten up to oben (y grows
// upwards, as in the level file).
struct Weltbereich {
  std::int64_t links = 0, oben = 0, rechts = 0, unten = 0;
  std::int64_t Breite() const { return rechts - links; }
  std::int64_t Hoehe() const { return oben - unten; }
  void Nimm(const Weltbereich& b) {
    links = std::min(links, b.links);
    oben = std::max(oben, b.oben);
    rechts = std::max(rechts, b.rechts);
    unten = std::min(unten, b.unten);
  }
};

// A record as the canvas sees it.
struct Form {
  // Top-left corner, width and height; a record whose size does not convert is 20 × 20, one
  // whose position does not convert stands at 0, 0 with no size.
  std::int64_t x = 0, y = 0, b = 0, h = 0;
  bool gueltig = false;  // position and size convert
  bool gegner = false;   // drawn in the enemies' list, over the objects
  BildPtr bild, maske;
  // A moving block's range (kind 2, all four fields numbers) and its step.
  std::optional<Weltbereich> bereich;
  std::int32_t schrittX = 0, schrittY = 0;
  // A moving block's field 13 (the right end of its range), whatever the other three hold.
  std::optional<std::int32_t> bereichRechts;
  // The world area the record covers, its range included; only for a valid record.
  Weltbereich Ausdehnung() const;
};

// What the canvas draws and hit-tests, worked out once for each state of the level rather than
// at every paint: each record's place, size and pictures, the links drawn over them, and the
// level's extent.
class Levelformen {
 public:
  // bild: the picture of a name, nullptr when it cannot be loaded.
  void Baue(const Levelsatz& l, const std::function<BildPtr(const std::string&)>& bild);

  const std::vector<Form>& Formen() const { return formen_; }
  // The background's picture; nullptr when it cannot be loaded.
  const BildPtr& Hintergrund() const { return hintergrund_; }
  // The teleporter each record sends to (-1: none), as the loader links them.
  const std::vector<int>& Partner() const { return partner_; }
  // Keys and the doors they open, by record index: every key of a group opens every door of it.
  struct Schloss {
    std::vector<int> schluessel, tueren;
  };
  const std::vector<Schloss>& Schloesser() const { return schloesser_; }
  // The first record of the object list, where the player starts; -1 when there is none.
  int Start() const { return start_; }
  // The play area under the background (500 × 500 at least, as wide as the background) and
  // every valid record with its range.
  const Weltbereich& Bereich() const { return bereich_; }

 private:
  std::vector<Form> formen_;
  std::vector<int> partner_;
  std::vector<Schloss> schloesser_;
  int start_ = -1;
  Weltbereich bereich_;
  BildPtr hintergrund_;
};

// The world area a group of records covers (their ranges included); nothing when none has a
// valid position and size.
std::optional<Weltbereich> Ausdehnung(const std::vector<Eintrag>& eintraege);
