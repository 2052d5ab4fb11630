/*
 * Builds the editor's window and ties its parts together by signals: the panels report to the
 * window, which steers the canvas, the palette and the status bar. A change of the model starts a
 * short timer, and its timeout checks the document's current text. The status bar's hint follows
 * one flag, which the palette's handler, the event filter and Hinweis share. Geometry and docks
 * are stored when the window closes and read back at the end of construction, once the docks
 * exist.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <algorithm>

#include "Editor.h"
#include "Editormenues.h"
#include "Eigenschaften.h"
#include "Leinwand.h"
#include "Objektliste.h"
#include "Palette.h"
#include "Pruefanzeige.h"
#include "shell/lauf/Hauptprogramm.h"

int StarteEditor(const std::string& pfad, std::unique_ptr<Testspiel> spiel, bool laufen, Sprache sprache) {
  auto* fenster =
      new Editorfenster(DatenOrdner(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()).string(),
                        std::move(spiel), sprache);
  // Nobody keeps the pointer: the window deletes itself when it closes, also when this function
  // has returned long before.
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->Oeffne(QString::fromStdString(pfad));
  fenster->show();
  if (!laufen) return 0;
  return QApplication::exec();
}

Editorfenster::Editorfenster(const std::filesystem::path& exeOrdner, std::unique_ptr<Testspiel> spiel, Sprache sprache,
                             QWidget* eltern)
    : QMainWindow(eltern),
      plattform_(exeOrdner),
      modell_(sprache),
      vorschauen_(plattform_.p),
      dokument_(*this, modell_, plattform_.p, sprache) {
  // The live check reports in the editor's language.
  plattform_.p.SetzeSprache(sprache);
  resize(1200, 760);
  leinwand_ = new Leinwand(modell_, plattform_.p);
  rolle_ = new QScrollArea;
  rolle_->setWidget(leinwand_);
  // The canvas keeps its own size and the area scrolls over it, instead of stretching it to the
  // view.
  rolle_->setWidgetResizable(false);
  rolle_->setBackgroundRole(QPalette::Dark);
  setCentralWidget(rolle_);

  palette_ = new Palette(vorschauen_, sprache);
  Docke(Qt::LeftDockWidgetArea, tr("Objekte"), QStringLiteral("palette"), palette_);
  auto* eigenschaften = new Eigenschaften(modell_, vorschauen_, sprache);
  Docke(Qt::RightDockWidgetArea, tr("Eigenschaften"), QStringLiteral("eigenschaften"), eigenschaften);
  pruefung_ = new Pruefanzeige(plattform_.p, exeOrdner, sprache);
  Docke(Qt::RightDockWidgetArea, tr("Prüfung"), QStringLiteral("pruefung"), pruefung_);
  auto* objektliste = new Objektliste(modell_, sprache);
  Docke(Qt::LeftDockWidgetArea, tr("Objektliste"), QStringLiteral("objektliste"), objektliste);

  connect(pruefung_, &Pruefanzeige::EintragGewaehlt, this, [this](int index) {
    modell_.Waehle({index});
    const QRect r = leinwand_->Rechteck(index);
    // The margins are half the object's size plus 100, so the whole object comes into view with
    // some room around it. An object 40 wide gives a margin of 120 from its centre.
    rolle_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 100, r.height() / 2 + 100);
  });
  connect(objektliste, &Objektliste::Zentrieren, this, &Editorfenster::ZentriereAuswahl);
  connect(eigenschaften, &Eigenschaften::ZielWaehlen, this, [this](int sender) {
    leinwand_->WaehleZiel(sender);
    Hinweis(tr("Den Teleporter anklicken, zu dem dieser sendet"));
  });
  connect(palette_, &QListWidget::currentRowChanged, this, [this](int zeile) {
    // Row 0 stands for placing nothing, and so does -1, which Qt reports when no row is current.
    leinwand_->SetzePlatzieren(zeile > 0 ? zeile : 0);
    if (zeile > 0) {
      Hinweis(tr("Klicken, um %1 zu setzen").arg(palette_->item(zeile)->text()));
    } else if (hinweisLaeuft_) {
      // Only a hint of the window's own is cleared; another message, such as one from the
      // document, stays.
      hinweisLaeuft_ = false;
      statusBar()->clearMessage();
    }
  });

  position_ = new QLabel;
  statusBar()->addPermanentWidget(position_);
  connect(leinwand_, &Leinwand::MausBewegt, this,
          [this](QPoint w) { position_->setText(QStringLiteral("X %1  Y %2").arg(w.x()).arg(w.y())); });
  // Going back to row 0 fires currentRowChanged above, which switches placing off on the canvas
  // and clears the hint.
  connect(leinwand_, &Leinwand::Platziert, this, [this] { palette_->setCurrentRow(0); });
  connect(leinwand_, &Leinwand::Abgebrochen, this, [this] { palette_->setCurrentRow(0); });
  // A click on the canvas ends placing and choosing a target: their hints go with them.
  leinwand_->installEventFilter(this);

  testlauf_ = std::make_unique<Testlauf>(
      *this, modell_, dokument_, *leinwand_, [this]() -> const Pruefbericht& { return Pruefe(); }, std::move(spiel),
      exeOrdner, sprache);
  new Editormenues(*this, modell_, *leinwand_, dokument_, *testlauf_, [this](const QString& pfad) { Oeffne(pfad); });

  connect(&dokument_, &Leveldokument::Meldung, this,
          [this](const QString& text, int ms) { statusBar()->showMessage(text, ms); });
  connect(&dokument_, &Leveldokument::PruefungFaellig, this, &Editorfenster::Pruefe);
  // Each change starts the timer anew, so a burst of changes leads to one check after the last of
  // them.
  pruefTakt_.setSingleShot(true);
  pruefTakt_.setInterval(150);
  connect(&pruefTakt_, &QTimer::timeout, this, &Editorfenster::Pruefe);
  connect(&modell_, &Editormodell::Geaendert, this, [this] { pruefTakt_.start(); });

  // Where the window stood and how its docks lay when it was last closed.
  QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Plimmjagd"),
                          QStringLiteral("editor"));
  // Must come after the docks are made: restoreState finds them by their object names. On the
  // first start the values are empty and both calls leave the layout as it is.
  restoreGeometry(einstellungen.value(QStringLiteral("fenster/geometrie")).toByteArray());
  restoreState(einstellungen.value(QStringLiteral("fenster/docks")).toByteArray());
}

Editorfenster::~Editorfenster() {
  // The members go before the QObject base cuts the connections: the model's last signals (its
  // undo stack clears as it goes) must not reach the timers and widgets already gone.
  QObject::disconnect(&modell_.Stapel(), nullptr, nullptr, nullptr);
  QObject::disconnect(&modell_, nullptr, nullptr, nullptr);
}

void Editorfenster::Docke(Qt::DockWidgetArea seite, const QString& titel, const QString& name, QWidget* inhalt) {
  auto* dock = new QDockWidget(titel, this);
  // saveState and restoreState know a dock by this name, so changing it loses the dock's saved
  // place.
  dock->setObjectName(name);
  dock->setWidget(inhalt);
  addDockWidget(seite, dock);
}

void Editorfenster::Oeffne(const QString& pfad) {
  dokument_.Oeffne(pfad);
  // Start where the player starts.
  for (const auto& e : modell_.Satz().eintraege)
    if (e.Art() == 1) {
      const QPoint p = leinwand_->AufLeinwand(e.Zahl(2).value_or(0), e.Zahl(3).value_or(0));
      rolle_->ensureVisible(p.x(), p.y(), 400, 300);
      break;
    }
}

const Pruefbericht& Editorfenster::Bericht() const { return pruefung_->Bericht(); }

// Runs the check at once and hands back its report. The timer and the document's signal call it,
// and the test run gets it as a callback, so that it can ask for a report on the present state
// without waiting for the timer.
const Pruefbericht& Editorfenster::Pruefe() {
  QElapsedTimer uhr;
  uhr.start();
  pruefung_->Pruefe(dokument_.Text(), dokument_.Name().toStdString(), dokument_.Pfad(),
                    modell_.Satz().eintraege.size());
  // A check that takes long (a large level, a proof to replay) waits for a longer pause, so that
  // a run of quick changes is not held up by a check after each.
  pruefTakt_.setInterval(static_cast<int>(std::clamp<qint64>(2 * uhr.elapsed(), 150, 2000)));
  return pruefung_->Bericht();
}

void Editorfenster::Hinweis(const QString& text) {
  // Shown without a time limit, so it stays until the flag's handlers clear it or another message
  // replaces it.
  statusBar()->showMessage(text);
  hinweisLaeuft_ = true;
}

bool Editorfenster::eventFilter(QObject* o, QEvent* e) {
  // The press placed or linked already; the release comes after it.
  if (o == leinwand_ && e->type() == QEvent::MouseButtonRelease && hinweisLaeuft_ && palette_->currentRow() <= 0) {
    hinweisLaeuft_ = false;
    statusBar()->clearMessage();
  }
  // The release is only watched, not consumed: the canvas still gets it.
  return QMainWindow::eventFilter(o, e);
}

void Editorfenster::ZentriereAuswahl() {
  QRect r;
  // Uniting with a null rectangle yields the other one, so r ends as the box around the whole
  // selection and stays null when nothing is selected.
  for (int i : modell_.Auswahl()) r = r.united(leinwand_->Rechteck(i));
  if (r.isNull()) return;
  // The scroll value is the view's left edge: a centre at 900 in a view 600 wide gives 600. Near
  // the canvas's border the scroll bar limits the value to its range.
  rolle_->horizontalScrollBar()->setValue(r.center().x() - rolle_->viewport()->width() / 2);
  rolle_->verticalScrollBar()->setValue(r.center().y() - rolle_->viewport()->height() / 2);
}

void Editorfenster::closeEvent(QCloseEvent* e) {
  // Asked before anything is stored: a refusal keeps the window open and the saved layout
  // untouched.
  if (!dokument_.FrageSpeichern()) {
    e->ignore();
    return;
  }
  QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Plimmjagd"),
                          QStringLiteral("editor"));
  einstellungen.setValue(QStringLiteral("fenster/geometrie"), saveGeometry());
  einstellungen.setValue(QStringLiteral("fenster/docks"), saveState());
  e->accept();
}
