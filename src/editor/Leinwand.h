#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Editormodell.h"
#include "platform/Plattform.h"

// The whole level drawn by the game's frame code (background repeated, sprites with their masks),
// at a whole-number zoom, with what the game does not show: the start view, selections and handles,
// moving blocks' ranges and speeds, teleporter and key links.
class Leinwand : public QWidget {
  Q_OBJECT
 public:
  Leinwand(Editormodell& m, Plattform& p, QWidget* eltern = nullptr);

  void SetzeZoom(int zoom);
  int Zoom() const { return zoom_; }
  void SetzeRaster(bool an) { raster_ = an; }
  bool Raster() const { return raster_; }
  // The kind placed by the next click; 0 selects and drags.
  void SetzePlatzieren(int art) { platzieren_ = art; }
  // The next click on a teleporter makes it the receiver of sender.
  void WaehleZiel(int sender) { zielFuer_ = sender; }

  // World position where the mouse was last over the canvas.
  std::optional<QPoint> Mausposition() const { return maus_; }
  // Widget position of a world point, and back.
  QPoint AufLeinwand(std::int64_t x, std::int64_t y) const;
  QPoint InWelt(QPoint p) const;
  // Widget rectangle of a record.
  QRect Rechteck(int index) const;

  // What the tooltip tells of the record under a widget point: kind, line, position; "" for none.
  QString Tipp(QPoint p) const;

  // The level as the game draws it over the world rectangle, each world pixel zoom × zoom.
  QImage Szene(const QRect& welt, int zoom = 1) const;

 signals:
  void Platziert();
  void MausBewegt(QPoint welt);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // What a press grabbed.
  enum class Griff { Nichts, Verschieben, Groesse, BereichLinks, BereichRechts, BereichOben, BereichUnten, Rahmen };
  void PasseGroesseAn();
  std::int32_t Rasten(std::int64_t v, bool frei) const;
  int Treffer(QPoint p) const;
  std::vector<std::pair<Griff, QRect>> Griffe() const;
  BildPtr Bild(const std::string& name) const;
  void ZeichneUeberlagerung(QPainter& g) const;

  Editormodell& m_;
  Plattform& p_;
  int zoom_ = 1;
  bool raster_ = true;
  int platzieren_ = 0;
  int zielFuer_ = -1;
  // The world's extent shown: x from links_, y from oben_ down to unten_.
  std::int64_t links_ = 0, rechts_ = 1000, oben_ = 600, unten_ = -100;
  std::optional<QPoint> maus_;

  Griff griff_ = Griff::Nichts;
  int zug_ = 0;
  QPoint druck_;                          // world position of the press
  std::int64_t ankerX_ = 0, ankerY_ = 0;  // the grabbed record's position at the press
  std::int32_t griffWert_ = 0;            // the grabbed field's value at the press
  int griffIndex_ = -1;
  QRect rahmen_;  // rubber band, widget coordinates
};
