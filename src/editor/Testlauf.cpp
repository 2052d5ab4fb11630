/*
 * Plays the edited level in the game and, when asked, turns a won run into the saved level's
 * proof. Teste checks the level, writes a copy into a temporary folder and starts the game; Ende
 * runs after the game has closed, replays the recording and writes the proof. ordner_ holds both
 * the copy and the recording, so it has to live until Ende has read them. laeuft_ is true between
 * the two and bars a second run.
 */
#include "Testlauf.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include "Dateizugriff.h"
#include "Editor.h"
#include "Leinwand.h"
#include "level/Arten.h"
#include "platform/Fehler.h"
#include "shell/lauf/Beweis.h"
#include "shell/lauf/Wiedergabe.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

Testlauf::Testlauf(QMainWindow& fenster, const Editormodell& m, Leveldokument& dokument, const Leinwand& leinwand,
                   std::function<const Pruefbericht&()> pruefe, std::unique_ptr<Testspiel> spiel,
                   std::filesystem::path exeOrdner, Sprache sprache)
    : fenster_(fenster),
      m_(m),
      dokument_(dokument),
      leinwand_(leinwand),
      pruefe_(std::move(pruefe)),
      spiel_(std::move(spiel)),
      exeOrdner_(std::move(exeOrdner)),
      sprache_(sprache) {}

// The header only declares Testspiel, and unique_ptr needs the complete type to delete it, so the
// destructor is defined here.
Testlauf::~Testlauf() = default;

void Testlauf::Teste(bool abMaus, bool beweisen) {
  if (laeuft_) return;
  // The last change may be younger than the last check.
  if (!pruefe_().laedt) {
    QMessageBox::warning(&fenster_, tr("Testen"), tr("Der Level lädt nicht; die Liste der Prüfung sagt, warum."));
    return;
  }
  const QString& pfad = dokument_.Pfad();
  // The saved file does not count as current when there is no path, when changes are unsaved, when
  // it was opened with faults, or when it is gone from the disk. Declining the question or a
  // failed save ends the attempt before anything starts.
  if (beweisen && (pfad.isEmpty() || !m_.Stapel().isClean() || dokument_.Ladefehler() || !QFileInfo(pfad).isFile())) {
    // A proof belongs to the saved file.
    if (QMessageBox::question(&fenster_, tr("Beweisen"),
                              tr("Der Beweis gehört zur gespeicherten Datei. Jetzt speichern?")) != QMessageBox::Yes ||
        !dokument_.Speichere())
      return;
  }
  // Replacing the folder deletes that of the previous run. It comes after the save, as the copy
  // takes the document's name.
  ordner_ = std::make_unique<QTemporaryDir>();
  level_ = ordner_->filePath(dokument_.Name());
  // Moving the start changes this copy only; the level in the editor and its undo stack stay as
  // they are.
  Levelsatz satz = m_.Satz();
  if (abMaus && leinwand_.Mausposition()) {
    // The player starts at the object in slot 0: a copy with it moved to the mouse.
    for (auto& e : satz.eintraege)
      if (const Artinfo* a = ArtInfo(e.Art()); !a || a->liste == Liste::Objekte) {
        e.Setze(2, leinwand_.Mausposition()->x());
        e.Setze(3, leinwand_.Mausposition()->y());
        break;
      }
  }
  if (!SchreibeDatei(level_, SchreibeLevelsatz(satz)).isEmpty()) return;
  if (!spiel_) {
    QMessageBox::critical(&fenster_, tr("Testen"), tr("Das Spiel lässt sich nicht starten."));
    return;
  }
  const std::string aufnahme =
      beweisen ? QFile::encodeName(ordner_->filePath(QStringLiteral("aufnahme.txt"))).toStdString() : std::string();
  fenster_.statusBar()->showMessage(beweisen ? tr("Beweislauf: bis zum Ziel spielen, dann Escape")
                                             : tr("Testlauf: Escape kehrt zurück"));
  // The window is disabled and laeuft_ set before the start, because Ende does nothing while
  // laeuft_ is false. A failed start takes both back below.
  fenster_.setEnabled(false);
  laeuft_ = true;
  // The run ends inside the game window's close, perhaps with its handler still unwinding:
  // the editor takes over once that is done.
  QPointer<Testlauf> selbst(this);
  // The callback may outlive this object: the pointer is tested first, and as the timer's context
  // it also cancels a call still waiting when the object goes.
  const bool gestartet = spiel_->Starte(QFile::encodeName(level_).toStdString(), aufnahme, [selbst, beweisen] {
    if (selbst) QTimer::singleShot(0, selbst, [selbst, beweisen] { selbst->Ende(beweisen); });
  });
  if (!gestartet) {
    laeuft_ = false;
    fenster_.setEnabled(true);
    fenster_.statusBar()->clearMessage();
  }
}

void Testlauf::Ende(bool beweisen) {
  // A second report of the same end stops here.
  if (!laeuft_) return;
  laeuft_ = false;
  fenster_.setEnabled(true);
  fenster_.activateWindow();
  fenster_.statusBar()->clearMessage();
  if (!beweisen) return;
  const std::string aufnahme = ordner_->filePath(QStringLiteral("aufnahme.txt")).toStdString();
  // The replay decides about the proof, not what happened in the game window: without gewonnen
  // nothing is written.
  const Nachspiel lauf = SpieleNach(level_.toStdString(), aufnahme, exeOrdner_, Nachspielart::AlsBeweis, sprache_);
  if (!lauf.gewonnen) {
    const QString grund = lauf.wechselZeile
                              ? tr("Der Lauf hat einen anderen Level geöffnet; ein Beweis bleibt in seinem Level. Es "
                                   "wurde kein Beweis gespeichert.")
                              : tr("Der Lauf hat das Ziel nicht erreicht; es wurde kein Beweis gespeichert.");
    QMessageBox::information(&fenster_, tr("Kein Beweis"),
                             grund + (lauf.meldungen.empty() ? QString() : QStringLiteral("\n\n") + Q(lauf.meldungen)));
    return;
  }
  const auto text = LiesDatei(QString::fromStdString(aufnahme));
  const std::filesystem::path beweis = BeweisPfad(QFile::encodeName(dokument_.Pfad()).toStdString());
  const std::string name = dokument_.Name().toStdString();
  // A recording that cannot be read, a proof that cannot be written and a Fehler thrown on the way
  // all end in the same box.
  try {
    if (!text ||
        !SchreibeDatei(QFile::decodeName(beweis.string().c_str()), Beweistext(*text, name, dokument_.Text())).isEmpty())
      throw Fehler(
          tr("%1 kann nicht geschrieben werden.").arg(QFile::decodeName(beweis.string().c_str())).toStdString());
  } catch (const Fehler& e) {
    QMessageBox::critical(&fenster_, tr("Beweis"), Q(e.what()));
    return;
  }
  QMessageBox::information(
      &fenster_, tr("Bewiesen"),
      tr("Der Level ist gewinnbar. Beweis gespeichert: %1").arg(QFile::decodeName(beweis.filename().string().c_str())));
  // The check replays the proof beside the file, so it runs again to show the verdict on the new
  // one.
  pruefe_();
}
