// Plimmjagd: the game in its window; with arguments also headless runs, replays and checks.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QSocketNotifier>
#include <cstdlib>
#include <utility>

#include "Einstellungen.h"
#include "Fenster.h"
#include "Sprachwahl.h"
#include "Testspiel.h"
#include "editor/Editor.h"
#include "platform/Signale.h"
#include "platform/qt/QtPlattform.h"
#include "plimmjagd_version.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/uMain.h"

namespace {

// Qt's xcb plugin ends the process with exit(1) when the display goes away, past every frame of
// the stack: the run's outputs are written from here then. Set while the window runs.
Sitzung* laufend = nullptr;

void BeimExit() {
  if (Sitzung* lauf = std::exchange(laufend, nullptr)) lauf->Beende(1);
}

// The window's icon where no desktop file gives one (X11 without the installed .desktop), in every
// size there is: in the build tree the generated ones in symbole/, installed the ones in the icon
// theme (the only copy an installation has), found from the data folder.
QIcon Programmsymbol() {
  QIcon symbol;
  const QString daten = QFile::decodeName(DatenOrdner(ExeOrdner(nullptr)).c_str());
  for (const int groesse : {16, 32, 48, 64, 128, 256}) {
    const QString n = QString::number(groesse);
    const QString gebaut = daten + QStringLiteral("/symbole/") + n + QStringLiteral(".png");
    symbol.addFile(QFile::exists(gebaut) ? gebaut
                                         : daten + QStringLiteral("/" PLIMM_SYMBOLE_RELATIV "/") + n + 'x' + n +
                                               QStringLiteral("/apps/" PLIMM_APP_ID ".png"));
  }
  return symbol;
}

}  // namespace

int main(int argc, char* argv[]) {
  const Aufruf aufruf = LeseOptionen(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (aufruf.Gueltig() && aufruf.optionen.editor && !aufruf.optionen.hilfe && !aufruf.optionen.version) {
    BereiteAnzeigeVor();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plimmjagd"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMM_VERSION));
    QApplication::setWindowIcon(Programmsymbol());
    const Sprache sprache = WaehleSprache(aufruf.optionen.sprache, Einstellungen::Lies().sprache, SpracheDerUmgebung());
    const Uebersetzungen uebersetzungen(sprache);
    const std::filesystem::path ordner = DatenOrdner(ExeOrdner(argc > 0 ? argv[0] : nullptr));
    return StarteEditor(aufruf.optionen.editorDatei, std::make_unique<Fensterspiel>(ordner, sprache), true, sprache);
  }
  // --help, --version, --check and --headless are answered without a window.
  return Hauptprogramm(argc, argv, PLIMM_VERSION, [&](Sitzung& lauf) {
    // Read already and found well-formed by Hauptprogramm.
    const Optionen o = LeseOptionen(std::vector<std::string>(argv + 1, argv + argc)).optionen;
    const auto& soundfont = o.soundfont;
    BereiteAnzeigeVor();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plimmjagd"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(PLIMM_APP_ID));  // icon and name under Wayland
    QApplication::setWindowIcon(Programmsymbol());
    if (o.zuruecksetzen) Einstellungen::Vergiss();
    const Sprache sprache = WaehleSprache(o.sprache, Einstellungen::Lies().sprache, SpracheDerUmgebung());
    const Uebersetzungen uebersetzungen(sprache);
    // SIGTERM, SIGINT and SIGHUP close the window as its close button does: the recording is kept.
    Signalwache wache;

    QtPlattform plattform(DatenOrdner(ExeOrdner(argc > 0 ? argv[0] : nullptr)),
                          soundfont ? std::optional<std::filesystem::path>(*soundfont) : std::nullopt);
    TForm1 form(plattform.p);
    form.SetzeSprache(sprache);
    lauf.Verbinde(form);
    QSocketNotifier signalmelder(wache.Lesende(), QSocketNotifier::Read);
    QObject::connect(&signalmelder, &QSocketNotifier::activated, [&] {
      wache.Leere();
      if (form.P.schliessen) form.P.schliessen();
    });
    std::atexit(BeimExit);
    laufend = &lauf;
    auto ende = [&](int status) {
      laufend = nullptr;
      return lauf.Beende(wache.Gefangen() ? 128 + wache.Gefangen() : status);
    };
    // The music check box as it was left; a replay plays as it was recorded.
    if (lauf.EingabeVomFenster()) form.chMusikChecked = Einstellungen::Lies().chMusik;
    // The seed of the first level start, for the window's recording of its run (the ghost).
    std::optional<std::uint64_t> startSaat;
    plattform.p.saat = [&startSaat, innen = plattform.p.saat] { return *(startSaat = innen()); };
    // Without a level on the command line the player goes on where the campaign stands.
    if (!o.level && !o.wiedergabe && !o.ticks && lauf.EingabeVomFenster())
      if (const auto level = Startlevel(plattform.p.exeOrdner)) form.S.MapDatei = *level;
    // The first level starts before the window is shown, music and start cue included.
    if (!form.ProgrammStart()) {
      laufend = nullptr;
      return 1;
    }
    lauf.Gestartet();
    if (wache.Gefangen()) return ende(0);
    FensterHaken haken;
    haken.eingabe = lauf.EingabeVomFenster();
    haken.schrittweite = [&lauf](std::int64_t echt) { return lauf.Schrittweite(echt); };
    haken.BeiSchritt = [&lauf](std::int64_t ms) { lauf.BeiSchritt(ms); };
    if (o.zoom) haken.zoom = *o.zoom;
    haken.vollbild = o.vollbild;
    haken.alleLevel = o.alleLevel;
    haken.startSaat = startSaat;
    // A run of a set number of ticks is a script's: nobody is there to choose a level.
    haken.levelwahlFuerNeue = !o.level && !o.wiedergabe && !o.ticks;
    haken.version = PLIMM_VERSION;
    haken.sprache = sprache;
    haken.nimmtAuf = lauf.NimmtAuf();
    haken.aufnahmeStarten = [&](const std::string& datei) {
      // The level starts anew, as the menu bar opens it.
      return lauf.StarteAufnahme(datei, [&] {
        try {
          form.LadeKarte(form.S.MapDatei);
        } catch (const std::exception& e) {
          form.P.dialoge->FehlerBox(e.what());
        }
      });
    };
    haken.aufnahmeBeenden = [&] { return lauf.BeendeAufnahme(); };
    haken.BeiSchliessen = [&lauf] { lauf.Schliesse(); };
    haken.editorStarten = [&plattform, sprache](const std::string& pfad) {
      // In this process, beside the running game; its test runs get worlds of their own.
      StarteEditor(pfad, std::make_unique<Fensterspiel>(plattform.p.exeOrdner, sprache), false, sprache);
      return true;
    };
    return ende(StarteFenster(plattform, form, haken));
  });
}
