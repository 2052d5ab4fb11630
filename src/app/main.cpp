// Plimmjagd: the game in its window.
#include <QApplication>
#include <QFile>

#include "Fenster.h"
#include "platform/qt/QtPlattform.h"
#include "shell/uMain.h"

int main(int argc, char* argv[]) {
  BereiteAnzeigeVor();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Plimmjagd"));
  QApplication::setApplicationVersion(QStringLiteral(PLIMM_VERSION));

  QtPlattform plattform(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  TForm1 form(plattform.p);
  // The first level starts before the window is shown, music and start cue included.
  if (!form.ProgrammStart()) return 1;
  return StarteFenster(plattform.p, form);
}
