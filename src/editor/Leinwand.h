#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Editormodell.h"
#include "platform/Plattform.h"

// The whole level drawn by the game's frame code (background repeated, sprites with their masks),
// with what the game does not show: the start view, selections and handles, moving blocks' ranges
// and speeds, teleporter and key links, the grid. Zoomed in, each world pixel is zoom × zoom
// widget pixels; zoomed out, the scene drawn 1:1 is scaled down.
// In a QScrollArea it zooms around a fixed point, fits the level and pans its scroll bars.
class Leinwand : public QWidget {
  Q_OBJECT
 public:
  Leinwand(Editormodell& m, Plattform& p, QWidget* eltern = nullptr);

  // Whole-number magnification 1 to 8.
  void SetzeZoom(int zoom);
  int Zoom() const { return zoom_; }
  // Zoom steps from the smallest (1/32) to 8; kStufeEins is 1:1.
  static constexpr int kStufeEins = 5;
  static int Stufen();
  int Stufe() const;
  void SetzeStufe(int stufe);
  // Widget pixels per world pixel.
  double Massstab() const { return static_cast<double>(zoom_) / teiler_; }
  // By schritte steps, keeping the canvas point fest (default: the viewport's centre) where it
  // stands on the screen.
  void Zoome(int schritte, std::optional<QPoint> fest = std::nullopt);
  // The largest step at which the whole level fits the viewport, centred.
  void ZeigeGanzenLevel();
  // World rectangle of the background and every record (x, top y, width, height; y grows down
  // the rectangle).
  QRect Levelbereich() const;

  void SetzeRaster(bool an) { raster_ = an; }
  bool Raster() const { return raster_; }
  // The visible grid, drawn over the scene.
  void SetzeGitter(bool an);
  bool Gitter() const { return gitter_; }
  // The kind placed by the next click; 0 selects and drags.
  void SetzePlatzieren(int art) { platzieren_ = art; }
  int Platzieren() const { return platzieren_; }
  // The next click on a teleporter makes it the receiver of sender.
  void WaehleZiel(int sender) { zielFuer_ = sender; }
  // Back to selecting: no kind to place, no target to choose.
  void Abbrechen();
  // Records from the clipboard: with their top-left at the mouse when it is over the canvas,
  // else beside the originals, each further paste of the same text one more step away.
  std::vector<int> FuegeEin(const std::string& zeilen);

  // World position where the mouse was last over the canvas.
  std::optional<QPoint> Mausposition() const { return maus_; }
  // Widget position of a world point, and back.
  QPoint AufLeinwand(std::int64_t x, std::int64_t y) const;
  QPoint InWelt(QPoint p) const;
  // Widget rectangle of a record.
  QRect Rechteck(int index) const;
  // The record drawn on top at a widget point, -1 for none.
  int Treffer(QPoint p) const;

  // What the tooltip tells of the record under a widget point: kind, line, position; "" for none.
  QString Tipp(QPoint p) const;

  // The level as the game draws it over the world rectangle, each world pixel zoom × zoom.
  QImage Szene(const QRect& welt, int zoom = 1) const;

 signals:
  void Platziert();
  void Abgebrochen();
  void MausBewegt(QPoint welt);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  // What a press grabbed.
  enum class Griff { Nichts, Verschieben, Groesse, BereichLinks, BereichRechts, BereichOben, BereichUnten, Rahmen };
  void PasseGroesseAn();
  void SetzeMassstab(int zoom, int teiler, std::optional<QPoint> fest);
  class QScrollArea* Rolle() const;
  // A position on the grid, for placing.
  std::int32_t Rasten(std::int64_t v, bool frei) const;
  // A distance in whole grid steps, for moving and resizing: what is off the grid stays off it.
  std::int64_t InSchritten(std::int64_t d, bool frei) const;
  std::vector<std::pair<Griff, QRect>> Griffe() const;
  BildPtr Bild(const std::string& name) const;
  void ZeichneVerkleinert(QPainter& g, const QRect& r);
  void ZeichneGitter(QPainter& g, const QRect& r) const;
  void ZeichneUeberlagerung(QPainter& g) const;
  // Widget length of a world length.
  int Laenge(std::int64_t welt) const;

  Editormodell& m_;
  Plattform& p_;
  // Widget pixels per world pixel: zoom_ / teiler_, one of them 1.
  int zoom_ = 1, teiler_ = 1;
  bool raster_ = true;
  bool gitter_ = true;
  int platzieren_ = 0;
  int zielFuer_ = -1;
  // Zoomed out: scaled-down tiles of the scene, until the level or the zoom changes.
  std::map<std::pair<int, int>, QImage> kacheln_;
  // Panning: with the middle button or Space held.
  bool leertaste_ = false;
  bool schwenken_ = false;
  bool drueber_ = false;  // the mouse is over the canvas
  int radRest_ = 0;       // wheel turns short of a step
  QPoint schwenkStart_, schwenkRollen_;
  // The last paste: its text, how often, where its top-left went.
  std::string eingefuegt_;
  int einfuegungen_ = 0;
  std::optional<std::pair<std::int64_t, std::int64_t>> eingefuegtBei_;
  // Arrow keys: held down they make one step.
  int schubsZug_ = 0;
  // The world's extent shown: x from links_, y from oben_ down to unten_.
  std::int64_t links_ = 0, rechts_ = 1000, oben_ = 600, unten_ = -100;
  std::optional<QPoint> maus_;

  Griff griff_ = Griff::Nichts;
  int zug_ = 0;
  QPoint druck_;              // world position of the press
  Levelsatz basis_;           // the level at the press: every move of a drag starts from it
  std::vector<int> gezogen_;  // the records a drag moves
  int griffIndex_ = -1;
  QRect rahmen_;  // rubber band, widget coordinates
};
