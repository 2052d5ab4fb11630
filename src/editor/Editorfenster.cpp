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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "Editor.h"
#include "Leinwand.h"
#include "Levellink.h"
#include "level/Arten.h"
#include "level/Leveldatei.h"
#include "level/Pruefsumme.h"
#include "platform/Datei.h"
#include "platform/Druckbar.h"
#include "platform/Fehler.h"
#include "platform/Grenzen.h"
#include "platform/Zahlen.h"
#include "shell/lauf/Beweis.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/lauf/Wiedergabe.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Through the game's one reader, so a FIFO, device or folder is refused and the size bounded;
// the reason, when it fails, goes to fehler.
std::optional<std::string> LiesDatei(const QString& pfad, std::string* fehler = nullptr,
                                     Sprache sprache = Sprache::Deutsch) {
  try {
    return LeseDatei(QFile::encodeName(pfad).toStdString(), "Datei", pfad.toStdString(),
                     std::max(Grenzen::kLeveldatei, Grenzen::kAufzeichnung), sprache);
  } catch (const Fehler& e) {
    if (fehler) *fehler = e.what();
    return std::nullopt;
  }
}

QByteArray Fingerabdruck(const std::string& text) {
  return QCryptographicHash::hash(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())),
                                  QCryptographicHash::Sha1);
}

std::filesystem::path Pfad(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

// Whole or not at all, through links, keeping mode and owner; empty when written, else the reason.
QString SchreibeDatei(const QString& pfad, const std::string& text, Sprache sprache = Sprache::Deutsch) {
  try {
    SchreibeDateiGanz(Pfad(pfad), text, sprache);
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

// Picture names in bilder/. Backgrounds are the hg_*.bmp; sprites every other NAME.bmp that has
// its NAME_n.bmp mask.
QStringList Bildnamen(const std::filesystem::path& exeOrdner, bool hintergrund) {
  QDir d(QFile::decodeName((exeOrdner / "bilder").string().c_str()));
  QStringList namen;
  for (const QString& datei : d.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
    const QString name = datei.chopped(4);
    if (name.startsWith(QStringLiteral("hg_")) != hintergrund) continue;
    if (hintergrund || (!name.endsWith(QStringLiteral("_n")) && d.exists(name + QStringLiteral("_n.bmp"))))
      namen << name;
  }
  return namen;
}

QIcon Vorschau(Plattform& p, const std::string& name) {
  try {
    const BildPtr b = p.bilder.Lade(p.exeOrdner / "bilder" / (name + ".bmp"));
    QImage bild(b->Width, b->Height, QImage::Format_RGB32);
    for (int y = 0; y < b->Height; ++y) {
      auto* zeile = reinterpret_cast<std::uint32_t*>(bild.scanLine(y));
      for (int x = 0; x < b->Width; ++x) zeile[x] = 0xFF000000u | b->Pixel(x, y);
    }
    return QIcon(QPixmap::fromImage(bild.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  } catch (const Fehler&) {
    return {};
  }
}

// The mark of a picture that is not there: a red cross, never some other picture.
QIcon BildFehlt() {
  QPixmap bild(32, 32);
  bild.fill(Qt::white);
  QPainter g(&bild);
  g.setPen(QPen(QColor(200, 0, 0), 3));
  g.drawRect(1, 1, 29, 29);
  g.drawLine(6, 6, 25, 25);
  g.drawLine(25, 6, 6, 25);
  return QIcon(bild);
}

// A function, not a constant: the translation is installed after the program has started.
QString Ganzzahltext() {
  return QCoreApplication::translate("Editor", "ganze Zahl von −2147483648 bis 2147483647 erwartet");
}
const QString kRot = QStringLiteral("background: #fbb");
const QString kWartet = QStringLiteral("background: #ffe9a8");

}  // namespace

int StarteEditor(const std::string& pfad, std::unique_ptr<Testspiel> spiel, bool laufen, Sprache sprache) {
  auto* fenster =
      new Editorfenster(DatenOrdner(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()).string(),
                        std::move(spiel), sprache);
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->Oeffne(Q(pfad));
  fenster->show();
  if (!laufen) return 0;
  return QApplication::exec();
}

Editorfenster::Editorfenster(const std::filesystem::path& exeOrdner, std::unique_ptr<Testspiel> spiel, Sprache sprache,
                             QWidget* eltern)
    : QMainWindow(eltern),
      exeOrdner_(exeOrdner),
      sprache_(sprache),
      plattform_(exeOrdner),
      modell_(sprache),
      spiel_(std::move(spiel)) {
  // The live check reports in the editor's language.
  plattform_.p.SetzeSprache(sprache_);
  resize(1200, 760);
  leinwand_ = new Leinwand(modell_, plattform_.p);
  rolle_ = new QScrollArea;
  rolle_->setWidget(leinwand_);
  rolle_->setWidgetResizable(false);
  rolle_->setBackgroundRole(QPalette::Dark);
  setCentralWidget(rolle_);

  BauePalette();

  auto* rechts = new QDockWidget(tr("Eigenschaften"), this);
  rechts->setObjectName(QStringLiteral("eigenschaften"));
  eigenschaften_ = new QWidget;
  formular_ = new QFormLayout(eigenschaften_);
  rechts->setWidget(eigenschaften_);
  addDockWidget(Qt::RightDockWidgetArea, rechts);

  auto* unten = new QDockWidget(tr("Prüfung"), this);
  unten->setObjectName(QStringLiteral("pruefung"));
  befunde_ = new QListWidget;
  befunde_->setObjectName(QStringLiteral("befunde"));
  unten->setWidget(befunde_);
  addDockWidget(Qt::RightDockWidgetArea, unten);
  connect(befunde_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int index = item->data(Qt::UserRole).toInt();
    if (index < 0) return;
    modell_.Waehle({index});
    const QRect r = leinwand_->Rechteck(index);
    rolle_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 100, r.height() / 2 + 100);
  });
  BaueObjektliste();

  position_ = new QLabel;
  statusBar()->addPermanentWidget(position_);
  connect(leinwand_, &Leinwand::MausBewegt, this,
          [this](QPoint w) { position_->setText(QStringLiteral("X %1  Y %2").arg(w.x()).arg(w.y())); });
  connect(leinwand_, &Leinwand::Platziert, this, [this] { palette_->setCurrentRow(0); });
  connect(leinwand_, &Leinwand::Abgebrochen, this, [this] { palette_->setCurrentRow(0); });
  // A click on the canvas ends placing and choosing a target: their hints go with them.
  leinwand_->installEventFilter(this);

  BaueMenues();

  pruefTakt_.setSingleShot(true);
  pruefTakt_.setInterval(150);
  connect(&pruefTakt_, &QTimer::timeout, this, &Editorfenster::Pruefe);
  sicherungsTakt_.setSingleShot(true);
  sicherungsTakt_.setInterval(1000);
  connect(&sicherungsTakt_, &QTimer::timeout, this, &Editorfenster::SchreibeWiederherstellung);
  connect(&waechter_, &QFileSystemWatcher::fileChanged, this, &Editorfenster::BeiDateiGeaendert);
  connect(&modell_, &Editormodell::Geaendert, this, [this] {
    pruefTakt_.start();
    FuelleObjektliste();
    ZeigeEigenschaften();
  });
  // After the step is on the stack (while it runs the stack still counts as clean).
  connect(&modell_.Stapel(), &QUndoStack::indexChanged, this, [this] {
    if (!modell_.Stapel().isClean()) sicherungsTakt_.start();
  });
  connect(&modell_, &Editormodell::AuswahlGeaendert, this, [this] {
    ZeigeAuswahlInListe();
    ZeigeEigenschaften();
  });
  connect(&modell_.Stapel(), &QUndoStack::cleanChanged, this, [this](bool sauber) {
    // Back at the saved text: nothing left to recover.
    if (sauber) {
      sicherungsTakt_.stop();
      QFile::remove(Wiederherstellungsdatei());
    }
    AktualisiereTitel();
  });

  // Where the window stood and how its docks lay when it was last closed.
  QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Plimmjagd"),
                          QStringLiteral("editor"));
  restoreGeometry(einstellungen.value(QStringLiteral("fenster/geometrie")).toByteArray());
  restoreState(einstellungen.value(QStringLiteral("fenster/docks")).toByteArray());
}

Editorfenster::~Editorfenster() {
  // The members go before the QObject base cuts the connections: the model's last signals (its
  // undo stack clears as it goes) must not reach the timers and widgets already gone.
  QObject::disconnect(&modell_.Stapel(), nullptr, nullptr, nullptr);
  QObject::disconnect(&modell_, nullptr, nullptr, nullptr);
}

void Editorfenster::Hinweis(const QString& text) {
  statusBar()->showMessage(text);
  hinweisLaeuft_ = true;
}

bool Editorfenster::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
    if (auto* edit = qobject_cast<QLineEdit*>(o); edit && edit->property("angewandt").isValid()) {
      edit->setText(edit->property("angewandt").toString());
      emit edit->textEdited(edit->text());  // marks it anew
      return true;
    }
  // The press placed or linked already; the release comes after it.
  if (o == leinwand_ && e->type() == QEvent::MouseButtonRelease && hinweisLaeuft_ && palette_->currentRow() <= 0) {
    hinweisLaeuft_ = false;
    statusBar()->clearMessage();
  }
  return QMainWindow::eventFilter(o, e);
}

void Editorfenster::BaueObjektliste() {
  auto* dock = new QDockWidget(tr("Objektliste"), this);
  dock->setObjectName(QStringLiteral("objektliste"));
  auto* inhalt = new QWidget;
  auto* spalte = new QVBoxLayout(inhalt);
  spalte->setContentsMargins(2, 2, 2, 2);
  suche_ = new QLineEdit;
  suche_->setObjectName(QStringLiteral("suche"));
  suche_->setPlaceholderText(tr("Suchen: Art, Bild oder Zeile"));
  suche_->setClearButtonEnabled(true);
  objektliste_ = new QListWidget;
  objektliste_->setObjectName(QStringLiteral("objekte"));
  objektliste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* zentriere = new QPushButton(tr("Auf Auswahl zentrieren"));
  zentriere->setObjectName(QStringLiteral("zentrieren"));
  spalte->addWidget(suche_);
  spalte->addWidget(objektliste_);
  spalte->addWidget(zentriere);
  dock->setWidget(inhalt);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  connect(suche_, &QLineEdit::textChanged, this, [this] { FuelleObjektliste(); });
  connect(zentriere, &QPushButton::clicked, this, [this] { ZentriereAuswahl(); });
  connect(objektliste_, &QListWidget::itemSelectionChanged, this, [this] {
    if (listeFolgt_) return;
    // Hidden rows keep their part of the selection: a search narrows what is shown, not what is chosen.
    std::vector<int> auswahl;
    for (int z = 0; z < objektliste_->count(); ++z) {
      const QListWidgetItem* item = objektliste_->item(z);
      if (item->isSelected()) auswahl.push_back(item->data(Qt::UserRole).toInt());
    }
    modell_.Waehle(auswahl);
  });
}

void Editorfenster::FuelleObjektliste() {
  const QString suche = suche_->text().trimmed();
  bool istZahl = false;
  const int zeile = suche.toInt(&istZahl);
  listeFolgt_ = true;
  objektliste_->clear();
  const auto& eintraege = modell_.Satz().eintraege;
  for (std::size_t i = 0; i < eintraege.size(); ++i) {
    const Eintrag& e = eintraege[i];
    const QString art = Artbezeichnung(e.Art(), sprache_);
    const QString bild = Q(BildDesEintrags(e));
    // Record i stands on line i + 2 of the file.
    const int nummer = static_cast<int>(i) + 2;
    const bool passt = suche.isEmpty() || (istZahl ? zeile == nummer
                                                   : art.contains(suche, Qt::CaseInsensitive) ||
                                                         bild.contains(suche, Qt::CaseInsensitive));
    auto* item = new QListWidgetItem(tr("Zeile %1: %2 (%3)").arg(nummer).arg(art, bild));
    item->setData(Qt::UserRole, static_cast<int>(i));
    objektliste_->addItem(item);
    item->setHidden(!passt);
  }
  listeFolgt_ = false;
  ZeigeAuswahlInListe();
}

void Editorfenster::ZeigeAuswahlInListe() {
  listeFolgt_ = true;
  const auto& auswahl = modell_.Auswahl();
  QListWidgetItem* erstes = nullptr;
  for (int z = 0; z < objektliste_->count(); ++z) {
    QListWidgetItem* item = objektliste_->item(z);
    const bool drin = std::binary_search(auswahl.begin(), auswahl.end(), item->data(Qt::UserRole).toInt());
    item->setSelected(drin);
    if (drin && !erstes) erstes = item;
  }
  if (erstes && !erstes->isHidden()) objektliste_->scrollToItem(erstes);
  listeFolgt_ = false;
}

void Editorfenster::ZentriereAuswahl() {
  QRect r;
  for (int i : modell_.Auswahl()) r = r.united(leinwand_->Rechteck(i));
  if (r.isNull()) return;
  rolle_->horizontalScrollBar()->setValue(r.center().x() - rolle_->viewport()->width() / 2);
  rolle_->verticalScrollBar()->setValue(r.center().y() - rolle_->viewport()->height() / 2);
}

std::string Editorfenster::Text() const { return SchreibeLevelsatz(modell_.Satz()); }

void Editorfenster::BauePalette() {
  auto* links = new QDockWidget(tr("Objekte"), this);
  links->setObjectName(QStringLiteral("palette"));
  palette_ = new QListWidget;
  palette_->setObjectName(QStringLiteral("paletteliste"));
  palette_->setIconSize(QSize(32, 32));
  auto* waehlen = new QListWidgetItem(tr("Auswählen"));
  waehlen->setToolTip(tr("Objekte anklicken, ziehen oder mit einem Rahmen wählen"));
  palette_->addItem(waehlen);
  for (const Artinfo& a : Arten()) {
    const Eintrag e = NeuerEintrag(a.art, 0, 0);
    auto* item = new QListWidgetItem(Vorschaubild(Q(BildDesEintrags(e))),
                                     QStringLiteral("%1 %2").arg(a.art).arg(Artbezeichnung(a.art, sprache_)));
    item->setData(Qt::UserRole, a.art);
    item->setToolTip(tr("<b>%1</b> (Art %2)<br>%3")
                         .arg(Artbezeichnung(a.art, sprache_).toHtmlEscaped())
                         .arg(a.art)
                         .arg(Q(::Text(sprache_, a.beschreibung)).toHtmlEscaped()));
    palette_->addItem(item);
  }
  palette_->setCurrentRow(0);
  connect(palette_, &QListWidget::currentRowChanged, this, [this](int zeile) {
    leinwand_->SetzePlatzieren(zeile > 0 ? zeile : 0);
    if (zeile > 0) {
      Hinweis(tr("Klicken, um %1 zu setzen").arg(palette_->item(zeile)->text()));
    } else if (hinweisLaeuft_) {
      hinweisLaeuft_ = false;
      statusBar()->clearMessage();
    }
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
  QMenu* datei = menuBar()->addMenu(tr("&Datei"));
  aktion(datei, tr("&Öffnen…"), {QKeySequence::Open}, [this] {
    if (!FrageSpeichern()) return;
    const QString p =
        QFileDialog::getOpenFileName(this, tr("Level öffnen"), QFileInfo(pfad_).path(), tr("Level (*.txt)"));
    if (!p.isEmpty()) Oeffne(p);
  });
  aktion(datei, tr("&Speichern"), {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { Speichere(); });
  aktion(datei, tr("Speichern &unter…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         [this] { SpeichereUnter(); });
  // The level as it stands, for the web page: whoever opens the link plays it.
  aktion(datei, tr("Als &Link kopieren"), {}, [this] {
    QApplication::clipboard()->setText(LevelLink(kSeitenAdresse, SchreibeLevelsatz(modell_.Satz())));
    statusBar()->showMessage(tr("Link zum Level im Browser kopiert (Seite: %1)").arg(kSeitenAdresse));
  });
  datei->addSeparator();
  aktion(datei, tr("&Beenden"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); });

  QMenu* bearbeiten = menuBar()->addMenu(tr("&Bearbeiten"));
  QAction* zurueck = modell_.Stapel().createUndoAction(this, tr("&Rückgängig"));
  zurueck->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  bearbeiten->addAction(zurueck);
  QAction* vor = modell_.Stapel().createRedoAction(this, tr("&Wiederholen"));
  vor->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  bearbeiten->addAction(vor);
  bearbeiten->addSeparator();
  aktion(bearbeiten, tr("&Löschen"), {QKeySequence(Qt::Key_Delete)}, [this] { modell_.Loesche(modell_.Auswahl()); });
  aktion(bearbeiten, tr("&Duplizieren"), {QKeySequence(Qt::CTRL | Qt::Key_D)},
         [this] { modell_.Dupliziere(modell_.Auswahl(), 20, 0); });
  aktion(bearbeiten, tr("&Kopieren"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
         [this] { QApplication::clipboard()->setText(Q(modell_.Kopiere(modell_.Auswahl()))); });
  aktion(bearbeiten, tr("&Einfügen"), {QKeySequence(Qt::CTRL | Qt::Key_V)},
         [this] { leinwand_->FuegeEin(QApplication::clipboard()->text().toStdString()); });
  aktion(bearbeiten, tr("&Alles auswählen"), {QKeySequence(Qt::CTRL | Qt::Key_A)}, [this] {
    std::vector<int> alle(modell_.Satz().eintraege.size());
    for (std::size_t i = 0; i < alle.size(); ++i) alle[i] = static_cast<int>(i);
    modell_.Waehle(alle);
  });
  // Wherever the keyboard is: Escape ends placing.
  aktion(bearbeiten, tr("Setzen a&bbrechen"), {QKeySequence(Qt::Key_Escape)}, [this] { leinwand_->Abbrechen(); });

  QMenu* ansicht = menuBar()->addMenu(tr("&Ansicht"));
  aktion(ansicht, tr("Ver&größern"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { leinwand_->Zoome(1); });
  aktion(ansicht, tr("Ver&kleinern"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { leinwand_->Zoome(-1); });
  aktion(ansicht, tr("&Originalgröße (1:1)"), {QKeySequence(Qt::CTRL | Qt::Key_1)},
         [this] { leinwand_->Zoome(Leinwand::kStufeEins - leinwand_->Stufe()); });
  aktion(ansicht, tr("&Ganzen Level zeigen"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [this] { leinwand_->ZeigeGanzenLevel(); });
  QAction* gitter = ansicht->addAction(tr("Raster &zeigen"));
  gitter->setCheckable(true);
  gitter->setChecked(leinwand_->Gitter());
  gitter->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_G));
  connect(gitter, &QAction::toggled, this, [this](bool an) { leinwand_->SetzeGitter(an); });
  QAction* raster = ansicht->addAction(tr("Am &Raster einrasten (in 10-px-Schritten; Strg beim Ziehen: frei)"));
  raster->setCheckable(true);
  raster->setChecked(true);
  raster->setShortcut(QKeySequence(Qt::Key_G));
  connect(raster, &QAction::toggled, this, [this](bool an) { leinwand_->SetzeRaster(an); });

  QMenu* level = menuBar()->addMenu(tr("&Level"));
  aktion(level, tr("&Testen"), {QKeySequence(Qt::Key_F5)}, [this] { Teste(false, false); });
  aktion(level, tr("Testen ab &Mausposition"), {QKeySequence(Qt::SHIFT | Qt::Key_F5)}, [this] { Teste(true, false); });
  aktion(level, tr("Als &gewinnbar beweisen…"), {QKeySequence(Qt::Key_F6)}, [this] { Teste(false, true); });

  QToolBar* leiste = addToolBar(tr("Werkzeuge"));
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

QString Editorfenster::Name() const { return pfad_.isEmpty() ? tr("Unbenannt.txt") : QFileInfo(pfad_).fileName(); }

void Editorfenster::Oeffne(const QString& pfad) {
  // Without a path: a new level that is saved under a name asked for then.
  pfad_ = pfad;
  ladefehler_ = false;
  std::string lesefehler;
  auto text = pfad_.isEmpty() ? std::nullopt : LiesDatei(pfad_, &lesefehler, sprache_);
  if (text && text->size() > Grenzen::kLeveldatei)
    lesefehler = tr("Die Datei ist zu groß für einen Level (höchstens %1 Bytes).")
                     .arg(static_cast<qulonglong>(Grenzen::kLeveldatei))
                     .toStdString();
  else if (const auto zeilen = text ? UeberZeilengrenzen(*text, sprache_) : std::nullopt)
    lesefehler = tr("Zeile %1: %2").arg(zeilen->zeile).arg(Q(zeilen->grund)).toStdString();
  std::error_code ec;
  if (!pfad_.isEmpty() && !lesefehler.empty() && (text || std::filesystem::exists(Pfad(pfad_), ec))) {
    // Something is there but is no level: said, and a new level instead, which never writes there.
    QMessageBox::warning(this, tr("Öffnen"),
                         tr("%1 kann nicht als Level geöffnet werden:\n%2\n\nEin neuer Level wird angelegt.")
                             .arg(pfad_, Q(Druckbar(lesefehler))));
    pfad_.clear();
    text.reset();
  }
  stand_ = text ? std::optional<QByteArray>(Fingerabdruck(*text)) : std::nullopt;
  Beobachte();
  Levelsatz satz;
  if (!text || !QFileInfo(pfad_).isFile()) {
    satz = NeuerLevelsatz();
    statusBar()->showMessage(tr("Neuer Level: %1").arg(Name()), 4000);
  } else {
    satz = LeseLevelsatz(*text);
    const Pruefbericht b = PruefeLeveltext(*text, Name().toStdString(), plattform_.p);
    const bool verlustfrei = SchreibeLevelsatz(satz) == *text;
    // Say only what is true: what fails to load, and what saving would write differently.
    QString anders;
    if (!verlustfrei && ZeilenendenGemischt(*text))
      anders +=
          tr("Ihre Zeilen enden nicht einheitlich; Speichern schreibt alle Zeilenenden wie das der "
             "ersten Zeile.\n");
    const bool bom = text->rfind("\xEF\xBB\xBF", 0) == 0;
    if (!verlustfrei && bom)
      anders +=
          tr("Die Datei beginnt mit einer UTF-8-Byte-Reihenfolge-Marke (BOM); Speichern lässt sie "
             "weg.\n");
    else if (!verlustfrei && satz.anzahl != TeileZeilen(SchreibeLevelsatz(satz)).front())
      anders += tr("Die Anzahl der Datensätze in Zeile 1 passt nicht zu den Zeilen der Datei; Speichern "
                   "schreibt dort die Zahl der Datensätze, die der Editor liest (%1).\n")
                    .arg(satz.eintraege.size());
    if (!verlustfrei && anders.isEmpty())
      anders = tr("Speichern schreibt die Datei nicht Byte für Byte so zurück, wie sie gelesen wurde.\n");
    ladefehler_ = !b.laedt;
    if (ladefehler_) {
      QString meldung = tr("Die Datei lädt nicht fehlerfrei; sie ist so weit wie möglich geöffnet.\n\n");
      for (const auto& z : b.zeilen) meldung += Q(Druckbar(z)) + QLatin1Char('\n');
      if (!anders.isEmpty()) meldung += QLatin1Char('\n') + anders;
      meldung += tr("\nSpeichern über diese Datei fragt vorher nach.");
      QMessageBox::warning(this, tr("Level mit Fehlern"), meldung);
    } else if (!verlustfrei) {
      QMessageBox::information(this, tr("Level wird beim Speichern angeglichen"),
                               tr("Die Datei lädt fehlerfrei.\n\n") + anders +
                                   tr("\nSolange Sie nicht speichern, bleibt sie, wie sie ist."));
    }
  }
  modell_.Lade(satz);
  // Work that a crash left behind.
  const auto gesichert = pfad_.isEmpty() ? std::nullopt : LiesDatei(Wiederherstellungsdatei());
  if (gesichert && *gesichert != Text()) {
    const auto antwort = QMessageBox::question(
        this, tr("Wiederherstellen?"),
        tr("Für %1 gibt es ungespeicherte Änderungen aus einer früheren Sitzung. Wiederherstellen?").arg(Name()));
    // One step, so undo goes back to the file.
    if (antwort == QMessageBox::Yes) modell_.Ersetze(LeseLevelsatz(*gesichert), tr("Wiederherstellen"));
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

std::optional<QByteArray> Editorfenster::StandAufPlatte() const {
  const auto text = pfad_.isEmpty() ? std::nullopt : LiesDatei(pfad_);
  return text ? std::optional<QByteArray>(Fingerabdruck(*text)) : std::nullopt;
}

void Editorfenster::Beobachte() {
  if (!waechter_.files().isEmpty()) waechter_.removePaths(waechter_.files());
  if (!pfad_.isEmpty() && QFileInfo::exists(pfad_)) waechter_.addPath(pfad_);
}

void Editorfenster::BeiDateiGeaendert() {
  // A file replaced by rename is a new one: the old watch went with the old file.
  if (!waechter_.files().contains(pfad_)) Beobachte();
  if (StandAufPlatte() != stand_) statusBar()->showMessage(tr("Die Datei wurde außerhalb des Editors geändert."));
}

bool Editorfenster::FrageAussenGeaendert() {
  // Read again here, not only on the watcher's word: its signal may still be on the way.
  const auto platte = StandAufPlatte();
  if (platte == stand_) return true;
  QMessageBox box(QMessageBox::Warning, tr("Datei geändert"),
                  tr("Die Datei wurde außerhalb des Editors geändert. Trotzdem speichern?"), QMessageBox::NoButton,
                  this);
  box.setInformativeText(tr("%1 auf der Platte ist nicht mehr, was der Editor geöffnet hat.").arg(pfad_));
  QPushButton* ueberschreiben = box.addButton(tr("Überschreiben"), QMessageBox::AcceptRole);
  QPushButton* neuLaden = box.addButton(tr("Neu laden"), QMessageBox::ResetRole);
  QPushButton* abbrechen = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
  box.setDefaultButton(abbrechen);
  box.setEscapeButton(abbrechen);
  box.exec();
  if (box.clickedButton() == ueberschreiben) return true;
  if (box.clickedButton() == neuLaden) {
    const auto text = LiesDatei(pfad_);
    if (!text) return false;
    // One step, so undo gets this window's version back.
    modell_.Ersetze(LeseLevelsatz(*text), tr("Neu laden"));
    modell_.Stapel().setClean();
    QFile::remove(Wiederherstellungsdatei());
    stand_ = Fingerabdruck(*text);
    ladefehler_ = !PruefeLeveltext(*text, Name().toStdString(), plattform_.p).laedt;
    statusBar()->showMessage(tr("Neu geladen: %1").arg(pfad_), 4000);
    AktualisiereTitel();
    Pruefe();
  }
  return false;
}

bool Editorfenster::Speichere() {
  if (pfad_.isEmpty()) return SpeichereUnter();
  if (!FrageAussenGeaendert()) return false;
  if (ladefehler_) {
    const auto antwort = QMessageBox::warning(
        this, tr("Datei mit Fehlern überschreiben?"),
        tr("%1 hatte beim Öffnen Fehler. Wirklich darüber speichern? Sonst: Speichern unter.").arg(Name()),
        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
    if (antwort != QMessageBox::Save) return false;
  }
  if (const auto grund = NichtBeschreibbar(ZielDerVerknuepfung(Pfad(pfad_), sprache_), sprache_)) {
    QMessageBox box(
        QMessageBox::Warning, tr("Datei nicht beschreibbar"),
        tr("%1 kann nicht gespeichert werden: %2.\n\nUnter einem anderen Namen speichern?").arg(pfad_, Q(*grund)),
        QMessageBox::Save | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(tr("Speichern unter…"));
    box.setDefaultButton(QMessageBox::Save);
    if (box.exec() != QMessageBox::Save) return false;
    return SpeichereUnter();
  }
  if (!ladefehler_ && !FrageNichtLadbar()) return false;
  if (const QString fehler = SchreibeDatei(pfad_, Text(), sprache_); !fehler.isEmpty()) {
    QMessageBox::critical(this, tr("Speichern"), fehler);
    return false;
  }
  ladefehler_ = false;
  stand_ = Fingerabdruck(Text());
  Beobachte();
  modell_.Stapel().setClean();
  QFile::remove(Wiederherstellungsdatei());
  statusBar()->showMessage(tr("Gespeichert: %1").arg(pfad_), 4000);
  Pruefe();
  return true;
}

bool Editorfenster::FrageNichtLadbar() {
  const Pruefbericht b = PruefeLeveltext(Text(), Name().toStdString(), plattform_.p);
  if (b.laedt) return true;
  QString grund;
  for (const Befund& f : b.befunde)
    if (f.fehler) {
      grund = (f.zeile > 0 ? tr("Zeile %1").arg(f.zeile) + (f.feld > 0 ? tr(", Feld %1").arg(f.feld) : QString()) +
                                 QStringLiteral(": ")
                           : QString()) +
              Q(Druckbar(f.text));
      break;
    }
  QMessageBox box(QMessageBox::Warning, tr("Level lädt nicht"),
                  tr("So kann das Spiel %1 nicht laden: %2\n\nTrotzdem speichern?").arg(Name(), grund),
                  QMessageBox::Save | QMessageBox::Cancel, this);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Save;
}

bool Editorfenster::SpeichereUnter() {
  const QString p = QFileDialog::getSaveFileName(this, tr("Level speichern unter"), pfad_, tr("Level (*.txt)"));
  if (p.isEmpty()) return false;
  QFile::remove(Wiederherstellungsdatei());
  pfad_ = p;
  ladefehler_ = false;
  // The dialog asked about overwriting what is there.
  stand_ = StandAufPlatte();
  Beobachte();
  return Speichere();
}

void Editorfenster::AktualisiereTitel() {
  setWindowTitle(tr("%1[*] – Plimmjagd-Editor").arg(Name()));
  setWindowModified(!modell_.Stapel().isClean());
}

bool Editorfenster::FrageSpeichern() {
  if (modell_.Stapel().isClean()) return true;
  const auto antwort = QMessageBox::question(
      this, tr("Ungespeicherte Änderungen"), tr("%1 hat ungespeicherte Änderungen. Speichern?").arg(Name()),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (antwort == QMessageBox::Cancel) return false;
  if (antwort == QMessageBox::Save) return Speichere();
  QFile::remove(Wiederherstellungsdatei());
  return true;
}

void Editorfenster::closeEvent(QCloseEvent* e) {
  if (!FrageSpeichern()) {
    e->ignore();
    return;
  }
  QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Plimmjagd"),
                          QStringLiteral("editor"));
  einstellungen.setValue(QStringLiteral("fenster/geometrie"), saveGeometry());
  einstellungen.setValue(QStringLiteral("fenster/docks"), saveState());
  e->accept();
}

void Editorfenster::Pruefe() {
  const std::string name = Name().toStdString();
  const std::string text = Text();
  bericht_ = PruefeLeveltext(text, name, plattform_.p);
  befunde_->clear();
  for (const Befund& b : bericht_.befunde) {
    QString ort = b.zeile > 0 ? tr("Zeile %1").arg(b.zeile) : QString();
    if (b.feld > 0) ort += tr(", Feld %1").arg(b.feld);
    auto* item = new QListWidgetItem((b.fehler ? tr("Fehler: ") : QString()) +
                                     (ort.isEmpty() ? QString() : ort + QStringLiteral(": ")) + Q(b.text));
    item->setForeground(b.fehler ? QColor(200, 0, 0) : QColor(160, 100, 0));
    // A dock is narrow; the whole text where it is cut off.
    item->setToolTip(item->text());
    // Line 1 holds the count; record r stands on line r + 1.
    const int index =
        b.zeile >= 2 && b.zeile - 2 < modell_.Satz().eintraege.size() ? static_cast<int>(b.zeile) - 2 : -1;
    item->setData(Qt::UserRole, index);
    befunde_->addItem(item);
  }
  if (bericht_.laedt) {
    auto* ok = new QListWidgetItem(Q(bericht_.zeilen.back()));
    ok->setToolTip(ok->text());
    ok->setData(Qt::UserRole, -1);
    befunde_->addItem(ok);
  }
  // The proof of the saved file, played on the text as it is now, as --check plays it on the file.
  const std::filesystem::path beweis = BeweisPfad(QFile::encodeName(pfad_).toStdString());
  if (!pfad_.isEmpty() && std::filesystem::exists(beweis)) {
    const auto beweistext = LiesDatei(QFile::decodeName(beweis.string().c_str()));
    const std::string schluessel = LevelPruefsumme(text) + "\n" + (beweistext ? *beweistext : std::string());
    if (schluessel != beweisSchluessel_ || beweisStand_.empty()) {
      beweisSchluessel_ = schluessel;
      // The level as it is now, where the game reads it in a test run.
      QTemporaryDir ordner;
      const QString level = ordner.filePath(Name());
      if (!ordner.isValid() || !SchreibeDatei(level, text).isEmpty())
        beweisStand_ = tr("Der Beweis lässt sich gerade nicht nachspielen.").toStdString();
      else
        beweisStand_ =
            BeurteileBeweis(QFile::encodeName(level).toStdString(), text, beweis, exeOrdner_, sprache_).text;
    }
    auto* item = new QListWidgetItem(Q(beweisStand_));
    item->setToolTip(item->text());
    item->setData(Qt::UserRole, -1);
    befunde_->addItem(item);
  }
}

QIcon Editorfenster::Vorschaubild(const QString& name) {
  // Backgrounds are large; each is converted once.
  auto it = vorschauen_.find(name);
  if (it == vorschauen_.end()) {
    QIcon bild = Vorschau(plattform_.p, name.toStdString());
    it = vorschauen_.emplace(name, bild.isNull() ? BildFehlt() : bild).first;
  }
  return it->second;
}

QWidget* Editorfenster::Zahlfeld(const QString& objektname, const QString& angewandt, const QString& leer,
                                 bool nurLesen, std::function<void(std::int32_t)> setze) {
  auto* feld = new QWidget;
  auto* spalte = new QVBoxLayout(feld);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(1);
  auto* edit = new QLineEdit(angewandt);
  edit->setObjectName(objektname);
  edit->setReadOnly(nurLesen);
  edit->setPlaceholderText(leer);
  auto* grund = new QLabel;
  grund->setObjectName(objektname + QStringLiteral("Grund"));
  grund->setStyleSheet(QStringLiteral("color: #b00000"));
  grund->setWordWrap(true);
  grund->hide();
  spalte->addWidget(edit);
  spalte->addWidget(grund);
  // Red with the reason while the text is no value; yellow while a value waits for Enter.
  auto markiere = [edit, grund, angewandt, leer] {
    const QString t = edit->text();
    QString fehler, tipp;
    if (t.isEmpty() && angewandt.isEmpty()) {
      // Nothing typed over several values or an unreadable size: the placeholder says which.
      if (!leer.isEmpty() && leer != tr("verschieden")) fehler = leer;
    } else if (!Ganzzahl<std::int32_t>(t.toStdString())) {
      fehler = Ganzzahltext();
    } else if (t != angewandt) {
      tipp = tr("Noch nicht übernommen: Enter übernimmt, Escape stellt zurück");
    }
    edit->setStyleSheet(!fehler.isEmpty() ? kRot : !tipp.isEmpty() ? kWartet : QString());
    edit->setToolTip(!fehler.isEmpty() ? fehler : tipp);
    grund->setText(fehler);
    grund->setVisible(!fehler.isEmpty());
  };
  markiere();
  connect(edit, &QLineEdit::textEdited, edit, markiere);
  connect(edit, &QLineEdit::editingFinished, this, [this, edit, angewandt, setze, markiere] {
    if (edit->isReadOnly()) return;
    const auto wert = Ganzzahl<std::int32_t>(edit->text().toStdString());
    if (!wert || QString::number(*wert) == angewandt || (edit->text() == angewandt)) {
      // Refused or unchanged: the field shows what the level holds.
      edit->setText(angewandt);
      markiere();
      return;
    }
    // Applying rebuilds the panel, this field with it: after the signal has returned.
    QTimer::singleShot(0, this, [setze, v = *wert] { setze(v); });
  });
  // Escape puts back the applied value (see eventFilter).
  edit->setProperty("angewandt", angewandt);
  edit->installEventFilter(this);
  return feld;
}

QComboBox* Editorfenster::Bildwahl(const QString& objektname, const std::string& jetzt, bool hintergrund,
                                   bool verschieden, std::function<void(const std::string&)> setze) {
  auto* combo = new QComboBox;
  combo->setObjectName(objektname);
  combo->setIconSize(QSize(32, 32));
  for (const QString& name : Bildnamen(exeOrdner_, hintergrund)) combo->addItem(Vorschaubild(name), name, name);
  if (verschieden) {
    combo->setPlaceholderText(tr("verschieden"));
    combo->setCurrentIndex(-1);
  } else if (const int i = combo->findData(Q(jetzt)); i >= 0) {
    combo->setCurrentIndex(i);
  } else if (const QIcon eigen = Vorschau(plattform_.p, jetzt); hintergrund && !jetzt.empty() && !eigen.isNull()) {
    // Any picture serves as a background; one not named hg_* is shown as it is.
    combo->insertItem(0, eigen, Q(jetzt), Q(jetzt));
    combo->setCurrentIndex(0);
  } else {
    // A name without a picture stays what the level holds, marked as missing.
    combo->insertItem(0, BildFehlt(), tr("%1 – Bild fehlt").arg(Q(jetzt)), Q(jetzt));
    combo->setItemData(0, tr("bilder/%1.bmp fehlt").arg(Q(jetzt)), Qt::ToolTipRole);
    combo->setCurrentIndex(0);
    combo->setStyleSheet(kRot);
    combo->setToolTip(tr("Bild fehlt: bilder/%1.bmp").arg(Q(jetzt)));
  }
  connect(combo, &QComboBox::activated, this, [this, combo, setze, jetzt, verschieden](int i) {
    const std::string name = combo->itemData(i).toString().toStdString();
    if (verschieden || name != jetzt) QTimer::singleShot(0, this, [setze, name] { setze(name); });
  });
  return combo;
}

void Editorfenster::ZeigeEigenschaften() {
  while (formular_->rowCount() > 0) formular_->removeRow(0);
  const auto& auswahl = modell_.Auswahl();
  const auto& satz = modell_.Satz();
  if (auswahl.empty()) {
    formular_->addRow(new QLabel(tr("<b>Level</b>")));
    formular_->addRow(tr("Hintergrund"), Bildwahl(QStringLiteral("hintergrund"), satz.hintergrund, true, false,
                                                  [this](const std::string& n) { modell_.SetzeHintergrund(n); }));
    formular_->addRow(new QLabel(tr("%1 Datensätze").arg(satz.eintraege.size())));
    return;
  }
  std::vector<const Eintrag*> eintraege;
  for (int i : auswahl) eintraege.push_back(&satz.eintraege[static_cast<std::size_t>(i)]);
  const Eintrag& e = *eintraege[0];
  if (auswahl.size() == 1)
    formular_->addRow(new QLabel(
        tr("<b>%1</b> (Art %2, Zeile %3)").arg(Artbezeichnung(e.Art(), sprache_)).arg(e.Art()).arg(auswahl[0] + 2)));
  else
    formular_->addRow(new QLabel(tr("<b>%1 Objekte ausgewählt</b>").arg(auswahl.size())));
  // A field's text when all selected records agree; nullopt where they differ.
  auto gemeinsam = [&eintraege](auto wert) -> std::optional<decltype(wert(*eintraege[0]))> {
    const auto erster = wert(*eintraege[0]);
    for (const Eintrag* ein : eintraege)
      if (wert(*ein) != erster) return std::nullopt;
    return erster;
  };
  const std::vector<int> indizes = auswahl;
  auto zahl = [this, &gemeinsam, indizes](int feld, bool nurLesen) {
    const auto jetzt = gemeinsam([feld](const Eintrag& ein) { return ein.Text(feld); });
    // An empty field is no number either.
    const QString leer = !jetzt ? tr("verschieden") : jetzt->empty() ? Ganzzahltext() : QString();
    return Zahlfeld(QStringLiteral("feld%1").arg(feld), jetzt ? Q(*jetzt) : QString(), leer, nurLesen,
                    [this, indizes, feld](std::int32_t v) { modell_.SetzeFeld(indizes, feld, std::to_string(v)); });
  };
  formular_->addRow(QStringLiteral("X"), zahl(2, false));
  formular_->addRow(tr("Y (Oberkante)"), zahl(3, false));
  auto mass = [this, &gemeinsam, indizes](bool breite) {
    const auto jetzt = gemeinsam([breite](const Eintrag& ein) { return breite ? ein.Breite() : ein.Hoehe(); });
    // A size the loader cannot compute: which of its two fields is at fault.
    QString leer = tr("verschieden");
    if (jetzt && !*jetzt) {
      const Eintrag& ein = modell_.Satz().eintraege[static_cast<std::size_t>(indizes[0])];
      leer = ein.Zahl(breite ? 5 : 7) == 0 ? tr("Teiler darf nicht 0 sein (Feld %1)").arg(breite ? 5 : 7)
                                           : tr("Zähler oder Teiler ist keine ganze Zahl");
    }
    return Zahlfeld(breite ? QStringLiteral("breite") : QStringLiteral("hoehe"),
                    jetzt && *jetzt ? QString::number(**jetzt) : QString(), leer, false,
                    [this, indizes, breite](std::int32_t v) { modell_.SetzeMass(indizes, breite, v); });
  };
  formular_->addRow(Feldname(e.Art(), 4, sprache_), mass(true));
  formular_->addRow(Feldname(e.Art(), 6, sprache_), mass(false));
  // The fields every selected kind has under the same number and label; a record of no kind
  // shows its picture field, which is all the loader would tell of it.
  static const std::vector<Feldinfo> nurBild = {{10, "Bild", Feldinfo::Bild}};
  auto felderVon = [](const Eintrag& ein) -> const std::vector<Feldinfo>& {
    const Artinfo* art = ArtInfo(ein.Art());
    return art ? art->eigenschaften : nurBild;
  };
  std::vector<Feldinfo> felder = felderVon(e);
  for (const Eintrag* ein : eintraege)
    std::erase_if(felder, [&](const Feldinfo& f) {
      const auto& andere = felderVon(*ein);
      return std::none_of(andere.begin(), andere.end(), [&](const Feldinfo& g) {
        return g.feld == f.feld && g.typ == f.typ && std::string_view(g.name) == f.name;
      });
    });
  for (const Feldinfo& f : felder) {
    const QString name = Q(::Text(sprache_, f.name));
    const auto jetzt = gemeinsam([feld = f.feld](const Eintrag& ein) { return ein.Text(feld); });
    switch (f.typ) {
      case Feldinfo::Zahl:
        formular_->addRow(name, zahl(f.feld, false));
        break;
      case Feldinfo::Platz:
        // Slots belong to one record each.
        if (indizes.size() == 1) formular_->addRow(name, zahl(f.feld, true));
        break;
      case Feldinfo::Flag: {
        auto* box = new QCheckBox;
        box->setObjectName(QStringLiteral("feld%1").arg(f.feld));
        if (!jetzt) {
          box->setTristate(true);
          box->setCheckState(Qt::PartiallyChecked);
          box->setText(tr("verschieden"));
        } else {
          box->setChecked(*jetzt == "true");
          if (*jetzt != "true" && *jetzt != "false") {
            box->setStyleSheet(kRot);
            box->setText(tr("„%1“ ist weder true noch false").arg(Q(*jetzt)));
          }
        }
        connect(box, &QCheckBox::clicked, this, [this, indizes, feld = f.feld](bool an) {
          QTimer::singleShot(0, this,
                             [this, indizes, feld, an] { modell_.SetzeFeld(indizes, feld, an ? "true" : "false"); });
        });
        formular_->addRow(name, box);
        break;
      }
      case Feldinfo::Bild:
        formular_->addRow(name, Bildwahl(QStringLiteral("feld%1").arg(f.feld), jetzt.value_or(std::string()), false,
                                         !jetzt, [this, indizes, feld = f.feld](const std::string& n) {
                                           modell_.SetzeFeld(indizes, feld, n);
                                         }));
        break;
      case Feldinfo::Waffe: {
        auto* combo = new QComboBox;
        combo->setObjectName(QStringLiteral("feld%1").arg(f.feld));
        combo->addItems({QStringLiteral("mg"), QStringLiteral("laser")});
        if (!jetzt) {
          combo->setPlaceholderText(tr("verschieden"));
          combo->setCurrentIndex(-1);
        } else if (const int i = combo->findText(Q(*jetzt)); i >= 0) {
          combo->setCurrentIndex(i);
        } else {
          combo->insertItem(0, tr("%1 – unbekannte Waffe").arg(Q(*jetzt)));
          combo->setCurrentIndex(0);
          combo->setStyleSheet(kRot);
        }
        connect(combo, &QComboBox::activated, this, [this, combo, indizes, feld = f.feld](int i) {
          if (i < 0 || combo->itemText(i).contains(QLatin1Char(' '))) return;
          QTimer::singleShot(0, this, [this, indizes, feld, n = combo->itemText(i).toStdString()] {
            modell_.SetzeFeld(indizes, feld, n);
          });
        });
        formular_->addRow(name, combo);
        break;
      }
    }
  }
  if (indizes.size() == 1 && (e.Art() == 12 || e.Art() == 13)) {
    const int index = indizes[0];
    const auto partner = Teleporterpartner(satz);
    const int p = partner[static_cast<std::size_t>(index)];
    formular_->addRow(tr("sendet zu"), new QLabel(p >= 0 ? tr("Zeile %1").arg(p + 2) : QStringLiteral("—")));
    auto* waehle = new QPushButton(tr("Ziel anklicken…"));
    connect(waehle, &QPushButton::clicked, this, [this, index] {
      leinwand_->WaehleZiel(index);
      Hinweis(tr("Den Teleporter anklicken, zu dem dieser sendet"));
    });
    formular_->addRow(waehle);
    if (p >= 0) {
      auto* loese = new QPushButton(tr("Verbindung lösen"));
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
    QMessageBox::warning(this, tr("Testen"), tr("Der Level lädt nicht; die Liste der Prüfung sagt, warum."));
    return;
  }
  if (beweisen && (pfad_.isEmpty() || !modell_.Stapel().isClean() || ladefehler_ || !QFileInfo(pfad_).isFile())) {
    // A proof belongs to the saved file.
    if (QMessageBox::question(this, tr("Beweisen"),
                              tr("Der Beweis gehört zur gespeicherten Datei. Jetzt speichern?")) != QMessageBox::Yes ||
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
    QMessageBox::critical(this, tr("Testen"), tr("Das Spiel lässt sich nicht starten."));
    return;
  }
  const std::string aufnahme =
      beweisen ? QFile::encodeName(testordner_->filePath(QStringLiteral("aufnahme.txt"))).toStdString() : std::string();
  statusBar()->showMessage(beweisen ? tr("Beweislauf: bis zum Ziel spielen, dann Escape")
                                    : tr("Testlauf: Escape kehrt zurück"));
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
  const Nachspiel lauf = SpieleNach(testlevel_.toStdString(), aufnahme, exeOrdner_, Nachspielart::AlsBeweis, sprache_);
  if (!lauf.gewonnen) {
    const QString grund = lauf.wechselZeile
                              ? tr("Der Lauf hat einen anderen Level geöffnet; ein Beweis bleibt in seinem Level. Es "
                                   "wurde kein Beweis gespeichert.")
                              : tr("Der Lauf hat das Ziel nicht erreicht; es wurde kein Beweis gespeichert.");
    QMessageBox::information(this, tr("Kein Beweis"),
                             grund + (lauf.meldungen.empty() ? QString() : QStringLiteral("\n\n") + Q(lauf.meldungen)));
    return;
  }
  const auto text = LiesDatei(QString::fromStdString(aufnahme));
  const std::filesystem::path beweis = BeweisPfad(QFile::encodeName(pfad_).toStdString());
  const std::string name = Name().toStdString();
  try {
    if (!text || !SchreibeDatei(QFile::decodeName(beweis.string().c_str()), Beweistext(*text, name, Text())).isEmpty())
      throw Fehler(
          tr("%1 kann nicht geschrieben werden.").arg(QFile::decodeName(beweis.string().c_str())).toStdString());
  } catch (const Fehler& e) {
    QMessageBox::critical(this, tr("Beweis"), Q(e.what()));
    return;
  }
  QMessageBox::information(
      this, tr("Bewiesen"),
      tr("Der Level ist gewinnbar. Beweis gespeichert: %1").arg(QFile::decodeName(beweis.filename().string().c_str())));
  Pruefe();
}
