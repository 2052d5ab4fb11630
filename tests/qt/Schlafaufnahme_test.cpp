// A key pressed in the real window while a handler sleeps: the window's platform fetches it
// before the pause ends, the game sees it right after, and the recording keeps it there.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "Testapp.h"
#include "app/Fenster.h"
#include "platform/qt/QtPlattform.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/lauf/Sitzung.h"
#include "shell/uMain.h"

namespace fs = std::filesystem;

namespace {

// Start marker and goal on one spot: the first tick wins, every win frame sleeps 300 ms.
const char* const kLevel = "2\n1,300,119,40,1,80,1,0,false,start,\n15,300,119,40,1,80,1,0,false,ziel,\nhg_wiese\n";

struct Ordner {
  Ordner() {
    pfad = fs::temp_directory_path() / ("plimm-schlaf-" + std::to_string(getpid()));
    fs::create_directories(pfad);
    fs::create_directory_symlink(fs::path(PLIMM_BUILD_DIR) / "bilder", pfad / "bilder");
    fs::create_directory_symlink(fs::path(PLIMM_BUILD_DIR) / "sounds", pfad / "sounds");
    std::ofstream(pfad / "Map101.txt", std::ios::binary) << kLevel;
  }
  ~Ordner() {
    std::error_code ec;
    fs::remove_all(pfad, ec);
  }
  std::string Lies(const std::string& name) const {
    std::ifstream f(pfad / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  fs::path pfad;
};

std::string ZweiteZeile(const std::string& spur) {
  std::istringstream s(spur);
  std::string zeile;
  std::getline(s, zeile);
  std::getline(s, zeile);
  return zeile;
}

}  // namespace

TEST(SleepRecording, AKeyTypedInTheWindowDuringASleepIsRecordedWhereTheGameSawIt) {
  // Escape is typed during the second win frame's pause (340 to 640 ms): the frame's query at 640
  // sees it and starts the level, whose first tick comes at 900; the replay does the same.
  const auto app = App();
  Ordner o;
  Optionen optionen;
  optionen.aufnahme = (o.pfad / "lauf.txt").string();
  optionen.spur = (o.pfad / "aufgenommen.spur").string();
  std::ostringstream aus, meldungen;
  {
    Sitzung sitzung(optionen, meldungen, aus);
    ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
    QtPlattform qp(o.pfad);
    TForm1 form(qp.p);
    sitzung.Verbinde(form);
    ASSERT_TRUE(form.ProgrammStart());
    sitzung.Gestartet();
    ::Fenster fenster(qp, form, {});

    // The platform's own wait (a real pause, then the keys that came meanwhile); the key is typed
    // into the window during the second pause.
    int pausen = 0;
    const auto warte = qp.p.echtesWarten;
    qp.p.echtesWarten = [&](int ms) {
      if (++pausen == 2) {
        QApplication::postEvent(&fenster.Form(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QApplication::postEvent(&fenster.Form(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
      }
      warte(ms);
    };
    // Every menu step of a won game sleeps 300 ms: play a second of game time, not of steps.
    const std::int64_t beginn = qp.p.uhr.Jetzt();
    while (qp.p.uhr.Jetzt() < beginn + 1000) qp.p.uhr.Schritt(10);
    qp.p.echtesWarten = warte;
    EXPECT_GE(pausen, 2);
    EXPECT_EQ(sitzung.Beende(0), 0) << meldungen.str();
  }
  const std::string aufgenommen = o.Lies("aufgenommen.spur");
  EXPECT_NE(ZweiteZeile(aufgenommen).find("\"t\":900,"), std::string::npos) << aufgenommen.substr(0, 400);

  std::ostringstream aus2, fehler2;
  const int status = Hauptprogramm(
      {"--headless", "--replay", (o.pfad / "lauf.txt").string(), "--trace", (o.pfad / "abgespielt.spur").string()},
      o.pfad, "0", [](Sitzung&) { return 99; }, aus2, fehler2);
  ASSERT_EQ(status, 0) << fehler2.str();
  EXPECT_EQ(o.Lies("abgespielt.spur"), aufgenommen);
}
