// A recorded run replayed through the window's own clock: the session decides every step's
// length after real time and the trace is the recorded one.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <sstream>
#include <thread>

#include "Laufhilfe.h"
#include "platform/headless/Headless.h"
#include "platform/qt/Taktgeber.h"
#include "shell/lauf/Optionen.h"
#include "shell/lauf/Sitzung.h"
#include "shell/uMain.h"

namespace {

TEST(WindowReplay, ARecordedRunReplaysThroughTheWindowsClockToTheSameTrace) {
  // Boxes block for real, as the window's do; the replay ends by closing the window.
  laufhilfe::Spielordner o;
  laufhilfe::NimmImFensterAuf(o);

  Optionen wiedergabe;
  wiedergabe.wiedergabe = o.Pfad("lauf.txt");
  wiedergabe.spur = o.Pfad("fenster.spur");
  std::ostringstream aus, meldungen;
  {
    Sitzung sitzung(wiedergabe, meldungen, aus);
    ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
    HeadlessPlattform hp(o.ordner);
    hp.p.echtesWarten = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    TForm1 form(hp.p);
    sitzung.Verbinde(form);
    EXPECT_FALSE(sitzung.EingabeVomFenster());

    Taktgeber takt(hp.p.uhr);
    int gewartet = 0;
    takt.schrittweite = [&](std::int64_t echt) {
      const std::int64_t s = sitzung.Schrittweite(echt);
      gewartet += s <= 0;
      return s;
    };
    takt.BeiSchritt = [&](std::int64_t s) { sitzung.BeiSchritt(s); };
    QEventLoop schleife;
    bool geschlossen = false;
    hp.p.schliessen = [&] {
      geschlossen = true;
      takt.Anhalten();
      schleife.quit();
    };
    ASSERT_TRUE(form.ProgrammStart());
    sitzung.Gestartet();
    QTimer::singleShot(60000, &schleife, &QEventLoop::quit);  // a replay that never ends fails
    takt.Starte();
    schleife.exec();
    takt.Anhalten();
    EXPECT_TRUE(geschlossen);
    EXPECT_GT(gewartet, 0) << "real time held the replay back";
    EXPECT_EQ(sitzung.Beende(0), 0) << meldungen.str();
  }
  EXPECT_EQ(o.Lies("fenster.spur"), o.Lies("aufgenommen.spur"));
}

}  // namespace
