#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <iostream>
#include <memory>

#include "Fenster.h"
#include "Formular.h"
#include "Levelwahl.h"
#include "Padbox.h"
#include "Schliesswache.h"
#include "Steuerungsfenster.h"
#include "platform/qt/QtPlattform.h"
#include "platform/qt/Spielpad.h"
#include "platform/qt/Taktgeber.h"

namespace {
// How often the pads are read while one is plugged in, and while none is.
constexpr int kPadTaktMs = 5, kPadSucheMs = 250;
}  // namespace

void PadTaste(Formular& formular, int vk, bool unten) {
  // A key the game holds goes up in the game, wherever the pad is now.
  if (!unten && formular.PadHaelt(vk)) return formular.PadTaste(vk, false);
  // The chooser, while open, takes the pad as the game would.
  if (auto* wahl = dynamic_cast<Levelwahl*>(QApplication::activeModalWidget())) return wahl->PadTaste(vk, unten);
  // A box over the game, or a window of the game's own with the keyboard (the controls): the
  // pad answers it as the keyboard would, and the game never sees it.
  auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!box) box = qobject_cast<QDialog*>(QApplication::activeWindow());
  if (box) {
    if (unten) PadInBox(*box, vk);
    return;
  }
  formular.PadTaste(vk, unten);
}

Spielfenster::Spielfenster(QtPlattform& qp, TForm1& form, const FensterHaken& haken)
    : qp_(qp), warten_(qp.p.echtesWarten) {
  Plattform& p = qp.p;
  takt_ = std::make_unique<Taktgeber>(p.uhr);
  fenster_ = std::make_unique<Fenster>(qp, form, haken);
  takt_->BeiSchritt = haken.BeiSchritt;
  takt_->schrittweite = haken.schrittweite;
  fenster_->BeiPause = [this](bool an) {
    if (an)
      takt_->Anhalten();
    else
      takt_->Starte();
  };
  levelwahlFuerNeue_ = haken.levelwahlFuerNeue && haken.eingabe && !haken.testlauf;
  fenster_->BeiSchliessen = [this, hakenSchliessen = haken.BeiSchliessen] {
    takt_->Anhalten();
    if (hakenSchliessen) hakenSchliessen();
    qp_.dialoge.Schliesse();
    // The window's own boxes (the chooser, the summary, a file dialog) end their loops too, so
    // a close or a signal never waits behind one of them.
    for (QDialog* d : fenster_->findChildren<QDialog*>())
      if (d->isVisible()) d->reject();
    if (BeiSchliessen) BeiSchliessen();
  };
  p.schliessen = [this] { fenster_->close(); };
  qp.hauptfenster = fenster_.get();
  // The window system's close of a window behind a box never reaches Qt's widgets.
  wache_ = std::make_unique<Schliesswache>(*fenster_);

  // Pads are read between the clock's steps, as the keyboard is.
  Formular& formular = fenster_->Form();
  pad_ = std::make_unique<Spielpad>([&formular](int vk, bool unten) { PadTaste(formular, vk, unten); }, std::cerr);
  pad_->LadeBelegungen(p.exeOrdner / "gamecontrollerdb.txt");
  padTakt_ = std::make_unique<QTimer>();
  QObject::connect(padTakt_.get(), &QTimer::timeout, [this] {
    pad_->Pumpe();
    // Without a pad only a pad plugged in is waited for: a few looks a second do, and the
    // game's process stays quiet.
    const int takt = pad_->Angeschlossen() > 0 ? kPadTaktMs : kPadSucheMs;
    if (padTakt_->interval() != takt) padTakt_->setInterval(takt);
  });
  if (pad_->Bereit()) {
    pad_->Pumpe();
    padTakt_->start(pad_->Angeschlossen() > 0 ? kPadTaktMs : kPadSucheMs);
  }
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
  // Another instance on the same display holds the first lock: this one opens a step further.
  // The locks are the user's own (the runtime folder) and one set per display.
  QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (ordner.isEmpty()) ordner = QDir::tempPath();
  QString anzeige = qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
  anzeige.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
  int versatz = 0;
  for (; versatz < 8; ++versatz) {
    auto sperre = std::make_unique<QLockFile>(ordner + QStringLiteral("/plimmjagd-fenster-%1-%2.lock")
                                                           .arg(anzeige.isEmpty() ? QStringLiteral("0") : anzeige)
                                                           .arg(versatz));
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
  // A new player starts with the chooser over the paused game, once the window is there.
  std::error_code ec;
  if (levelwahlFuerNeue_ && !std::filesystem::exists(Fortschrittsdatei(), ec))
    QTimer::singleShot(0, &fenster, [&fenster] { fenster.LevelWaehlen(); });
}

int StarteFenster(QtPlattform& qp, TForm1& form, const FensterHaken& haken) {
  Spielfenster fenster(qp, form, haken);
  // Every event loop ends: the main one and those of boxes that are not the game's.
  fenster.BeiSchliessen = [] { QCoreApplication::exit(0); };
  fenster.Zeige();
  return QApplication::exec();
}
