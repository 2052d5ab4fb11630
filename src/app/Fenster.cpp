#include "Fenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/qt/Taktgeber.h"
#include "platform/qt/Tastenstand.h"

namespace {

// Client area of the original's 542 × 645 outer size.
constexpr int kInnenBreite = 526, kInnenHoehe = 606;

}  // namespace

void BereiteAnzeigeVor() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

// --- Spielflaeche ---

Spielflaeche::Spielflaeche(QWidget* eltern, Plattform& p, TForm1& form, bool eingabe)
    : QWidget(eltern), p_(p), form_(form), eingabe_(eingabe) {
  setGeometry(TForm1::Image1Left, TForm1::Image1Top, form.Image1.Width, form.Image1.Height);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int Spielflaeche::Faktor() const { return std::max(1, static_cast<int>(std::floor(devicePixelRatioF()))); }

// Where the picture begins, in screen pixels: centred when a fractional scale leaves a border.
QPoint Spielflaeche::Rand() const {
  const qreal dpr = devicePixelRatioF();
  const int k = Faktor();
  return {static_cast<int>((width() * dpr - form_.Image1.Width * k) / 2),
          static_cast<int>((height() * dpr - form_.Image1.Height * k) / 2)};
}

void Spielflaeche::paintEvent(QPaintEvent*) {
  const Bitmap& b = form_.Image1;
  QImage bild(reinterpret_cast<const uchar*>(b.Pixels.data()), b.Width, b.Height, b.Width * 4, QImage::Format_RGB32);
  // Each game pixel becomes Faktor × Faktor screen pixels, never a fraction.
  const qreal dpr = devicePixelRatioF();
  bild.setDevicePixelRatio(dpr / Faktor());
  QPainter maler(this);
  maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QPoint rand = Rand();
  if (!rand.isNull()) maler.fillRect(rect(), Qt::black);
  maler.drawImage(QPointF(rand.x() / dpr, rand.y() / dpr), bild);
}

QPoint Spielflaeche::BildPunkt(QPointF logisch) const {
  const qreal dpr = devicePixelRatioF();
  const int k = Faktor();
  const QPoint rand = Rand();
  return {static_cast<int>(std::floor((logisch.x() * dpr - rand.x()) / k)),
          static_cast<int>(std::floor((logisch.y() * dpr - rand.y()) / k))};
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

// --- Fenster ---

Fenster::Fenster(Plattform& p, TForm1& form, bool eingabe) : p_(p), form_(form), eingabe_(eingabe) {
  setWindowTitle(QString::fromUtf8(TForm1::Caption));
  // The original's "MS Sans Serif" 8 pt is narrow; the labels' places were laid out for it.
  QFont schrift = QApplication::font();
  schrift.setPointSize(8);
  schrift.setStretch(QFont::SemiCondensed);
  setFont(schrift);
  QPalette farben = palette();
  farben.setColor(QPalette::Window, farben.color(QPalette::Button));
  setPalette(farben);
  setAutoFillBackground(true);
  // The window, never one of its children, holds the keyboard.
  setFocusPolicy(Qt::StrongFocus);

  for (TLabel* l : form.Labels()) {
    auto* anzeige = new QLabel(this);
    anzeige->setTextFormat(Qt::PlainText);
    anzeige->move(l->Left, l->Top);
    beschriftungen_.push_back({l, anzeige, {}});
    Zeige(beschriftungen_.back());
  }

  chMusik_ = new QCheckBox(QString::fromUtf8(TForm1::chMusikCaption), this);
  chMusik_->setGeometry(16, 48, 169, 25);
  chMusik_->setChecked(form.chMusikChecked);
  chMusik_->setFocusPolicy(Qt::NoFocus);
  QObject::connect(chMusik_, &QCheckBox::clicked, [this](bool an) {
    form_.chMusikChecked = an;
    try {
      form_.chMusikClick();
    } catch (const std::exception& e) {
      p_.dialoge->FehlerBox(e.what());
    }
  });

  spielflaeche_ = new Spielflaeche(this, p, form, eingabe);

  resize(kInnenBreite, kInnenHoehe);
  move(TForm1::Left, TForm1::Top);
  form_.Repaint = [this] { Aktualisiere(); };
}

Fenster::~Fenster() { form_.Repaint = nullptr; }

// Labels size themselves to their text, but never below the size the form gives them.
void Fenster::Zeige(Beschriftung& b) {
  b.gezeigt = b.quelle->Caption;
  b.anzeige->setText(QString::fromStdString(b.gezeigt));
  b.anzeige->adjustSize();
  b.anzeige->resize(std::max(b.anzeige->width(), b.quelle->Width), std::max(b.anzeige->height(), b.quelle->Height));
}

void Fenster::Aktualisiere() {
  for (Beschriftung& b : beschriftungen_)
    if (b.quelle->Caption != b.gezeigt) Zeige(b);
  spielflaeche_->repaint();
}

void Fenster::keyPressEvent(QKeyEvent* e) {
  const int vk = VirtuelleTaste(*e);
  if (vk < 0 || !eingabe_) {
    QWidget::keyPressEvent(e);
    return;
  }
  // Held keys repeat; GetAsyncKeyState sees one press.
  if (e->isAutoRepeat()) return;
  if (e->nativeScanCode() != 0) gehalten_[e->nativeScanCode()] = vk;
  p_.tastatur.Druecken(vk);
}

void Fenster::keyReleaseEvent(QKeyEvent* e) {
  if (e->isAutoRepeat() || !eingabe_) return;
  int vk = VirtuelleTaste(*e);
  if (auto it = gehalten_.find(e->nativeScanCode()); e->nativeScanCode() != 0 && it != gehalten_.end()) {
    vk = it->second;
    gehalten_.erase(it);
  }
  if (vk < 0) return;
  // Left and right Ctrl are one key to the game: it is up when both are.
  for (const auto& [scan, anderer] : gehalten_)
    if (anderer == vk) return;
  p_.tastatur.Loslassen(vk);
}

void Fenster::LasseAllesLos() {
  // During a replay the keys belong to the replay, not to the keyboard.
  if (!eingabe_) return;
  gehalten_.clear();
  p_.tastatur.AllesLoslassen();
}

// A key released while another window (a box) has the keyboard must not stay down.
void Fenster::focusOutEvent(QFocusEvent* e) {
  LasseAllesLos();
  QWidget::focusOutEvent(e);
}

void Fenster::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) LasseAllesLos();
  QWidget::changeEvent(e);
}

void Fenster::closeEvent(QCloseEvent* e) {
  if (beimSchliessen) beimSchliessen();
  QWidget::closeEvent(e);
}

// --- Start ---

int StarteFenster(Plattform& p, TForm1& form, const FensterHaken& haken) {
  // The clock outlives the window: a close reaches it until the window is gone.
  Taktgeber takt(p.uhr);
  Fenster fenster(p, form, haken.eingabe);
  takt.vorJedemSchritt = haken.vorJedemSchritt;
  takt.schrittweite = haken.schrittweite;
  fenster.beimSchliessen = [&takt] { takt.Anhalten(); };
  p.schliessen = [&fenster] { fenster.close(); };

  fenster.show();
  fenster.activateWindow();
  fenster.setFocus();
  takt.Starte();
  const int status = QApplication::exec();
  takt.Anhalten();
  p.schliessen = nullptr;
  return status;
}
