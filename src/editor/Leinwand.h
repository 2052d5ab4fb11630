#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Editormodell.h"
#include "Leinwandmaler.h"
#include "Levelformen.h"
#include "platform/Plattform.h"

// The whole level drawn by the game's frame code (background repeated, sprites with their masks),
// with what the game does not show: the start view, selections and handles, moving blocks' ranges
// and speeds, teleporter and key links, the grid. Zoomed in, each world pixel is zoom × zoom
// widget pixels; zoomed out (any scale down to 1:32), the scene drawn 1:1 is scaled down.
// In a QScrollArea it zooms around a fixed point, fits the level and pans its scroll bars.
class Leinwand : public QWidget {
  Q_OBJECT
 public:
  Leinwand(Editormodell& m, Plattform& p, QWidget* eltern = nullptr);

  // Whole-number magnification 1 to 8.
  void SetzeZoom(int zoom);
  // Zoom steps from the smallest (1/32) to 8; kStufeEins is 1:1.
  static constexpr int kStufeEins = 5;
  static int Stufen();
  // The step shown, or between two steps (after fitting the level) the smaller one.
  int Stufe() const;
  void SetzeStufe(int stufe);
  // Widget pixels per world pixel.
  double Massstab() const { return static_cast<double>(zoom_) / teiler_; }
  // By schritte steps, keeping the canvas point fest (default: the viewport's centre) where it
  // stands on the screen. From a scale between two steps the first step goes to the next one.
  void Zoome(int schritte, std::optional<QPoint> fest = std::nullopt);
  // The level filling the viewport, centred: zoomed out by just as much as it needs (not below
  // 1:32), or at the largest whole magnification that fits.
  void ZeigeGanzenLevel();
  // World rectangle of the play area under the background and every record with its range
  // (x, top y, width, height; y grows down the rectangle).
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
  // else beside the originals, each further paste of the same text one grid step further right
  // and down (left or up where the level has no room that way). Beside the originals the copies
  // stay inside the level's area: after the last step that keeps them inside, the next paste
  // starts again at the first.
  std::vector<int> FuegeEin(const std::string& zeilen);

  // World position where the mouse was last over the canvas.
  std::optional<QPoint> Mausposition() const { return maus_; }
  // Widget position of a world point, and back.
  QPoint AufLeinwand(std::int64_t x, std::int64_t y) const;
  QPoint InWelt(QPoint p) const;
  // Widget length of a world length.
  int Laenge(std::int64_t welt) const;
  // Widget rectangle of a record.
  QRect Rechteck(int index) const;
  // The record drawn on top at a widget point, -1 for none.
  int Treffer(QPoint p) const;

  // What the tooltip tells of the record under a widget point: kind, line, position; "" for none.
  QString Tipp(QPoint p) const;

  // The level as the game draws it over the world rectangle, each world pixel zoom × zoom.
  QImage Szene(const QRect& welt, int zoom = 1) const { return maler_.Szene(welt, zoom); }

  // What is known of the records for drawing and picking, up to date with the model.
  const Levelformen& Formen() const { return formen_; }
  const Editormodell& Modell() const { return m_; }
  // The world's extent shown: x from Links(), y from Oben() down.
  std::int64_t Links() const { return links_; }
  std::int64_t Oben() const { return oben_; }
  // The rubber band, widget coordinates; null when none.
  QRect Rahmen() const { return rahmen_; }
  // What a press grabs.
  enum class Griff { Nichts, Verschieben, Groesse, BereichLinks, BereichRechts, BereichOben, BereichUnten, Rahmen };
  // The handles of a single selected record, widget coordinates.
  std::vector<std::pair<Griff, QRect>> Griffe() const;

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
  void BeiAenderung();
  void PasseGroesseAn();
  // The scale zoom / teiler (reduced), keeping fest where it stands in the viewport.
  void SetzeMassstab(std::int64_t zoom, std::int64_t teiler, std::optional<QPoint> fest);
  class QScrollArea* Rolle() const;
  // A position on the grid, for placing.
  std::int32_t Rasten(std::int64_t v, bool frei) const;
  // A distance in whole grid steps, for moving and resizing: what is off the grid stays off it.
  std::int64_t InSchritten(std::int64_t d, bool frei) const;
  BildPtr Bild(const std::string& name) const;

  Editormodell& m_;
  Plattform& p_;
  Levelformen formen_;
  Leinwandmaler maler_;
  // Widget pixels per world pixel: zoom_ / teiler_, in lowest terms; above 1:1 teiler_ is 1.
  std::int64_t zoom_ = 1, teiler_ = 1;
  bool raster_ = true;
  bool gitter_ = true;
  int platzieren_ = 0;
  int zielFuer_ = -1;
  // Panning: with the middle button or Space held.
  bool leertaste_ = false;
  bool schwenken_ = false;
  bool drueber_ = false;  // the mouse is over the canvas
  int radRest_ = 0;       // wheel turns short of a step
  QPoint schwenkStart_, schwenkRollen_;
  // The last paste: its text, how often beside the originals, where its top-left went.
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
  QPoint druck_;                            // world position of the press
  std::shared_ptr<const Levelsatz> basis_;  // the level at the press: every move of a drag starts from it
  std::vector<int> gezogen_;                // the records a drag moves
  int griffIndex_ = -1;
  QRect rahmen_;  // rubber band, widget coordinates
};
