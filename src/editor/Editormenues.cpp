/*
 * Builds the window's four menus and its tool bar in one constructor run; after that the code
 * works through signal connections alone. A triggered command calls straight into the model, the
 * canvas, the document, the test runs or the window. The lambdas keep references, so these objects
 * must live as long as the menus can be used. The tool bar comes last because it reuses actions
 * made for the menus.
 */
#include "Editormenues.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "Leinwand.h"
#include "Levellink.h"
#include "level/Levelsatz.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

Editormenues::Editormenues(QMainWindow& fenster, Editormodell& m, Leinwand& l, Leveldokument& d, Testlauf& t,
                           std::function<void(const QString&)> oeffne)
    : QObject(&fenster), m_(m), l_(l), d_(d), t_(t) {
  // The menu owns the action it creates. With this as context the connection ends when this object
  // is destroyed, and an empty key list gives a command without a shortcut.
  auto aktion = [this](QMenu* menue, const QString& text, QList<QKeySequence> tasten, auto wenn) {
    QAction* a = menue->addAction(text);
    a->setShortcuts(tasten);
    connect(a, &QAction::triggered, this, wenn);
    return a;
  };

  QMenu* datei = fenster.menuBar()->addMenu(tr("&Datei"));
  aktion(datei, tr("&Öffnen…"), {QKeySequence::Open}, [this, &fenster, oeffne] {
    // A refusal here stops before the dialog, so the open level stays. oeffne is captured by value
    // because the constructor's parameter is gone when the command runs.
    if (!d_.FrageSpeichern()) return;
    const QString p =
        QFileDialog::getOpenFileName(&fenster, tr("Level öffnen"), QFileInfo(d_.Pfad()).path(), tr("Level (*.txt)"));
    if (!p.isEmpty()) oeffne(p);
  });
  aktion(datei, tr("&Speichern"), {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { d_.Speichere(); });
  aktion(datei, tr("Speichern &unter…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         [this] { d_.SpeichereUnter(); });
  // The level as it stands, for the web page: whoever opens the link plays it.
  aktion(datei, tr("Als &Link kopieren"), {}, [this, &fenster] {
    // Taken from the model, not from the file, so changes not yet saved are in the link.
    QApplication::clipboard()->setText(LevelLink(kSeitenAdresse, SchreibeLevelsatz(m_.Satz())));
    fenster.statusBar()->showMessage(tr("Link zum Level im Browser kopiert (Seite: %1)").arg(kSeitenAdresse));
  });
  datei->addSeparator();
  // close() sends the window a close event, so a handler there can still refuse.
  aktion(datei, tr("&Beenden"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [&fenster] { fenster.close(); });

  QMenu* bearbeiten = fenster.menuBar()->addMenu(tr("&Bearbeiten"));
  // The stack keeps this action's text and enabled state current; the text is this prefix followed
  // by the name of the next step.
  QAction* zurueck = m_.Stapel().createUndoAction(this, tr("&Rückgängig"));
  zurueck->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  bearbeiten->addAction(zurueck);
  QAction* vor = m_.Stapel().createRedoAction(this, tr("&Wiederholen"));
  vor->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  bearbeiten->addAction(vor);
  bearbeiten->addSeparator();
  aktion(bearbeiten, tr("&Löschen"), {QKeySequence(Qt::Key_Delete)}, [this] { m_.Loesche(m_.Auswahl()); });
  aktion(bearbeiten, tr("&Duplizieren"), {QKeySequence(Qt::CTRL | Qt::Key_D)},
         [this] { m_.Dupliziere(m_.Auswahl(), 20, 0); });
  aktion(bearbeiten, tr("&Kopieren"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
         [this] { QApplication::clipboard()->setText(Q(m_.Kopiere(m_.Auswahl()))); });
  aktion(bearbeiten, tr("&Einfügen"), {QKeySequence(Qt::CTRL | Qt::Key_V)},
         [this] { l_.FuegeEin(QApplication::clipboard()->text().toStdString()); });
  aktion(bearbeiten, tr("&Alles auswählen"), {QKeySequence(Qt::CTRL | Qt::Key_A)}, [this] {
    std::vector<int> alle(m_.Satz().eintraege.size());
    for (std::size_t i = 0; i < alle.size(); ++i) alle[i] = static_cast<int>(i);
    m_.Waehle(alle);
  });
  // Wherever the keyboard is: Escape ends placing.
  aktion(bearbeiten, tr("Setzen a&bbrechen"), {QKeySequence(Qt::Key_Escape)}, [this] { l_.Abbrechen(); });

  QMenu* ansicht = fenster.menuBar()->addMenu(tr("&Ansicht"));
  aktion(ansicht, tr("Ver&größern"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { l_.Zoome(1); });
  aktion(ansicht, tr("Ver&kleinern"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { l_.Zoome(-1); });
  // Zoome takes steps relative to the present one: two steps above kStufeEins, the difference is
  // -2.
  aktion(ansicht, tr("&Originalgröße (1:1)"), {QKeySequence(Qt::CTRL | Qt::Key_1)},
         [this] { l_.Zoome(Leinwand::kStufeEins - l_.Stufe()); });
  aktion(ansicht, tr("&Ganzen Level zeigen"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { l_.ZeigeGanzenLevel(); });
  QAction* gitter = ansicht->addAction(tr("Raster &zeigen"));
  gitter->setCheckable(true);
  // Set before the connect, so that taking over the canvas's state does not call back into it.
  gitter->setChecked(l_.Gitter());
  gitter->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_G));
  connect(gitter, &QAction::toggled, this, [this](bool an) { l_.SetzeGitter(an); });
  QAction* raster = ansicht->addAction(tr("Am &Raster einrasten (in 10-px-Schritten; Strg beim Ziehen: frei)"));
  raster->setCheckable(true);
  // Also set before the connect: the canvas is not told, so the mark holds as long as it starts
  // with snapping on.
  raster->setChecked(true);
  raster->setShortcut(QKeySequence(Qt::Key_G));
  connect(raster, &QAction::toggled, this, [this](bool an) { l_.SetzeRaster(an); });

  QMenu* level = fenster.menuBar()->addMenu(tr("&Level"));
  aktion(level, tr("&Testen"), {QKeySequence(Qt::Key_F5)}, [this] { t_.Teste(false, false); });
  aktion(level, tr("Testen ab &Mausposition"), {QKeySequence(Qt::SHIFT | Qt::Key_F5)},
         [this] { t_.Teste(true, false); });
  aktion(level, tr("Als &gewinnbar beweisen…"), {QKeySequence(Qt::Key_F6)}, [this] { t_.Teste(false, true); });

  QToolBar* leiste = fenster.addToolBar(tr("Werkzeuge"));
  // QMainWindow::saveState and restoreState recognise a tool bar by this name.
  leiste->setObjectName(QStringLiteral("werkzeuge"));
  leiste->addAction(zurueck);
  leiste->addAction(vor);
  leiste->addSeparator();
  // The same action objects as in the menu, so an entry added to the level menu above appears here
  // too.
  for (QAction* a : level->actions()) leiste->addAction(a);
}
