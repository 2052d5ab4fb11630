// A recording started and ended from the window's menu while the game runs: the level starts
// anew, and the file replays headless to the state the game had when the recording ended.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "Testwelt.h"
#include "platform/headless/Headless.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/lauf/Sitzung.h"
#include "shell/lauf/Spur.h"

using namespace testwelt;
namespace fs = std::filesystem;

namespace {

// The state of a trace line without its tick, time and cues, which differ between a run that
// began earlier and the replay that begins at the recording.
std::string Zustand(const std::string& zeile) {
  const auto anfang = zeile.find(",\"X\":"), ende = zeile.find(",\"Klaenge\":");
  if (anfang == std::string::npos || ende == std::string::npos) return "kaputt: " + zeile;
  return zeile.substr(anfang, ende - anfang);
}

std::string LetzteZeile(const fs::path& datei) {
  std::ifstream f(datei);
  std::string zeile, letzte;
  while (std::getline(f, zeile))
    if (!zeile.empty()) letzte = zeile;
  return letzte;
}

std::string Lies(const fs::path& datei) {
  std::ifstream f(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(RecordingMidRun, StartedMidRunItRestartsTheLevelAndReplaysToTheStateAtItsEnd) {
  const fs::path ordner = fs::temp_directory_path() / ("plimm-aufnahme-" + std::to_string(getpid()));
  fs::create_directories(ordner);
  fs::create_directory_symlink(Inhalt() / "bilder", ordner / "bilder");
  fs::create_directory_symlink(Inhalt() / "sounds", ordner / "sounds");
  std::ofstream(ordner / "Map101.txt") << Level(
      {Zeile({"1", "300", "119", "40", "1", "80", "1", "0", "false", "start"}),
       Zeile({"7", "500", "160", "40", "1", "40", "1", "0", "false", "stein", "1"})});
  const std::string datei = (ordner / "lauf.txt").string();

  std::ostringstream aus, meldungen;
  std::string amEnde;
  {
    Sitzung sitzung(Optionen{}, meldungen, aus);
    HeadlessPlattform hp(ordner);
    TForm1 form(hp.p);
    sitzung.Verbinde(form);
    ASSERT_TRUE(form.ProgrammStart());
    sitzung.Gestartet();
    Tastatur& t = hp.p.tastatur;
    auto laufe = [&](int ms) {
      for (int i = 0; i < ms; i += 10) hp.p.uhr.Schritt(10);
    };
    t.Druecken(VK::RIGHT);
    laufe(300);
    EXPECT_FALSE(sitzung.NimmtAuf());

    // The menu's restart goes through the game's map choice, answered with the level's name.
    int neu = 0;
    ASSERT_TRUE(sitzung.StarteAufnahme(datei, [&] {
      ++neu;
      hp.dialoge.antworten = {form.S.MapDatei};
      form.KarteWaehlen();
    }));
    EXPECT_EQ(neu, 1);
    EXPECT_TRUE(sitzung.NimmtAuf());
    EXPECT_FALSE(sitzung.StarteAufnahme(datei, nullptr)) << "zwei Aufnahmen zugleich";
    EXPECT_EQ(form.S.Figur->X, 50) << "der Level beginnt neu";
    laufe(200);
    t.Loslassen(VK::RIGHT);
    t.Druecken(VK::SPACE);
    laufe(30);
    t.Loslassen(VK::SPACE);
    t.Druecken(VK::LEFT);
    laufe(410);
    amEnde = Spurzeile(form, 0, 0, {});
    ASSERT_TRUE(sitzung.BeendeAufnahme()) << meldungen.str();
    EXPECT_FALSE(sitzung.NimmtAuf());
    // What happens afterwards is not in the file.
    laufe(500);
    EXPECT_EQ(sitzung.Beende(0), 0) << meldungen.str();
  }

  std::ostringstream ausgabe, fehler;
  const int status = Hauptprogramm(
      {"--headless", "--level", (ordner / "Map101.txt").string(), "--replay", datei, "--trace",
       (ordner / "abgespielt.spur").string()},
      ordner, "1", [](Sitzung&) { return 99; }, ausgabe, fehler);
  EXPECT_EQ(status, 0) << fehler.str();
  EXPECT_EQ(Zustand(LetzteZeile(ordner / "abgespielt.spur")), Zustand(amEnde));
  std::ifstream f(datei);
  const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("saat "), std::string::npos) << text;
  std::error_code ec;
  fs::remove_all(ordner, ec);
}

TEST(RecordingMidRun, LevelsOpenedFromTheMenuBarReplayToTheSameTrace) {
  // The menu bar opens levels without the map box; the recording keeps them as karte lines, a
  // failed one with its error box after it, and the replay's trace is the run's own.
  const fs::path ordner = fs::temp_directory_path() / ("plimm-karte-" + std::to_string(getpid()));
  fs::create_directories(ordner);
  fs::create_directory_symlink(Inhalt() / "bilder", ordner / "bilder");
  fs::create_directory_symlink(Inhalt() / "sounds", ordner / "sounds");
  const std::string start = Zeile({"1", "300", "119", "40", "1", "80", "1", "0", "false", "start"});
  std::ofstream(ordner / "Map101.txt") << Level({start});
  std::ofstream(ordner / "Map2.txt") << Level(
      {start, Zeile({"7", "500", "160", "40", "1", "40", "1", "0", "false", "stein", "1"}),
       Zeile({"16", "900", "120", "50", "1", "50", "1", "", "x", "gegner1", "3", "2"})});
  const std::string datei = (ordner / "lauf.txt").string();

  std::ostringstream aus, meldungen;
  {
    Optionen o;
    o.level = (ordner / "Map101.txt").string();
    o.aufnahme = datei;
    o.spur = (ordner / "gespielt.spur").string();
    Sitzung sitzung(o, meldungen, aus);
    ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
    HeadlessPlattform hp(ordner);
    TForm1 form(hp.p);
    sitzung.Verbinde(form);
    ASSERT_TRUE(form.ProgrammStart());
    sitzung.Gestartet();
    auto laufe = [&](int ms) {
      for (int i = 0; i < ms; i += 10) hp.p.uhr.Schritt(10);
    };
    // As the window's menu bar does it: a failed start's error in a box.
    auto oeffne = [&](const std::string& name) {
      try {
        form.LadeKarte(name);
      } catch (const std::exception& e) {
        hp.p.dialoge->FehlerBox(e.what());
      }
    };
    hp.p.tastatur.Druecken(VK::RIGHT);
    laufe(200);
    oeffne("Gibtsnicht.txt");
    laufe(100);
    oeffne("Map2.txt");
    EXPECT_EQ(form.S.GegnerListe.size(), 1u);
    laufe(300);
    hp.p.tastatur.Loslassen(VK::RIGHT);
    laufe(100);
    EXPECT_TRUE(hp.dialoge.eingaben.empty()) << "no map box";
    EXPECT_EQ(hp.dialoge.fehler.size(), 1u);
    EXPECT_EQ(sitzung.Beende(0), 0) << meldungen.str();
  }
  const std::string text = Lies(datei);
  EXPECT_NE(text.find("\nkarte Gibtsnicht.txt\nfehlermeldung\nok\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nkarte Map2.txt\n"), std::string::npos) << text;

  std::ostringstream ausgabe, fehler;
  const int status = Hauptprogramm(
      {"--headless", "--replay", datei, "--trace", (ordner / "abgespielt.spur").string()}, ordner, "1",
      [](Sitzung&) { return 99; }, ausgabe, fehler);
  EXPECT_EQ(status, 0) << fehler.str();
  const std::string gespielt = Lies(ordner / "gespielt.spur");
  EXPECT_GT(gespielt.size(), 0u);
  EXPECT_EQ(Lies(ordner / "abgespielt.spur"), gespielt);
  std::error_code ec;
  fs::remove_all(ordner, ec);
}

TEST(RecordingMidRun, TheMenuChosenByKeysReplaysToTheSameTrace) {
  // Escape, Down, Down, Enter chooses Karte and answers its box; Tab and Space choose Info;
  // keys tapped within one clock step count as well. The replay chooses the same and ends with
  // the same trace.
  const fs::path ordner = fs::temp_directory_path() / ("plimm-menuetasten-" + std::to_string(getpid()));
  fs::create_directories(ordner);
  fs::create_directory_symlink(Inhalt() / "bilder", ordner / "bilder");
  fs::create_directory_symlink(Inhalt() / "sounds", ordner / "sounds");
  const std::string start = Zeile({"1", "300", "119", "40", "1", "80", "1", "0", "false", "start"});
  std::ofstream(ordner / "Map101.txt") << Level({start});
  std::ofstream(ordner / "Map2.txt") << Level(
      {start, Zeile({"16", "900", "120", "50", "1", "50", "1", "", "x", "gegner1", "3", "2"})});
  const std::string datei = (ordner / "lauf.txt").string();

  std::ostringstream aus, meldungen;
  {
    Optionen o;
    o.level = (ordner / "Map101.txt").string();
    o.aufnahme = datei;
    o.spur = (ordner / "gespielt.spur").string();
    Sitzung sitzung(o, meldungen, aus);
    ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
    HeadlessPlattform hp(ordner);
    TForm1 form(hp.p);
    sitzung.Verbinde(form);
    ASSERT_TRUE(form.ProgrammStart());
    sitzung.Gestartet();
    Tastatur& t = hp.p.tastatur;
    auto laufe = [&](int ms) {
      for (int i = 0; i < ms; i += 10) hp.p.uhr.Schritt(10);
    };
    auto tippe = [&](int vk, bool kurz) {
      t.Druecken(vk);
      if (!kurz) laufe(30);
      t.Loslassen(vk);
      laufe(30);
    };
    hp.dialoge.antworten = {"Map2", "2", "10"};
    t.Druecken(VK::RIGHT);
    laufe(200);
    t.Loslassen(VK::RIGHT);
    // Escape let go before the menu looks at it, else the menu would close at once.
    tippe(VK::ESCAPE, true);
    laufe(300);
    tippe(VK::DOWN, false);
    tippe(VK::DOWN, true);
    tippe(VK::RETURN, false);
    EXPECT_EQ(form.S.MapDatei, "Map2.txt");
    EXPECT_EQ(form.S.GegnerListe.size(), 1u);
    laufe(300);
    tippe(VK::ESCAPE, true);
    laufe(300);
    tippe(VK::TAB, true);
    tippe(VK::SPACE, false);
    EXPECT_EQ(hp.dialoge.eingaben.size(), 3u) << "Karte, then Info's two numbers";
    tippe(VK::ESCAPE, true);
    laufe(300);
    EXPECT_FALSE(form.S.MenueAktiv);
    EXPECT_EQ(sitzung.Beende(0), 0) << meldungen.str();
  }
  const std::string text = Lies(datei);
  EXPECT_NE(text.find("Down"), std::string::npos) << text;
  EXPECT_NE(text.find("Enter"), std::string::npos) << text;

  std::ostringstream ausgabe, fehler;
  const int status = Hauptprogramm(
      {"--headless", "--replay", datei, "--trace", (ordner / "abgespielt.spur").string()}, ordner, "1",
      [](Sitzung&) { return 99; }, ausgabe, fehler);
  EXPECT_EQ(status, 0) << fehler.str();
  const std::string gespielt = Lies(ordner / "gespielt.spur");
  EXPECT_GT(gespielt.size(), 0u);
  EXPECT_EQ(Lies(ordner / "abgespielt.spur"), gespielt);
  std::error_code ec;
  fs::remove_all(ordner, ec);
}
