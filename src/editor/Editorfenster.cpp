#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>

#include "Editor.h"
#include "Leinwand.h"
#include "level/Arten.h"
#include "level/Leveldatei.h"
#include "level/Pruefsumme.h"
#include "platform/Datei.h"
#include "platform/Druckbar.h"
#include "platform/Fehler.h"
#include "platform/Zahlen.h"
#include "shell/lauf/Beweis.h"
#include "shell/lauf/Wiedergabe.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::optional<std::string> LiesDatei(const QString& pfad) {
  std::ifstream f(QFile::encodeName(pfad).toStdString(), std::ios::binary);
  if (!f) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::filesystem::path Pfad(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

// Whole or not at all, through links, keeping mode and owner; empty when written, else the reason.
QString SchreibeDatei(const QString& pfad, const std::string& text) {
  try {
    SchreibeDateiGanz(Pfad(pfad), text);
    return {};
  } catch (const Fehler& e) {
    return Q(e.what());
  }
}

// Whether a text's lines end in more than one way (CR LF, LF, CR).
bool ZeilenendenGemischt(const std::string& text) {
  bool crlf = false, lf = false, cr = false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      crlf = true, ++i;
    else if (text[i] == '\r')
      cr = true;
    else if (text[i] == '\n')
      lf = true;
  return int(crlf) + int(lf) + int(cr) > 1;
}

// Picture names in bilder/: every NAME.bmp that has its NAME_n.bmp mask.
QStringList Bildnamen(const std::filesystem::path& exeOrdner) {
  QDir d(QFile::decodeName((exeOrdner / "bilder").string().c_str()));
  QStringList namen;
  for (const QString& datei : d.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
    const QString name = datei.chopped(4);
    if (name.endsWith(QStringLiteral("_n"))) continue;
    if (d.exists(name + QStringLiteral("_n.bmp"))) namen << name;
  }
  return namen;
}

QIcon Vorschau(Plattform& p, const std::string& name) {
  try {
    const BildPtr b = p.bilder.Lade(p.exeOrdner / "bilder" / (name + ".bmp"));
    QImage bild(b->Width, b->Height, QImage::Format_RGB32);
    for (int y = 0; y < b->Height; ++y)
      for (int x = 0; x < b->Width; ++x) bild.setPixel(x, y, 0xFF000000u | b->Pixel(x, y));
    return QIcon(QPixmap::fromImage(bild.scaled(32, 32, Qt::KeepAspectRatio, Qt::FastTransformation)));
  } catch (const Fehler&) {
    return {};
  }
}

}  // namespace

int StarteEditor(const std::string& pfad, std::unique_ptr<Testspiel> spiel, bool laufen) {
  auto* fenster =
      new Editorfenster(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), std::move(spiel));
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->Oeffne(Q(pfad));
  fenster->show();
  if (!laufen) return 0;
  return QApplication::exec();
}

Editorfenster::Editorfenster(const std::filesystem::path& exeOrdner, std::unique_ptr<Testspiel> spiel, QWidget* eltern)
    : QMainWindow(eltern), exeOrdner_(exeOrdner), plattform_(exeOrdner), spiel_(std::move(spiel)) {
  resize(1200, 760);
  leinwand_ = new Leinwand(modell_, plattform_.p);
  rolle_ = new QScrollArea;
  rolle_->setWidget(leinwand_);
  rolle_->setWidgetResizable(false);
  rolle_->setBackgroundRole(QPalette::Dark);
  setCentralWidget(rolle_);

  BauePalette();

  auto* rechts = new QDockWidget(QStringLiteral("Eigenschaften"), this);
  rechts->setObjectName(QStringLiteral("eigenschaften"));
  eigenschaften_ = new QWidget;
  formular_ = new QFormLayout(eigenschaften_);
  rechts->setWidget(eigenschaften_);
  addDockWidget(Qt::RightDockWidgetArea, rechts);

  auto* unten = new QDockWidget(QStringLiteral("Prüfung"), this);
  unten->setObjectName(QStringLiteral("pruefung"));
  befunde_ = new QListWidget;
  unten->setWidget(befunde_);
  addDockWidget(Qt::RightDockWidgetArea, unten);
  connect(befunde_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int index = item->data(Qt::UserRole).toInt();
    if (index < 0) return;
    modell_.Waehle({index});
    const QRect r = leinwand_->Rechteck(index);
    rolle_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 100, r.height() / 2 + 100);
  });

  position_ = new QLabel;
  statusBar()->addPermanentWidget(position_);
  connect(leinwand_, &Leinwand::MausBewegt, this,
          [this](QPoint w) { position_->setText(QStringLiteral("X %1  Y %2").arg(w.x()).arg(w.y())); });
  connect(leinwand_, &Leinwand::Platziert, this, [this] { palette_->setCurrentRow(0); });
  connect(leinwand_, &Leinwand::Abgebrochen, this, [this] { palette_->setCurrentRow(0); });

  BaueMenues();

  pruefTakt_.setSingleShot(true);
  pruefTakt_.setInterval(150);
  connect(&pruefTakt_, &QTimer::timeout, this, &Editorfenster::Pruefe);
  sicherungsTakt_.setSingleShot(true);
  sicherungsTakt_.setInterval(1000);
  connect(&sicherungsTakt_, &QTimer::timeout, this, &Editorfenster::SchreibeWiederherstellung);
  connect(&modell_, &Editormodell::Geaendert, this, [this] {
    pruefTakt_.start();
    ZeigeEigenschaften();
  });
  // After the step is on the stack (while it runs the stack still counts as clean).
  connect(&modell_.Stapel(), &QUndoStack::indexChanged, this, [this] {
    if (!modell_.Stapel().isClean()) sicherungsTakt_.start();
  });
  connect(&modell_, &Editormodell::AuswahlGeaendert, this, &Editorfenster::ZeigeEigenschaften);
  connect(&modell_.Stapel(), &QUndoStack::cleanChanged, this, [this](bool sauber) {
    // Back at the saved text: nothing left to recover.
    if (sauber) {
      sicherungsTakt_.stop();
      QFile::remove(Wiederherstellungsdatei());
    }
    AktualisiereTitel();
  });
}

Editorfenster::~Editorfenster() = default;

std::string Editorfenster::Text() const { return SchreibeLevelsatz(modell_.Satz()); }

void Editorfenster::BauePalette() {
  auto* links = new QDockWidget(QStringLiteral("Objekte"), this);
  links->setObjectName(QStringLiteral("palette"));
  palette_ = new QListWidget;
  palette_->setIconSize(QSize(32, 32));
  palette_->addItem(new QListWidgetItem(QStringLiteral("Auswählen")));
  for (const Artinfo& a : Arten()) {
    const Eintrag e = NeuerEintrag(a.art, 0, 0);
    auto* item = new QListWidgetItem(Vorschau(plattform_.p, BildDesEintrags(e)),
                                     QStringLiteral("%1 %2").arg(a.art).arg(QString::fromUtf8(a.name)));
    item->setData(Qt::UserRole, a.art);
    palette_->addItem(item);
  }
  palette_->setCurrentRow(0);
  connect(palette_, &QListWidget::currentRowChanged, this, [this](int zeile) {
    leinwand_->SetzePlatzieren(zeile > 0 ? zeile : 0);
    if (zeile > 0)
      statusBar()->showMessage(QStringLiteral("Klicken, um %1 zu setzen").arg(palette_->item(zeile)->text()));
  });
  links->setWidget(palette_);
  addDockWidget(Qt::LeftDockWidgetArea, links);
}

void Editorfenster::BaueMenues() {
  auto aktion = [this](QMenu* menue, const QString& text, QList<QKeySequence> tasten, auto wenn) {
    QAction* a = menue->addAction(text);
    a->setShortcuts(tasten);
    connect(a, &QAction::triggered, this, wenn);
    return a;
  };
  QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
  aktion(datei, QStringLiteral("&Öffnen…"), {QKeySequence::Open}, [this] {
    if (!FrageSpeichern()) return;
    const QString p = QFileDialog::getOpenFileName(this, QStringLiteral("Level öffnen"), QFileInfo(pfad_).path(),
                                                   QStringLiteral("Level (*.txt)"));
    if (!p.isEmpty()) Oeffne(p);
  });
  aktion(datei, QStringLiteral("&Speichern"), {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { Speichere(); });
  aktion(datei, QStringLiteral("Speichern &unter…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         [this] { SpeichereUnter(); });
  datei->addSeparator();
  aktion(datei, QStringLiteral("&Beenden"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); });

  QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
  QAction* zurueck = modell_.Stapel().createUndoAction(this, QStringLiteral("&Rückgängig"));
  zurueck->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  bearbeiten->addAction(zurueck);
  QAction* vor = modell_.Stapel().createRedoAction(this, QStringLiteral("&Wiederholen"));
  vor->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  bearbeiten->addAction(vor);
  bearbeiten->addSeparator();
  aktion(bearbeiten, QStringLiteral("&Löschen"), {QKeySequence(Qt::Key_Delete)},
         [this] { modell_.Loesche(modell_.Auswahl()); });
  aktion(bearbeiten, QStringLiteral("&Duplizieren"), {QKeySequence(Qt::CTRL | Qt::Key_D)},
         [this] { modell_.Dupliziere(modell_.Auswahl(), 20, 0); });
  aktion(bearbeiten, QStringLiteral("&Kopieren"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
         [this] { QApplication::clipboard()->setText(Q(modell_.Kopiere(modell_.Auswahl()))); });
  aktion(bearbeiten, QStringLiteral("&Einfügen"), {QKeySequence(Qt::CTRL | Qt::Key_V)},
         [this] { leinwand_->FuegeEin(QApplication::clipboard()->text().toStdString()); });
  aktion(bearbeiten, QStringLiteral("&Alles auswählen"), {QKeySequence(Qt::CTRL | Qt::Key_A)}, [this] {
    std::vector<int> alle(modell_.Satz().eintraege.size());
    for (std::size_t i = 0; i < alle.size(); ++i) alle[i] = static_cast<int>(i);
    modell_.Waehle(alle);
  });
  // Wherever the keyboard is: Escape ends placing.
  aktion(bearbeiten, QStringLiteral("Setzen a&bbrechen"), {QKeySequence(Qt::Key_Escape)},
         [this] { leinwand_->Abbrechen(); });

  QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
  aktion(ansicht, QStringLiteral("Ver&größern"),
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { leinwand_->Zoome(1); });
  aktion(ansicht, QStringLiteral("Ver&kleinern"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         [this] { leinwand_->Zoome(-1); });
  aktion(ansicht, QStringLiteral("&Originalgröße (1:1)"), {QKeySequence(Qt::CTRL | Qt::Key_1)},
         [this] { leinwand_->Zoome(Leinwand::kStufeEins - leinwand_->Stufe()); });
  aktion(ansicht, QStringLiteral("&Ganzen Level zeigen"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [this] { leinwand_->ZeigeGanzenLevel(); });
  QAction* gitter = ansicht->addAction(QStringLiteral("Raster &zeigen"));
  gitter->setCheckable(true);
  gitter->setChecked(leinwand_->Gitter());
  gitter->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_G));
  connect(gitter, &QAction::toggled, this, [this](bool an) { leinwand_->SetzeGitter(an); });
  QAction* raster =
      ansicht->addAction(QStringLiteral("Am &Raster einrasten (in 10-px-Schritten; Strg beim Ziehen: frei)"));
  raster->setCheckable(true);
  raster->setChecked(true);
  raster->setShortcut(QKeySequence(Qt::Key_G));
  connect(raster, &QAction::toggled, this, [this](bool an) { leinwand_->SetzeRaster(an); });

  QMenu* level = menuBar()->addMenu(QStringLiteral("&Level"));
  aktion(level, QStringLiteral("&Testen"), {QKeySequence(Qt::Key_F5)}, [this] { Teste(false, false); });
  aktion(level, QStringLiteral("Testen ab &Mausposition"), {QKeySequence(Qt::SHIFT | Qt::Key_F5)},
         [this] { Teste(true, false); });
  aktion(level, QStringLiteral("Als &gewinnbar beweisen…"), {QKeySequence(Qt::Key_F6)}, [this] { Teste(false, true); });

  QToolBar* leiste = addToolBar(QStringLiteral("Werkzeuge"));
  leiste->setObjectName(QStringLiteral("werkzeuge"));
  leiste->addAction(zurueck);
  leiste->addAction(vor);
  leiste->addSeparator();
  for (QAction* a : level->actions()) leiste->addAction(a);
}

QString Editorfenster::Wiederherstellungsdatei() const {
  const QString ordner = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QByteArray schluessel =
      QCryptographicHash::hash(QFileInfo(pfad_).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
  return ordner + QStringLiteral("/wiederherstellung/") + QFileInfo(pfad_).fileName() + QLatin1Char('-') +
         QString::fromLatin1(schluessel);
}

void Editorfenster::SchreibeWiederherstellung() {
  if (pfad_.isEmpty() || modell_.Stapel().isClean()) return;
  QDir().mkpath(QFileInfo(Wiederherstellungsdatei()).path());
  (void)SchreibeDatei(Wiederherstellungsdatei(), Text());
}

QString Editorfenster::Name() const {
  return pfad_.isEmpty() ? QStringLiteral("Unbenannt.txt") : QFileInfo(pfad_).fileName();
}

void Editorfenster::Oeffne(const QString& pfad) {
  // Without a path: a new level that is saved under a name asked for then.
  pfad_ = pfad;
  ladefehler_ = false;
  const auto text = pfad_.isEmpty() ? std::nullopt : LiesDatei(pfad_);
  Levelsatz satz;
  if (!text || !QFileInfo(pfad_).isFile()) {
    satz = NeuerLevelsatz();
    statusBar()->showMessage(QStringLiteral("Neuer Level: %1").arg(Name()));
  } else {
    satz = LeseLevelsatz(*text);
    const Pruefbericht b = PruefeLeveltext(*text, Name().toStdString(), plattform_.p);
    const bool verlustfrei = SchreibeLevelsatz(satz) == *text;
    // Say only what is true: what fails to load, and what saving would write differently.
    QString anders;
    if (!verlustfrei && ZeilenendenGemischt(*text))
      anders += QStringLiteral(
          "Ihre Zeilen enden nicht einheitlich; Speichern schreibt alle Zeilenenden wie das der "
          "ersten Zeile.\n");
    const bool bom = text->rfind("\xEF\xBB\xBF", 0) == 0;
    if (!verlustfrei && bom)
      anders += QStringLiteral(
          "Die Datei beginnt mit einer UTF-8-Byte-Reihenfolge-Marke (BOM); Speichern lässt sie "
          "weg.\n");
    else if (!verlustfrei && satz.anzahl != TeileZeilen(SchreibeLevelsatz(satz)).front())
      anders += QStringLiteral(
                    "Die Anzahl der Datensätze in Zeile 1 passt nicht zu den Zeilen der Datei; Speichern "
                    "schreibt dort die Zahl der Datensätze, die der Editor liest (%1).\n")
                    .arg(satz.eintraege.size());
    if (!verlustfrei && anders.isEmpty())
      anders = QStringLiteral("Speichern schreibt die Datei nicht Byte für Byte so zurück, wie sie gelesen wurde.\n");
    ladefehler_ = !b.laedt;
    if (ladefehler_) {
      QString meldung = QStringLiteral("Die Datei lädt nicht fehlerfrei; sie ist so weit wie möglich geöffnet.\n\n");
      for (const auto& z : b.zeilen) meldung += Q(Druckbar(z)) + QLatin1Char('\n');
      if (!anders.isEmpty()) meldung += QLatin1Char('\n') + anders;
      meldung += QStringLiteral("\nSpeichern über diese Datei fragt vorher nach.");
      QMessageBox::warning(this, QStringLiteral("Level mit Fehlern"), meldung);
    } else if (!verlustfrei) {
      QMessageBox::information(this, QStringLiteral("Level wird beim Speichern angeglichen"),
                               QStringLiteral("Die Datei lädt fehlerfrei.\n\n") + anders +
                                   QStringLiteral("\nSolange Sie nicht speichern, bleibt sie, wie sie ist."));
    }
  }
  modell_.Lade(satz);
  // Work that a crash left behind.
  const auto gesichert = pfad_.isEmpty() ? std::nullopt : LiesDatei(Wiederherstellungsdatei());
  if (gesichert && *gesichert != Text()) {
    const auto antwort = QMessageBox::question(
        this, QStringLiteral("Wiederherstellen?"),
        QStringLiteral("Für %1 gibt es ungespeicherte Änderungen aus einer früheren Sitzung. Wiederherstellen?")
            .arg(Name()));
    // One step, so undo goes back to the file.
    if (antwort == QMessageBox::Yes) modell_.Ersetze(LeseLevelsatz(*gesichert), QStringLiteral("Wiederherstellen"));
  }
  if (modell_.Stapel().isClean() && !pfad_.isEmpty()) QFile::remove(Wiederherstellungsdatei());
  AktualisiereTitel();
  Pruefe();
  // Start where the player starts.
  for (const auto& e : modell_.Satz().eintraege)
    if (e.Art() == 1) {
      const QPoint p = leinwand_->AufLeinwand(e.Zahl(2).value_or(0), e.Zahl(3).value_or(0));
      rolle_->ensureVisible(p.x(), p.y(), 400, 300);
      break;
    }
}

bool Editorfenster::Speichere() {
  if (pfad_.isEmpty()) return SpeichereUnter();
  if (ladefehler_) {
    const auto antwort = QMessageBox::warning(
        this, QStringLiteral("Datei mit Fehlern überschreiben?"),
        QStringLiteral("%1 hatte beim Öffnen Fehler. Wirklich darüber speichern? Sonst: Speichern unter.").arg(Name()),
        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
    if (antwort != QMessageBox::Save) return false;
  }
  if (const auto grund = NichtBeschreibbar(ZielDerVerknuepfung(Pfad(pfad_)))) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Datei nicht beschreibbar"),
                    QStringLiteral("%1 kann nicht gespeichert werden: %2.\n\nUnter einem anderen Namen speichern?")
                        .arg(pfad_, Q(*grund)),
                    QMessageBox::Save | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Speichern unter…"));
    box.setDefaultButton(QMessageBox::Save);
    if (box.exec() != QMessageBox::Save) return false;
    return SpeichereUnter();
  }
  if (const QString fehler = SchreibeDatei(pfad_, Text()); !fehler.isEmpty()) {
    QMessageBox::critical(this, QStringLiteral("Speichern"), fehler);
    return false;
  }
  ladefehler_ = false;
  modell_.Stapel().setClean();
  QFile::remove(Wiederherstellungsdatei());
  statusBar()->showMessage(QStringLiteral("Gespeichert: %1").arg(pfad_), 4000);
  Pruefe();
  return true;
}

bool Editorfenster::SpeichereUnter() {
  const QString p = QFileDialog::getSaveFileName(this, QStringLiteral("Level speichern unter"), pfad_,
                                                 QStringLiteral("Level (*.txt)"));
  if (p.isEmpty()) return false;
  QFile::remove(Wiederherstellungsdatei());
  pfad_ = p;
  ladefehler_ = false;
  return Speichere();
}

void Editorfenster::AktualisiereTitel() {
  setWindowTitle(QStringLiteral("%1[*] – Plimmjagd-Editor").arg(Name()));
  setWindowModified(!modell_.Stapel().isClean());
}

bool Editorfenster::FrageSpeichern() {
  if (modell_.Stapel().isClean()) return true;
  const auto antwort =
      QMessageBox::question(this, QStringLiteral("Ungespeicherte Änderungen"),
                            QStringLiteral("%1 hat ungespeicherte Änderungen. Speichern?").arg(Name()),
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (antwort == QMessageBox::Cancel) return false;
  if (antwort == QMessageBox::Save) return Speichere();
  QFile::remove(Wiederherstellungsdatei());
  return true;
}

void Editorfenster::closeEvent(QCloseEvent* e) {
  if (FrageSpeichern())
    e->accept();
  else
    e->ignore();
}

void Editorfenster::Pruefe() {
  const std::string name = Name().toStdString();
  const std::string text = Text();
  bericht_ = PruefeLeveltext(text, name, plattform_.p);
  befunde_->clear();
  for (const Befund& b : bericht_.befunde) {
    QString ort = b.zeile > 0 ? QStringLiteral("Zeile %1").arg(b.zeile) : QString();
    if (b.feld > 0) ort += QStringLiteral(", Feld %1").arg(b.feld);
    auto* item = new QListWidgetItem((b.fehler ? QStringLiteral("Fehler: ") : QString()) +
                                     (ort.isEmpty() ? QString() : ort + QStringLiteral(": ")) + Q(b.text));
    item->setForeground(b.fehler ? QColor(200, 0, 0) : QColor(160, 100, 0));
    // Line 1 holds the count; record r stands on line r + 1.
    const int index =
        b.zeile >= 2 && b.zeile - 2 < modell_.Satz().eintraege.size() ? static_cast<int>(b.zeile) - 2 : -1;
    item->setData(Qt::UserRole, index);
    befunde_->addItem(item);
  }
  if (bericht_.laedt) {
    auto* ok = new QListWidgetItem(Q(bericht_.zeilen.back()));
    ok->setData(Qt::UserRole, -1);
    befunde_->addItem(ok);
  }
  // The proof of the saved file, when the text is still the one proven.
  const std::filesystem::path beweis = BeweisPfad(QFile::encodeName(pfad_).toStdString());
  if (!pfad_.isEmpty() && std::filesystem::exists(beweis)) {
    std::string stand;
    try {
      const Wiedergabe w = LeseWiedergabedatei(beweis.string());
      stand = w.levelPruefsumme == LevelPruefsumme(text)
                  ? "Beweis " + beweis.filename().string() + " passt zum Level."
                  : "Beweis " + beweis.filename().string() + " gehört zu einer älteren Fassung; neu beweisen.";
    } catch (const Fehler& e) {
      stand = e.what();
    }
    auto* item = new QListWidgetItem(Q(stand));
    item->setData(Qt::UserRole, -1);
    befunde_->addItem(item);
  }
}

void Editorfenster::ZeigeEigenschaften() {
  while (formular_->rowCount() > 0) formular_->removeRow(0);
  const auto& auswahl = modell_.Auswahl();
  const auto& satz = modell_.Satz();
  auto bildwahl = [this](const std::string& jetzt, auto setze) {
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->setIconSize(QSize(32, 32));
    for (const QString& name : Bildnamen(exeOrdner_)) combo->addItem(Vorschau(plattform_.p, name.toStdString()), name);
    // A name without a picture stays visible as typed text.
    if (const int i = combo->findText(Q(jetzt)); i >= 0)
      combo->setCurrentIndex(i);
    else
      combo->setCurrentText(Q(jetzt));
    connect(combo, &QComboBox::textActivated, this, [setze](const QString& t) { setze(t.toStdString()); });
    return combo;
  };
  if (auswahl.empty()) {
    formular_->addRow(new QLabel(QStringLiteral("<b>Level</b>")));
    formular_->addRow(QStringLiteral("Hintergrund"),
                      bildwahl(satz.hintergrund, [this](const std::string& n) { modell_.SetzeHintergrund(n); }));
    formular_->addRow(new QLabel(QStringLiteral("%1 Datensätze").arg(satz.eintraege.size())));
    return;
  }
  if (auswahl.size() > 1) {
    formular_->addRow(new QLabel(QStringLiteral("%1 Objekte ausgewählt").arg(auswahl.size())));
    return;
  }
  const int index = auswahl[0];
  const Eintrag& e = satz.eintraege[static_cast<std::size_t>(index)];
  formular_->addRow(new QLabel(QStringLiteral("<b>%1</b> (Art %2, Zeile %3)")
                                   .arg(QString::fromUtf8(ArtName(e.Art())))
                                   .arg(e.Art())
                                   .arg(index + 2)));
  auto zahl = [this, index](int feld, const std::string& jetzt, bool nurLesen) {
    auto* edit = new QLineEdit(Q(jetzt));
    edit->setValidator(new QIntValidator(INT32_MIN, INT32_MAX, edit));
    edit->setReadOnly(nurLesen);
    if (!StrToInt(jetzt)) edit->setStyleSheet(QStringLiteral("background: #fbb"));
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, index, feld] {
      const std::string neu = edit->text().toStdString();
      if (index < static_cast<int>(modell_.Satz().eintraege.size()) &&
          modell_.Satz().eintraege[static_cast<std::size_t>(index)].Text(feld) != neu)
        QTimer::singleShot(0, this, [this, index, feld, neu] { modell_.SetzeFeld(index, feld, neu); });
    });
    return edit;
  };
  formular_->addRow(QStringLiteral("X"), zahl(2, e.Text(2), false));
  formular_->addRow(QStringLiteral("Y (Oberkante)"), zahl(3, e.Text(3), false));
  auto mass = [this, index](bool breite, std::optional<std::int32_t> jetzt) {
    auto* edit = new QLineEdit(jetzt ? QString::number(*jetzt) : QString());
    edit->setValidator(new QIntValidator(1, INT32_MAX, edit));
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, index, breite] {
      const Eintrag& ein = modell_.Satz().eintraege[static_cast<std::size_t>(index)];
      const int wert = edit->text().toInt();
      const int b = breite ? wert : ein.Breite().value_or(1), h = breite ? ein.Hoehe().value_or(1) : wert;
      if (b != ein.Breite() || h != ein.Hoehe())
        QTimer::singleShot(0, this, [this, index, b, h] { modell_.SetzeGroesse(index, b, h); });
    });
    return edit;
  };
  formular_->addRow(QStringLiteral("Breite"), mass(true, e.Breite()));
  formular_->addRow(QStringLiteral("Höhe"), mass(false, e.Hoehe()));
  const Artinfo* art = ArtInfo(e.Art());
  // A record of no kind shows its picture field, which is all the loader would tell of it.
  static const std::vector<Feldinfo> nurBild = {{10, "Bild", Feldinfo::Bild}};
  for (const Feldinfo& f : art ? art->eigenschaften : nurBild) {
    const QString name = QString::fromUtf8(f.name);
    switch (f.typ) {
      case Feldinfo::Zahl:
      case Feldinfo::Platz:
        formular_->addRow(name, zahl(f.feld, e.Text(f.feld), f.typ == Feldinfo::Platz));
        break;
      case Feldinfo::Flag: {
        auto* box = new QCheckBox;
        box->setChecked(e.Text(f.feld) == "true");
        connect(box, &QCheckBox::toggled, this, [this, index, feld = f.feld](bool an) {
          QTimer::singleShot(0, this,
                             [this, index, feld, an] { modell_.SetzeFeld(index, feld, an ? "true" : "false"); });
        });
        formular_->addRow(name, box);
        break;
      }
      case Feldinfo::Bild:
        formular_->addRow(name, bildwahl(e.Text(f.feld), [this, index, feld = f.feld](const std::string& n) {
                            QTimer::singleShot(0, this, [this, index, feld, n] { modell_.SetzeFeld(index, feld, n); });
                          }));
        break;
      case Feldinfo::Waffe: {
        auto* combo = new QComboBox;
        combo->addItems({QStringLiteral("mg"), QStringLiteral("laser")});
        combo->setCurrentText(Q(e.Text(f.feld)));
        connect(combo, &QComboBox::textActivated, this, [this, index, feld = f.feld](const QString& t) {
          QTimer::singleShot(0, this, [this, index, feld, n = t.toStdString()] { modell_.SetzeFeld(index, feld, n); });
        });
        formular_->addRow(name, combo);
        break;
      }
    }
  }
  if (e.Art() == 12 || e.Art() == 13) {
    const auto partner = Teleporterpartner(satz);
    const int p = partner[static_cast<std::size_t>(index)];
    formular_->addRow(QStringLiteral("sendet zu"),
                      new QLabel(p >= 0 ? QStringLiteral("Zeile %1").arg(p + 2) : QStringLiteral("—")));
    auto* waehle = new QPushButton(QStringLiteral("Ziel anklicken…"));
    connect(waehle, &QPushButton::clicked, this, [this, index] {
      leinwand_->WaehleZiel(index);
      statusBar()->showMessage(QStringLiteral("Den Teleporter anklicken, zu dem dieser sendet"));
    });
    formular_->addRow(waehle);
    if (p >= 0) {
      auto* loese = new QPushButton(QStringLiteral("Verbindung lösen"));
      connect(loese, &QPushButton::clicked, this,
              [this, index] { QTimer::singleShot(0, this, [this, index] { modell_.VerbindeTeleporter(index, -1); }); });
      formular_->addRow(loese);
    }
  }
}

void Editorfenster::Teste(bool abMaus, bool beweisen) {
  if (testlauf_) return;
  Pruefe();  // the last change may be younger than the last check
  if (!bericht_.laedt) {
    QMessageBox::warning(this, QStringLiteral("Testen"),
                         QStringLiteral("Der Level lädt nicht; die Liste der Prüfung sagt, warum."));
    return;
  }
  if (beweisen && (pfad_.isEmpty() || !modell_.Stapel().isClean() || ladefehler_ || !QFileInfo(pfad_).isFile())) {
    // A proof belongs to the saved file.
    if (QMessageBox::question(this, QStringLiteral("Beweisen"),
                              QStringLiteral("Der Beweis gehört zur gespeicherten Datei. Jetzt speichern?")) !=
            QMessageBox::Yes ||
        !Speichere())
      return;
  }
  testordner_ = std::make_unique<QTemporaryDir>();
  testlevel_ = testordner_->filePath(Name());
  Levelsatz satz = modell_.Satz();
  if (abMaus && leinwand_->Mausposition()) {
    // The player starts at the object in slot 0: a copy with it moved to the mouse.
    for (auto& e : satz.eintraege)
      if (const Artinfo* a = ArtInfo(e.Art()); !a || a->liste == Liste::Objekte) {
        e.Setze(2, leinwand_->Mausposition()->x());
        e.Setze(3, leinwand_->Mausposition()->y());
        break;
      }
  }
  if (!SchreibeDatei(testlevel_, SchreibeLevelsatz(satz)).isEmpty()) return;
  if (!spiel_) {
    QMessageBox::critical(this, QStringLiteral("Testen"), QStringLiteral("Das Spiel lässt sich nicht starten."));
    return;
  }
  const std::string aufnahme =
      beweisen ? QFile::encodeName(testordner_->filePath(QStringLiteral("aufnahme.txt"))).toStdString() : std::string();
  statusBar()->showMessage(beweisen ? QStringLiteral("Beweislauf: bis zum Ziel spielen, dann Escape")
                                    : QStringLiteral("Testlauf: Escape kehrt zurück"));
  setEnabled(false);
  testlauf_ = true;
  // The run ends inside the game window's close, perhaps with its handler still unwinding:
  // the editor takes over once that is done.
  QPointer<Editorfenster> selbst(this);
  const bool gestartet = spiel_->Starte(QFile::encodeName(testlevel_).toStdString(), aufnahme, [selbst, beweisen] {
    if (selbst) QTimer::singleShot(0, selbst, [selbst, beweisen] { selbst->TestlaufEnde(beweisen); });
  });
  if (!gestartet) {
    testlauf_ = false;
    setEnabled(true);
    statusBar()->clearMessage();
  }
}

void Editorfenster::TestlaufEnde(bool beweisen) {
  if (!testlauf_) return;
  testlauf_ = false;
  setEnabled(true);
  activateWindow();
  statusBar()->clearMessage();
  if (!beweisen) return;
  const std::string aufnahme = testordner_->filePath(QStringLiteral("aufnahme.txt")).toStdString();
  std::string meldung;
  if (!GewinntAufzeichnung(testlevel_.toStdString(), aufnahme, exeOrdner_, &meldung)) {
    QMessageBox::information(this, QStringLiteral("Kein Beweis"),
                             QStringLiteral("Der Lauf hat das Ziel nicht erreicht; es wurde kein Beweis gespeichert.") +
                                 (meldung.empty() ? QString() : QStringLiteral("\n\n") + Q(meldung)));
    return;
  }
  const auto text = LiesDatei(QString::fromStdString(aufnahme));
  const std::filesystem::path beweis = BeweisPfad(QFile::encodeName(pfad_).toStdString());
  const std::string name = Name().toStdString();
  try {
    if (!text || !SchreibeDatei(QFile::decodeName(beweis.string().c_str()), Beweistext(*text, name, Text())).isEmpty())
      throw Fehler(beweis.string() + " kann nicht geschrieben werden.");
  } catch (const Fehler& e) {
    QMessageBox::critical(this, QStringLiteral("Beweis"), Q(e.what()));
    return;
  }
  QMessageBox::information(this, QStringLiteral("Bewiesen"),
                           QStringLiteral("Der Level ist gewinnbar. Beweis gespeichert: %1")
                               .arg(QFile::decodeName(beweis.filename().string().c_str())));
  Pruefe();
}
