#include "Leinwand.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "level/Arten.h"
#include "level/Leveldatei.h"
#include "objects/uMap.h"
#include "platform/Fehler.h"
#include "render/Zeichnen.h"

namespace {

constexpr int kSicht = 500;    // the play area's side
constexpr int kGriff = 8;      // handle size in widget pixels
constexpr int kRaster = 10;    // grid step in world pixels
constexpr int kKachel = 2048;  // side of a zoomed-out tile in world pixels

// Zoom steps as zoom / teiler.
constexpr std::array<std::pair<int, int>, 13> kStufen = {
    {{1, 32}, {1, 16}, {1, 8}, {1, 4}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}};

std::int64_t Abgerundet(std::int64_t v, std::int64_t d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

std::int32_t Klemme(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

struct Geometrie {
  std::int64_t x, y, b, h;
  bool gueltig;
};

Geometrie Mass(const Eintrag& e) {
  const auto x = e.Zahl(2), y = e.Zahl(3), b = e.Breite(), h = e.Hoehe();
  if (!x || !y) return {0, 0, 0, 0, false};
  return {*x, *y, b.value_or(20), h.value_or(20), b && h};
}

QImage AlsBild(const Bitmap& b) {
  QImage bild(b.Width, b.Height, QImage::Format_RGB32);
  for (int y = 0; y < b.Height; ++y) {
    auto* zeile = reinterpret_cast<std::uint32_t*>(bild.scanLine(y));
    for (int x = 0; x < b.Width; ++x) zeile[x] = 0xFF000000u | b.Pixel(x, y);
  }
  return bild;
}

// Enemies go to their own list, drawn over the objects.
bool IstGegner(const Eintrag& e) {
  const Artinfo* a = ArtInfo(e.Art());
  return a && a->liste == Liste::Gegner;
}

// A record as the game draws it: place, size, picture and mask, without its behaviour. Either
// picture may be missing; the canvas marks such records.
class Vorschau : public TMap {
 public:
  Vorschau(const Geometrie& g, BildPtr bild, BildPtr maske)
      : TMap(static_cast<std::int32_t>(g.x), static_cast<std::int32_t>(g.y), static_cast<std::int32_t>(g.b),
             static_cast<std::int32_t>(g.h)) {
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

}  // namespace

Leinwand::Leinwand(Editormodell& m, Plattform& p, QWidget* eltern) : QWidget(eltern), m_(m), p_(p) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  connect(&m_, &Editormodell::Geaendert, this, [this] {
    kacheln_.clear();
    PasseGroesseAn();
    update();
  });
  connect(&m_, &Editormodell::AuswahlGeaendert, this, qOverload<>(&QWidget::update));
  PasseGroesseAn();
}

void Leinwand::SetzeZoom(int zoom) { SetzeMassstab(std::clamp(zoom, 1, 8), 1, std::nullopt); }

int Leinwand::Stufen() { return static_cast<int>(kStufen.size()); }

int Leinwand::Stufe() const {
  for (int i = 0; i < Stufen(); ++i)
    if (kStufen[static_cast<std::size_t>(i)] == std::pair(zoom_, teiler_)) return i;
  return kStufeEins;
}

void Leinwand::SetzeStufe(int stufe) {
  const auto [zoom, teiler] = kStufen[static_cast<std::size_t>(std::clamp(stufe, 0, Stufen() - 1))];
  SetzeMassstab(zoom, teiler, std::nullopt);
}

void Leinwand::Zoome(int schritte, std::optional<QPoint> fest) {
  const auto [zoom, teiler] = kStufen[static_cast<std::size_t>(std::clamp(Stufe() + schritte, 0, Stufen() - 1))];
  SetzeMassstab(zoom, teiler, fest);
}

QScrollArea* Leinwand::Rolle() const {
  auto* rolle = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
  return rolle && rolle->widget() == this ? rolle : nullptr;
}

void Leinwand::SetzeMassstab(int zoom, int teiler, std::optional<QPoint> fest) {
  QScrollArea* rolle = Rolle();
  // The world point under fest, between pixels, and where fest stands in the viewport.
  double weltX = 0, weltY = 0;
  QPoint imFenster;
  if (rolle) {
    if (!fest) fest = mapFrom(rolle->viewport(), rolle->viewport()->rect().center());
    imFenster = mapTo(rolle->viewport(), *fest);
    weltX = links_ + (fest->x() + 0.5) * teiler_ / zoom_;
    weltY = oben_ - (fest->y() + 0.5) * teiler_ / zoom_;
  }
  if (zoom != zoom_ || teiler != teiler_) {
    zoom_ = zoom;
    teiler_ = teiler;
    kacheln_.clear();
    PasseGroesseAn();
    update();
  }
  if (rolle) {
    const double x = (weltX - links_) * zoom_ / teiler_, y = (oben_ - weltY) * zoom_ / teiler_;
    rolle->horizontalScrollBar()->setValue(static_cast<int>(std::floor(x)) - imFenster.x());
    rolle->verticalScrollBar()->setValue(static_cast<int>(std::floor(y)) - imFenster.y());
  }
}

QRect Leinwand::Levelbereich() const {
  std::int64_t links = 0, rechts = kSicht, oben = kSicht, unten = 0;
  bool erster = true;
  const auto nimm = [&](std::int64_t l, std::int64_t o, std::int64_t r, std::int64_t u) {
    links = erster ? l : std::min(links, l);
    oben = erster ? o : std::max(oben, o);
    rechts = erster ? r : std::max(rechts, r);
    unten = erster ? u : std::min(unten, u);
    erster = false;
  };
  for (const auto& e : m_.Satz().eintraege) {
    const Geometrie g = Mass(e);
    if (!g.gueltig) continue;
    nimm(g.x, g.y, g.x + std::max<std::int64_t>(g.b, 1), g.y - std::max<std::int64_t>(g.h, 1));
    const auto minX = e.Zahl(12), maxX = e.Zahl(13), minY = e.Zahl(14), maxY = e.Zahl(15);
    if (e.Art() == 2 && minX && maxX && minY && maxY)
      nimm(std::min(*minX, *maxX), std::max(*minY, *maxY), std::max(*minX, *maxX) + g.b, std::min(*minY, *maxY) - g.h);
  }
  return QRect(Klemme(links), Klemme(oben), Klemme(rechts - links), Klemme(oben - unten));
}

void Leinwand::ZeigeGanzenLevel() {
  QScrollArea* rolle = Rolle();
  const QRect bereich = Levelbereich();
  QSize platz = size();
  if (rolle) {
    // Room for the scroll bars the margins beyond the level may bring.
    const int leiste = rolle->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    platz = rolle->maximumViewportSize() - QSize(leiste + 8, leiste + 8);
  }
  int stufe = 0;
  for (int s = Stufen() - 1; s >= 0; --s) {
    const auto [zoom, teiler] = kStufen[static_cast<std::size_t>(s)];
    if (static_cast<std::int64_t>(bereich.width()) * zoom <= static_cast<std::int64_t>(platz.width()) * teiler &&
        static_cast<std::int64_t>(bereich.height()) * zoom <= static_cast<std::int64_t>(platz.height()) * teiler) {
      stufe = s;
      break;
    }
  }
  SetzeStufe(stufe);
  if (!rolle) return;
  const QPoint a = AufLeinwand(bereich.x(), bereich.y());
  const QPoint mitte = a + QPoint(Laenge(bereich.width()) / 2, Laenge(bereich.height()) / 2);
  rolle->horizontalScrollBar()->setValue(mitte.x() - rolle->viewport()->width() / 2);
  rolle->verticalScrollBar()->setValue(mitte.y() - rolle->viewport()->height() / 2);
}

void Leinwand::SetzeGitter(bool an) {
  gitter_ = an;
  update();
}

void Leinwand::Abbrechen() {
  platzieren_ = 0;
  zielFuer_ = -1;
  if (griff_ == Griff::Rahmen) {
    griff_ = Griff::Nichts;
    rahmen_ = QRect();
    update();
  }
  emit Abgebrochen();
}

std::vector<int> Leinwand::FuegeEin(const std::string& zeilen) {
  // The group's top-left as the model will paste it: no start markers, nothing unreadable.
  std::optional<std::int64_t> links, oben;
  for (const auto& z : TeileZeilen(zeilen)) {
    const Eintrag e = EintragAusText(z);
    const auto x = e.Zahl(2), y = e.Zahl(3);
    if (e.Art() == 0 || e.Art() == 1 || !x || !y) continue;
    links = std::min<std::int64_t>(links.value_or(*x), *x);
    oben = std::max<std::int64_t>(oben.value_or(*y), *y);
  }
  if (!links) return m_.FuegeEin(zeilen, kRaster, -kRaster);
  const bool gleich = zeilen == eingefuegt_;
  const bool beiMaus = drueber_ && maus_;
  // Pastes beside the originals count, so that each goes one step further.
  einfuegungen_ = (gleich ? einfuegungen_ : 0) + (beiMaus ? 0 : 1);
  std::pair<std::int64_t, std::int64_t> ziel =
      beiMaus ? std::pair<std::int64_t, std::int64_t>(Rasten(maus_->x(), false), Rasten(maus_->y(), false))
              : std::pair(*links + kRaster * einfuegungen_, *oben - kRaster * einfuegungen_);
  // Never twice onto the same place.
  if (gleich && eingefuegtBei_ == ziel) ziel = {ziel.first + kRaster, ziel.second - kRaster};
  eingefuegt_ = zeilen;
  eingefuegtBei_ = ziel;
  return m_.FuegeEin(zeilen, Klemme(ziel.first - *links), Klemme(ziel.second - *oben));
}

int Leinwand::Laenge(std::int64_t welt) const { return Klemme(Abgerundet(welt * zoom_, teiler_)); }

BildPtr Leinwand::Bild(const std::string& name) const {
  if (name.empty()) return nullptr;
  try {
    return p_.bilder.Lade(p_.exeOrdner / "bilder" / (name + ".bmp"));
  } catch (const Fehler&) {
    return nullptr;
  }
}

void Leinwand::PasseGroesseAn() {
  // The background's width, the objects and a margin; never less than one view.
  std::int64_t links = 0, rechts = kSicht, oben = kSicht + 100, unten = -100;
  if (BildPtr hg = Bild(m_.Satz().hintergrund)) rechts = std::max<std::int64_t>(rechts, hg->Width);
  for (const auto& e : m_.Satz().eintraege) {
    const Geometrie g = Mass(e);
    if (!g.gueltig && g.b == 0) continue;
    links = std::min(links, g.x - 200);
    rechts = std::max(rechts, g.x + g.b + kSicht);
    oben = std::max(oben, g.y + 100);
    unten = std::min(unten, g.y - g.h - 100);
    if (e.Art() == 2)
      if (auto mx = e.Zahl(13)) rechts = std::max(rechts, static_cast<std::int64_t>(*mx) + g.b + kSicht);
  }
  // Keep the canvas within what a widget can be.
  const std::int64_t grenze = 30000LL * teiler_ / zoom_;
  const std::int64_t altLinks = links_, altOben = oben_;
  // While a drag runs the world stays where it is under the mouse.
  const bool zieht = griff_ != Griff::Nichts && griff_ != Griff::Rahmen;
  links_ = zieht ? altLinks : std::max(links, -grenze);
  rechts_ = std::max(links_ + 1, std::min(rechts, links_ + 2 * grenze));
  oben_ = zieht ? altOben : std::min(oben, grenze);
  unten_ = std::min(oben_ - 1, std::max(unten, oben_ - grenze));
  kacheln_.clear();
  setFixedSize(std::max(1, Laenge(rechts_ - links_)), std::max(1, Laenge(oben_ - unten_)));
  // A new origin: the view scrolls along, so nothing jumps on the screen.
  if (QScrollArea* rolle = Rolle(); rolle && (links_ != altLinks || oben_ != altOben)) {
    rolle->horizontalScrollBar()->setValue(rolle->horizontalScrollBar()->value() + Laenge(altLinks - links_));
    rolle->verticalScrollBar()->setValue(rolle->verticalScrollBar()->value() + Laenge(oben_ - altOben));
  }
}

QPoint Leinwand::AufLeinwand(std::int64_t x, std::int64_t y) const {
  return QPoint(Laenge(x - links_), Laenge(oben_ - y));
}

QPoint Leinwand::InWelt(QPoint p) const {
  return QPoint(Klemme(links_ + Abgerundet(static_cast<std::int64_t>(p.x()) * teiler_, zoom_)),
                Klemme(oben_ - Abgerundet(static_cast<std::int64_t>(p.y()) * teiler_, zoom_)));
}

QRect Leinwand::Rechteck(int index) const {
  if (index < 0 || index >= static_cast<int>(m_.Satz().eintraege.size())) return {};
  const Geometrie g = Mass(m_.Satz().eintraege[static_cast<std::size_t>(index)]);
  const QPoint a = AufLeinwand(g.x, g.y);
  return QRect(a.x(), a.y(), std::max(Laenge(g.b), 1), std::max(Laenge(g.h), 1));
}

QImage Leinwand::Szene(const QRect& welt, int zoom) const {
  // Drawn by the game's own frame code: world Y 500 is the top row of the play area.
  Bitmap puffer(welt.width() * zoom, welt.height() * zoom, 0x202028u);
  std::optional<Vorschau> hintergrund;
  if (BildPtr hg = Bild(m_.Satz().hintergrund))
    hintergrund.emplace(Geometrie{0, 0, hg->Width, hg->Height, true}, hg, nullptr);
  std::vector<Vorschau> vorschau;
  const auto& eintraege = m_.Satz().eintraege;
  vorschau.reserve(eintraege.size());
  // Objects first, then the enemies over them, as in the game.
  for (int runde = 0; runde < 2; ++runde)
    for (const auto& e : eintraege) {
      if (IstGegner(e) != (runde == 1)) continue;
      const Geometrie g = Mass(e);
      if (!g.gueltig) continue;
      const std::string name = BildDesEintrags(e);
      vorschau.emplace_back(g, Bild(name), Bild(name + "_n"));
    }
  std::vector<const TMap*> sprites;
  for (const auto& v : vorschau) sprites.push_back(&v);
  ZeichneLevelteil(puffer, welt.x(), welt.y(), zoom, hintergrund ? &*hintergrund : nullptr, sprites);
  return AlsBild(puffer);
}

QString Leinwand::Tipp(QPoint p) const {
  const int i = Treffer(p);
  if (i < 0) return {};
  const Eintrag& e = m_.Satz().eintraege[static_cast<std::size_t>(i)];
  // Line 1 holds the count; record i stands on line i + 2.
  return tr("%1 (Art %2), Zeile %3\nX %4  Y %5")
      .arg(Artbezeichnung(e.Art(), m_.SpracheDerNamen()))
      .arg(e.Art())
      .arg(i + 2)
      .arg(QString::fromStdString(e.Text(2)), QString::fromStdString(e.Text(3)));
}

bool Leinwand::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    const auto* hilfe = static_cast<QHelpEvent*>(e);
    const QString text = Tipp(hilfe->pos());
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(hilfe->globalPos(), text, this, Rechteck(Treffer(hilfe->pos())));
    return true;
  }
  return QWidget::event(e);
}

void Leinwand::paintEvent(QPaintEvent* ereignis) {
  QPainter g(this);
  const QRect r = ereignis->rect();
  if (teiler_ > 1) {
    ZeichneVerkleinert(g, r);
  } else {
    const QPoint a = InWelt(r.topLeft());
    const int b = r.width() / zoom_ + 2, h = r.height() / zoom_ + 2;
    g.drawImage(AufLeinwand(a.x(), a.y()), Szene(QRect(a.x(), a.y(), b, h), zoom_));
  }
  if (gitter_) ZeichneGitter(g, r);
  ZeichneUeberlagerung(g);
}

void Leinwand::ZeichneVerkleinert(QPainter& g, const QRect& r) {
  // Drawn 1:1 by the frame code, then averaged down; the tiles stay until something changes.
  if (kacheln_.size() > 32) kacheln_.clear();
  const int seite = kKachel, kachel = kKachel / teiler_;
  for (int ky = r.top() / kachel; ky <= r.bottom() / kachel; ++ky)
    for (int kx = r.left() / kachel; kx <= r.right() / kachel; ++kx) {
      auto [platz, neu] = kacheln_.try_emplace({kx, ky});
      if (neu) {
        const QRect welt(Klemme(links_ + static_cast<std::int64_t>(kx) * seite),
                         Klemme(oben_ - static_cast<std::int64_t>(ky) * seite), seite, seite);
        platz->second = Szene(welt).scaled(kachel, kachel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      }
      g.drawImage(QPoint(kx * kachel, ky * kachel), platz->second);
    }
}

void Leinwand::ZeichneGitter(QPainter& g, const QRect& r) const {
  // Lines every 10 world pixels once they lie 8 widget pixels apart, stronger every 100.
  const QPoint a = InWelt(r.topLeft()), b = InWelt(r.bottomRight());
  g.setRenderHint(QPainter::Antialiasing, false);
  for (const int schritt : {kRaster, 10 * kRaster}) {
    if (Laenge(schritt) < 8) continue;
    g.setPen(QPen(QColor(255, 255, 255, schritt == kRaster ? 45 : 90), 0));
    for (std::int64_t x = Abgerundet(a.x(), schritt) * schritt; x <= b.x() + schritt; x += schritt) {
      const int wx = AufLeinwand(x, 0).x();
      g.drawLine(wx, r.top(), wx, r.bottom());
    }
    for (std::int64_t y = Abgerundet(b.y(), schritt) * schritt; y <= a.y() + schritt; y += schritt) {
      const int wy = AufLeinwand(0, y).y();
      g.drawLine(r.left(), wy, r.right(), wy);
    }
  }
}

void Leinwand::ZeichneUeberlagerung(QPainter& g) const {
  const auto& eintraege = m_.Satz().eintraege;
  g.setRenderHint(QPainter::Antialiasing, false);
  // The player's view at the start: 500 × 500 around the object in slot 0.
  for (const auto& e : eintraege)
    if (!IstGegner(e)) {
      const Geometrie s = Mass(e);
      if (!s.gueltig) break;
      const QRect sicht(AufLeinwand(s.x - 250, kSicht), QSize(Laenge(kSicht), Laenge(kSicht)));
      g.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
      g.setBrush(Qt::NoBrush);
      g.drawRect(sicht);
      g.drawText(sicht.topLeft() + QPoint(6, 16), tr("Startansicht"));
      break;
    }
  // Unreadable records: a red box where they would be.
  for (std::size_t i = 0; i < eintraege.size(); ++i)
    if (!Mass(eintraege[i]).gueltig || !Bild(BildDesEintrags(eintraege[i]))) {
      g.setPen(QPen(Qt::red, 2));
      g.drawRect(Rechteck(static_cast<int>(i)));
    }
  // Moving blocks: the box they travel in and their step as an arrow.
  for (std::size_t i = 0; i < eintraege.size(); ++i) {
    const Eintrag& e = eintraege[i];
    if (e.Art() != 2) continue;
    const Geometrie s = Mass(e);
    const auto minX = e.Zahl(12), maxX = e.Zahl(13), minY = e.Zahl(14), maxY = e.Zahl(15);
    if (!s.gueltig || !minX || !maxX || !minY || !maxY) continue;
    g.setPen(QPen(QColor(80, 200, 255), 1, Qt::DashLine));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(AufLeinwand(*minX, *maxY), AufLeinwand(*maxX + s.b, *minY - s.h)).normalized());
    const QPointF mitte = QRectF(Rechteck(static_cast<int>(i))).center();
    g.setPen(QPen(QColor(80, 200, 255), 2));
    Pfeil(g, mitte, mitte + QPointF(e.Zahl(16).value_or(0), -e.Zahl(17).value_or(0)) * 8.0 * Massstab());
  }
  // Teleporters: sender to receiver.
  const auto partner = Teleporterpartner(m_.Satz());
  g.setPen(QPen(QColor(230, 80, 230), 2));
  for (std::size_t i = 0; i < partner.size(); ++i)
    if (partner[i] >= 0)
      Pfeil(g, QRectF(Rechteck(static_cast<int>(i))).center(), QRectF(Rechteck(partner[i])).center());
  // Keys to the doors they open (kind 14 opens with key 5).
  g.setPen(QPen(QColor(255, 190, 40), 1, Qt::DashLine));
  for (std::size_t k = 0; k < eintraege.size(); ++k) {
    if (eintraege[k].Art() != 11) continue;
    for (std::size_t t = 0; t < eintraege.size(); ++t) {
      const int art = eintraege[t].Art();
      const auto nummer = art == 17 ? eintraege[t].Zahl(8) : art == 14 ? std::optional<std::int32_t>(5) : std::nullopt;
      if (nummer && nummer == eintraege[k].Zahl(8))
        Pfeil(g, QRectF(Rechteck(static_cast<int>(k))).center(), QRectF(Rechteck(static_cast<int>(t))).center());
    }
  }
  // The selection with its handles.
  g.setPen(QPen(QColor(255, 240, 0), 2));
  g.setBrush(Qt::NoBrush);
  for (int i : m_.Auswahl()) g.drawRect(Rechteck(i).adjusted(-1, -1, 1, 1));
  g.setBrush(QColor(255, 240, 0));
  for (const auto& [art, r] : Griffe()) g.drawRect(r);
  if (!rahmen_.isNull()) {
    g.setBrush(QColor(255, 240, 0, 40));
    g.setPen(QPen(QColor(255, 240, 0), 1, Qt::DashLine));
    g.drawRect(rahmen_.normalized());
  }
}

std::vector<std::pair<Leinwand::Griff, QRect>> Leinwand::Griffe() const {
  std::vector<std::pair<Griff, QRect>> griffe;
  if (m_.Auswahl().size() != 1) return griffe;
  const int i = m_.Auswahl()[0];
  const Eintrag& e = m_.Satz().eintraege[static_cast<std::size_t>(i)];
  const QRect r = Rechteck(i);
  auto griff = [&](Griff art, QPoint p) {
    griffe.emplace_back(art, QRect(p - QPoint(kGriff / 2, kGriff / 2), QSize(kGriff, kGriff)));
  };
  griff(Griff::Groesse, r.bottomRight());
  const Geometrie s = Mass(e);
  const auto minX = e.Zahl(12), maxX = e.Zahl(13), minY = e.Zahl(14), maxY = e.Zahl(15);
  if (e.Art() == 2 && s.gueltig && minX && maxX && minY && maxY) {
    const QRect bereich = QRect(AufLeinwand(*minX, *maxY), AufLeinwand(*maxX + s.b, *minY - s.h)).normalized();
    const int mitteY = bereich.center().y(), mitteX = bereich.center().x();
    griff(Griff::BereichLinks, QPoint(bereich.left(), mitteY));
    griff(Griff::BereichRechts, QPoint(bereich.right(), mitteY));
    griff(Griff::BereichOben, QPoint(mitteX, bereich.top()));
    griff(Griff::BereichUnten, QPoint(mitteX, bereich.bottom()));
  }
  return griffe;
}

int Leinwand::Treffer(QPoint p) const {
  const auto& eintraege = m_.Satz().eintraege;
  // What is drawn last lies on top: enemies, then objects from the last.
  for (int runde = 1; runde >= 0; --runde)
    for (int i = static_cast<int>(eintraege.size()) - 1; i >= 0; --i)
      if (IstGegner(eintraege[static_cast<std::size_t>(i)]) == (runde == 1) && Rechteck(i).contains(p)) return i;
  return -1;
}

std::int32_t Leinwand::Rasten(std::int64_t v, bool frei) const {
  if (raster_ && !frei) v = (v >= 0 ? (v + 5) / 10 : -((-v + 4) / 10)) * 10;
  return Klemme(v);
}

std::int64_t Leinwand::InSchritten(std::int64_t d, bool frei) const {
  // Half a step rounds away from zero either way, so a drag back undoes the drag there.
  if (raster_ && !frei) d = (d >= 0 ? (d + kRaster / 2) / kRaster : -((-d + kRaster / 2) / kRaster)) * kRaster;
  return d;
}

void Leinwand::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::MiddleButton || (e->button() == Qt::LeftButton && leertaste_)) {
    if (QScrollArea* rolle = Rolle()) {
      schwenken_ = true;
      schwenkStart_ = e->globalPosition().toPoint();
      schwenkRollen_ = QPoint(rolle->horizontalScrollBar()->value(), rolle->verticalScrollBar()->value());
      setCursor(Qt::ClosedHandCursor);
    }
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  const QPoint w = InWelt(p);
  const bool frei = e->modifiers() & Qt::ControlModifier;
  if (zielFuer_ >= 0) {
    const int ziel = Treffer(p);
    const int sender = zielFuer_;
    zielFuer_ = -1;
    if (ziel >= 0 && (m_.Satz().eintraege[static_cast<std::size_t>(ziel)].Art() == 12 ||
                      m_.Satz().eintraege[static_cast<std::size_t>(ziel)].Art() == 13))
      m_.VerbindeTeleporter(sender, ziel);
    return;
  }
  if (platzieren_ > 0) {
    const int art = platzieren_;
    platzieren_ = 0;
    m_.Platziere(art, Rasten(w.x(), frei), Rasten(w.y(), frei));
    emit Platziert();
    return;
  }
  druck_ = w;
  zug_ = m_.NeuerZug();
  basis_ = m_.Satz();
  for (const auto& [art, r] : Griffe())
    if (r.contains(p)) {
      griff_ = art;
      griffIndex_ = m_.Auswahl()[0];
      return;
    }
  const int i = Treffer(p);
  if (i < 0) {
    griff_ = Griff::Rahmen;
    rahmen_ = QRect(p, p);
    if (!(e->modifiers() & Qt::ShiftModifier)) m_.Waehle({});
    return;
  }
  std::vector<int> auswahl = m_.Auswahl();
  const bool drin = std::find(auswahl.begin(), auswahl.end(), i) != auswahl.end();
  if (e->modifiers() & Qt::ShiftModifier) {
    if (drin)
      std::erase(auswahl, i);
    else
      auswahl.push_back(i);
    m_.Waehle(auswahl);
    griff_ = Griff::Nichts;
    return;
  }
  if (!drin) m_.Waehle({i});
  griff_ = Griff::Verschieben;
  griffIndex_ = i;
  gezogen_ = m_.Auswahl();
}

void Leinwand::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const QPoint w = InWelt(p);
  maus_ = w;
  drueber_ = true;
  emit MausBewegt(w);
  if (schwenken_) {
    if (QScrollArea* rolle = Rolle()) {
      const QPoint weg = e->globalPosition().toPoint() - schwenkStart_;
      rolle->horizontalScrollBar()->setValue(schwenkRollen_.x() - weg.x());
      rolle->verticalScrollBar()->setValue(schwenkRollen_.y() - weg.y());
    }
    return;
  }
  if (!(e->buttons() & Qt::LeftButton)) return;
  const bool frei = e->modifiers() & Qt::ControlModifier;
  // The distance dragged, in whole steps: what stood off the grid stays off it by as much.
  const std::int64_t dx = InSchritten(static_cast<std::int64_t>(w.x()) - druck_.x(), frei),
                     dy = InSchritten(static_cast<std::int64_t>(w.y()) - druck_.y(), frei);
  if (griff_ != Griff::Rahmen && griff_ != Griff::Nichts &&
      (griffIndex_ < 0 || griffIndex_ >= static_cast<int>(basis_.eintraege.size())))
    return;
  switch (griff_) {
    case Griff::Verschieben:
      m_.VerschiebeAb(basis_, gezogen_, dx, dy, zug_);
      break;
    case Griff::Groesse:
      // Down on the screen is down in the world: the height grows.
      m_.AendereGroesseAb(basis_, griffIndex_, dx, -dy, zug_);
      break;
    case Griff::BereichLinks:
    case Griff::BereichRechts:
    case Griff::BereichOben:
    case Griff::BereichUnten: {
      const bool waagrecht = griff_ == Griff::BereichLinks || griff_ == Griff::BereichRechts;
      const int feld = griff_ == Griff::BereichLinks    ? 12
                       : griff_ == Griff::BereichRechts ? 13
                       : griff_ == Griff::BereichUnten  ? 14
                                                        : 15;
      const Eintrag& vorher = basis_.eintraege[static_cast<std::size_t>(griffIndex_)];
      const std::int64_t schritt = waagrecht ? dx : dy;
      // Back at the start the field is as it was written.
      const std::string text =
          schritt == 0 ? vorher.Text(feld) : std::to_string(Klemme(vorher.Zahl(feld).value_or(0) + schritt));
      if (m_.Satz().eintraege[static_cast<std::size_t>(griffIndex_)].Text(feld) != text)
        m_.SetzeFeld(griffIndex_, feld, text, zug_);
      break;
    }
    case Griff::Rahmen:
      rahmen_.setBottomRight(p);
      update();
      break;
    case Griff::Nichts:
      break;
  }
}

void Leinwand::mouseReleaseEvent(QMouseEvent* e) {
  if (schwenken_ && (e->button() == Qt::MiddleButton || e->button() == Qt::LeftButton)) {
    schwenken_ = false;
    if (leertaste_)
      setCursor(Qt::OpenHandCursor);
    else
      unsetCursor();
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  if (griff_ == Griff::Rahmen) {
    const QRect r = rahmen_.normalized();
    std::vector<int> auswahl = e->modifiers() & Qt::ShiftModifier ? m_.Auswahl() : std::vector<int>{};
    for (int i = 0; i < static_cast<int>(m_.Satz().eintraege.size()); ++i)
      if (r.intersects(Rechteck(i))) auswahl.push_back(i);
    m_.Waehle(auswahl);
    rahmen_ = QRect();
    update();
  }
  const bool zog = griff_ != Griff::Nichts && griff_ != Griff::Rahmen;
  griff_ = Griff::Nichts;
  griffIndex_ = -1;
  gezogen_.clear();
  basis_ = Levelsatz();
  if (zog) {
    PasseGroesseAn();
    update();
  }
}

void Leinwand::wheelEvent(QWheelEvent* e) {
  // Without Ctrl the scroll area scrolls.
  if (!(e->modifiers() & Qt::ControlModifier)) {
    e->ignore();
    return;
  }
  radRest_ += e->angleDelta().y();
  const int schritte = radRest_ / 120;
  radRest_ -= schritte * 120;
  if (schritte != 0) Zoome(schritte, e->position().toPoint());
  e->accept();
}

void Leinwand::keyPressEvent(QKeyEvent* e) {
  int dx = 0, dy = 0;
  switch (e->key()) {
    case Qt::Key_Escape:
      Abbrechen();
      return;
    case Qt::Key_Space:
      if (!e->isAutoRepeat()) {
        leertaste_ = true;
        if (!schwenken_) setCursor(Qt::OpenHandCursor);
      }
      return;
    case Qt::Key_Left:
      dx = -1;
      break;
    case Qt::Key_Right:
      dx = 1;
      break;
    case Qt::Key_Up:
      dy = 1;  // world y grows upwards
      break;
    case Qt::Key_Down:
      dy = -1;
      break;
    default:
      QWidget::keyPressEvent(e);
      return;
  }
  // Nothing selected: the scroll area scrolls.
  if (m_.Auswahl().empty() || griff_ != Griff::Nichts) {
    QWidget::keyPressEvent(e);
    return;
  }
  const int weit = e->modifiers() & Qt::ShiftModifier ? kRaster : 1;
  // A key held down is one step.
  if (!e->isAutoRepeat() || schubsZug_ == 0) schubsZug_ = m_.NeuerZug();
  m_.Verschiebe(m_.Auswahl(), dx * weit, dy * weit, schubsZug_);
}

void Leinwand::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    leertaste_ = false;
    if (!schwenken_) unsetCursor();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

void Leinwand::leaveEvent(QEvent* e) {
  drueber_ = false;
  QWidget::leaveEvent(e);
}
