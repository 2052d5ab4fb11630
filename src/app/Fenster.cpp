#include "Fenster.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLockFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <utility>

#include "Ansicht.h"
#include "Schliesswache.h"
#include "platform/qt/QtPlattform.h"
#include "platform/qt/Spielpad.h"
#include "platform/qt/Taktgeber.h"
#include "platform/qt/Tastenstand.h"

namespace {

// The original's "MS Sans Serif" 8 pt is narrow; the labels' places were laid out for it.
constexpr double kSchriftPunkte = 8;
// A second window of the game opens this much further down and right.
constexpr int kVersatz = 32;

int Gerundet(double v) { return static_cast<int>(std::lround(v)); }

QString ZoomText(double zoom) {
  return QString::number(zoom, 'f', ansicht::IstGanz(zoom) ? 0 : 2).replace('.', ',') + QStringLiteral("×");
}

}  // namespace

void BereiteAnzeigeVor() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

// --- Spielflaeche ---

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

void Spielflaeche::paintEvent(QPaintEvent*) {
  const Bitmap& b = form_.Image1;
  // Image1's own pixels, not a copy.
  const QImage bild(reinterpret_cast<const uchar*>(b.Pixels.data()), b.Width, b.Height, b.Width * 4,
                    QImage::Format_RGB32);
  QPainter maler(this);
  const QSize geraet = Geraetegroesse();
  const int kx = geraet.width() / b.Width, ky = geraet.height() / b.Height;
  if (kx >= 1 && kx == ky && geraet.width() % b.Width == 0 && geraet.height() % b.Height == 0) {
    // Each game pixel becomes k × k screen pixels.
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawImage(QRectF(rect()), bild);
    return;
  }
  // Sharp: square pixels at the next whole multiple, then smoothly down to the widget.
  const int k = std::max(1, static_cast<int>(std::ceil(std::max(static_cast<double>(geraet.width()) / b.Width,
                                                                static_cast<double>(geraet.height()) / b.Height))));
  if (zwischen_.size() != QSize(b.Width * k, b.Height * k))
    zwischen_ = QImage(b.Width * k, b.Height * k, QImage::Format_RGB32);
  {
    QPainter gross(&zwischen_);
    gross.setRenderHint(QPainter::SmoothPixmapTransform, false);
    gross.drawImage(QRect(QPoint(0, 0), zwischen_.size()), bild);
  }
  maler.setRenderHint(QPainter::SmoothPixmapTransform, true);
  maler.drawImage(QRectF(rect()), zwischen_);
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

// --- Formular ---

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

void Formular::Aktualisiere() {
  for (Beschriftung& b : beschriftungen_)
    if (b.quelle->Caption != b.gezeigt) Zeige(b);
  spielflaeche_->repaint();
}

bool Formular::TastaturHaelt(int vk) const {
  for (const auto& [scan, gehalten] : gehalten_)
    if (gehalten == vk) return true;
  return false;
}

void Formular::keyPressEvent(QKeyEvent* e) {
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

void Formular::keyReleaseEvent(QKeyEvent* e) {
  if (e->isAutoRepeat() || !eingabe_) return;
  int vk = VirtuelleTaste(*e);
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

// --- Fenster ---

Fenster::Fenster(QtPlattform& qp, TForm1& form, const FensterHaken& haken)
    : qp_(qp), form_(form), haken_(haken), einst_(Einstellungen::Lies()) {
  setWindowTitle(QString::fromUtf8(TForm1::Caption));
  formular_ = new Formular(qp.p, form, haken.eingabe);
  setCentralWidget(formular_);
  // The game's boxes take the keyboard from the form; its held keys go, the pad's stay.
  beiBoxAufVorher_ = qp_.dialoge.BeiBoxAuf;
  qp_.dialoge.BeiBoxAuf = [this] { formular_->LasseAllesLos(); };
  // Another program takes the keyboard: no release reaches the game until it is back.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState zustand) {
    if (zustand != Qt::ApplicationActive) formular_->LasseAllesLos();
  });
  nimmtAuf_ = haken.nimmtAuf;
  BaueMenues();
  Ton();

  if (haken_.zoom) {
    zoom_ = ansicht::Begrenze(*haken_.zoom);
  } else if (einst_.zoom) {
    zoom_ = *einst_.zoom;
  } else {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
    zoom_ = ansicht::ErsterZoom(frei.width(), frei.height(), menuBar()->sizeHint().height());
  }
  SetzeZoom(zoom_);
  if (haken_.vollbild || (einst_.vollbild && !haken_.zoom)) SetzeVollbild(true);
}

Fenster::~Fenster() {
  qp_.dialoge.BeiBoxAuf = beiBoxAufVorher_;
  if (steuerung_) steuerung_->deleteLater();
}

void Fenster::BaueMenues() {
  QMenu* spiel = menuBar()->addMenu(tr("&Spiel"));
  levelAktion_ = spiel->addAction(tr("Level öffnen…"), [this] { LevelOeffnen(); });
  if (!haken_.testlauf) spiel->addAction(tr("Level bearbeiten…"), [this] { LevelBearbeiten(); });
  aufnahmeAktion_ = spiel->addAction(QString(), [this] { Aufnahme(); });
  spiel->addSeparator();
  QAction* ende = spiel->addAction(tr("Beenden"), [this] { close(); });
  ende->setShortcut(QKeySequence::Quit);
  // A replay plays alone: nothing from the menu may reach the game.
  levelAktion_->setEnabled(haken_.eingabe);
  aufnahmeAktion_->setEnabled(haken_.eingabe && haken_.aufnahmeStarten && haken_.aufnahmeBeenden);
  aufnahmeAktion_->setText(nimmtAuf_ ? tr("Aufnahme beenden") : tr("Aufnahme starten…"));

  QMenu* ansichtMenue = menuBar()->addMenu(tr("&Ansicht"));
  zoomGruppe_ = new QActionGroup(this);
  for (int z = 1; z <= 4; ++z) {
    QAction* a = ansichtMenue->addAction(ZoomText(z), [this, z] { SetzeZoom(z); });
    a->setCheckable(true);
    a->setData(z);
    zoomGruppe_->addAction(a);
  }
  passendAktion_ = ansichtMenue->addAction(tr("Passend (scharf)"), [this] {
    const QScreen* schirm = screen();
    const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
    const double b = 0.9 * frei.width(), h = 0.9 * frei.height() - menuBar()->sizeHint().height();
    SetzeZoom(std::min(b / ansicht::kFormBreite, h / ansicht::kFormHoehe));
  });
  passendAktion_->setCheckable(true);
  zoomGruppe_->addAction(passendAktion_);
  ansichtMenue->addSeparator();
  QAction* groesser =
      ansichtMenue->addAction(tr("Vergrößern"), [this] { SetzeZoom(ansicht::NaechsteStufe(zoom_, +1)); });
  groesser->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  QAction* kleiner =
      ansichtMenue->addAction(tr("Verkleinern"), [this] { SetzeZoom(ansicht::NaechsteStufe(zoom_, -1)); });
  kleiner->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  QAction* original = ansichtMenue->addAction(tr("Originalgröße"), [this] { SetzeZoom(1); });
  original->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  ansichtMenue->addSeparator();
  vollbildAktion_ = ansichtMenue->addAction(tr("Vollbild"), [this] { SetzeVollbild(!vollbild_); });
  vollbildAktion_->setCheckable(true);
  vollbildAktion_->setShortcuts(
      {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
  QAction* scharf = ansichtMenue->addAction(tr("Vollbild mit Bruchteilen (scharf)"));
  scharf->setCheckable(true);
  scharf->setChecked(einst_.vollbildScharf);
  connect(scharf, &QAction::toggled, this, [this](bool an) {
    einst_.vollbildScharf = an;
    formular_->SetzeVollbild(vollbild_, an);
    MerkeAnsicht();
  });
  // The language is read at start; a change here is kept for the next one.
  QMenu* sprachMenue = ansichtMenue->addMenu(tr("Sprache"));
  auto* sprachGruppe = new QActionGroup(sprachMenue);
  for (const Sprache s : {Sprache::Deutsch, Sprache::Englisch}) {
    QAction* a = sprachMenue->addAction(s == Sprache::Deutsch ? QStringLiteral("Deutsch") : QStringLiteral("English"),
                                        [this, s] {
                                          einst_.sprache = Kuerzel(s);
                                          einst_.Schreibe();
                                        });
    a->setCheckable(true);
    a->setChecked(s == haken_.sprache);
    sprachGruppe->addAction(a);
  }
  sprachMenue->addSeparator();
  sprachMenue->addAction(tr("Gilt ab dem nächsten Start"))->setEnabled(false);
  // The shortcuts work in fullscreen too, where the menu bar is hidden.
  addActions({groesser, kleiner, original, vollbildAktion_, ende});

  QMenu* ton = menuBar()->addMenu(tr("&Ton"));
  auto stufen = [this, ton](const QString& titel, int Einstellungen::*wert) {
    QMenu* m = ton->addMenu(titel);
    auto* gruppe = new QActionGroup(m);
    for (int prozent = 0; prozent <= 100; prozent += 25) {
      QAction* a = m->addAction(QStringLiteral("%1 %").arg(prozent), [this, wert, prozent] {
        einst_.*wert = prozent;
        Ton();
      });
      a->setCheckable(true);
      a->setChecked(einst_.*wert == prozent);
      gruppe->addAction(a);
    }
  };
  stufen(tr("Musiklautstärke"), &Einstellungen::musik);
  stufen(tr("Klanglautstärke"), &Einstellungen::klang);
  QAction* aus = ton->addAction(tr("Ton aus"));
  aus->setCheckable(true);
  aus->setChecked(einst_.tonAus);
  connect(aus, &QAction::toggled, this, [this](bool an) {
    einst_.tonAus = an;
    Ton();
  });

  QMenu* hilfe = menuBar()->addMenu(tr("&Hilfe"));
  hilfe->addAction(tr("Steuerung"), [this] { Steuerung(); });
  hilfe->addAction(tr("Über Plimmjagd"), [this] {
    QMessageBox::about(this, tr("Über Plimmjagd"),
                       tr("<b>Plimmjagd</b> %1<br>Ein Jump'n'Run der Plimmjagd-Werkstatt.")
                           .arg(QString::fromStdString(haken_.version).toHtmlEscaped()));
  });
}

void Fenster::Ton() {
  qp_.audio.SetzeLautstaerke(einst_.tonAus ? 0 : einst_.musik, einst_.tonAus ? 0 : einst_.klang);
  einst_.Schreibe();
}

void Fenster::SetzeZoom(double zoom) {
  zoom_ = ansicht::Begrenze(zoom);
  for (QAction* a : zoomGruppe_->actions())
    if (a != passendAktion_) a->setChecked(a->data().toDouble() == zoom_);
  passendAktion_->setChecked(!ansicht::IstGanz(zoom_));
  passendAktion_->setText(tr("Passend (scharf)") +
                          (ansicht::IstGanz(zoom_) ? QString() : QStringLiteral(", ") + ZoomText(zoom_)));
  formular_->SetzeZoom(zoom_);
  PasseFensterAn();
  MerkeAnsicht();
}

// Windowed: exactly the form at its zoom below the menu bar.
void Fenster::PasseFensterAn() {
  if (vollbild_) return;
  const QSize innen(Gerundet(ansicht::kFormBreite * zoom_), Gerundet(ansicht::kFormHoehe * zoom_));
  setFixedSize(innen.width(), innen.height() + menuBar()->sizeHint().height());
}

void Fenster::SetzeVollbild(bool an) {
  if (an == vollbild_) return;
  vollbild_ = an;
  vollbildAktion_->setChecked(an);
  if (an) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    menuBar()->hide();
    formular_->SetzeVollbild(true, einst_.vollbildScharf);
    if (isVisible()) fensterOrt_ = pos();
    // Borderless over the whole screen; the display keeps its mode. Without a window manager
    // the state alone does nothing, so the size is asked for as well.
    showFullScreen();
    if (const QScreen* schirm = screen()) setGeometry(schirm->geometry());
  } else {
    showNormal();
    menuBar()->show();
    formular_->SetzeVollbild(false, einst_.vollbildScharf);
    PasseFensterAn();
    if (fensterOrt_)
      move(*fensterOrt_);
    else
      Platziere(0);
  }
  activateWindow();
  formular_->setFocus();
  MerkeAnsicht();
}

void Fenster::MerkeAnsicht() {
  einst_.zoom = zoom_;
  einst_.vollbild = vollbild_;
  einst_.Schreibe();
}

void Fenster::Platziere(int versatz) {
  const QSize groesse = frameGeometry().size().expandedTo(size());
  QRect ziel(QPoint(TForm1::Left, TForm1::Top), groesse);
  const QScreen* schirm = QGuiApplication::primaryScreen();
  const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
  if (!frei.contains(ziel)) ziel.moveCenter(frei.center());
  // Further instances step down and right, as long as they stay on the screen.
  for (int i = versatz; i > 0; --i) {
    const QRect versetzt = ziel.translated(i * kVersatz, i * kVersatz);
    if (frei.contains(versetzt)) {
      ziel = versetzt;
      break;
    }
  }
  move(ziel.topLeft().x() < frei.left() ? frei.left() : ziel.left(), std::max(ziel.top(), frei.top()));
}

void Fenster::LevelOeffnen() {
  formular_->LasseAllesLos();
  const QString ordner = QString::fromStdString(qp_.p.exeOrdner.string());
  const QString datei =
      QFileDialog::getOpenFileName(this, tr("Level öffnen"), ordner, tr("Leveldateien (*.txt);;Alle Dateien (*)"));
  if (datei.isEmpty()) return;
  // A level beside the program goes by its name, as typed into the game's own box.
  QString name = QDir(ordner).relativeFilePath(datei);
  if (name.startsWith(QStringLiteral(".."))) name = datei;
  try {
    form_.LadeKarte(name.toStdString());
  } catch (const std::exception& e) {
    qp_.p.dialoge->FehlerBox(e.what());
  }
  formular_->setFocus();
}

// The editor runs as a program of its own on the level being played; this game goes on.
void Fenster::LevelBearbeiten() {
  std::filesystem::path pfad = form_.S.MapDatei;
  // Level start reads a bare name beside the program. No level yet: the editor begins a new one.
  if (!pfad.empty() && pfad.is_relative()) pfad = qp_.p.exeOrdner / pfad;
  if (haken_.editorStarten && haken_.editorStarten(pfad.string())) return;
  qp_.dialoge.FehlerBox(tr("Der Level-Editor konnte nicht gestartet werden (Level \"%1\").")
                            .arg(QString::fromStdString(pfad.string()))
                            .toStdString());
  formular_->setFocus();
}

void Fenster::Aufnahme() {
  if (nimmtAuf_) {
    nimmtAuf_ = false;
    haken_.aufnahmeBeenden();
  } else {
    formular_->LasseAllesLos();
    const QString datei = QFileDialog::getSaveFileName(this, tr("Aufnahme speichern unter"),
                                                       QDir::homePath() + QStringLiteral("/plimmjagd-lauf.txt"),
                                                       tr("Aufzeichnungen (*.txt);;Alle Dateien (*)"));
    if (datei.isEmpty()) return;
    nimmtAuf_ = haken_.aufnahmeStarten(datei.toStdString());
  }
  aufnahmeAktion_->setText(nimmtAuf_ ? tr("Aufnahme beenden") : tr("Aufnahme starten…"));
  formular_->setFocus();
}

void Fenster::Steuerung() {
  if (!steuerung_) {
    steuerung_ = new QDialog(this);
    steuerung_->setWindowTitle(tr("Steuerung"));
    auto* text =
        new QLabel(tr("<table cellspacing=6>"
                      "<tr><th align=left>Tastatur</th><th align=left>Spielpad</th><th align=left></th></tr>"
                      "<tr><td>← →</td><td>Steuerkreuz, linker Stick</td><td>laufen</td></tr>"
                      "<tr><td>Leertaste, T, ↑</td><td>A, Steuerkreuz oben, Stick oben</td><td>springen</td></tr>"
                      "<tr><td>Strg</td><td>X, B</td><td>feuern</td></tr>"
                      "<tr><td>1 / 2 / 3</td><td>Schultertasten (reihum)</td>"
                      "<td>keine Waffe / Maschinengewehr / Laser</td></tr>"
                      "<tr><td>Esc</td><td>Start</td><td>Menü öffnen und verlassen</td></tr>"
                      "<tr><td>Strg + Plus / Minus / 0</td><td></td><td>Zoom</td></tr>"
                      "<tr><td>F11, Alt + Eingabe</td><td></td><td>Vollbild</td></tr>"
                      "</table>"));
    auto* layout = new QVBoxLayout(steuerung_);
    layout->addWidget(text);
  }
  steuerung_->show();
  steuerung_->raise();
}

bool Fenster::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) formular_->LasseAllesLos();
  return QMainWindow::event(e);
}

void Fenster::closeEvent(QCloseEvent* e) {
  if (!geschlossen_) {
    geschlossen_ = true;
    einst_.chMusik = form_.chMusikChecked;
    einst_.Schreibe();
    if (BeiSchliessen) BeiSchliessen();
  }
  QMainWindow::closeEvent(e);
}

// --- Start ---

Spielfenster::Spielfenster(QtPlattform& qp, TForm1& form, const FensterHaken& haken)
    : qp_(qp), warten_(qp.p.echtesWarten) {
  Plattform& p = qp.p;
  takt_ = std::make_unique<Taktgeber>(p.uhr);
  fenster_ = std::make_unique<Fenster>(qp, form, haken);
  takt_->BeiSchritt = haken.BeiSchritt;
  takt_->schrittweite = haken.schrittweite;
  fenster_->BeiSchliessen = [this, hakenSchliessen = haken.BeiSchliessen] {
    takt_->Anhalten();
    if (hakenSchliessen) hakenSchliessen();
    qp_.dialoge.Schliesse();
    if (BeiSchliessen) BeiSchliessen();
  };
  p.schliessen = [this] { fenster_->close(); };
  qp.hauptfenster = fenster_.get();
  // The window system's close of a window behind a box never reaches Qt's widgets.
  wache_ = std::make_unique<Schliesswache>(*fenster_);

  // Pads are read between the clock's steps, as the keyboard is.
  Formular& formular = fenster_->Form();
  pad_ = std::make_unique<Spielpad>([&formular](int vk, bool unten) { formular.PadTaste(vk, unten); }, std::cerr);
  pad_->LadeBelegungen(p.exeOrdner / "gamecontrollerdb.txt");
  padTakt_ = std::make_unique<QTimer>();
  QObject::connect(padTakt_.get(), &QTimer::timeout, [this] { pad_->Pumpe(); });
  if (pad_->Bereit()) padTakt_->start(5);
  // After a Sleep the pads are read at once, as the keyboard is.
  if (warten_)
    p.echtesWarten = [warten = warten_, this](int ms) {
      warten(ms);
      pad_->Pumpe();
    };
}

Spielfenster::~Spielfenster() {
  takt_->Anhalten();
  padTakt_->stop();
  qp_.p.echtesWarten = warten_;
  qp_.p.schliessen = nullptr;
  qp_.hauptfenster = nullptr;
  wache_.reset();
  fenster_.reset();
}

void Spielfenster::Zeige() {
  // Another instance holds the first lock: this one opens a step further.
  const QString ordner = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")
                             ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                             : QDir::tempPath();
  int versatz = 0;
  for (; versatz < 8; ++versatz) {
    auto sperre = std::make_unique<QLockFile>(ordner + QStringLiteral("/plimmjagd-fenster-%1.lock").arg(versatz));
    sperre->setStaleLockTime(0);
    if (sperre->tryLock(0)) {
      sperre_ = std::move(sperre);
      break;
    }
  }
  Fenster& fenster = *fenster_;
  if (!fenster.Vollbild()) {
    fenster.adjustSize();
    fenster.Platziere(versatz);
    fenster.show();
  }
  fenster.activateWindow();
  fenster.Form().setFocus();
  takt_->Starte();
}

int StarteFenster(QtPlattform& qp, TForm1& form, const FensterHaken& haken) {
  Spielfenster fenster(qp, form, haken);
  // Every event loop ends: the main one and those of boxes that are not the game's.
  fenster.BeiSchliessen = [] { QCoreApplication::exit(0); };
  fenster.Zeige();
  return QApplication::exec();
}
