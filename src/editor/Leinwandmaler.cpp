#include "Leinwandmaler.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "Leinwand.h"
#include "objects/uMap.h"
#include "render/Zeichnen.h"

namespace {

constexpr int kSicht = 500;                              // the play area's side
constexpr int kRaster = 10;                              // grid step in world pixels
constexpr int kKachel = 2048;                            // side of a zoomed-out tile in world pixels
constexpr qsizetype kKachelBytes = qsizetype{64} << 20;  // what the kept tiles may take

QImage AlsBild(const Bitmap& b) {
  QImage bild(b.Width, b.Height, QImage::Format_RGB32);
  for (int y = 0; y < b.Height; ++y) {
    auto* zeile = reinterpret_cast<std::uint32_t*>(bild.scanLine(y));
    for (int x = 0; x < b.Width; ++x) zeile[x] = 0xFF000000u | b.Pixel(x, y);
  }
  return bild;
}

// A record as the game draws it: place, size, picture and mask, without its behaviour. Either
// picture may be missing; the canvas marks such records.
class Vorschau : public TMap {
 public:
  Vorschau(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h, BildPtr bild, BildPtr maske)
      : TMap(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), static_cast<std::int32_t>(b),
             static_cast<std::int32_t>(h)) {
    Bild = std::move(bild);
    Maske = std::move(maske);
  }
};

void Pfeil(QPainter& g, QPointF a, QPointF b) {
  g.drawLine(a, b);
  const QPointF d = b - a;
  const double l = std::hypot(d.x(), d.y());
  if (l < 1) return;
  const QPointF u = d / l, n(-u.y(), u.x());
  const double k = std::min(10.0, l / 2);
  g.drawLine(b, b - u * k + n * k * 0.5);
  g.drawLine(b, b - u * k - n * k * 0.5);
}

std::int64_t Abgerundet(std::int64_t v, std::int64_t d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

}  // namespace

QImage Leinwandmaler::Szene(const QRect& welt, int zoom) const {
  // Drawn by the game's own frame code: world Y 500 is the top row of the play area.
  Bitmap puffer(welt.width() * zoom, welt.height() * zoom, 0x202028u);
  const Levelformen& formen = l_.Formen();
  std::optional<Vorschau> hintergrund;
  if (const BildPtr& hg = formen.Hintergrund()) hintergrund.emplace(0, 0, hg->Width, hg->Height, hg, nullptr);
  // Only records that reach into the rectangle (a pixel more to be safe; sizes that are not
  // positive are left to the frame code), objects first, then the enemies over them, as in the game.
  const std::int64_t links = welt.x(), rechts = links + welt.width(), oben = welt.y(), unten = oben - welt.height();
  const auto draussen = [&](const Form& f) {
    return f.b > 0 && f.h > 0 && (f.x > rechts || f.x + f.b < links || f.y < unten || f.y - f.h > oben);
  };
  std::vector<Vorschau> vorschau;
  for (int runde = 0; runde < 2; ++runde)
    for (const Form& f : formen.Formen())
      if (f.gueltig && f.gegner == (runde == 1) && !draussen(f))
        vorschau.emplace_back(f.x, f.y, f.b, f.h, f.bild, f.maske);
  std::vector<const TMap*> sprites;
  sprites.reserve(vorschau.size());
  for (const auto& v : vorschau) sprites.push_back(&v);
  ZeichneLevelteil(puffer, welt.x(), welt.y(), zoom, hintergrund ? &*hintergrund : nullptr, sprites);
  return AlsBild(puffer);
}

void Leinwandmaler::Male(QPainter& g, const QRect& r, bool gitter) {
  if (l_.Massstab() < 1) {
    ZeichneVerkleinert(g, r);
  } else {
    const int zoom = static_cast<int>(l_.Massstab());
    const QPoint a = l_.InWelt(r.topLeft());
    const int b = r.width() / zoom + 2, h = r.height() / zoom + 2;
    g.drawImage(l_.AufLeinwand(a.x(), a.y()), Szene(QRect(a.x(), a.y(), b, h), zoom));
  }
  if (gitter) ZeichneGitter(g, r);
  ZeichneUeberlagerung(g, r);
}

void Leinwandmaler::ZeichneVerkleinert(QPainter& g, const QRect& r) {
  // Tiles of about kKachel world pixels, each a square of whole widget pixels: the world pixels
  // under widget pixels kx·seite .. (kx+1)·seite, drawn 1:1 by the frame code, then averaged down.
  // At any scale the widget pixel p shows world pixel InWelt(p), as picking takes it.
  const int seite = std::max(1, static_cast<int>(std::floor(kKachel * l_.Massstab())));
  const qsizetype behalten = std::max<qsizetype>(32, kKachelBytes / (qsizetype{seite} * seite * 4));
  if (static_cast<qsizetype>(kacheln_.size()) > behalten) kacheln_.clear();
  for (int ky = r.top() / seite; ky <= r.bottom() / seite; ++ky)
    for (int kx = r.left() / seite; kx <= r.right() / seite; ++kx) {
      auto [platz, neu] = kacheln_.try_emplace({kx, ky});
      if (neu) {
        const QPoint a = l_.InWelt(QPoint(kx * seite, ky * seite));
        const QPoint e = l_.InWelt(QPoint((kx + 1) * seite, (ky + 1) * seite));
        const QRect welt(a.x(), a.y(), std::max(1, e.x() - a.x()), std::max(1, a.y() - e.y()));
        platz->second = Szene(welt).scaled(seite, seite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      }
      g.drawImage(QPoint(kx * seite, ky * seite), platz->second);
    }
}

void Leinwandmaler::ZeichneGitter(QPainter& g, const QRect& r) const {
  // Lines every 10 world pixels once they lie 8 widget pixels apart, stronger every 100.
  const QPoint a = l_.InWelt(r.topLeft()), b = l_.InWelt(r.bottomRight());
  // Lines one pixel wide as filled rectangles: the same pixels, drawn many times faster.
  for (const int schritt : {kRaster, 10 * kRaster}) {
    if (l_.Laenge(schritt) < 8) continue;
    const QColor farbe(255, 255, 255, schritt == kRaster ? 45 : 90);
    for (std::int64_t x = Abgerundet(a.x(), schritt) * schritt; x <= b.x() + schritt; x += schritt)
      g.fillRect(QRect(l_.AufLeinwand(x, 0).x(), r.top(), 1, r.height()), farbe);
    for (std::int64_t y = Abgerundet(b.y(), schritt) * schritt; y <= a.y() + schritt; y += schritt)
      g.fillRect(QRect(r.left(), l_.AufLeinwand(0, y).y(), r.width(), 1), farbe);
  }
}

void Leinwandmaler::ZeichneUeberlagerung(QPainter& g, const QRect& r) const {
  const Levelformen& formen = l_.Formen();
  const auto& alle = formen.Formen();
  // Pens are up to 2 pixels wide: what lies that close to the part repainted still touches it.
  const QRect nah = r.adjusted(-3, -3, 3, 3);
  g.setRenderHint(QPainter::Antialiasing, false);
  // The player's view at the start: 500 × 500 around the first record of the object list.
  if (const int start = formen.Start(); start >= 0 && alle[static_cast<std::size_t>(start)].gueltig) {
    const Form& s = alle[static_cast<std::size_t>(start)];
    const QRect sicht(l_.AufLeinwand(s.x - 250, kSicht), QSize(l_.Laenge(kSicht), l_.Laenge(kSicht)));
    g.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
    g.setBrush(Qt::NoBrush);
    g.drawRect(sicht);
    g.drawText(sicht.topLeft() + QPoint(6, 16), Leinwand::tr("Startansicht"));
  }
  // Unreadable records: a red box where they would be.
  g.setPen(QPen(Qt::red, 2));
  for (std::size_t i = 0; i < alle.size(); ++i)
    if (!alle[i].gueltig || !alle[i].bild)
      if (const QRect kasten = l_.Rechteck(static_cast<int>(i)); kasten.intersects(nah)) g.drawRect(kasten);
  // Moving blocks: the box they travel in and their step as an arrow.
  for (std::size_t i = 0; i < alle.size(); ++i) {
    const Form& s = alle[i];
    if (!s.gueltig || !s.bereich) continue;
    const QRect bereich = QRect(l_.AufLeinwand(s.bereich->links, s.bereich->oben),
                                l_.AufLeinwand(s.bereich->rechts + s.b, s.bereich->unten - s.h))
                              .normalized();
    const QPointF mitte = QRectF(l_.Rechteck(static_cast<int>(i))).center();
    const QPointF spitze = mitte + QPointF(s.schrittX, -s.schrittY) * 8.0 * l_.Massstab();
    if (!bereich.adjusted(-12, -12, 12, 12).intersects(nah) &&
        !QRectF(mitte, spitze).normalized().adjusted(-12, -12, 12, 12).intersects(nah))
      continue;
    g.setPen(QPen(QColor(80, 200, 255), 1, Qt::DashLine));
    g.setBrush(Qt::NoBrush);
    g.drawRect(bereich);
    g.setPen(QPen(QColor(80, 200, 255), 2));
    Pfeil(g, mitte, spitze);
  }
  // Arrows between middles of records, those that pass through the part repainted.
  const auto mitte = [this](int i) { return QRectF(l_.Rechteck(i)).center(); };
  const auto pfeil = [&](QPointF a, QPointF b) {
    if (QRectF(a, b).normalized().adjusted(-12, -12, 12, 12).intersects(nah)) Pfeil(g, a, b);
  };
  // Teleporters: sender to receiver.
  const auto& partner = formen.Partner();
  g.setPen(QPen(QColor(230, 80, 230), 2));
  for (std::size_t i = 0; i < partner.size(); ++i)
    if (partner[i] >= 0) pfeil(mitte(static_cast<int>(i)), mitte(partner[i]));
  // Keys to the doors they open (kind 14 opens with key 5): every key of a number to every door.
  g.setPen(QPen(QColor(255, 190, 40), 1, Qt::DashLine));
  for (const Levelformen::Schloss& schloss : formen.Schloesser()) {
    std::vector<QPointF> tueren;
    for (int t : schloss.tueren) tueren.push_back(mitte(t));
    for (int k : schloss.schluessel) {
      const QPointF schluessel = mitte(k);
      for (const QPointF& tuer : tueren) pfeil(schluessel, tuer);
    }
  }
  // The selection with its handles.
  g.setPen(QPen(QColor(255, 240, 0), 2));
  g.setBrush(Qt::NoBrush);
  for (int i : l_.Modell().Auswahl())
    if (const QRect kasten = l_.Rechteck(i).adjusted(-1, -1, 1, 1); kasten.intersects(nah)) g.drawRect(kasten);
  g.setBrush(QColor(255, 240, 0));
  for (const auto& [art, griff] : l_.Griffe()) g.drawRect(griff);
  if (const QRect rahmen = l_.Rahmen(); !rahmen.isNull()) {
    g.setBrush(QColor(255, 240, 0, 40));
    g.setPen(QPen(QColor(255, 240, 0), 1, Qt::DashLine));
    g.drawRect(rahmen.normalized());
  }
}
