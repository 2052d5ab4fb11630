#include "Leinwand.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "level/Arten.h"
#include "level/Leveldatei.h"
#include "platform/Fehler.h"

namespace {

constexpr int kGriff = 8;    // handle size in widget pixels
constexpr int kRaster = 10;  // grid step in world pixels

// Zoom steps as zoom / teiler.
constexpr std::array<std::pair<int, int>, 13> kStufen = {
    {{1, 32}, {1, 16}, {1, 8}, {1, 4}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}};

std::int64_t Abgerundet(std::int64_t v, std::int64_t d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

std::int32_t Klemme(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The offset of the k-th paste (from 1) beside the originals, whose area is gruppe, in grid
// steps: right and down, or left or up along an axis where the level's area has no room that way,
// never so far that a copy leaves the area. First the diagonal (1, 1), (2, 2), … as far as it
// goes, then the lanes beside it, (1, 0), (2, 1), …, then (0, 1), (1, 2), …, and so on outwards:
// no two pastes land on one place until every place that fits has had its copy; then it starts
// over. A group with no room beside itself stays where it is.
std::pair<std::int64_t, std::int64_t> Versatz(const Weltbereich& gruppe, const Weltbereich& level, std::int64_t k) {
  // Direction and steps of room along one axis.
  const auto achse = [](std::int64_t vorRaum, std::int64_t zurueckRaum) -> std::pair<int, std::int64_t> {
    if (vorRaum >= kRaster) return {1, vorRaum / kRaster};
    if (zurueckRaum >= kRaster) return {-1, zurueckRaum / kRaster};
    return {0, 0};
  };
  const auto [richtungX, nx] = achse(level.rechts - gruppe.rechts, gruppe.links - level.links);
  // Down first: world y grows upwards.
  const auto [richtungY, ny] = achse(gruppe.unten - level.unten, level.oben - gruppe.oben);
  const std::int64_t plaetze = (nx + 1) * (ny + 1) - 1;
  if (plaetze <= 0) return {0, 0};
  std::int64_t rest = (k - 1) % plaetze;
  // Lane d holds the places (a, a - d) inside 0..nx × 0..ny; lanes d = 0, 1, -1, 2, -2, …
  for (std::int64_t n = 0;; ++n) {
    const std::int64_t d = n % 2 ? (n + 1) / 2 : -(n / 2);
    const std::int64_t von = std::max<std::int64_t>(d == 0 ? 1 : 0, d), bis = std::min(nx, ny + d);
    const std::int64_t laenge = std::max<std::int64_t>(0, bis - von + 1);
    if (rest < laenge) {
      const std::int64_t a = von + rest, b = a - d;
      return {richtungX * a * kRaster, -richtungY * b * kRaster};
    }
    rest -= laenge;
  }
}

}  // namespace

Leinwand::Leinwand(Editormodell& m, Plattform& p, QWidget* eltern) : QWidget(eltern), m_(m), p_(p), maler_(*this) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  connect(&m_, &Editormodell::Geaendert, this, &Leinwand::BeiAenderung);
  connect(&m_, &Editormodell::AuswahlGeaendert, this, qOverload<>(&QWidget::update));
  BeiAenderung();
}

void Leinwand::BeiAenderung() {
  formen_.Baue(m_.Satz(), [this](const std::string& name) { return Bild(name); });
  maler_.Vergiss();
  PasseGroesseAn();
  update();
}

void Leinwand::SetzeZoom(int zoom) { SetzeMassstab(std::clamp(zoom, 1, 8), 1, std::nullopt); }

int Leinwand::Stufen() { return static_cast<int>(kStufen.size()); }

int Leinwand::Stufe() const {
  // The last step not larger than the scale: zoom / teiler >= z / t.
  int stufe = 0;
  for (int i = 0; i < Stufen(); ++i) {
    const auto [z, t] = kStufen[static_cast<std::size_t>(i)];
    if (zoom_ * t >= z * teiler_) stufe = i;
  }
  return stufe;
}

void Leinwand::SetzeStufe(int stufe) {
  const auto [zoom, teiler] = kStufen[static_cast<std::size_t>(std::clamp(stufe, 0, Stufen() - 1))];
  SetzeMassstab(zoom, teiler, std::nullopt);
}

void Leinwand::Zoome(int schritte, std::optional<QPoint> fest) {
  int stufe = Stufe();
  const auto [z, t] = kStufen[static_cast<std::size_t>(stufe)];
  // Between two steps the first step either way goes to the neighbouring one.
  if (zoom_ * t != z * teiler_) {
    if (schritte > 0) --schritte, ++stufe;
    if (schritte < 0) ++schritte;
  }
  const auto [zoom, teiler] = kStufen[static_cast<std::size_t>(std::clamp(stufe + schritte, 0, Stufen() - 1))];
  SetzeMassstab(zoom, teiler, fest);
}

QScrollArea* Leinwand::Rolle() const {
  auto* rolle = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
  return rolle && rolle->widget() == this ? rolle : nullptr;
}

void Leinwand::SetzeMassstab(std::int64_t zoom, std::int64_t teiler, std::optional<QPoint> fest) {
  const std::int64_t kuerzer = std::gcd(zoom, teiler);
  zoom /= kuerzer;
  teiler /= kuerzer;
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
  const Weltbereich& b = formen_.Bereich();
  return QRect(Klemme(b.links), Klemme(b.oben), Klemme(b.Breite()), Klemme(b.Hoehe()));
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
  const std::int64_t breite = std::max(bereich.width(), 1), hoehe = std::max(bereich.height(), 1);
  const std::int64_t platzB = std::max(platz.width(), 1), platzH = std::max(platz.height(), 1);
  if (breite <= platzB && hoehe <= platzH) {
    // It fits at 1:1: the largest whole magnification that still fits, whole world pixels.
    SetzeMassstab(std::clamp<std::int64_t>(std::min(platzB / breite, platzH / hoehe), 1, 8), 1, std::nullopt);
  } else {
    // Zoomed out by the side that needs it most, exactly, but not below the smallest step.
    const bool nachBreite = platzB * hoehe <= platzH * breite;
    const auto [zoom, teiler] = nachBreite ? std::pair(platzB, breite) : std::pair(platzH, hoehe);
    const auto [kleinstZ, kleinstT] = kStufen.front();
    if (zoom * kleinstT < kleinstZ * teiler)
      SetzeStufe(0);
    else
      SetzeMassstab(zoom, teiler, std::nullopt);
  }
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
  // The group as the model will paste it: no start markers, nothing unreadable.
  std::vector<Eintrag> gruppe;
  std::optional<std::int64_t> links, oben;
  for (const auto& z : TeileZeilen(zeilen)) {
    Eintrag e = EintragAusText(z);
    const auto x = e.Zahl(2), y = e.Zahl(3);
    if (e.Art() == 0 || e.Art() == 1 || !x || !y) continue;
    links = std::min<std::int64_t>(links.value_or(*x), *x);
    oben = std::max<std::int64_t>(oben.value_or(*y), *y);
    gruppe.push_back(std::move(e));
  }
  if (!links) return m_.FuegeEin(zeilen, kRaster, -kRaster);
  const bool gleich = zeilen == eingefuegt_;
  const bool beiMaus = drueber_ && maus_;
  // Pastes beside the originals count, so that each goes one step further.
  einfuegungen_ = (gleich ? einfuegungen_ : 0) + (beiMaus ? 0 : 1);
  std::pair<std::int64_t, std::int64_t> ziel;
  if (beiMaus) {
    ziel = {Rasten(maus_->x(), false), Rasten(maus_->y(), false)};
    // Never twice onto the same place.
    if (gleich && eingefuegtBei_ == ziel) ziel = {ziel.first + kRaster, ziel.second - kRaster};
  } else {
    const auto ausdehnung = Ausdehnung(gruppe);
    const Weltbereich bereich = ausdehnung.value_or(Weltbereich{*links, *oben, *links, *oben});
    auto versatz = Versatz(bereich, formen_.Bereich(), einfuegungen_);
    // A mouse paste may have taken this place just before.
    if (gleich && eingefuegtBei_ == std::pair(*links + versatz.first, *oben + versatz.second))
      versatz = Versatz(bereich, formen_.Bereich(), ++einfuegungen_);
    ziel = {*links + versatz.first, *oben + versatz.second};
  }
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
  constexpr int kSicht = 500;
  std::int64_t links = 0, rechts = kSicht, oben = kSicht + 100, unten = -100;
  if (const BildPtr& hg = formen_.Hintergrund()) rechts = std::max<std::int64_t>(rechts, hg->Width);
  for (const Form& g : formen_.Formen()) {
    if (!g.gueltig && g.b == 0) continue;
    links = std::min(links, g.x - 200);
    rechts = std::max(rechts, g.x + g.b + kSicht);
    oben = std::max(oben, g.y + 100);
    unten = std::min(unten, g.y - g.h - 100);
    if (g.bereichRechts) rechts = std::max(rechts, static_cast<std::int64_t>(*g.bereichRechts) + g.b + kSicht);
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
  maler_.Vergiss();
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
  const auto& formen = formen_.Formen();
  if (index < 0 || index >= static_cast<int>(formen.size())) return {};
  const Form& g = formen[static_cast<std::size_t>(index)];
  const QPoint a = AufLeinwand(g.x, g.y);
  return QRect(a.x(), a.y(), std::max(Laenge(g.b), 1), std::max(Laenge(g.h), 1));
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
  // Only what the scroll area shows: after a change of size the whole canvas counts as exposed.
  QRect r = ereignis->rect();
  if (const QScrollArea* rolle = Rolle())
    r &= QRect(mapFrom(rolle->viewport(), QPoint(0, 0)), rolle->viewport()->size());
  if (r.isEmpty()) return;
  QPainter g(this);
  maler_.Male(g, r, gitter_);
}

std::vector<std::pair<Leinwand::Griff, QRect>> Leinwand::Griffe() const {
  std::vector<std::pair<Griff, QRect>> griffe;
  if (m_.Auswahl().size() != 1) return griffe;
  const int i = m_.Auswahl()[0];
  const QRect r = Rechteck(i);
  auto griff = [&](Griff art, QPoint p) {
    griffe.emplace_back(art, QRect(p - QPoint(kGriff / 2, kGriff / 2), QSize(kGriff, kGriff)));
  };
  griff(Griff::Groesse, r.bottomRight());
  const Form& s = formen_.Formen()[static_cast<std::size_t>(i)];
  if (s.gueltig && s.bereich) {
    const QRect bereich = QRect(AufLeinwand(s.bereich->links, s.bereich->oben),
                                AufLeinwand(s.bereich->rechts + s.b, s.bereich->unten - s.h))
                              .normalized();
    const int mitteY = bereich.center().y(), mitteX = bereich.center().x();
    griff(Griff::BereichLinks, QPoint(bereich.left(), mitteY));
    griff(Griff::BereichRechts, QPoint(bereich.right(), mitteY));
    griff(Griff::BereichOben, QPoint(mitteX, bereich.top()));
    griff(Griff::BereichUnten, QPoint(mitteX, bereich.bottom()));
  }
  return griffe;
}

int Leinwand::Treffer(QPoint p) const {
  const auto& formen = formen_.Formen();
  // What is drawn last lies on top: enemies, then objects from the last.
  for (int runde = 1; runde >= 0; --runde)
    for (int i = static_cast<int>(formen.size()) - 1; i >= 0; --i)
      if (formen[static_cast<std::size_t>(i)].gegner == (runde == 1) && Rechteck(i).contains(p)) return i;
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
  basis_ = m_.Stand();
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
      (!basis_ || griffIndex_ < 0 || griffIndex_ >= static_cast<int>(basis_->eintraege.size())))
    return;
  switch (griff_) {
    case Griff::Verschieben:
      m_.VerschiebeAb(*basis_, gezogen_, dx, dy, zug_);
      break;
    case Griff::Groesse:
      // Down on the screen is down in the world: the height grows.
      m_.AendereGroesseAb(*basis_, griffIndex_, dx, -dy, zug_);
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
      const Eintrag& vorher = basis_->eintraege[static_cast<std::size_t>(griffIndex_)];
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
  basis_.reset();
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
