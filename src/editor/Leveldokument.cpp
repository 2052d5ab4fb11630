/*
 * Holds one level's text file between disk and model: opening, saving, watching for changes from
 * outside and keeping a recovery copy of unsaved work. Opening reads and checks the text, loads it
 * into the model and then offers a recovery copy that differs from it. From then on the undo stack
 * drives everything: each step away from the clean state starts a timer that writes the copy, and
 * a return to the clean state deletes it. Saving passes a chain of questions before it writes. The
 * path, the fingerprint of the file as last read or written and the flag for load errors must
 * change together, because the questions compare against them.
 */
#include "Leveldokument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QWidget>

#include "Dateizugriff.h"
#include "level/Leveldatei.h"
#include "platform/Datei.h"
#include "platform/Druckbar.h"
#include "platform/Grenzen.h"
#include "shell/lauf/Pruefung.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// fromRawData wraps the string's bytes without copying them, which is fine here because the hash
// is finished before text can go away. The result serves only to tell whether two contents are
// equal.
QByteArray Fingerabdruck(const std::string& text) {
  return QCryptographicHash::hash(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())),
                                  QCryptographicHash::Sha1);
}

// Whether a text's lines end in more than one way (CR LF, LF, CR).
bool ZeilenendenGemischt(const std::string& text) {
  bool crlf = false, lf = false, cr = false;
  // Skipping the LF after a CR keeps a CR LF pair from also counting as a lone LF. "a\r\nb\r\n"
  // sets only crlf, sum 1, not mixed; "a\r\nb\n" sets crlf and lf, sum 2, mixed.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      crlf = true, ++i;
    else if (text[i] == '\r')
      cr = true;
    else if (text[i] == '\n')
      lf = true;
  return int(crlf) + int(lf) + int(cr) > 1;
}

}  // namespace

Leveldokument::Leveldokument(QWidget& fenster, Editormodell& m, Plattform& p, Sprache sprache)
    : fenster_(fenster), m_(m), p_(p), sprache_(sprache) {
  sicherungsTakt_.setSingleShot(true);
  sicherungsTakt_.setInterval(1000);
  connect(&sicherungsTakt_, &QTimer::timeout, this, &Leveldokument::SchreibeWiederherstellung);
  connect(&waechter_, &QFileSystemWatcher::fileChanged, this, &Leveldokument::BeiDateiGeaendert);
  // After the step is on the stack (while it runs the stack still counts as clean).
  connect(&m_.Stapel(), &QUndoStack::indexChanged, this, [this] {
    // start() on a running timer begins its second anew, so a quick series of steps leads to one
    // write, a second after the last of them.
    if (!m_.Stapel().isClean()) sicherungsTakt_.start();
  });
  connect(&m_.Stapel(), &QUndoStack::cleanChanged, this, [this](bool sauber) {
    // Back at the saved text: nothing left to recover.
    if (sauber) {
      sicherungsTakt_.stop();
      QFile::remove(Wiederherstellungsdatei());
    }
    AktualisiereTitel();
  });
}

std::string Leveldokument::Text() const { return SchreibeLevelsatz(m_.Satz()); }

// The name joins the file name with 12 hex digits of the SHA-1 of the absolute path, so files of
// the same name in different folders get separate copies. It is derived from pfad_ on each call:
// to reach the copy of the old path, call this before pfad_ changes.
QString Leveldokument::Wiederherstellungsdatei() const {
  const QString ordner = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QByteArray schluessel =
      QCryptographicHash::hash(QFileInfo(pfad_).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
  return ordner + QStringLiteral("/wiederherstellung/") + QFileInfo(pfad_).fileName() + QLatin1Char('-') +
         QString::fromLatin1(schluessel);
}

void Leveldokument::SchreibeWiederherstellung() {
  // A level without a path gets no recovery copy, and a clean one needs none.
  if (pfad_.isEmpty() || m_.Stapel().isClean()) return;
  QDir().mkpath(QFileInfo(Wiederherstellungsdatei()).path());
  (void)SchreibeDatei(Wiederherstellungsdatei(), Text());
}

QString Leveldokument::Name() const { return pfad_.isEmpty() ? tr("Unbenannt.txt") : QFileInfo(pfad_).fileName(); }

void Leveldokument::Oeffne(const QString& pfad) {
  // Without a path: a new level that is saved under a name asked for then.
  pfad_ = pfad;
  ladefehler_ = false;
  std::string lesefehler;
  auto text = pfad_.isEmpty() ? std::nullopt : LiesDatei(pfad_, &lesefehler, sprache_);
  // The size is tested first, so the line limits are only looked at for a text of acceptable size.
  if (text && text->size() > Grenzen::kLeveldatei)
    lesefehler = tr("Die Datei ist zu groß für einen Level (höchstens %1 Bytes).")
                     .arg(static_cast<qulonglong>(Grenzen::kLeveldatei))
                     .toStdString();
  else if (const auto zeilen = text ? UeberZeilengrenzen(*text, sprache_) : std::nullopt)
    lesefehler = tr("Zeile %1: %2").arg(zeilen->zeile).arg(Q(zeilen->grund)).toStdString();
  std::error_code ec;
  // A path where nothing exists yet is no error: pfad_ stays, and the new level will be saved
  // there. The warning is for a text over the limits or for something that exists but could not be
  // read. With ec, exists reports trouble through its result instead of throwing.
  if (!pfad_.isEmpty() && !lesefehler.empty() && (text || std::filesystem::exists(Dateipfad(pfad_), ec))) {
    // Something is there but is no level: said, and a new level instead, which never writes there.
    QMessageBox::warning(&fenster_, tr("Öffnen"),
                         tr("%1 kann nicht als Level geöffnet werden:\n%2\n\nEin neuer Level wird angelegt.")
                             .arg(pfad_, Q(Druckbar(lesefehler))));
    pfad_.clear();
    text.reset();
  }
  // Empty stands for no readable file. StandAufPlatte gives the same for a missing file, so a new
  // level saves without a question unless a file has appeared at its path meanwhile.
  stand_ = text ? std::optional<QByteArray>(Fingerabdruck(*text)) : std::nullopt;
  Beobachte();
  Levelsatz satz;
  if (!text || !QFileInfo(pfad_).isFile()) {
    satz = NeuerLevelsatz();
    emit Meldung(tr("Neuer Level: %1").arg(Name()), 4000);
  } else {
    satz = LeseLevelsatz(*text);
    const Pruefbericht b = PruefeLeveltext(*text, Name().toStdString(), p_);
    // Reading and writing back without a change must give the same bytes; only if it does not are
    // the reasons below looked for.
    const bool verlustfrei = SchreibeLevelsatz(satz) == *text;
    // Say only what is true: what fails to load, and what saving would write differently.
    QString anders;
    if (!verlustfrei && ZeilenendenGemischt(*text))
      anders +=
          tr("Ihre Zeilen enden nicht einheitlich; Speichern schreibt alle Zeilenenden wie das der "
             "ersten Zeile.\n");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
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
    // Stays set until a save succeeds, a reload checks the file afresh or another name is chosen;
    // until then Speichere asks before overwriting.
    ladefehler_ = !b.laedt;
    if (ladefehler_) {
      QString meldung = tr("Die Datei lädt nicht fehlerfrei; sie ist so weit wie möglich geöffnet.\n\n");
      for (const auto& z : b.zeilen) meldung += Q(Druckbar(z)) + QLatin1Char('\n');
      if (!anders.isEmpty()) meldung += QLatin1Char('\n') + anders;
      meldung += tr("\nSpeichern über diese Datei fragt vorher nach.");
      QMessageBox::warning(&fenster_, tr("Level mit Fehlern"), meldung);
    } else if (!verlustfrei) {
      QMessageBox::information(&fenster_, tr("Level wird beim Speichern angeglichen"),
                               tr("Die Datei lädt fehlerfrei.\n\n") + anders +
                                   tr("\nSolange Sie nicht speichern, bleibt sie, wie sie ist."));
    }
  }
  m_.Lade(satz);
  // Work that a crash left behind.
  const auto gesichert = pfad_.isEmpty() ? std::nullopt : LiesDatei(Wiederherstellungsdatei());
  // Compared with the model's text, not the file's bytes, so a copy that differs from the file
  // only in what saving would adjust anyway raises no question. The model must be loaded before
  // this.
  if (gesichert && *gesichert != Text()) {
    const auto antwort = QMessageBox::question(
        &fenster_, tr("Wiederherstellen?"),
        tr("Für %1 gibt es ungespeicherte Änderungen aus einer früheren Sitzung. Wiederherstellen?").arg(Name()));
    // One step, so undo goes back to the file.
    if (antwort == QMessageBox::Yes) m_.Ersetze(LeseLevelsatz(*gesichert), tr("Wiederherstellen"));
  }
  // Still clean means that there was no copy, that it held nothing new or that it was declined.
  // After a restore the stack is no longer clean and the copy stays until the work is saved or
  // dropped.
  if (m_.Stapel().isClean() && !pfad_.isEmpty()) QFile::remove(Wiederherstellungsdatei());
  AktualisiereTitel();
  emit PruefungFaellig();
}

std::optional<QByteArray> Leveldokument::StandAufPlatte() const {
  const auto text = pfad_.isEmpty() ? std::nullopt : LiesDatei(pfad_);
  return text ? std::optional<QByteArray>(Fingerabdruck(*text)) : std::nullopt;
}

// Drops the old watch first, so at most the current file is watched. Needed after each change of
// pfad_ and after each write, since a file that did not exist before can only be watched now.
void Leveldokument::Beobachte() {
  if (!waechter_.files().isEmpty()) waechter_.removePaths(waechter_.files());
  if (!pfad_.isEmpty() && QFileInfo::exists(pfad_)) waechter_.addPath(pfad_);
}

void Leveldokument::BeiDateiGeaendert() {
  // A file replaced by rename is a new one: the old watch went with the old file.
  if (!waechter_.files().contains(pfad_)) Beobachte();
  // The editor's own saving can fire the watcher too; the content then equals stand_ and nothing
  // is reported.
  if (StandAufPlatte() != stand_) emit Meldung(tr("Die Datei wurde außerhalb des Editors geändert."), 0);
}

// True means that saving may go on. Reloading also returns false: the window then shows what is on
// the disk, and there is nothing left to write.
bool Leveldokument::FrageAussenGeaendert() {
  // Read again here, not only on the watcher's word: its signal may still be on the way.
  const auto platte = StandAufPlatte();
  if (platte == stand_) return true;
  QMessageBox box(QMessageBox::Warning, tr("Datei geändert"),
                  tr("Die Datei wurde außerhalb des Editors geändert. Trotzdem speichern?"), QMessageBox::NoButton,
                  &fenster_);
  box.setInformativeText(tr("%1 auf der Platte ist nicht mehr, was der Editor geöffnet hat.").arg(pfad_));
  QPushButton* ueberschreiben = box.addButton(tr("Überschreiben"), QMessageBox::AcceptRole);
  QPushButton* neuLaden = box.addButton(tr("Neu laden"), QMessageBox::ResetRole);
  QPushButton* abbrechen = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
  box.setDefaultButton(abbrechen);
  // Closing the box by Escape counts as this button, so it neither overwrites nor reloads.
  box.setEscapeButton(abbrechen);
  box.exec();
  if (box.clickedButton() == ueberschreiben) return true;
  if (box.clickedButton() == neuLaden) {
    const auto text = LiesDatei(pfad_);
    if (!text) return false;
    // One step, so undo gets this window's version back.
    m_.Ersetze(LeseLevelsatz(*text), tr("Neu laden"));
    // The clean mark moves to the reload step, so undoing it shows the window's earlier version as
    // unsaved.
    m_.Stapel().setClean();
    QFile::remove(Wiederherstellungsdatei());
    stand_ = Fingerabdruck(*text);
    ladefehler_ = !PruefeLeveltext(*text, Name().toStdString(), p_).laedt;
    emit Meldung(tr("Neu geladen: %1").arg(pfad_), 4000);
    AktualisiereTitel();
    emit PruefungFaellig();
  }
  return false;
}

// The questions run in this order: changed outside, errors at opening, not writable, would not
// load. The first refusal ends the save with nothing written and the stack as it was.
bool Leveldokument::Speichere() {
  if (pfad_.isEmpty()) return SpeichereUnter();
  if (!FrageAussenGeaendert()) return false;
  if (ladefehler_) {
    const auto antwort = QMessageBox::warning(
        &fenster_, tr("Datei mit Fehlern überschreiben?"),
        tr("%1 hatte beim Öffnen Fehler. Wirklich darüber speichern? Sonst: Speichern unter.").arg(Name()),
        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
    if (antwort != QMessageBox::Save) return false;
  }
  if (const auto grund = NichtBeschreibbar(ZielDerVerknuepfung(Dateipfad(pfad_), sprache_), sprache_)) {
    QMessageBox box(
        QMessageBox::Warning, tr("Datei nicht beschreibbar"),
        tr("%1 kann nicht gespeichert werden: %2.\n\nUnter einem anderen Namen speichern?").arg(pfad_, Q(*grund)),
        QMessageBox::Save | QMessageBox::Cancel, &fenster_);
    box.button(QMessageBox::Save)->setText(tr("Speichern unter…"));
    box.setDefaultButton(QMessageBox::Save);
    if (box.exec() != QMessageBox::Save) return false;
    return SpeichereUnter();
  }
  // Whoever has just agreed to overwrite a file with errors is not asked a second time about a
  // level that does not load.
  if (!ladefehler_ && !FrageNichtLadbar()) return false;
  // An empty string means success. On failure the stack stays unclean and the recovery copy is
  // kept.
  if (const QString fehler = SchreibeDatei(pfad_, Text(), sprache_); !fehler.isEmpty()) {
    QMessageBox::critical(&fenster_, tr("Speichern"), fehler);
    return false;
  }
  ladefehler_ = false;
  stand_ = Fingerabdruck(Text());
  Beobachte();
  m_.Stapel().setClean();
  // Removed here as well, because setClean emits no signal when the stack was already clean.
  QFile::remove(Wiederherstellungsdatei());
  emit Meldung(tr("Gespeichert: %1").arg(pfad_), 4000);
  emit PruefungFaellig();
  return true;
}

// Checks the text about to be written, not the file on disk, and quotes only the first finding
// that is an error.
bool Leveldokument::FrageNichtLadbar() {
  const Pruefbericht b = PruefeLeveltext(Text(), Name().toStdString(), p_);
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
                  QMessageBox::Save | QMessageBox::Cancel, &fenster_);
  // Names and findings may contain characters that Qt would otherwise take for rich text.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Save;
}

bool Leveldokument::SpeichereUnter() {
  const QString p = QFileDialog::getSaveFileName(&fenster_, tr("Level speichern unter"), pfad_, tr("Level (*.txt)"));
  if (p.isEmpty()) return false;
  // Must come before pfad_ changes, as the copy's name is derived from the old path.
  QFile::remove(Wiederherstellungsdatei());
  pfad_ = p;
  ladefehler_ = false;
  // The dialog asked about overwriting what is there.
  stand_ = StandAufPlatte();
  Beobachte();
  return Speichere();
}

void Leveldokument::AktualisiereTitel() {
  // Qt shows the [*] as the modified mark while setWindowModified is true, and hides it otherwise.
  fenster_.setWindowTitle(tr("%1[*] – Plimmjagd-Editor").arg(Name()));
  fenster_.setWindowModified(!m_.Stapel().isClean());
}

// True means that the caller may let the current level go. Choosing to save passes on the result
// of Speichere, so a save that is cancelled or fails also stops the caller.
bool Leveldokument::FrageSpeichern() {
  if (m_.Stapel().isClean()) return true;
  const auto antwort = QMessageBox::question(
      &fenster_, tr("Ungespeicherte Änderungen"), tr("%1 hat ungespeicherte Änderungen. Speichern?").arg(Name()),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (antwort == QMessageBox::Cancel) return false;
  if (antwort == QMessageBox::Save) return Speichere();
  // Without this, the next opening would offer the changes just discarded.
  QFile::remove(Wiederherstellungsdatei());
  return true;
}
