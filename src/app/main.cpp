// Plimmjagd: the game in its window; with arguments also headless runs, replays and checks.
#include <QApplication>
#include <QFile>

#include "Fenster.h"
#include "platform/qt/QtPlattform.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/uMain.h"

int main(int argc, char* argv[]) {
  // --help, --version, --check and --headless are answered without a window.
  return Hauptprogramm(argc, argv, PLIMM_VERSION, [&](Sitzung& lauf) {
    // Hauptprogramm has checked the command line; only the window's music needs this option.
    const auto soundfont = LeseOptionen({argv + 1, argv + argc}).optionen.soundfont;
    BereiteAnzeigeVor();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plimmjagd"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(PLIMM_APP_ID));  // icon and name under Wayland

    QtPlattform plattform(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                          soundfont ? std::optional<std::filesystem::path>(*soundfont) : std::nullopt);
    TForm1 form(plattform.p);
    lauf.Verbinde(form);
    // The first level starts before the window is shown, music and start cue included.
    if (!form.ProgrammStart()) return 1;
    lauf.Gestartet();
    FensterHaken haken;
    haken.eingabe = lauf.EingabeVomFenster();
    haken.schrittweite = [&lauf](std::int64_t echt) { return lauf.Schrittweite(echt); };
    haken.vorJedemSchritt = [&lauf](std::int64_t ms) { lauf.VorSchritt(ms); };
    return lauf.Beende(StarteFenster(plattform.p, form, haken));
  });
}
