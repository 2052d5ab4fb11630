#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/Plattform.h"
#include "shell/uMain.h"

class QPainter;

// Image1 on screen, as large as the widget: whole game pixels when its size in device pixels
// is a multiple of the picture's, else the sharp fractional zoom. Mouse for the menu.
class Spielflaeche : public QWidget {
 public:
  Spielflaeche(QWidget* eltern, Plattform& p, TForm1& form, bool eingabe);
  // The picture's pixel under a position in the widget.
  QPoint BildPunkt(QPointF logisch) const;
  // Image1 changed: repaints at once the part that differs from what is on screen.
  void Zeige();
  // A figure drawn half transparent over the frame, in game pixels.
  struct Geistbild {
    QRect ort;
    QImage bild;
  };
  // Asked at every frame for the figure to draw over it.
  std::function<std::optional<Geistbild>()> BeiBild;
  const std::optional<Geistbild>& GeistGezeigt() const { return geistGezeigt_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QSize Geraetegroesse() const;
  // The widget is a whole multiple of the picture in device pixels.
  bool Ganzzahlig() const;
  void Behandle(const std::function<void()>& handler);
  // Widget pixels a change of these picture pixels reaches, and back (with the neighbours the
  // smooth scaling reads).
  QRect ZuFlaeche(const QRect& bild) const;
  QRect ZuBild(const QRect& flaeche) const;

  Plattform& p_;
  TForm1& form_;
  bool eingabe_;
  std::vector<std::uint32_t> gezeigt_;  // Image1 as it was last painted
  QImage zwischen_;                     // the sharp zoom's picture at the next whole multiple
  std::optional<Geistbild> geistGezeigt_;
  void ZeichneGeist(QPainter& maler);
};
