#include "Spielflaeche.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <exception>

#include "Ansicht.h"

Spielflaeche::Spielflaeche(QWidget* eltern, Plattform& p, TForm1& form, bool eingabe)
    : QWidget(eltern), p_(p), form_(form), eingabe_(eingabe) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Spielflaeche::Geraetegroesse() const {
  const qreal dpr = devicePixelRatioF();
  return {Gerundet(width() * dpr), Gerundet(height() * dpr)};
}

bool Spielflaeche::Ganzzahlig() const {
  const Bitmap& b = form_.Image1;
  const QSize geraet = Geraetegroesse();
  const int kx = geraet.width() / b.Width, ky = geraet.height() / b.Height;
  return kx >= 1 && kx == ky && geraet.width() % b.Width == 0 && geraet.height() % b.Height == 0;
}

QRect Spielflaeche::ZuFlaeche(const QRect& bild) const {
  const Bitmap& b = form_.Image1;
  const double sx = static_cast<double>(width()) / b.Width, sy = static_cast<double>(height()) / b.Height;
  // The smooth scaling blends a pixel with its neighbours: one more on each side.
  const int rand = Ganzzahlig() ? 0 : 2;
  return QRect(QPoint(static_cast<int>(std::floor(bild.left() * sx)) - rand,
                      static_cast<int>(std::floor(bild.top() * sy)) - rand),
               QPoint(static_cast<int>(std::ceil((bild.right() + 1) * sx)) + rand,
                      static_cast<int>(std::ceil((bild.bottom() + 1) * sy)) + rand))
      .intersected(rect());
}

QRect Spielflaeche::ZuBild(const QRect& flaeche) const {
  const Bitmap& b = form_.Image1;
  const double sx = static_cast<double>(b.Width) / std::max(1, width()),
               sy = static_cast<double>(b.Height) / std::max(1, height());
  const int rand = Ganzzahlig() ? 0 : 2;
  return QRect(QPoint(static_cast<int>(std::floor(flaeche.left() * sx)) - rand,
                      static_cast<int>(std::floor(flaeche.top() * sy)) - rand),
               QPoint(static_cast<int>(std::ceil((flaeche.right() + 1) * sx)) + rand,
                      static_cast<int>(std::ceil((flaeche.bottom() + 1) * sy)) + rand))
      .intersected(QRect(0, 0, b.Width, b.Height));
}

// Most of a frame is the frame before: comparing rows costs far less than putting the whole
// picture on the screen again.
void Spielflaeche::Zeige() {
  const Bitmap& b = form_.Image1;
  // The ghost moves: where it was and where it is now are painted again.
  std::optional<Geistbild> geist = BeiBild ? BeiBild() : std::nullopt;
  const QRect geistVorher = geistGezeigt_ ? geistGezeigt_->ort : QRect();
  const QRect geistJetzt = geist ? geist->ort : QRect();
  if (geistVorher != geistJetzt ||
      (geist && geistGezeigt_ && geist->bild.cacheKey() != geistGezeigt_->bild.cacheKey())) {
    geistGezeigt_ = std::move(geist);
    const QRect bildRand(0, 0, b.Width, b.Height);
    const QRect teil = geistVorher.united(geistJetzt).intersected(bildRand);
    if (!teil.isEmpty()) update(ZuFlaeche(teil));
  }
  // Only where the frames drew since: the rest is as last shown.
  const Schnitt teil = form_.NimmBildaenderung();
  if (gezeigt_.size() != b.Pixels.size()) {
    gezeigt_ = b.Pixels;
    repaint();
    return;
  }
  int oben = b.Height, unten = -1, links = b.Width, rechts = -1;
  const std::size_t zeile = static_cast<std::size_t>(b.Width);
  const int x0 = std::max(teil.x0, 0), x1 = std::min(teil.x1, b.Width);
  for (int y = std::max(teil.y0, 0); x0 < x1 && y < std::min(teil.y1, b.Height); ++y) {
    const std::uint32_t* neu = b.Pixels.data() + y * zeile;
    std::uint32_t* alt = gezeigt_.data() + y * zeile;
    if (std::memcmp(neu + x0, alt + x0, static_cast<std::size_t>(x1 - x0) * 4) == 0) continue;
    int l = x0, r = x1 - 1;
    while (neu[l] == alt[l]) ++l;
    while (neu[r] == alt[r]) --r;
    std::memcpy(alt + l, neu + l, static_cast<std::size_t>(r - l + 1) * 4);
    oben = std::min(oben, y);
    unten = y;
    links = std::min(links, l);
    rechts = std::max(rechts, r);
  }
  if (unten >= 0) repaint(ZuFlaeche(QRect(QPoint(links, oben), QPoint(rechts, unten))));
}

void Spielflaeche::paintEvent(QPaintEvent* e) {
  const Bitmap& b = form_.Image1;
  // Image1's own pixels, not a copy.
  const QImage bild(reinterpret_cast<const uchar*>(b.Pixels.data()), b.Width, b.Height, b.Width * 4,
                    QImage::Format_RGB32);
  QPainter maler(this);
  const QRect teil = ZuBild(e->rect());
  if (teil.isEmpty()) return;
  const double sx = static_cast<double>(width()) / b.Width, sy = static_cast<double>(height()) / b.Height;
  if (Ganzzahlig()) {
    // Each game pixel becomes k × k screen pixels; only the part asked for.
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawImage(QRectF(teil.x() * sx, teil.y() * sy, teil.width() * sx, teil.height() * sy), bild, teil);
    ZeichneGeist(maler);
    return;
  }
  // Sharp: square pixels at the next whole multiple, then smoothly down to the widget. The
  // multiple is kept and only its changed part drawn again; the painter's clip keeps the
  // smooth scaling to the part asked for.
  const QSize geraet = Geraetegroesse();
  const int k = std::max(1, static_cast<int>(std::ceil(std::max(static_cast<double>(geraet.width()) / b.Width,
                                                                static_cast<double>(geraet.height()) / b.Height))));
  QRect neu = teil;
  if (zwischen_.size() != QSize(b.Width * k, b.Height * k)) {
    zwischen_ = QImage(b.Width * k, b.Height * k, QImage::Format_RGB32);
    neu = QRect(0, 0, b.Width, b.Height);
  }
  for (int y = neu.top(); y <= neu.bottom(); ++y) {
    const std::uint32_t* quelle = b.Pixels.data() + static_cast<std::size_t>(y) * b.Width;
    auto* ziel = reinterpret_cast<std::uint32_t*>(zwischen_.scanLine(y * k));
    for (int x = neu.left(); x <= neu.right(); ++x) std::fill_n(ziel + x * k, k, quelle[x] | 0xff000000u);
    for (int i = 1; i < k; ++i)
      std::memcpy(zwischen_.scanLine(y * k + i) + neu.left() * k * 4, ziel + neu.left() * k,
                  static_cast<std::size_t>(neu.width()) * k * 4);
  }
  maler.setRenderHint(QPainter::SmoothPixmapTransform, true);
  maler.drawImage(QRectF(rect()), zwischen_);
  ZeichneGeist(maler);
}

// Over the frame on screen only: Image1, screenshots and traces never see the ghost.
void Spielflaeche::ZeichneGeist(QPainter& maler) {
  if (!geistGezeigt_) return;
  const Bitmap& b = form_.Image1;
  const double sx = static_cast<double>(width()) / b.Width, sy = static_cast<double>(height()) / b.Height;
  const QRect& r = geistGezeigt_->ort;
  maler.setOpacity(0.5);
  maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
  maler.drawImage(QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy), geistGezeigt_->bild);
  maler.setOpacity(1);
}

QPoint Spielflaeche::BildPunkt(QPointF logisch) const {
  const qreal dpr = devicePixelRatioF();
  const QSize geraet = Geraetegroesse();
  return {ansicht::BildKoordinate(logisch.x() * dpr, geraet.width(), form_.Image1.Width),
          ansicht::BildKoordinate(logisch.y() * dpr, geraet.height(), form_.Image1.Height)};
}

void Spielflaeche::Behandle(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    p_.dialoge->FehlerBox(e.what());
  }
}

void Spielflaeche::mouseMoveEvent(QMouseEvent* e) {
  if (!eingabe_) return;
  const QPoint q = BildPunkt(e->position());
  Behandle([&] { form_.Image1MouseMove(q.x(), q.y()); });
}

// Qt's double click arrives here as well, as the second click does in the original.
void Spielflaeche::mousePressEvent(QMouseEvent* e) {
  if (!eingabe_) return;
  const QPoint q = BildPunkt(e->position());
  Behandle([&] { form_.Image1MouseDown(q.x(), q.y()); });
}
