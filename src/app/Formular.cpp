#include "Formular.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <cmath>
#include <exception>

#include "Ansicht.h"
#include "platform/qt/Tastenstand.h"

namespace {
// The original's "MS Sans Serif" 8 pt is narrow; the labels' places were laid out for it.
constexpr double kSchriftPunkte = 8;
}  // namespace

Formular::Formular(Plattform& p, TForm1& form, bool eingabe) : p_(p), form_(form), eingabe_(eingabe) {
  setAutoFillBackground(true);
  // The form, never one of its children, holds the keyboard.
  setFocusPolicy(Qt::StrongFocus);

  for (TLabel* l : form.Labels()) {
    auto* anzeige = new QLabel(this);
    anzeige->setTextFormat(Qt::PlainText);
    beschriftungen_.push_back({l, anzeige, {}});
  }

  chMusik_ = new QCheckBox(QString::fromStdString(Text(form.sprache, TForm1::chMusikCaption)), this);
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

  laufzeit_ = new QLabel(this);
  laufzeit_->setTextFormat(Qt::PlainText);
  statuszeile_ = new QLabel(this);
  statuszeile_->setTextFormat(Qt::RichText);
  spielflaeche_ = new Spielflaeche(this, p, form, eingabe);
  SetzeZoom(1);
  form_.Repaint = [this] { Aktualisiere(); };
}

Formular::~Formular() { form_.Repaint = nullptr; }

void Formular::SetzeZoom(double zoom) {
  zoom_ = ansicht::Begrenze(zoom);
  if (!vollbild_) setFixedSize(Gerundet(ansicht::kFormBreite * zoom_), Gerundet(ansicht::kFormHoehe * zoom_));
  Ordne();
}

void Formular::SetzeVollbild(bool an, bool scharf) {
  vollbild_ = an;
  scharf_ = scharf;
  if (an) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  SetzeZoom(zoom_);
}

void Formular::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (vollbild_) Ordne();
}

// Places labels, check box and play area for the zoom or the fullscreen size.
void Formular::Ordne() {
  QPalette farben = QApplication::palette();
  if (vollbild_) {
    faktor_ = ansicht::VollbildFaktor(width(), height(), scharf_);
    const int bild = Gerundet(ansicht::kBildPunkte * faktor_);
    const int leiste = Gerundet(ansicht::kLeiste * faktor_);
    const QPoint bildOrt((width() - bild) / 2, (height() - bild - leiste) / 2 + leiste);
    spielflaeche_->setGeometry(QRect(bildOrt, QSize(bild, bild)));
    // Form pixel (Image1Left, 0) sits above the play area's left edge, the row's top at 0.
    ursprung_ = QPoint(bildOrt.x() - Gerundet(TForm1::Image1Left * faktor_), bildOrt.y() - leiste);
    farben.setColor(QPalette::Window, Qt::black);
    farben.setColor(QPalette::WindowText, Qt::white);
  } else {
    faktor_ = zoom_;
    ursprung_ = QPoint(0, 0);
    spielflaeche_->setGeometry(Gerundet(TForm1::Image1Left * faktor_), Gerundet(TForm1::Image1Top * faktor_),
                               Gerundet(ansicht::kBildPunkte * faktor_), Gerundet(ansicht::kBildPunkte * faktor_));
    farben.setColor(QPalette::Window, farben.color(QPalette::Button));
  }
  setPalette(farben);

  QFont schrift = QApplication::font();
  schrift.setPointSizeF(kSchriftPunkte * faktor_);
  schrift.setStretch(QFont::SemiCondensed);
  setFont(schrift);
  for (Beschriftung& b : beschriftungen_) {
    b.anzeige->move(ursprung_ + QPoint(Gerundet(b.quelle->Left * faktor_), Gerundet(b.quelle->Top * faktor_)));
    Zeige(b);
  }

  // The check box grows with its text; its box as well.
  const int kasten = Gerundet(13 * faktor_);
  chMusik_->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(kasten));
  // A style sheet of its own stops the form's font and colours from reaching it.
  chMusik_->setFont(schrift);
  chMusik_->setPalette(farben);
  const QSize groesse(Gerundet(169 * faktor_), Gerundet(25 * faktor_));
  if (vollbild_) {
    // In the row, right of the last label, when the screen has room for it.
    const QPoint ort = ursprung_ + QPoint(Gerundet(ansicht::kFormBreite * faktor_), Gerundet(6 * faktor_));
    chMusik_->setGeometry(QRect(ort, groesse));
    chMusik_->setVisible(ort.x() + groesse.width() <= width());
  } else {
    chMusik_->setGeometry(QRect(QPoint(Gerundet(16 * faktor_), Gerundet(48 * faktor_)), groesse));
    chMusik_->setVisible(true);
  }
  // Windowed below the last labels; in fullscreen right of the check box, where it fits.
  const QPoint zeitOrt = vollbild_ ? chMusik_->geometry().topRight() + QPoint(Gerundet(8 * faktor_), 0)
                                   : QPoint(Gerundet(424 * faktor_), Gerundet(48 * faktor_));
  laufzeit_->setGeometry(QRect(zeitOrt, QSize(Gerundet(100 * faktor_), groesse.height())));
  laufzeit_->setVisible(!vollbild_ || (chMusik_->isVisible() && laufzeit_->geometry().right() <= width()));
  // Windowed between the check box and the play area; in fullscreen below the play area, where
  // the screen has room.
  const QSize zeile(Gerundet(ansicht::kBildPunkte * faktor_), Gerundet(22 * faktor_));
  const QPoint zeilenOrt = vollbild_ ? spielflaeche_->geometry().bottomLeft() + QPoint(0, Gerundet(4 * faktor_))
                                     : QPoint(Gerundet(TForm1::Image1Left * faktor_), Gerundet(74 * faktor_));
  statuszeile_->setGeometry(QRect(zeilenOrt, zeile));
  statuszeile_->setVisible(statuszeileAn_ && (!vollbild_ || statuszeile_->geometry().bottom() < height()));
  update();
}

// Labels size themselves to their text, but never below the size the form gives them.
void Formular::Zeige(Beschriftung& b) {
  b.gezeigt = b.quelle->Caption;
  b.anzeige->setText(QString::fromStdString(b.gezeigt));
  b.anzeige->adjustSize();
  b.anzeige->resize(std::max(b.anzeige->width(), Gerundet(b.quelle->Width * faktor_)),
                    std::max(b.anzeige->height(), Gerundet(b.quelle->Height * faktor_)));
}

void Formular::SetzeStatuszeile(const QString& text) {
  if (statuszeile_->text() != text) statuszeile_->setText(text);
}

void Formular::ZeigeStatuszeile(bool an) {
  statuszeileAn_ = an;
  Ordne();
}

void Formular::SetzeLaufzeit(const QString& text) {
  if (laufzeit_->text() != text) laufzeit_->setText(text);
}

void Formular::Aktualisiere() {
  for (Beschriftung& b : beschriftungen_)
    if (b.quelle->Caption != b.gezeigt) Zeige(b);
  spielflaeche_->Zeige();
}

bool Formular::TastaturHaelt(int vk) const {
  for (const auto& [scan, gehalten] : gehalten_)
    if (gehalten == vk) return true;
  return false;
}

void Formular::keyPressEvent(QKeyEvent* e) {
  const int vk = VirtuelleTaste(*e, belegung_);
  if (vk < 0 || !eingabe_) {
    QWidget::keyPressEvent(e);
    return;
  }
  // Held keys repeat; GetAsyncKeyState sees one press.
  if (e->isAutoRepeat()) return;
  if (e->nativeScanCode() != 0) gehalten_[e->nativeScanCode()] = vk;
  p_.tastatur.Druecken(vk);
}

void Formular::keyReleaseEvent(QKeyEvent* e) {
  if (e->isAutoRepeat() || !eingabe_) return;
  int vk = VirtuelleTaste(*e, belegung_);
  if (auto it = gehalten_.find(e->nativeScanCode()); e->nativeScanCode() != 0 && it != gehalten_.end()) {
    vk = it->second;
    gehalten_.erase(it);
  }
  if (vk < 0) return;
  // Left and right Ctrl are one key to the game: it is up when both are, and the pad's as well.
  if (TastaturHaelt(vk) || padHaelt_.count(vk)) return;
  p_.tastatur.Loslassen(vk);
}

void Formular::PadTaste(int vk, bool unten) {
  if (!eingabe_) return;
  // The pad has no Escape or Enter of its own; its release goes to the key its press went to.
  if (unten) {
    int als = vk;
    if (form_.S.MenueAktiv && vk == VK::CONTROL) als = VK::ESCAPE;
    if (form_.S.MenueAktiv && vk == VK::SPACE) als = VK::RETURN;
    padAls_[vk] = als;
    vk = als;
  } else if (auto it = padAls_.find(vk); it != padAls_.end()) {
    vk = it->second;
    padAls_.erase(it);
  }
  if (unten) {
    padHaelt_.insert(vk);
    p_.tastatur.Druecken(vk);
  } else {
    padHaelt_.erase(vk);
    if (!TastaturHaelt(vk)) p_.tastatur.Loslassen(vk);
  }
}

void Formular::LasseAllesLos() {
  // During a replay the keys belong to the replay, not to the keyboard.
  if (!eingabe_) return;
  gehalten_.clear();
  // A pad's buttons are held whichever window has the focus.
  for (int vk = 0; vk < 256; ++vk)
    if (p_.tastatur.IstUnten(vk) && !padHaelt_.count(vk)) p_.tastatur.Loslassen(vk);
}

// A key released while another window (a box) has the keyboard must not stay down.
void Formular::focusOutEvent(QFocusEvent* e) {
  LasseAllesLos();
  QWidget::focusOutEvent(e);
}

void Formular::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) LasseAllesLos();
  QWidget::changeEvent(e);
}
