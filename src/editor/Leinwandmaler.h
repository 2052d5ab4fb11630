#pragma once
#include <QImage>
#include <QRect>
#include <map>
#include <utility>

class Leinwand;
class QPainter;

// Paints the canvas: the scene through the game's frame code (1:1 or magnified, or scaled down
// from 1:1 tiles that are kept until the level or the scale changes), the grid, and what the game
// does not show (start view, unreadable records, ranges, links, selection, handles, rubber band).
// Only what reaches into the part repainted is drawn, however many records the level holds.
class Leinwandmaler {
 public:
  explicit Leinwandmaler(const Leinwand& l) : l_(l) {}

  // The level as the game draws it over the world rectangle (x, top y, width, height), each
  // world pixel zoom × zoom.
  QImage Szene(const QRect& welt, int zoom = 1) const;
  // The part r (widget coordinates) of the canvas.
  void Male(QPainter& g, const QRect& r, bool gitter);
  // The level, the scale or the canvas's origin changed: the scaled tiles are stale.
  void Vergiss() { kacheln_.clear(); }

 private:
  void ZeichneVerkleinert(QPainter& g, const QRect& r);
  void ZeichneGitter(QPainter& g, const QRect& r) const;
  void ZeichneUeberlagerung(QPainter& g, const QRect& r) const;

  const Leinwand& l_;
  // Zoomed out: scaled-down tiles of the scene by their column and row.
  std::map<std::pair<int, int>, QImage> kacheln_;
};
