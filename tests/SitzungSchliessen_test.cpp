// The window closes while a handler's box is open: the recording is written at that moment,
// what the unwinding afterwards does is not in the file, the file replays, and a write that
// fails still fails the run.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "Testwelt.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/lauf/Sitzung.h"

using namespace testwelt;
namespace fs = std::filesystem;

namespace {

const std::string kLevel = Level({Zeile({"1", "300", "119", "40", "1", "80", "1", "0", "false", "start"})});

// The player's boxes: a map name that does not exist; the window closes while the error box is open.
class Boxen : public Dialoge {
 public:
  void Nachricht(const std::string&) override {}
  std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
    return "gibtsnicht.txt";
  }
  void FehlerBox(const std::string&) override {
    ++fehler;
    if (beimFehler) beimFehler();
  }
  std::function<void()> beimFehler;
  int fehler = 0;
};

std::string Inhalt(const fs::path& datei) {
  std::ifstream f(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(SitzungSchliessen, TheRecordingIsWrittenWhenTheWindowClosesInsideABoxAndReplays) {
  struct Fall {
    const char* name;
    bool ordnerWeg;  // the recording's folder is gone by the time the window closes
  };
  for (const Fall& fall : {Fall{"schreibbar", false}, Fall{"Ordner weg", true}}) {
    Testwelt w(kLevel, false);
    fs::create_directories(w.ordner / "aufnahmen");
    const fs::path datei = w.ordner / "aufnahmen" / "lauf.txt";
    Optionen o;
    o.aufnahme = datei.string();
    o.saat = 3;
    std::ostringstream meldungen, aus;
    Boxen boxen;
    w.hp.p.dialoge = &boxen;
    Sitzung sitzung(o, meldungen, aus);
    ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
    sitzung.Verbinde(*w.form);
    ASSERT_TRUE(w.form->ProgrammStart());
    sitzung.Gestartet();
    if (fall.ordnerWeg) fs::remove_all(w.ordner / "aufnahmen");

    Tastatur& t = w.hp.p.tastatur;
    t.Druecken(VK::RIGHT);
    w.Laufe(100);
    // Escape opens the menu; let go before the menu's next look at it, which would close it again.
    t.Druecken(VK::ESCAPE);
    for (int i = 0; i < 10 && !w.S().MenueAktiv; ++i) w.Laufe(10);
    t.Loslassen(VK::ESCAPE);
    t.Loslassen(VK::RIGHT);
    w.Laufe(400);
    ASSERT_TRUE(w.S().MenueAktiv);

    std::string beimSchliessen;
    boxen.beimFehler = [&] {
      sitzung.Schliesse();
      beimSchliessen = Inhalt(datei);
    };
    // A click on the map button, as the window hands it on: the error of the level start in a box.
    try {
      w.form->Image1MouseDown(250, 225);
      ADD_FAILURE() << "die fehlende Karte startet ohne Fehler";
    } catch (const std::exception& e) {
      w.hp.p.dialoge->FehlerBox(e.what());
    }
    ASSERT_EQ(boxen.fehler, 1) << fall.name;
    // The unwinding after the close: more time, keys and boxes, none of them in the file.
    t.Druecken(VK::ESCAPE);
    w.Laufe(200);
    const int status = sitzung.Beende(0);

    if (fall.ordnerWeg) {
      EXPECT_EQ(status, 1) << "eine Aufzeichnung, die sich nicht schreiben lässt, lässt den Lauf scheitern";
      EXPECT_NE(meldungen.str().find("kann nicht geschrieben werden"), std::string::npos) << meldungen.str();
      continue;
    }
    EXPECT_EQ(status, 0) << meldungen.str();
    EXPECT_EQ(beimSchliessen.rfind("plimmjagd-replay 1\n", 0), 0u) << beimSchliessen;
    EXPECT_EQ(Inhalt(datei), beimSchliessen) << "Beende schreibt die Aufzeichnung nicht noch einmal";

    std::ostringstream ausgabe, fehler;
    const int abgespielt = Hauptprogramm(
        {"--headless", "--level", (w.ordner / "Map101.txt").string(), "--replay", datei.string()}, w.ordner, "1",
        [](Sitzung&) { return 99; }, ausgabe, fehler);
    EXPECT_EQ(abgespielt, 0) << fehler.str() << "\n" << beimSchliessen;
  }
}
