/*
 * Puts the main window around the game's form: menus, zoom and fullscreen, level loading, pauses,
 * the summary after a win, the ghost and the status line. The constructor creates the form widget
 * first, then menus, sound and keys, then the Levellauf, whose start counter tells one level start
 * from the next, and sets the zoom last, as it needs the menus. Levels picked here are loaded
 * through Lade, and the reasons to pause are counted in Pausiere. Choices are kept in one settings
 * file, partly through einst_ and partly directly.
 */
#include "Fenster.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <utility>

#include "Ansicht.h"
#include "Formular.h"
#include "Levelwahl.h"
#include "Padbox.h"
#include "Schliesswache.h"
#include "Steuerungsfenster.h"
#include "objects/uFigur.h"
#include "platform/Datei.h"
#include "platform/Druckbar.h"
#include "platform/qt/QtPlattform.h"
#include "platform/qt/Spielpad.h"
#include "platform/qt/Taktgeber.h"
#include "platform/qt/Tastenstand.h"
#include "shell/lauf/Geist.h"

namespace {

// A second window of the game opens this much further down and right.
constexpr int kVersatz = 32;

// Whole zooms show no decimals and others show two: 2 gives "2×", 1.5 gives "1,50×" in German and
// "1.50×" in English.
QString ZoomText(double zoom, Sprache sp) {
  const QString zahl = QString::number(zoom, 'f', ansicht::IstGanz(zoom) ? 0 : 2);
  return (sp == Sprache::Englisch ? zahl : QString(zahl).replace('.', ',')) + QStringLiteral("×");
}

// Folders of levels the player opened before, for the chooser's own levels; the newest first.
const QString kLevelordnerSchluessel = QStringLiteral("eigeneLevelordner");
constexpr int kMaxLevelordner = 8;

// The same file Einstellungen uses. The keys set through here (geist, pauseInaktiv, statuszeile,
// the level folders) are not among those Einstellungen writes, so the two do not overwrite each
// other.
QSettings Einstellungsdatei() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Plimmjagd"),
                   QStringLiteral("plimmjagd"));
}

std::filesystem::path Pfad(const QString& s) { return std::filesystem::path(QFile::encodeName(s).toStdString()); }

// A level's proof (NAME.gewinn.txt) is a recording, not a level: the open dialog leaves it out.
class OhneBeweise : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  // Folders stay visible whatever their name, so the player can still walk through them. With a
  // source model that is not a file system model nothing is filtered.
  bool filterAcceptsRow(int zeile, const QModelIndex& eltern) const override {
    const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!dateien) return true;
    const QModelIndex i = dateien->index(zeile, 0, eltern);
    return dateien->isDir(i) || !dateien->fileName(i).endsWith(QStringLiteral(".gewinn.txt"), Qt::CaseInsensitive);
  }
};

}  // namespace

std::filesystem::path Datenordner() { return Pfad(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)); }

// A Durchspiel without a program folder is enough to ask for the path, which keeps the naming of
// the progress file in one place. Geisterdatei below does the same for ghosts.
std::filesystem::path Fortschrittsdatei() {
  return Durchspiel({}, Datenordner(), Sprache::Deutsch).Fortschrittsdatei();
}

std::optional<std::string> Startlevel(const std::filesystem::path& exeOrdner) {
  return Durchspiel(exeOrdner, Datenordner(), Sprache::Deutsch).Startlevel();
}

std::filesystem::path EigenerLevelordner() {
  return Pfad(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) / "level";
}

std::filesystem::path Geisterdatei(const std::string& level) {
  return Durchspiel({}, Datenordner(), Sprache::Deutsch).Geisterdatei(level);
}

// Qt takes this policy only before the application object exists, so call it first in main. A
// screen scale of 1.75 then counts as 1, and the window's own zoom does the enlarging.
void BereiteAnzeigeVor() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

// --- Fenster ---

Fenster::Fenster(QtPlattform& qp, TForm1& form, const FensterHaken& haken)
    : qp_(qp),
      form_(form),
      haken_(haken),
      einst_(Einstellungen::Lies()),
      durchspiel_(qp.p.exeOrdner, Datenordner(), haken.sprache) {
  setWindowTitle(QString::fromUtf8(TForm1::Caption));
  // Comes before BaueMenues, which already uses formular_ to show or hide the status line.
  formular_ = new Formular(qp.p, form, haken.eingabe);
  setCentralWidget(formular_);
  // The game's boxes take the keyboard from the form; its held keys go, the pad's stay.
  beiBoxAufVorher_ = qp_.dialoge.BeiBoxAuf;
  // The hook captures this window, so the destructor puts the earlier one back.
  qp_.dialoge.BeiBoxAuf = [this] { formular_->LasseAllesLos(); };
  // Another program takes the keyboard: no release reaches the game until it is back.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState zustand) {
    if (zustand != Qt::ApplicationActive) formular_->LasseAllesLos();
  });
  // Must be set before BaueMenues, which picks the recording entry's text by it.
  nimmtAuf_ = haken.nimmtAuf;
  BaueMenues();
  // einst_ has just been read, so the Schreibe inside finds no difference and the file is left
  // alone.
  Ton();
  PruefeTasten();

  // Must exist before the first ZeigeLaufzeit below, which reads its time.
  lauf_ = std::make_unique<Levellauf>(form_, SpielDesSpielers(), haken_.startSaat);
  siegTakt_ = new QTimer(this);
  siegTakt_->setInterval(10);
  // The won menu's frame ends the game (Neustart): the summary comes after the player saw it.
  connect(siegTakt_, &QTimer::timeout, this, [this] {
    // Another level start since the win makes the stored result stale: the wait ends without a
    // summary.
    if (!sieg_ || lauf_->Starts() != sieg_->start) {
      siegTakt_->stop();
      sieg_.reset();
      return;
    }
    if (!form_.S.Neustart) return;
    // Gewonnen opens a modal box whose event loop would keep this timer firing. Stopping it and
    // emptying sieg_ first keeps the summary from opening a second time.
    siegTakt_->stop();
    Gewonnen(std::exchange(sieg_, std::nullopt)->ergebnis);
  });
  lauf_->BeiSieg = [this](const Laufergebnis& e) {
    if (!SpielDesSpielers()) return;
    // The start number is kept with the result so the timer can notice when the level has been
    // started again.
    sieg_ = Sieg{e, lauf_->Starts()};
    siegTakt_->start();
  };
  // The player is away while another program has the keyboard and while a menu of the bar is
  // open: the game's clock waits. The game's own boxes are its own, they keep it running.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState zustand) {
    // Kept apart from the handler above: that one lets go of held keys, this one remembers the
    // absence so that PruefeWeg can weigh it against the option and open menus.
    abwesend_ = zustand != Qt::ApplicationActive;
    PruefeWeg();
  });
  // Runs after BaueMenues, since it walks the finished menu bar. Just the top menus are connected;
  // a submenu opens while its parent is still showing and needs no count of its own.
  for (QAction* a : menuBar()->actions())
    if (QMenu* m = a->menu()) {
      connect(m, &QMenu::aboutToShow, this, [this] { MenueBox(true); });
      connect(m, &QMenu::aboutToHide, this, [this] { MenueBox(false); });
    }
  geistAn_ = Einstellungsdatei().value(QStringLiteral("geist"), true).toBool();
  // Captures this window as well; the destructor clears it before the members that GeistJetzt
  // reads are gone.
  formular_->Flaeche()->BeiBild = [this] { return GeistJetzt(); };
  laufzeitTakt_ = new QTimer(this);
  connect(laufzeitTakt_, &QTimer::timeout, this, [this] { ZeigeLaufzeit(); });
  // Tenths: a label drawn again ten times a second, not at every frame.
  laufzeitTakt_->start(100);
  ZeigeLaufzeit();

  // Order of preference: the zoom given for this start, the kept one, then one worked out from the
  // screen.
  if (haken_.zoom) {
    zoom_ = ansicht::Begrenze(*haken_.zoom);
  } else if (einst_.zoom) {
    zoom_ = *einst_.zoom;
  } else {
    // The window is not shown yet, so the primary screen stands in for its own; without any screen
    // 1024 × 768 is assumed.
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
    zoom_ = ansicht::ErsterZoom(frei.width(), frei.height(), menuBar()->sizeHint().height());
  }
  // A start writes nothing: --zoom and --fullscreen are for this start, and the kept
  // fullscreen must still be there when it is read.
  ZeigeZoom(zoom_);
  // A zoom given for this start outranks the kept fullscreen, which would hide it. WechsleVollbild
  // is used instead of SetzeVollbild because the latter would store the state.
  if (haken_.vollbild || (einst_.vollbild && !haken_.zoom)) WechsleVollbild(true);
}

Fenster::~Fenster() {
  // formular_ is a child widget and is deleted by the base class after this window's members are
  // gone; a picture drawn in between would call into a dead object.
  formular_->Flaeche()->BeiBild = nullptr;
  qp_.dialoge.BeiBoxAuf = beiBoxAufVorher_;
  if (steuerung_) steuerung_->deleteLater();
}

void Fenster::BaueMenues() {
  QMenu* spiel = menuBar()->addMenu(tr("&Spiel"));
  wahlAktion_ = spiel->addAction(tr("Level wählen…"), [this] { LevelWaehlen(); });
  wahlAktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  wahlAktion_->setEnabled(SpielDesSpielers());
  levelAktion_ = spiel->addAction(tr("Level öffnen…"), [this] { LevelOeffnen(); });
  // A key the game never reads, so every recording of its keys stays as it was.
  neustartAktion_ = spiel->addAction(tr("Level neu starten"), [this] { Neustart(); });
  neustartAktion_->setShortcut(QKeySequence(Qt::Key_F5));
  neustartAktion_->setEnabled(haken_.eingabe);
  if (!haken_.testlauf) spiel->addAction(tr("Level bearbeiten…"), [this] { LevelBearbeiten(); });
  aufnahmeAktion_ = spiel->addAction(QString(), [this] { Aufnahme(); });
  spiel->addSeparator();
  QAction* ende = spiel->addAction(tr("Beenden"), [this] { close(); });
  ende->setShortcut(QKeySequence::Quit);
  // A replay plays alone: nothing from the menu may reach the game.
  levelAktion_->setEnabled(haken_.eingabe);
  // Aufnahme calls both hooks without checking them, so the entry is enabled only when both are
  // set.
  aufnahmeAktion_->setEnabled(haken_.eingabe && haken_.aufnahmeStarten && haken_.aufnahmeBeenden);
  aufnahmeAktion_->setText(nimmtAuf_ ? tr("Aufnahme beenden") : tr("Aufnahme starten…"));

  QMenu* ansichtMenue = menuBar()->addMenu(tr("&Ansicht"));
  zoomGruppe_ = new QActionGroup(this);
  for (int z = 1; z <= 4; ++z) {
    QAction* a = ansichtMenue->addAction(ZoomText(z, haken_.sprache), [this, z] { SetzeZoom(z); });
    a->setCheckable(true);
    // ZeigeZoom reads this number back to decide which step is checked and which are too large for
    // the screen.
    a->setData(z);
    zoomGruppe_->addAction(a);
  }
  passendAktion_ = ansichtMenue->addAction(tr("Passend (scharf)"), [this] {
    // The same 90 % rule as ErsterZoom, but kept to hundredths instead of steps. With 1920 × 1040
    // free and a menu bar 25 high, the height decides: (936 - 25) / 606 = 1.503, which becomes
    // 1.50.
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
  // On keyboards where plus is Shift and the equals key, Ctrl with that key works without Shift.
  groesser->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  QAction* kleiner =
      ansichtMenue->addAction(tr("Verkleinern"), [this] { SetzeZoom(ansicht::NaechsteStufe(zoom_, -1)); });
  kleiner->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  QAction* original = ansichtMenue->addAction(tr("Originalgröße"), [this] { SetzeZoom(1); });
  original->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  ansichtMenue->addSeparator();
  // Goes by vollbild_, not by the entry's check mark; WechsleVollbild sets the mark to match
  // afterwards.
  vollbildAktion_ = ansichtMenue->addAction(tr("Vollbild"), [this] { SetzeVollbild(!vollbild_); });
  vollbildAktion_->setCheckable(true);
  vollbildAktion_->setShortcuts(
      {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
  QAction* geist = ansichtMenue->addAction(tr("Geist"));
  geist->setCheckable(true);
  // Checked before toggled is connected, so setting the start state does not run the handler and
  // write to the file. The other check entries follow the same order.
  geist->setChecked(Einstellungsdatei().value(QStringLiteral("geist"), true).toBool());
  connect(geist, &QAction::toggled, this, [this](bool an) {
    geistAn_ = an;
    Einstellungsdatei().setValue(QStringLiteral("geist"), an);
    formular_->Flaeche()->Zeige();
  });
  pauseWeg_ = Einstellungsdatei().value(QStringLiteral("pauseInaktiv"), true).toBool();
  QAction* weg = ansichtMenue->addAction(tr("Pausieren, wenn das Fenster nicht aktiv ist"));
  weg->setCheckable(true);
  weg->setChecked(pauseWeg_);
  connect(weg, &QAction::toggled, this, [this](bool an) {
    pauseWeg_ = an;
    Einstellungsdatei().setValue(QStringLiteral("pauseInaktiv"), an);
    // Asked again at once, because a menu may be open or the window inactive when the option
    // changes.
    PruefeWeg();
  });
  QAction* scharf = ansichtMenue->addAction(tr("Vollbild mit Bruchteilen (scharf)"));
  scharf->setCheckable(true);
  scharf->setChecked(einst_.vollbildScharf);
  connect(scharf, &QAction::toggled, this, [this](bool an) {
    einst_.vollbildScharf = an;
    formular_->SetzeVollbild(vollbild_, an);
    einst_.Schreibe();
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
  addActions({groesser, kleiner, original, vollbildAktion_, ende, wahlAktion_, neustartAktion_});
  QAction* zeile = ansichtMenue->addAction(tr("Statuszeile in Worten"));
  zeile->setCheckable(true);
  zeile->setChecked(Einstellungsdatei().value(QStringLiteral("statuszeile"), true).toBool());
  // The handler is connected after setChecked, so the form has to be told the start state here.
  formular_->ZeigeStatuszeile(zeile->isChecked());
  connect(zeile, &QAction::toggled, this, [this](bool an) {
    Einstellungsdatei().setValue(QStringLiteral("statuszeile"), an);
    formular_->ZeigeStatuszeile(an);
  });

  QMenu* ton = menuBar()->addMenu(tr("&Ton"));
  // Builds one volume menu for either field; the member pointer says which. Steps are 0, 25, 50,
  // 75 and 100, so a value such as 60 from a hand-edited file leaves no entry checked but still
  // applies.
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
    // The box runs its own event loop while the game's timers go on, so it is counted like an open
    // menu and the count is taken back after it closes.
    MenueBox(true);
    QMessageBox::about(this, tr("Über Plimmjagd"),
                       tr("<b>Plimmjagd</b> %1<br>Ein Jump'n'Run der Plimmjagd-Werkstatt.")
                           .arg(QString::fromStdString(haken_.version).toHtmlEscaped()));
    MenueBox(false);
  });
}

// Muting hands 0 to the audio but leaves musik and klang as they are, so switching the sound on
// again brings back the old volumes.
void Fenster::Ton() {
  qp_.audio.SetzeLautstaerke(einst_.tonAus ? 0 : einst_.musik, einst_.tonAus ? 0 : einst_.klang);
  einst_.Schreibe();
}

// Stores zoom_ as limited by ZeigeZoom, not the value asked for: if 4 is requested and 1.65 fits,
// 1.65 is kept.
void Fenster::SetzeZoom(double zoom) {
  ZeigeZoom(zoom);
  einst_.zoom = zoom_;
  einst_.Schreibe();
}

QRect Fenster::Frei() const {
  const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
  return schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The window's frame counts once the window system has given it one.
double Fenster::GroessterZoom() const {
  const QRect frei = Frei();
  const QSize rahmen = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
  return ansicht::GroessterZoom(frei.width() - rahmen.width(),
                                frei.height() - rahmen.height() - menuBar()->sizeHint().height());
}

// Applies a zoom without storing it. In a window it is capped by the screen and larger steps are
// greyed out; where 1.65 is the most that fits, asking for 2 shows 1.65 and the fitting entry
// carries that number.
void Fenster::ZeigeZoom(double zoom) {
  zoom_ = ansicht::Begrenze(zoom);
  // Larger steps only in fullscreen; the window keeps to the screen.
  const double groesster = vollbild_ ? ansicht::kMaxZoom : GroessterZoom();
  zoom_ = std::min(zoom_, groesster);
  for (QAction* a : zoomGruppe_->actions())
    if (a != passendAktion_) {
      // Comparing doubles exactly works here: Begrenze yields whole zooms as exact whole numbers.
      a->setChecked(a->data().toDouble() == zoom_);
      a->setEnabled(a->data().toDouble() <= groesster);
    }
  passendAktion_->setChecked(!ansicht::IstGanz(zoom_));
  passendAktion_->setText(tr("Passend (scharf)") + (ansicht::IstGanz(zoom_)
                                                        ? QString()
                                                        : QStringLiteral(", ") + ZoomText(zoom_, haken_.sprache)));
  formular_->SetzeZoom(zoom_);
  PasseFensterAn();
}

// Windowed: exactly the form at its zoom below the menu bar, on the screen.
void Fenster::PasseFensterAn() {
  if (vollbild_) return;
  // At zoom 1.5 this is 789 × 909, with the menu bar's height added below.
  const QSize innen(Gerundet(ansicht::kFormBreite * zoom_), Gerundet(ansicht::kFormHoehe * zoom_));
  setFixedSize(innen.width(), innen.height() + menuBar()->sizeHint().height());
  HalteAufSchirm();
}

// A window grown past the free area's edge moves back onto it.
void Fenster::HalteAufSchirm() {
  // A window not yet shown has no dependable frame or place; Platziere puts it on the screen.
  if (!isVisible() || vollbild_) return;
  const QRect frei = Frei();
  const QSize rahmen = frameGeometry().size() - geometry().size();
  // pos() is the frame's corner but size() leaves the frame out, so the frame is added to get the
  // outer rectangle.
  QRect r(pos(), size() + rahmen);
  if (r.right() > frei.right()) r.moveRight(frei.right());
  if (r.bottom() > frei.bottom()) r.moveBottom(frei.bottom());
  // Left and top are corrected last, so a window larger than the free area keeps its title and
  // menu bar in reach and overhangs on the right and below.
  if (r.left() < frei.left()) r.moveLeft(frei.left());
  if (r.top() < frei.top()) r.moveTop(frei.top());
  if (r.topLeft() != pos()) move(r.topLeft());
}

// The player's switch, which is also kept for the next start. The constructor uses WechsleVollbild
// alone.
void Fenster::SetzeVollbild(bool an) {
  WechsleVollbild(an);
  einst_.vollbild = vollbild_;
  einst_.Schreibe();
}

void Fenster::WechsleVollbild(bool an) {
  if (an == vollbild_) return;
  vollbild_ = an;
  // This entry listens to triggered, which setChecked does not emit, so the call does not come
  // back here.
  vollbildAktion_->setChecked(an);
  if (an) {
    // Lifts the fixed size set by PasseFensterAn; with it the window could not grow to the screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    menuBar()->hide();
    formular_->SetzeVollbild(true, einst_.vollbildScharf);
    // Saved before the window moves. A start straight into fullscreen has no place to save, and
    // coming back then centres the window through Platziere.
    if (isVisible()) fensterOrt_ = pos();
    // Borderless over the whole screen; the display keeps its mode. Without a window manager
    // the state alone does nothing, so the size is asked for as well.
    showFullScreen();
    if (const QScreen* schirm = screen()) setGeometry(schirm->geometry());
  } else {
    showNormal();
    menuBar()->show();
    // vollbild_ is already false here, so the ZeigeZoom below caps the zoom to the screen and
    // fixes the window's size again.
    formular_->SetzeVollbild(false, einst_.vollbildScharf);
    if (fensterOrt_)
      move(*fensterOrt_);
    else
      Platziere(0);
    // Fullscreen allowed larger steps; the window takes what fits.
    ZeigeZoom(zoom_);
  }
  // Needed when entering fullscreen, where ZeigeZoom is not called: all steps become available
  // there. On the way back those too large for the screen are disabled.
  for (QAction* a : zoomGruppe_->actions())
    if (a != passendAktion_) a->setEnabled(an || a->data().toDouble() <= GroessterZoom());
  activateWindow();
  // The form must hold the keyboard focus, or the player's keys would not reach the game after the
  // switch.
  formular_->setFocus();
}

// versatz is the number of steps away from the centre. With 3 it tries 96 pixels, then 64, then
// 32, and takes the first place wholly inside the free area; if none fits, the window stays
// centred.
void Fenster::Platziere(int versatz) {
  const QSize groesse = frameGeometry().size().expandedTo(size());
  const QRect frei = Frei();
  QRect ziel(QPoint(0, 0), groesse);
  ziel.moveCenter(frei.center());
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
  // The dialog takes the keyboard, so the release of a key held now would not reach the game, and
  // the figure would keep running.
  formular_->LasseAllesLos();
  const QString ordner = QString::fromStdString(qp_.p.exeOrdner.string());
  QFileDialog dialog(this, tr("Level öffnen"), ordner, tr("Leveldateien (*.txt);;Alle Dateien (*)"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Qt's own dialog: only it lets a model leave the proofs out.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The dialog is the model's parent and deletes it.
  dialog.setProxyModel(new OhneBeweise(&dialog));
  MenueBox(true);
  const int antwort = dialog.exec();
  MenueBox(false);
  if (antwort != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString datei = dialog.selectedFiles().constFirst();
  // The chooser shows the levels of this folder from now on, beside the player's own.
  const QString levelordner = QFileInfo(datei).absolutePath();
  // The program's own folder is not remembered.
  if (QDir(levelordner) != QDir(ordner)) {
    QSettings einst = Einstellungsdatei();
    QStringList ordnerListe = einst.value(kLevelordnerSchluessel).toStringList();
    // Removed before it is put in front, so a folder opened again moves to the top instead of
    // standing twice; beyond eight the oldest drops out.
    ordnerListe.removeAll(levelordner);
    ordnerListe.prepend(levelordner);
    while (ordnerListe.size() > kMaxLevelordner) ordnerListe.removeLast();
    einst.setValue(kLevelordnerSchluessel, ordnerListe);
  }
  Lade(datei);
}

// All menu paths to a level end here. A file in the program folder is passed as "Map1.txt", one
// outside it with the path as given. A failed load is told in the game's own box, and the keyboard
// returns to the form either way.
void Fenster::Lade(const QString& datei) {
  const QString ordner = QString::fromStdString(qp_.p.exeOrdner.string());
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

// Counts reasons to pause, so overlapping ones do not end each other: with the chooser opened
// during another pause the count goes 1, 2, 1, 0, and BeiPause is called only on leaving and
// reaching 0. A surplus end is ignored, and after closing the game is not told to go on. Each
// Pausiere(true) needs its Pausiere(false).
void Fenster::Pausiere(bool an) {
  if (an) {
    if (pausen_++ == 0 && BeiPause) BeiPause(true);
  } else if (pausen_ > 0 && --pausen_ == 0 && BeiPause && !geschlossen_) {
    BeiPause(false);
  }
}

// Counts instead of setting a flag, because one menu may announce itself before another has gone,
// and boxes use the same count. It does not fall below 0.
void Fenster::MenueBox(bool offen) {
  menueOffen_ = std::max(0, menueOffen_ + (offen ? 1 : -1));
  PruefeWeg();
}

// Joins absence and open menus into a single reason for Pausiere. wegPausiert_ remembers what was
// last reported, so repeated calls with the same outcome do not upset the count there.
void Fenster::PruefeWeg() {
  const bool weg = pauseWeg_ && SpielDesSpielers() && (abwesend_ || menueOffen_ > 0);
  if (weg == wegPausiert_) return;
  wegPausiert_ = weg;
  Pausiere(weg);
}

// A problem with the campaign is shown as a warning; the list is returned all the same and the
// caller goes on with it.
std::vector<Kampagneneintrag> Fenster::Kampagnenliste() {
  std::string fehler;
  auto kampagne = durchspiel_.Kampagne(&fehler);
  if (!fehler.empty()) QMessageBox::warning(this, tr("Kampagne"), QString::fromStdString(fehler));
  return kampagne;
}

void Fenster::SageMeldungen(const std::vector<std::string>& meldungen) {
  for (const std::string& m : meldungen) QMessageBox::warning(this, tr("Fortschritt"), QString::fromStdString(m));
}

// The player's own level folder comes first, then the remembered ones, newest first.
std::vector<std::filesystem::path> Fenster::EigeneOrdner() const {
  std::vector<std::filesystem::path> ordner{EigenerLevelordner()};
  for (const QString& o : Einstellungsdatei().value(kLevelordnerSchluessel).toStringList()) ordner.push_back(Pfad(o));
  return ordner;
}

// Fetching the progress may leave messages behind, so it is read before they are asked for and
// shown.
Fortschritt& Fenster::Stand() {
  Fortschritt& f = durchspiel_.Stand();
  SageMeldungen(durchspiel_.Meldungen());
  return f;
}

void Fenster::LevelWaehlen() {
  if (!SpielDesSpielers() || geschlossen_) return;
  formular_->LasseAllesLos();
  // Pauses directly instead of through MenueBox, so the game waits even if pausing while inactive
  // is switched off.
  Pausiere(true);
  std::vector<Kampagnenlevel> kampagne;
  for (const Kampagneneintrag& e : Kampagnenliste()) kampagne.push_back({e.datei, e.Titel(haken_.sprache), e.parzeit});
  const Fortschritt& f = Stand();
  Levelwahl wahl(Kampagnenkarten(kampagne, qp_.p.exeOrdner, f, haken_.alleLevel), EigeneKarten(EigeneOrdner(), f),
                 qp_.p.exeOrdner, this, haken_.sprache);
  const bool gewaehlt = wahl.exec() == QDialog::Accepted && wahl.Gewaehlt();
  Pausiere(false);
  // The chooser ran its own event loop, in which the window may have been closed; no level may be
  // started then.
  if (geschlossen_) return;
  if (gewaehlt) Lade(QFile::decodeName(wahl.Gewaehlt()->string().c_str()));
  formular_->setFocus();
}

// Runs from siegTakt_ once the won menu has been left. Durchspiel::Sieg evaluates the run and
// supplies the numbers; the box then offers the next level, if there is one, or the same level
// again. A failed ghost is mentioned on stderr only, as it does not concern the result.
void Fenster::Gewonnen(const Laufergebnis& e) {
  const Zusammenfassung z = durchspiel_.Sieg(e);
  SageMeldungen(z.meldungen);
  if (z.geistFehler) std::cerr << "plimmjagd: " << *z.geistFehler << "\n";
  const std::optional<std::string>& naechstes = z.naechstes;
  auto zeit = [this](std::int64_t ms) { return QString::fromStdString(Zeittext(ms, haken_.sprache)); };
  QString text = QStringLiteral("<h3>%1</h3><table cellspacing=4>").arg(tr("Level geschafft!"));
  auto zeile = [&text](const QString& was, const QString& wert) {
    text += QStringLiteral("<tr><td>%1</td><td align=right><b>%2</b></td></tr>").arg(was, wert.toHtmlEscaped());
  };
  zeile(tr("Zeit"), zeit(z.zeitMs) + (z.neueBestzeit ? tr(" (neue Bestzeit)") : QString()));
  zeile(tr("MB"), QString::number(z.mb));
  zeile(tr("Verlorene Leben"), QString::number(z.lebenVerloren));
  zeile(tr("Bestzeit"), zeit(z.bestzeitMs));
  // parzeit is in seconds while zeit takes milliseconds: 90 becomes 90000. Zero or less means no
  // target time, and the row is left out.
  if (z.parzeit > 0) zeile(tr("Zielzeit"), zeit(std::int64_t{z.parzeit} * 1000));
  zeile(tr("Medaille"), Medaillentext(z.medaille));
  text += QStringLiteral("</table>");

  QMessageBox box(this);
  box.setWindowTitle(tr("Zusammenfassung"));
  box.setTextFormat(Qt::RichText);
  box.setText(text);
  // Stays null without a next level; the default button is then the one that repeats this level.
  QPushButton* weiter = naechstes ? box.addButton(tr("Nächstes Level"), QMessageBox::AcceptRole) : nullptr;
  QPushButton* nochmal = box.addButton(tr("Nochmal"), QMessageBox::ActionRole);
  box.addButton(tr("Schließen"), QMessageBox::RejectRole);
  box.setDefaultButton(weiter ? weiter : nochmal);
  formular_->LasseAllesLos();
  Pausiere(true);
  box.exec();
  Pausiere(false);
  if (geschlossen_) return;
  std::filesystem::path level = e.level;
  if (level.is_relative()) level = qp_.p.exeOrdner / level;
  // weiter is tested first: if it is null, naechstes is empty and must not be dereferenced, even
  // if the box reports no clicked button.
  if (weiter && box.clickedButton() == weiter)
    Lade(QFile::decodeName((qp_.p.exeOrdner / *naechstes).string().c_str()));
  else if (box.clickedButton() == nochmal)
    Lade(QFile::decodeName(level.string().c_str()));
  formular_->setFocus();
}

// Delivers the ghost's picture and place for the frame being drawn, or nothing when ghosts are
// off, the game is not the player's or no ghost is running. Since it is called through BeiBild for
// the picture, the file is read once per level start and the converted image is kept between
// frames.
std::optional<Spielflaeche::Geistbild> Fenster::GeistJetzt() {
  if (!geistAn_ || !SpielDesSpielers()) return std::nullopt;
  // A level start: the ghost of this level's best run, if there is one, from its beginning.
  if (lauf_->Starts() != geistStart_) {
    // Noted before loading, so a missing or unreadable ghost is tried once per start and reported
    // once, not at each frame.
    geistStart_ = lauf_->Starts();
    geist_.reset();
    // With an error code exists returns false on trouble instead of throwing out of the drawing.
    std::error_code ec;
    const std::filesystem::path datei = Geisterdatei(form_.S.MapDatei);
    if (!form_.S.MapDatei.empty() && !form_.S.LevelUnvollstaendig && std::filesystem::exists(datei, ec)) {
      std::filesystem::path level = form_.S.MapDatei;
      if (level.is_relative()) level = qp_.p.exeOrdner / level;
      std::string fehler;
      geist_ = ::Geist::Lade(level.string(), datei.string(), qp_.p.exeOrdner, &fehler);
      if (!geist_)
        std::cerr << "plimmjagd: "
                  << Text(haken_.sprache, "Der Geist \"%1\" lässt sich nicht abspielen: %2", {datei.string(), fehler})
                  << "\n";
    }
  }
  if (!geist_ || !form_.S.Figur) return std::nullopt;
  // A frame is drawn inside its tick, before the tick counts.
  geist_->Bis(lauf_->Takte() + 1);
  const auto g = geist_->Jetzt();
  if (!g || !g->bild) return std::nullopt;
  // Converting pixel by pixel is done only when the ghost shows another bitmap than last time.
  if (g->bild.get() != geistQuelle_) {
    // Where the mask is black the picture shows; elsewhere the frame below does.
    const Bitmap& bild = *g->bild;
    // A mask of another size cannot be read with the same index; it is ignored and the whole
    // picture covers.
    const Bitmap* maske =
        g->maske && g->maske->Width == bild.Width && g->maske->Height == bild.Height ? g->maske.get() : nullptr;
    geistBild_ = QImage(bild.Width, bild.Height, QImage::Format_ARGB32);
    for (int y = 0; y < bild.Height; ++y) {
      auto* zeile = reinterpret_cast<std::uint32_t*>(geistBild_.scanLine(y));
      for (int x = 0; x < bild.Width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * bild.Width + x;
        const bool deckt = !maske || (maske->Pixels[i] & 0xffffffu) == 0;
        // Covering pixels get full alpha, as the game's bitmaps carry colours only; the others
        // become fully transparent.
        zeile[x] = deckt ? (bild.Pixels[i] | 0xff000000u) : 0u;
      }
    }
    geistQuelle_ = g->bild.get();
  }
  // The view follows the player, who stands at 250, and heights count upwards from the bottom
  // edge. With the player at X 300, a ghost at x 340 and y 120 is drawn from 290, 380.
  return Spielflaeche::Geistbild{QRect(250 + (g->x - form_.S.Figur->X), 500 - g->y, g->breite, g->hoehe), geistBild_};
}

QString Fenster::Leveltitel() {
  // Looked up when the level changes, not ten times a second.
  if (form_.S.MapDatei != titelVon_) {
    titelVon_ = form_.S.MapDatei;
    titel_ = QString::fromStdString(durchspiel_.Titel(titelVon_));
  }
  return titel_;
}

// Loads the current level again by its full path; Lade turns it back into a bare name if the file
// lies in the program folder. Without a level there is nothing to restart.
void Fenster::Neustart() {
  if (form_.S.MapDatei.empty()) return;
  std::filesystem::path level = form_.S.MapDatei;
  if (level.is_relative()) level = qp_.p.exeOrdner / level;
  Lade(QFile::decodeName(level.string().c_str()));
}

// Runs ten times a second and once from the constructor, so it has to cope with no level and no
// figure yet. The line is rich text, which is why the title is escaped.
void Fenster::ZeigeLaufzeit() {
  formular_->SetzeLaufzeit(tr("Zeit %1").arg(QString::fromStdString(Zehntelzeittext(lauf_->Zeit(), haken_.sprache))));

  const Welt& s = form_.S;
  const QString trenner = QStringLiteral(" &nbsp;·&nbsp; ");
  QString zeile = QStringLiteral("<b>%1</b>").arg(Leveltitel().toHtmlEscaped());
  const bool verloren = s.Figur && s.Figur->AnzLeben < 1;
  // The closing words wait for the menu; until it is open, a lost or won game still shows its
  // ordinary values. Returning here also leaves out the pause mark, which the open menu would
  // otherwise bring.
  if (s.MenueAktiv && (verloren || s.Gewonnen)) {
    // The game is over: what goes on, in the player's words.
    zeile += trenner + QStringLiteral("<b>%1</b> %2")
                           .arg(verloren ? tr("Verloren.") : tr("Gewonnen!"),
                                tr("Escape oder F5 startet den Level noch einmal."));
    formular_->SetzeStatuszeile(zeile);
    return;
  }
  if (s.Figur) {
    const TFigur& f = *s.Figur;
    zeile += trenner + tr("Leben %1").arg(f.AnzLeben);
    zeile += trenner + tr("Gesundheit %1").arg(f.Lebenspunkte);
    if (!f.Schluesselbund.empty()) {
      // Each key by its number on a colour of its own, so two keys are told apart at a glance.
      static const char* const kFarben[] = {"#c62828", "#1565c0", "#2e7d32", "#ef6c00",
                                            "#6a1b9a", "#00838f", "#ad1457", "#5d4037"};
      QString schluessel;
      // The cast keeps the index in range for negative numbers: -1 becomes 4294967295, and modulo
      // 8 that is 7. Numbers eight apart, such as 1 and 9, share a colour and differ by their
      // digit.
      for (const std::int32_t nr : f.Schluesselbund)
        schluessel += QStringLiteral(" <span style=\"background:%1; color:white\">&nbsp;%2&nbsp;</span>")
                          .arg(QLatin1String(kFarben[static_cast<std::uint32_t>(nr) % std::size(kFarben)]))
                          .arg(nr);
      zeile += trenner + tr("Schlüssel") + schluessel;
    }
    if (f.AktuelleWaffe)
      zeile += trenner + tr("%1: %2 Schuss")
                             .arg(QString::fromStdString(Text(haken_.sprache, f.AktuelleWaffe->Name)))
                             .arg(f.AktuelleWaffe->Munition);
  }
  // The game's clock stands whenever no tick runs for the player: the game's menu, a box, the
  // chooser, a menu of the bar, away from the window. The mark says so.
  if (::Durchspiel::UhrSteht(s, QApplication::activeModalWidget() != nullptr, pausen_ > 0 || (pauseWeg_ && abwesend_)))
    zeile +=
        trenner + QStringLiteral("<b>%1</b>").arg(s.MenueAktiv ? tr("Pause – Escape spielt weiter.") : tr("Pause"));
  formular_->SetzeStatuszeile(zeile);
}

// The editor runs as a program of its own on the level being played; this game goes on.
void Fenster::LevelBearbeiten() {
  std::filesystem::path pfad = form_.S.MapDatei;
  // Level start reads a bare name beside the program. No level yet: the editor begins a new one.
  if (!pfad.empty() && pfad.is_relative()) pfad = qp_.p.exeOrdner / pfad;
  // An unset hook and a start that failed both lead to the error box.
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
    // As with the other dialogs, held keys are let go before the file dialog takes the keyboard.
    formular_->LasseAllesLos();
    MenueBox(true);
    const QString datei = QFileDialog::getSaveFileName(this, tr("Aufnahme speichern unter"),
                                                       QDir::homePath() + QStringLiteral("/plimmjagd-lauf.txt"),
                                                       tr("Aufzeichnungen (*.txt);;Alle Dateien (*)"));
    MenueBox(false);
    if (datei.isEmpty()) return;
    // Follows what the hook reports: if recording could not start, the entry still offers to start
    // one.
    nimmtAuf_ = haken_.aufnahmeStarten(datei.toStdString());
  }
  aufnahmeAktion_->setText(nimmtAuf_ ? tr("Aufnahme beenden") : tr("Aufnahme starten…"));
  formular_->setFocus();
}

// The window is created at first use and then reused. It is shown without blocking, so each change
// goes to the form and the settings file at once while the game stays open behind it.
void Fenster::Steuerung() {
  if (!steuerung_) {
    steuerung_ = new Steuerungsfenster(einst_.tasten, Tastenkuerzel(*this), this);
    steuerung_->BeiAenderung = [this](const Tastenbelegung& b) {
      einst_.tasten = b;
      formular_->SetzeBelegung(b);
      einst_.Schreibe();
    };
  }
  steuerung_->show();
  steuerung_->raise();
  steuerung_->activateWindow();
}

// Reports keys from the settings file that cannot be used and falls back to the defaults for them.
// Names the program could not read were already left out by Einstellungen::Lies and are just
// reported; readable keys are tested for conflicts with the other actions and the window's
// shortcuts.
void Fenster::PruefeTasten() {
  const QString datei = QString::fromStdString(Einstellungen::Datei());
  for (const UnbekannteTaste& u : einst_.unbekannteTasten)
    std::cerr << "plimmjagd: "
              << tr("%1, %2: Die Taste „%3“ kennt das Spiel nicht; es gelten die Tasten des Originals.")
                     .arg(datei, QString::fromStdString(u.schluessel), QString::fromStdString(u.wert))
                     .toStdString()
              << "\n";
  const std::vector<Fensterkuerzel> kuerzel = Tastenkuerzel(*this);
  for (const Spielaktion a : kAlleSpielaktionen) {
    const std::optional<int> taste = einst_.tasten.Gewaehlt(a);
    if (!taste) continue;
    // Checked as if a had its original's keys: a key it shares with them is none of another's.
    Tastenbelegung ohne = einst_.tasten;
    // Takes this action's choice out of the copy, so Einwand compares the key with the other
    // actions as they stand.
    ohne.Waehle(a, std::nullopt);
    const QString einwand = Einwand(ohne, a, *taste, kuerzel);
    if (einwand.isEmpty()) continue;
    std::cerr << "plimmjagd: "
              << tr("%1, tasten/%2: %3 Es gelten die Tasten des Originals.")
                     .arg(datei, QString::fromUtf8(Tastenbelegung::Schluessel(a)), einwand)
                     .toStdString()
              << "\n";
    // Later actions are checked against the corrected set. The refused key is still in the file
    // and is removed when the settings are next written.
    einst_.tasten = ohne;
  }
  formular_->SetzeBelegung(einst_.tasten);
}

bool Fenster::event(QEvent* e) {
  // Also covers a switch to another window of this program, such as the controls window, where the
  // application as a whole stays active and the handler in the constructor hears nothing.
  if (e->type() == QEvent::WindowDeactivate) formular_->LasseAllesLos();
  return QMainWindow::event(e);
}

void Fenster::closeEvent(QCloseEvent* e) {
  // A second close event must not save again or call BeiSchliessen twice.
  if (!geschlossen_) {
    // Set before the hook runs: dialogs still open look at it when they return, and Pausiere then
    // no longer lets the game go on.
    geschlossen_ = true;
    // The music check box lives in the form and is not followed while playing; its state is taken
    // over here, just before the last write.
    einst_.chMusik = form_.chMusikChecked;
    einst_.Schreibe();
    if (BeiSchliessen) BeiSchliessen();
  }
  QMainWindow::closeEvent(e);
}
