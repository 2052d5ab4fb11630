// Playing the game through in its window: the level chooser from the menu bar, a run's time and
// lives, the summary after a win, and the progress that outlives the window.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

#include "Fensterwarten.h"
#include "app/Einstellungen.h"
#include "app/Fenster.h"
#include "shell/lauf/Levellauf.h"
#include "app/Levelwahl.h"
#include "level/Kampagne.h"
#include "objects/uFigur.h"
#include "platform/Tastatur.h"
#include "platform/headless/Headless.h"
#include "platform/qt/QtPlattform.h"
#include "shell/lauf/Geist.h"
#include "shell/lauf/Sitzung.h"

namespace fs = std::filesystem;

namespace {

// Settings and the player's data of this run in folders of their own, never the user's; each
// test begins as a new player.
fs::path NeuerSpieler() {
  static int nr = 0;
  const fs::path o =
      fs::temp_directory_path() / ("plimm-durch-" + std::to_string(getpid()) + "-" + std::to_string(++nr));
  fs::remove_all(o);
  fs::create_directories(o / "einstellungen");
  fs::create_directories(o / "daten");
  setenv("XDG_CONFIG_HOME", (o / "einstellungen").c_str(), 1);
  setenv("XDG_DATA_HOME", (o / "daten").c_str(), 1);
  return o;
}

QApplication& App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  static int argc = 1;
  static char name[] = "plimmjagd_qt_tests";
  static char* argv[] = {name, nullptr};
  if (auto* da = qobject_cast<QApplication*>(QCoreApplication::instance())) return *da;
  static auto* app = new QApplication(argc, argv);  // lives as long as the test run
  QApplication::setApplicationName(QStringLiteral("Plimmjagd"));
  return *app;
}


QAbstractButton* Knopf(QMessageBox& box, const QString& text) {
  for (QAbstractButton* k : box.buttons())
    if (k->text() == text) return k;
  return nullptr;
}

// With PLIMM_BILDER set, the pictures of the README are saved there (docs/*.png).
void Bild(QWidget& w, const char* name) {
  if (const char* ordner = getenv("PLIMM_BILDER")) w.grab().save(QString::fromUtf8(ordner) + "/" + name);
}

std::vector<Kampagneneintrag> Kampagnenliste() {
  return LeseKampagnendatei(fs::path(PLIMM_BUILD_DIR) / "kampagne.txt", "kampagne.txt").eintraege;
}

// A new player's game in its window, started as the program starts it.
struct NeuesSpiel {
  NeuesSpiel() : qp((App(), NeuerSpieler(), PLIMM_BUILD_DIR)), form(qp.p) {}
  bool Starte() {
    if (!form.ProgrammStart()) return false;
    fenster = std::make_unique<Spielfenster>(qp, form, FensterHaken{});
    fenster->Zeige();
    return QTest::qWaitForWindowActive(&fenster->Hauptfenster());
  }
  QtPlattform qp;
  TForm1 form;
  std::unique_ptr<Spielfenster> fenster;
};

}  // namespace

// A shipped proof and a losing replay through the run's own observer, headless: the time runs
// from the level start to the win, lives lost are counted, and a lost game is no win.
TEST(LevelRun, AWonRunGivesItsTimeAndLivesAndALostOneNoWin) {
  struct Fall {
    std::string level, aufzeichnung;
    bool gewinnt;
  };
  const fs::path bau = PLIMM_BUILD_DIR, quelle = PLIMM_SOURCE_DIR;
  for (const Fall& fall : {Fall{"Map3.txt", (bau / "Map3.gewinn.txt").string(), true},
                           Fall{"Map101.txt", (quelle / "tests/replays/gewinnt_Map101.txt").string(), true},
                           Fall{"Map101.txt", (quelle / "tests/replays/verliert_Map101.txt").string(), false}}) {
    Optionen o;
    o.level = (bau / fall.level).string();
    o.wiedergabe = fall.aufzeichnung;
    o.headless = true;
    o.saat = 7;
    std::ostringstream meldungen, ausgabe;
    Sitzung sitzung(o, meldungen, ausgabe);
    ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
    HeadlessPlattform hp(bau);
    TForm1 form(hp.p);
    form.SpielbildZeichnen = false;
    sitzung.Verbinde(form);
    form.ProgrammStart();
    sitzung.Gestartet();
    // As the window does: after the first level start, with its seed.
    Levellauf lauf(form, true, 7);
    std::vector<Laufergebnis> siege;
    std::int64_t uhrBeimSieg = 0;
    std::int64_t siegTakt = 0;
    lauf.BeiSieg = [&](const Laufergebnis& e) {
      siege.push_back(e);
      uhrBeimSieg = form.P.uhr.Jetzt();
      siegTakt = lauf.Takte();
    };
    // Where the figure stood after each tick since the level start.
    std::map<std::int64_t, std::pair<std::int32_t, std::int32_t>> orte;
    const std::int64_t beginn = form.P.uhr.Jetzt();
    int lebenVerloren = 0;
    std::int32_t leben = form.S.Figur->AnzLeben;
    while (sitzung.Schritt()) {
      if (form.S.Figur && form.S.Figur->AnzLeben < leben && siege.empty()) ++lebenVerloren;
      if (form.S.Figur) leben = form.S.Figur->AnzLeben;
      if (form.S.Figur && siege.empty()) orte[lauf.Takte()] = {form.S.Figur->X, form.S.Figur->Y};
    }
    if (!fall.gewinnt) {
      EXPECT_TRUE(siege.empty()) << fall.aufzeichnung;
      EXPECT_GT(lebenVerloren, 0) << fall.aufzeichnung;
      continue;
    }
    ASSERT_EQ(siege.size(), 1u) << fall.aufzeichnung;
    // Game time: 20 ms a tick, as the par times count; never more than the clock saw.
    EXPECT_EQ(siege[0].zeitMs, siegTakt * 20) << fall.aufzeichnung;
    EXPECT_LE(siege[0].zeitMs, uhrBeimSieg - beginn) << fall.aufzeichnung;
    EXPECT_GT(siege[0].zeitMs, 1000) << fall.aufzeichnung;
    EXPECT_EQ(siege[0].lebenVerloren, lebenVerloren) << fall.aufzeichnung;
    EXPECT_EQ(siege[0].mb, form.S.Figur->MB) << fall.aufzeichnung;
    EXPECT_EQ(fs::path(siege[0].level).filename(), fall.level);
    // The time stands still after the win while the menu's clock goes on.
    EXPECT_EQ(lauf.Zeit(), siege[0].zeitMs);
    // The run's own recording replays it: its ghost stands where the figure won.
    const fs::path datei = fs::temp_directory_path() / ("plimm-geist-" + std::to_string(getpid()) + ".txt");
    std::ofstream(datei) << siege[0].aufzeichnung;
    std::string fehler;
    auto geist = Geist::Lade(o.level->c_str(), datei.string(), bau, &fehler);
    ASSERT_TRUE(geist) << fehler;
    ASSERT_GT(siegTakt, 20);
    for (const std::int64_t takt : {std::int64_t{1}, siegTakt / 2, siegTakt - 1}) {
      geist->Bis(takt);
      const auto g = geist->Jetzt();
      ASSERT_TRUE(g) << takt;
      EXPECT_EQ(std::make_pair(g->x, g->y), orte[takt]) << fall.aufzeichnung << " Takt " << takt;
    }
    fs::remove(datei);
  }
}

TEST(PlayThrough, TheRunClockCountsTicksAndStandsInTheMenuAndTheStatusRowSaysSo) {
  NeuesSpiel spiel;
  ASSERT_TRUE(spiel.Starte());
  QtPlattform& qp = spiel.qp;
  TForm1& form = spiel.form;
  ::Fenster& f = spiel.fenster->Hauptfenster();
  QLabel* zeile = f.Form().Statuszeile();
  // The level's campaign title, lives and health in words beside the original's labels.
  ASSERT_TRUE(WarteBis([&] { return f.Lauf().Takte() > 5 && zeile->text().contains("Wiesenweg"); }, "das Spiel"));
  EXPECT_TRUE(zeile->text().contains("Leben 3")) << zeile->text().toStdString();
  EXPECT_TRUE(zeile->text().contains("Gesundheit")) << zeile->text().toStdString();
  EXPECT_FALSE(zeile->text().contains("Pause")) << zeile->text().toStdString();

  // Escape opens the game's menu: however long the player stays, the game time stands.
  QTest::keyClick(&f.Form(), Qt::Key_Escape);
  ASSERT_TRUE(WarteBis([&] { return form.S.MenueAktiv; }, "das Menü"));
  const std::int64_t zeit = f.Lauf().Zeit();
  EXPECT_EQ(zeit, f.Lauf().Takte() * Levellauf::kMsProTakt);
  const std::int64_t uhr = qp.p.uhr.Jetzt();
  ASSERT_TRUE(WarteBis([&] { return qp.p.uhr.Jetzt() > uhr + 600; }, "0,6 s im Menü"));
  EXPECT_EQ(f.Lauf().Zeit(), zeit);
  ASSERT_TRUE(WarteBis([&] { return zeile->text().contains("Pause"); }, "die Pause in der Statuszeile"));
  EXPECT_TRUE(zeile->text().contains("Escape")) << zeile->text().toStdString();

  // Escape again: the game and its clock go on, the mark goes.
  QTest::keyClick(&f.Form(), Qt::Key_Escape);
  ASSERT_TRUE(WarteBis([&] { return !form.S.MenueAktiv && f.Lauf().Zeit() > zeit; }, "das Spiel geht weiter"));
  ASSERT_TRUE(WarteBis([&] { return !zeile->text().contains("Pause"); }, "keine Pause mehr"));
  f.close();
}

TEST(PlayThrough, F5StartsTheLevelAgainAsOpeningItFromTheMenuBarDoes) {
  NeuesSpiel spiel;
  ASSERT_TRUE(spiel.Starte());
  TForm1& form = spiel.form;
  ::Fenster& f = spiel.fenster->Hauptfenster();
  ASSERT_TRUE(WarteBis([&] { return f.Lauf().Takte() > 10; }, "das Spiel läuft"));
  const int starts = f.Lauf().Starts();
  form.S.Figur->AnzLeben = 1;  // a run that went badly
  QTest::keyClick(&f, Qt::Key_F5);
  ASSERT_TRUE(WarteBis([&] { return f.Lauf().Starts() > starts; }, "der Neustart"));
  EXPECT_EQ(form.S.MapDatei, "Map101.txt");
  EXPECT_EQ(form.S.Figur->AnzLeben, 3);
  EXPECT_LT(f.Lauf().Zeit(), 200);
  f.close();
}

TEST(PlayThrough, AStartWithoutALevelGoesOnInTheCampaignsNextLevelNeverALockedOne) {
  App();
  NeuerSpieler();
  const auto kampagne = Kampagnenliste();
  ASSERT_GE(kampagne.size(), 3u);
  EXPECT_EQ(Startlevel(PLIMM_BUILD_DIR), kampagne[0].datei);
  fs::create_directories(Fortschrittsdatei().parent_path());
  std::ofstream(Fortschrittsdatei()) << "plimmjagd-fortschritt 1\ngewonnen " << kampagne[0].datei << " 5000\n";
  EXPECT_EQ(Startlevel(PLIMM_BUILD_DIR), kampagne[1].datei);
  // A damaged file is the window's to report: the start only reads it, and begins at the start.
  std::ofstream(Fortschrittsdatei()) << "kaputt\n";
  EXPECT_EQ(Startlevel(PLIMM_BUILD_DIR), kampagne[0].datei);
  EXPECT_TRUE(fs::exists(Fortschrittsdatei()));
  EXPECT_FALSE(Startlevel(fs::temp_directory_path() / "plimm-kein-spielordner"));
}

TEST(PlayThrough, CtrlLOpensTheChooserOverThePausedGameAndChoosingStartsTheLevel) {
  NeuesSpiel spiel;
  ASSERT_TRUE(spiel.Starte());
  QtPlattform& qp = spiel.qp;
  TForm1& form = spiel.form;
  ::Fenster& f = spiel.fenster->Hauptfenster();
  // The run timer counts the game's time from the level start.
  QLabel* uhr = f.Form().Laufzeit();
  ASSERT_TRUE(WarteBis([&] { return uhr->text().startsWith("Zeit 0:00,") && uhr->text() != "Zeit 0:00,0"; },
                       "die Laufzeit zählt"));

  const auto kampagne = Kampagnenliste();
  ASSERT_GE(kampagne.size(), 2u);
  std::int64_t uhrBeimOeffnen = -1;
  bool ruhig = false;
  BoxWaechter waechter([&](QDialog& box) {
    auto* wahl = dynamic_cast<Levelwahl*>(&box);
    if (!wahl) {
      ADD_FAILURE() << "unerwartete Box " << box.windowTitle().toStdString();
      return box.reject();
    }
    // The game stands still while the player chooses: let real time pass, the clock stays.
    uhrBeimOeffnen = qp.p.uhr.Jetzt();
    const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    WarteBis([&] { return std::chrono::steady_clock::now() > bis; }, "0,2 s im Dialog");
    ruhig = qp.p.uhr.Jetzt() == uhrBeimOeffnen;
    // A new player: the campaign's first level open, the second locked.
    ASSERT_GE(wahl->Knoepfe().size(), kampagne.size());
    EXPECT_TRUE(wahl->Knoepfe()[0]->isEnabled());
    EXPECT_FALSE(wahl->Knoepfe()[1]->isEnabled());
    Bild(*wahl, "levelwahl.png");
    wahl->Knoepfe()[0]->click();
  });
  QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(WarteBis([&] { return waechter.boxen == 1 && !QApplication::activeModalWidget(); }, "die Levelwahl"));
  EXPECT_TRUE(ruhig) << "die Spieluhr lief in der Levelwahl weiter";
  EXPECT_EQ(form.S.MapDatei, kampagne[0].datei);
  // The game goes on after the chooser, the new level's time from 0.
  ASSERT_TRUE(WarteBis([&] { return qp.p.uhr.Jetzt() > uhrBeimOeffnen + 100; }, "das Spiel geht weiter"));
  EXPECT_LT(f.Lauf().Zeit(), qp.p.uhr.Jetzt() - uhrBeimOeffnen + 20);
  f.close();
}

TEST(PlayThrough, AWinIsKeptSummarisedAndSurvivesARestartOfTheWindow) {
  App();
  NeuerSpieler();
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  const auto kampagne = Kampagnenliste();
  ASSERT_GE(kampagne.size(), 2u);
  const Kampagneneintrag& erstes = kampagne[0];
  const std::int64_t par = std::int64_t{erstes.parzeit} * 1000;
  struct Fall {
    std::int64_t zeitMs;
    const char* knopf;
    std::vector<QString> imText;
    std::string danach;  // the level started then
  };
  // Silver first, then slower (the best time stays), then gold with the next level.
  const std::vector<Fall> faelle = {
      {par + par / 4, "Nochmal", {"Silber", "Verlorene Leben", "neue Bestzeit"}, erstes.datei},
      {par * 2, "Nochmal", {"Bronze", QString::fromStdString(Zeittext(par + par / 4))}, erstes.datei},
      {par / 2, "Nächstes Level", {"Gold", "neue Bestzeit"}, kampagne[1].datei},
  };
  std::int64_t bestzeit = std::numeric_limits<std::int64_t>::max();
  for (const Fall& fall : faelle) {
    ::Fenster f(qp, form, {});
    std::vector<QString> texte;
    BoxWaechter waechter([&](QDialog& box) {
      auto* m = qobject_cast<QMessageBox*>(&box);
      ASSERT_TRUE(m);
      texte.push_back(m->text());
      if (fall.zeitMs == par / 2) Bild(*m, "zusammenfassung.png");
      QAbstractButton* k = Knopf(*m, QString::fromUtf8(fall.knopf));
      ASSERT_TRUE(k) << fall.knopf;
      k->click();
    });
    f.Gewonnen({erstes.datei, fall.zeitMs, 17, 1, "lauf " + std::to_string(fall.zeitMs)});
    ASSERT_EQ(texte.size(), 1u);
    for (const QString& t : fall.imText)
      EXPECT_TRUE(texte[0].contains(t)) << texte[0].toStdString() << " / " << t.toStdString();
    EXPECT_TRUE(texte[0].contains(QString::fromStdString(Zeittext(fall.zeitMs))));
    EXPECT_EQ(form.S.MapDatei, fall.danach);
    // The best run's recording is the level's ghost; a slower run leaves it.
    bestzeit = std::min(bestzeit, fall.zeitMs);
    std::ifstream geist(Geisterdatei(erstes.datei));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(geist), {}), "lauf " + std::to_string(bestzeit));
  }
  // A window of a later start reads what the earlier ones kept.
  ::Fenster spaeter(qp, form, {});
  EXPECT_EQ(spaeter.Stand().Bestzeit(erstes.datei), par / 2);
  EXPECT_EQ(LeseFortschritt(Fortschrittsdatei()).fortschritt.Bestzeit(erstes.datei), par / 2);
}

TEST(PlayThrough, ADamagedProgressIsSaidOnceAndSetAsideAndAFailedWriteOnceToo) {
  App();
  const fs::path spieler = NeuerSpieler();
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  fs::create_directories(Fortschrittsdatei().parent_path());
  std::ofstream(Fortschrittsdatei()) << "plimmjagd-fortschritt 1\ngewonnen Map3.txt elf\n";
  std::vector<QString> texte;
  BoxWaechter waechter([&](QDialog& box) {
    auto* m = qobject_cast<QMessageBox*>(&box);
    ASSERT_TRUE(m);
    texte.push_back(m->text());
    box.reject();
  });
  {
    ::Fenster f(qp, form, {});
    EXPECT_FALSE(f.Stand().Gewonnen("Map3.txt"));
    f.Stand();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_TRUE(texte[0].contains("fortschritt.txt")) << texte[0].toStdString();
    // The damaged file is kept aside; what could be read is written back, so it is said once.
    EXPECT_TRUE(fs::exists(Fortschrittsdatei().string() + ".kaputt"));
    const GeleseneFortschritt wieder = LeseFortschritt(Fortschrittsdatei());
    EXPECT_FALSE(wieder.meldung);
    EXPECT_FALSE(wieder.fortschritt.Gewonnen("Map3.txt"));
  }
  // The data folder takes nothing: said once, the wins are still counted in the window.
  texte.clear();
  fs::remove_all(Fortschrittsdatei().parent_path());
  std::ofstream(Fortschrittsdatei().parent_path()) << "keine Ordner hier\n";
  ::Fenster f(qp, form, {});
  f.Gewonnen({"Map3.txt", 70'000, 0, 0, {}});
  f.Gewonnen({"Map3.txt", 60'000, 0, 0, {}});
  ASSERT_EQ(texte.size(), 3u);  // one warning, two summaries
  EXPECT_TRUE(texte[0].contains("nicht gespeichert")) << texte[0].toStdString();
  EXPECT_FALSE(texte[2].contains("nicht gespeichert"));
  EXPECT_EQ(f.Stand().Bestzeit("Map3.txt"), 60'000);
  fs::remove_all(spieler);
}

TEST(PlayThrough, TheBestRunsGhostIsDrawnBesideThePlayerOnScreenButNeverIntoTheFrame) {
  App();
  const fs::path spieler = NeuerSpieler();
  // The shipped proof of Map3 as the player's best run of it.
  fs::create_directories(Geisterdatei("Map3.txt").parent_path());
  fs::copy_file(fs::path(PLIMM_BUILD_DIR) / "Map3.gewinn.txt", Geisterdatei("Map3.txt"));
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  form.S.MapDatei = "Map3.txt";
  ASSERT_TRUE(form.ProgrammStart());
  FensterHaken haken;
  haken.zoom = 1;
  Spielfenster fenster(qp, form, haken);
  fenster.Zeige();
  ::Fenster& f = fenster.Hauptfenster();
  Spielflaeche& flaeche = *f.Form().Flaeche();
  ASSERT_EQ(flaeche.size(), QSize(500, 500));
  // Nobody plays: the figure stands at its start while the ghost runs off on its winning way.
  ASSERT_TRUE(WarteBis(
      [&] {
        const auto& g = flaeche.GeistGezeigt();
        return g && g->ort.x() > 250 + 60;
      },
      "der Geist läuft davon"));
  const QRect ort = flaeche.GeistGezeigt()->ort;
  Bild(f, "geist.png");
  const QImage schirm = flaeche.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const Bitmap& b = form.Image1;
  int anders = 0;
  for (int y = 0; y < b.Height; ++y)
    for (int x = 0; x < b.Width; ++x) {
      const QRgb bild = b.Pixels[static_cast<std::size_t>(y) * b.Width + x] | 0xff000000u;
      if (schirm.pixel(x, y) == bild) continue;
      ++anders;
      // Only where the ghost is does the screen differ from the frame.
      EXPECT_TRUE(ort.contains(x, y)) << x << "," << y << " außerhalb " << ort.x() << "," << ort.y();
    }
  EXPECT_GT(anders, 50) << "der Geist ist nicht zu sehen";
  // Ansicht → Geist off: the screen is the frame again.
  QAction* aus = nullptr;
  for (QAction* a : f.findChildren<QAction*>())
    if (a->text() == "Geist") aus = a;
  ASSERT_TRUE(aus);
  aus->trigger();
  ASSERT_TRUE(WarteBis([&] { return !flaeche.GeistGezeigt(); }, "der Geist geht"));
  const QImage ohne = flaeche.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(ohne, QImage(reinterpret_cast<const uchar*>(b.Pixels.data()), b.Width, b.Height, b.Width * 4,
                         QImage::Format_RGB32)
                      .convertToFormat(QImage::Format_RGB32));
  // Kept for the next start.
  EXPECT_FALSE(QSettings(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd").value("geist").toBool());
  f.close();
  fs::remove_all(spieler);
}

namespace {
// The game's clock stands still for a fifth of a second of real time.
bool Steht(QtPlattform& qp) {
  const std::int64_t vorher = qp.p.uhr.Jetzt();
  const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  WarteBis([&] { return std::chrono::steady_clock::now() > bis; }, "0,2 s");
  return qp.p.uhr.Jetzt() == vorher;
}
bool Laeuft(QtPlattform& qp) {
  const std::int64_t vorher = qp.p.uhr.Jetzt();
  return WarteBis([&] { return qp.p.uhr.Jetzt() > vorher + 50; }, "die Spieluhr läuft");
}
}  // namespace

TEST(PlayThrough, TheGameWaitsWhileThePlayerIsAwayOrAMenuIsOpenUnlessThatIsTurnedOff) {
  App();
  const fs::path spieler = NeuerSpieler();
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  ASSERT_TRUE(form.ProgrammStart());
  Spielfenster fenster(qp, form, {});
  fenster.Zeige();
  ::Fenster& f = fenster.Hauptfenster();
  ASSERT_TRUE(Laeuft(qp));
  // Another program takes the keyboard, and gives it back.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_TRUE(Steht(qp));
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_TRUE(Laeuft(qp));
  // A menu of the bar open.
  QMenu* ansicht = nullptr;
  for (QAction* a : f.menuBar()->actions())
    if (a->text() == "&Ansicht") ansicht = a->menu();
  ASSERT_TRUE(ansicht);
  ansicht->popup(f.mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(WarteBis([&] { return ansicht->isVisible(); }, "das Menü ist offen"));
  EXPECT_TRUE(Steht(qp));
  ansicht->hide();
  EXPECT_TRUE(Laeuft(qp));
  // A box the menu bar opened: the game waits for it as well.
  bool standImKasten = false;
  {
    BoxWaechter waechter([&](QDialog& box) {
      standImKasten = Steht(qp);
      box.reject();
    });
    for (QAction* a : f.findChildren<QAction*>())
      if (a->text() == "Über Plimmjagd") a->trigger();
    EXPECT_EQ(waechter.boxen, 1);
  }
  EXPECT_TRUE(standImKasten);
  EXPECT_TRUE(Laeuft(qp));
  // Turned off: the game runs on, and the choice is kept.
  QAction* weg = nullptr;
  for (QAction* a : ansicht->actions())
    if (a->text() == "Pausieren, wenn das Fenster nicht aktiv ist") weg = a;
  ASSERT_TRUE(weg);
  EXPECT_TRUE(weg->isChecked());
  weg->trigger();
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_TRUE(Laeuft(qp));
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_FALSE(
      QSettings(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd").value("pauseInaktiv").toBool());
  f.close();
  fs::remove_all(spieler);
}

TEST(PlayThrough, ANewPlayerGetsTheChooserAtTheFirstStartAndNobodyElseDoes) {
  struct Fall {
    bool fuerNeue, fortschritt, erwartet;
  };
  // fuerNeue: no level or replay on the command line; fortschritt: the player has a progress file.
  for (const Fall& fall : {Fall{true, false, true}, Fall{true, true, false}, Fall{false, false, false}}) {
    App();
    const fs::path spieler = NeuerSpieler();
    if (fall.fortschritt) {
      fs::create_directories(Fortschrittsdatei().parent_path());
      std::ofstream(Fortschrittsdatei()) << "plimmjagd-fortschritt 1\n";
    }
    QtPlattform qp(PLIMM_BUILD_DIR);
    TForm1 form(qp.p);
    ASSERT_TRUE(form.ProgrammStart());
    FensterHaken haken;
    haken.levelwahlFuerNeue = fall.fuerNeue;
    bool gewaehlt = false;
    BoxWaechter waechter([&](QDialog& box) {
      gewaehlt = dynamic_cast<Levelwahl*>(&box) != nullptr;
      box.reject();
    });
    Spielfenster fenster(qp, form, haken);
    fenster.Zeige();
    if (fall.erwartet) {
      ASSERT_TRUE(WarteBis([&] { return waechter.boxen == 1; }, "die Levelwahl beim ersten Start"));
      EXPECT_TRUE(gewaehlt);
    }
    // The game runs (after the chooser, or at once), with no box.
    EXPECT_TRUE(Laeuft(qp));
    EXPECT_EQ(waechter.boxen, fall.erwartet ? 1 : 0);
    fenster.Hauptfenster().close();
    fs::remove_all(spieler);
  }
}

TEST(PlayThrough, AWonRunThroughTheWindowEndsInTheSummaryAfterTheWonMenusFrame) {
  App();
  const fs::path spieler = NeuerSpieler();
  const fs::path bau = PLIMM_BUILD_DIR;
  // The shipped proof of the campaign's first level drives the game; the window watches as it
  // does a player's run.
  const auto kampagne = Kampagnenliste();
  ASSERT_FALSE(kampagne.empty());
  Optionen o;
  o.level = (bau / kampagne[0].datei).string();
  o.wiedergabe = (bau / fs::path(kampagne[0].datei).replace_extension(".gewinn.txt")).string();
  o.headless = true;
  std::ostringstream meldungen, ausgabe;
  Sitzung sitzung(o, meldungen, ausgabe);
  ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
  QtPlattform qp(bau);
  TForm1 form(qp.p);
  sitzung.Verbinde(form);
  ASSERT_TRUE(form.ProgrammStart());
  sitzung.Gestartet();
  FensterHaken haken;
  haken.startSaat = qp.p.saat();  // the recording's seed, as main.cpp gives the first level's
  ::Fenster f(qp, form, haken);
  std::vector<QString> texte;
  bool neustartGesehen = false;
  BoxWaechter waechter([&](QDialog& box) {
    auto* m = qobject_cast<QMessageBox*>(&box);
    ASSERT_TRUE(m);
    neustartGesehen = form.S.Neustart;
    texte.push_back(m->text());
    box.reject();
  });
  // Where the figure stood after each tick.
  std::map<std::int64_t, std::pair<std::int32_t, std::int32_t>> orte;
  while (!form.S.Gewonnen && sitzung.Schritt())
    if (form.S.Figur) orte[f.Lauf().Takte()] = {form.S.Figur->X, form.S.Figur->Y};
  ASSERT_TRUE(form.S.Gewonnen);
  const std::int64_t zeit = f.Lauf().Zeit();
  // Not before the won menu's frame has ended the game.
  QCoreApplication::processEvents();
  EXPECT_TRUE(texte.empty());
  while (!form.S.Neustart && sitzung.Schritt()) {
  }
  ASSERT_TRUE(WarteBis([&] { return !texte.empty(); }, "die Zusammenfassung"));
  EXPECT_TRUE(neustartGesehen);
  EXPECT_TRUE(texte[0].contains(QString::fromStdString(Zeittext(zeit)))) << texte[0].toStdString();
  EXPECT_EQ(f.Stand().Bestzeit(kampagne[0].datei), zeit);
  // The run's own recording became the level's ghost, and it wins as the run did.
  std::string fehler;
  auto geist = Geist::Lade(*o.level, Geisterdatei(kampagne[0].datei).string(), bau, &fehler);
  ASSERT_TRUE(geist) << fehler;
  const std::int64_t takt = f.Lauf().Takte() - 1;
  geist->Bis(takt);
  ASSERT_TRUE(geist->Jetzt());
  EXPECT_EQ(std::make_pair(geist->Jetzt()->x, geist->Jetzt()->y), orte[takt]);
  fs::remove_all(spieler);
}

TEST(PlayThrough, ThePadMovesInTheOpenChooserAndChoosesThere) {
  App();
  const fs::path spieler = NeuerSpieler();
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  ASSERT_TRUE(form.ProgrammStart());
  FensterHaken haken;
  haken.alleLevel = true;
  ::Fenster f(qp, form, haken);
  const auto kampagne = Kampagnenliste();
  ASSERT_GE(kampagne.size(), 2u);
  BoxWaechter waechter([&](QDialog& box) {
    ASSERT_TRUE(dynamic_cast<Levelwahl*>(&box));
    // Right moves to the second level, A (Space) chooses it; the game's keyboard never sees them.
    PadTaste(f.Form(), VK::RIGHT, true);
    PadTaste(f.Form(), VK::RIGHT, false);
    PadTaste(f.Form(), VK::SPACE, true);
  });
  f.LevelWaehlen();
  PadTaste(f.Form(), VK::SPACE, false);
  EXPECT_EQ(waechter.boxen, 1);
  EXPECT_EQ(form.S.MapDatei, kampagne[1].datei);
  EXPECT_FALSE(qp.p.tastatur.IstUnten(VK::RIGHT));
  EXPECT_FALSE(qp.p.tastatur.IstUnten(VK::SPACE));
  fs::remove_all(spieler);
}
