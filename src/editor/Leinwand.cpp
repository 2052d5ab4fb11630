#include "Leinwand.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "level/Arten.h"
#include "objects/uMap.h"
#include "platform/Fehler.h"
#include "render/Zeichnen.h"

namespace {

constexpr int kSicht = 500;  // the play area's side
constexpr int kGriff = 8;    // handle size in widget pixels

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
    PasseGroesseAn();
    update();
  });
  connect(&m_, &Editormodell::AuswahlGeaendert, this, qOverload<>(&QWidget::update));
  PasseGroesseAn();
}

void Leinwand::SetzeZoom(int zoom) {
  zoom_ = std::clamp(zoom, 1, 8);
  PasseGroesseAn();
  update();
}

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
  const std::int64_t grenze = 30000 / zoom_;
  links_ = std::max(links, -grenze);
  rechts_ = std::min(rechts, links_ + 2 * grenze);
  oben_ = std::min(oben, grenze);
  unten_ = std::max(unten, oben_ - grenze);
  setFixedSize(static_cast<int>((rechts_ - links_) * zoom_), static_cast<int>((oben_ - unten_) * zoom_));
}

QPoint Leinwand::AufLeinwand(std::int64_t x, std::int64_t y) const {
  return QPoint(static_cast<int>((x - links_) * zoom_), static_cast<int>((oben_ - y) * zoom_));
}

QPoint Leinwand::InWelt(QPoint p) const {
  const auto teile = [this](int v) { return v >= 0 ? v / zoom_ : -((-v + zoom_ - 1) / zoom_); };
  return QPoint(static_cast<int>(links_ + teile(p.x())), static_cast<int>(oben_ - teile(p.y())));
}

QRect Leinwand::Rechteck(int index) const {
  if (index < 0 || index >= static_cast<int>(m_.Satz().eintraege.size())) return {};
  const Geometrie g = Mass(m_.Satz().eintraege[static_cast<std::size_t>(index)]);
  const QPoint a = AufLeinwand(g.x, g.y);
  return QRect(a.x(), a.y(), static_cast<int>(std::max<std::int64_t>(g.b, 1) * zoom_),
               static_cast<int>(std::max<std::int64_t>(g.h, 1) * zoom_));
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
  return QStringLiteral("%1 (Art %2), Zeile %3\nX %4  Y %5")
      .arg(QString::fromUtf8(ArtName(e.Art())))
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
  const QPoint a = InWelt(r.topLeft());
  const int b = r.width() / zoom_ + 2, h = r.height() / zoom_ + 2;
  g.drawImage(AufLeinwand(a.x(), a.y()), Szene(QRect(a.x(), a.y(), b, h), zoom_));
  ZeichneUeberlagerung(g);
}

void Leinwand::ZeichneUeberlagerung(QPainter& g) const {
  const auto& eintraege = m_.Satz().eintraege;
  g.setRenderHint(QPainter::Antialiasing, false);
  // The player's view at the start: 500 × 500 around the object in slot 0.
  for (const auto& e : eintraege)
    if (!IstGegner(e)) {
      const Geometrie s = Mass(e);
      if (!s.gueltig) break;
      const QRect sicht(AufLeinwand(s.x - 250, kSicht), QSize(kSicht * zoom_, kSicht * zoom_));
      g.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
      g.setBrush(Qt::NoBrush);
      g.drawRect(sicht);
      g.drawText(sicht.topLeft() + QPoint(6, 16), QStringLiteral("Startansicht"));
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
    Pfeil(g, mitte, mitte + QPointF(e.Zahl(16).value_or(0), -e.Zahl(17).value_or(0)) * 8.0 * zoom_);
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
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

void Leinwand::mousePressEvent(QMouseEvent* e) {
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
  for (const auto& [art, r] : Griffe())
    if (r.contains(p)) {
      griff_ = art;
      griffIndex_ = m_.Auswahl()[0];
      const Eintrag& ein = m_.Satz().eintraege[static_cast<std::size_t>(griffIndex_)];
      const int feld = art == Griff::BereichLinks    ? 12
                       : art == Griff::BereichRechts ? 13
                       : art == Griff::BereichUnten  ? 14
                       : art == Griff::BereichOben   ? 15
                                                     : 0;
      griffWert_ = feld ? ein.Zahl(feld).value_or(0) : 0;
      ankerX_ = ein.Breite().value_or(1);
      ankerY_ = ein.Hoehe().value_or(1);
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
  const Eintrag& ein = m_.Satz().eintraege[static_cast<std::size_t>(i)];
  ankerX_ = ein.Zahl(2).value_or(0);
  ankerY_ = ein.Zahl(3).value_or(0);
}

void Leinwand::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const QPoint w = InWelt(p);
  maus_ = w;
  emit MausBewegt(w);
  if (!(e->buttons() & Qt::LeftButton)) return;
  const bool frei = e->modifiers() & Qt::ControlModifier;
  const std::int64_t dx = static_cast<std::int64_t>(w.x()) - druck_.x(),
                     dy = static_cast<std::int64_t>(w.y()) - druck_.y();
  const auto& eintraege = m_.Satz().eintraege;
  switch (griff_) {
    case Griff::Verschieben: {
      if (griffIndex_ < 0 || griffIndex_ >= static_cast<int>(eintraege.size())) return;
      const Eintrag& ein = eintraege[static_cast<std::size_t>(griffIndex_)];
      // The grabbed record lands on the grid; the rest of the selection keeps its distance.
      const std::int64_t zielX = Rasten(ankerX_ + dx, frei), zielY = Rasten(ankerY_ + dy, frei);
      const std::int64_t schrittX = zielX - ein.Zahl(2).value_or(0), schrittY = zielY - ein.Zahl(3).value_or(0);
      if (schrittX != 0 || schrittY != 0)
        m_.Verschiebe(m_.Auswahl(), static_cast<std::int32_t>(schrittX), static_cast<std::int32_t>(schrittY), zug_);
      break;
    }
    case Griff::Groesse:
      m_.SetzeGroesse(griffIndex_, std::max<std::int32_t>(1, Rasten(ankerX_ + dx, frei)),
                      std::max<std::int32_t>(1, Rasten(ankerY_ - dy, frei)), zug_);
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
      const std::int32_t wert = Rasten(griffWert_ + (waagrecht ? dx : dy), frei);
      if (eintraege[static_cast<std::size_t>(griffIndex_)].Zahl(feld) != wert)
        m_.SetzeFeld(griffIndex_, feld, std::to_string(wert), zug_);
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
  griff_ = Griff::Nichts;
  griffIndex_ = -1;
}
