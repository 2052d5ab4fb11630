// Plimmjagd: the game in its window; with arguments also headless runs, replays and checks.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>

#include "Fenster.h"
#include "editor/Editor.h"
#include "platform/qt/QtPlattform.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/uMain.h"

namespace {

// The editor's test runs: Escape ends the run and returns to the editor.
class EscapeSchliesst : public QObject {
 public:
  explicit EscapeSchliesst(Plattform& p) : p_(p) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && p_.schliessen) {
      p_.schliessen();
      return true;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  Plattform& p_;
};

}  // namespace

int main(int argc, char* argv[]) {
  const Aufruf aufruf = LeseOptionen(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (aufruf.ok() && aufruf.optionen.editor && !aufruf.optionen.hilfe && !aufruf.optionen.version) {
    BereiteAnzeigeVor();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plimmjagd"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMM_VERSION));
    return StarteEditor(nullptr, aufruf.optionen.editorDatei);
  }
  // --help, --version, --check and --headless are answered without a window.
  return Hauptprogramm(argc, argv, PLIMM_VERSION, [&](Sitzung& lauf) {
    BereiteAnzeigeVor();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plimmjagd"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMM_VERSION));

    QtPlattform plattform(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    TForm1 form(plattform.p);
    lauf.Verbinde(form);
    // The first level starts before the window is shown, music and start cue included.
    if (!form.ProgrammStart()) return 1;
    lauf.Gestartet();
    FensterHaken haken;
    haken.eingabe = lauf.EingabeVomFenster();
    haken.schrittweite = [&lauf](std::int64_t echt) { return lauf.Schrittweite(echt); };
    haken.vorJedemSchritt = [&lauf](std::int64_t ms) { lauf.VorSchritt(ms); };
    EscapeSchliesst escape(plattform.p);
    if (aufruf.optionen.testlauf) app.installEventFilter(&escape);
    return lauf.Beende(StarteFenster(plattform.p, form, haken));
  });
}
