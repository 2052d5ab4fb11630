// The window offscreen: zoom and fullscreen layout, the menu's buttons under the mouse at every
// zoom, the play area's pixels, the settings kept between runs, the keys a box lets go, closing
// with boxes open, and the editor started from the menu.
#include "app/Fenster.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Fensterwarten.h"
#include "Testwelt.h"
#include "app/Ansicht.h"
#include "app/Einstellungen.h"
#include "objects/uFigur.h"
#include "objects/uNichtLebende.h"
#include "platform/qt/QtPlattform.h"

using namespace testwelt;
namespace fs = std::filesystem;

namespace {

// The settings of this test run live in a folder of their own, never in the user's.
const fs::path& Einstellungsordner() {
  static const fs::path ordner = [] {
    const fs::path o = fs::temp_directory_path() / ("plimm-qt-" + std::to_string(getpid()));
    fs::create_directories(o);
    setenv("XDG_CONFIG_HOME", o.c_str(), 1);
    // The player's progress and ghosts as well.
    setenv("XDG_DATA_HOME", (o / "daten").c_str(), 1);
    return o;
  }();
  return ordner;
}

// One QApplication for the test run, gone before the program's statics are.
class QtUmgebung : public testing::Environment {
 public:
  void TearDown() override { app.reset(); }
  std::unique_ptr<QApplication> app;
};
QtUmgebung* const kQt = static_cast<QtUmgebung*>(testing::AddGlobalTestEnvironment(new QtUmgebung));

QApplication& App() {
  Einstellungsordner();
  // Offscreen and silent also when started by hand. The window keeps to its screen's free
  // area: offscreen that is a screen large enough for every zoom.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (std::string(getenv("QT_QPA_PLATFORM")) == "offscreen") {
    const fs::path schirm = Einstellungsordner() / "schirm.json";
    std::ofstream(schirm) << R"({"screens": [{"name": "gross", "x": 0, "y": 0, "width": 3840, "height": 2400,)"
                             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + schirm.string()).c_str(), 1);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  static int argc = 1;
  static char name[] = "plimmjagd_qt_tests";
  static char* argv[] = {name, nullptr};
  if (!kQt->app) kQt->app = std::make_unique<QApplication>(argc, argv);
  return *kQt->app;
}

const std::string kLevel = Level({Zeile({"1", "300", "119", "40", "1", "80", "1", "0", "false", "start"})});

void Maus(QWidget* ziel, QEvent::Type art, int x, int y) {
  const QPointF ort(x, y);
  QMouseEvent e(art, ort, ziel->mapToGlobal(ort), art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(ziel, &e);
}

}  // namespace

// --- zoom arithmetic ---

struct ErsterZoomFall {
  int breite, hoehe;
  double zoom;
};
class FirstZoom : public testing::TestWithParam<ErsterZoomFall> {};

TEST_P(FirstZoom, IsTheLargestThatFitsNinetyPercentWholeFromTwoUp) {
  EXPECT_DOUBLE_EQ(ansicht::ErsterZoom(GetParam().breite, GetParam().hoehe, 25), GetParam().zoom);
}
INSTANTIATE_TEST_SUITE_P(Window, FirstZoom,
                         testing::Values(ErsterZoomFall{1920, 1050, 1.5}, ErsterZoomFall{1920, 1080, 1.55},
                                         ErsterZoomFall{3840, 2110, 3}, ErsterZoomFall{7680, 4320, 4},
                                         ErsterZoomFall{1366, 728, 1}, ErsterZoomFall{800, 600, 1},
                                         ErsterZoomFall{1024, 768, 1.05}, ErsterZoomFall{1000, 2000, 1.7},
                                         ErsterZoomFall{2560, 1440, 2}));

TEST(Window, ZoomStepsGoToTheNextWholeStepAndStayWithinOneToFour) {
  struct Fall {
    double von;
    int richtung;
    double nach;
  };
  for (const Fall& f : {Fall{1, +1, 2}, Fall{1.5, +1, 2}, Fall{1.5, -1, 1}, Fall{4, +1, 4}, Fall{1, -1, 1},
                        Fall{3, -1, 2}, Fall{3.99, +1, 4}, Fall{2.01, -1, 2}})
    EXPECT_DOUBLE_EQ(ansicht::NaechsteStufe(f.von, f.richtung), f.nach) << f.von << " " << f.richtung;
  EXPECT_DOUBLE_EQ(ansicht::Begrenze(0.5), 1);
  EXPECT_DOUBLE_EQ(ansicht::Begrenze(9), 4);
  EXPECT_DOUBLE_EQ(ansicht::Begrenze(std::nan("")), 1);
}

TEST(Window, FullscreenTakesTheLargestWholeScaleUnlessSharpFractionsAreAllowed) {
  struct Fall {
    int breite, hoehe;
    bool scharf;
    double faktor;
  };
  for (const Fall& f :
       {Fall{1920, 1080, false, 2}, Fall{1920, 1080, true, 2}, Fall{1600, 900, false, 1}, Fall{1600, 900, true, 1.66},
        Fall{3840, 2160, false, 4}, Fall{1280, 1024, true, 1.89}, Fall{400, 300, false, 1}})
    EXPECT_DOUBLE_EQ(ansicht::VollbildFaktor(f.breite, f.hoehe, f.scharf), f.faktor) << f.breite << "x" << f.hoehe;
}

// --- the form ---

class WindowZoom : public testing::TestWithParam<double> {};

TEST_P(WindowZoom, TheMenuButtonsLieBetweenTheirStrictBordersInGamePixels) {
  // The map button spans 150 < x < 350 and 200 < y < 250 in Image1's pixels: on screen every
  // pixel of game pixels 151 to 349 hovers it, none of 150 or 350.
  App();
  Testwelt w(kLevel);
  w.S().MenueAktiv = true;
  Formular f(w.hp.p, *w.form, true);
  const double z = GetParam();
  f.SetzeZoom(z);
  QWidget* flaeche = f.Flaeche();
  ASSERT_EQ(flaeche->width(), std::lround(500 * z));
  const int y = static_cast<int>(225 * z);
  int getroffen = 0;
  for (int x = static_cast<int>(140 * z); x < static_cast<int>(360 * z); ++x) {
    Maus(flaeche, QEvent::MouseMove, x, y);
    const bool drauf = w.S().MapAnzeige == w.S().MapHover;
    const bool soll = x >= std::ceil(151 * z) && x < 350 * z;
    EXPECT_EQ(drauf, soll) << "x = " << x << " bei Zoom " << z;
    getroffen += drauf;
  }
  EXPECT_GE(getroffen, static_cast<int>(198 * z));
  // The button's top border row (game pixel y = 200) hovers nothing.
  Maus(flaeche, QEvent::MouseMove, static_cast<int>(250 * z), static_cast<int>(200 * z));
  EXPECT_EQ(w.S().MapAnzeige, w.S().MapBild);
  Maus(flaeche, QEvent::MouseMove, static_cast<int>(250 * z), static_cast<int>(std::ceil(201 * z)));
  EXPECT_EQ(w.S().MapAnzeige, w.S().MapHover);

  // A click on the button asks for a map, a click on its border does not.
  Maus(flaeche, QEvent::MouseButtonPress, static_cast<int>(150 * z), y);
  EXPECT_TRUE(w.hp.dialoge.eingaben.empty());
  Maus(flaeche, QEvent::MouseButtonPress, static_cast<int>(std::ceil(151 * z)), y);
  EXPECT_EQ(w.hp.dialoge.eingaben.size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Window, WindowZoom, testing::Values(1.0, 2.0, 3.0, 4.0, 1.5, 2.5));

TEST(Window, LabelsCheckBoxAndPlayAreaGrowWithTheZoom) {
  App();
  Testwelt w(kLevel);
  Formular f(w.hp.p, *w.form, true);
  f.SetzeZoom(1);
  const QFont klein = f.font();
  f.SetzeZoom(2);
  EXPECT_EQ(f.size(), QSize(1052, 1212));
  EXPECT_EQ(f.Flaeche()->geometry(), QRect(32, 196, 1000, 1000));
  EXPECT_EQ(f.MusikKasten()->geometry(), QRect(32, 96, 338, 50));
  EXPECT_DOUBLE_EQ(f.font().pointSizeF(), 2 * klein.pointSizeF());
  for (const QLabel* l : f.findChildren<QLabel*>()) EXPECT_EQ(l->x() % 2, 0) << l->text().toStdString();
}

TEST(Window, FullscreenCentresThePlayAreaOnBlackWithTheLabelsInOneRowAbove) {
  App();
  Testwelt w(kLevel);
  Formular f(w.hp.p, *w.form, true);
  f.SetzeZoom(3);
  f.SetzeVollbild(true, false);
  f.show();
  f.resize(1920, 1080);
  EXPECT_DOUBLE_EQ(f.Bildfaktor(), 2);
  const QRect bild = f.Flaeche()->geometry();
  EXPECT_EQ(bild, QRect(460, 80, 1000, 1000));
  for (const QLabel* l : f.findChildren<QLabel*>()) {
    if (l == f.Statuszeile()) continue;
    EXPECT_GE(l->y(), 0);
    EXPECT_LE(l->y() + l->height(), bild.top() + 1) << l->text().toStdString();
    EXPECT_GE(l->x(), bild.left());
  }
  // The row in words goes below the play area, and only where the screen has room for it.
  EXPECT_FALSE(f.Statuszeile()->isVisible());
  EXPECT_EQ(f.palette().color(QPalette::Window), QColor(Qt::black));
  f.SetzeVollbild(true, true);
  f.resize(1600, 900);
  EXPECT_EQ(f.Flaeche()->size(), QSize(830, 830));
  // Back in the window: the zoom it had.
  f.SetzeVollbild(false, true);
  EXPECT_EQ(f.Flaeche()->geometry(), QRect(48, 294, 1500, 1500));
}

TEST(Window, EveryGamePixelBecomesAWholeBlockOfScreenPixels) {
  App();
  Testwelt w(kLevel);
  w.form->ZeichneSpiel();
  Formular f(w.hp.p, *w.form, false);
  for (int z : {1, 2, 3}) {
    f.SetzeZoom(z);
    const QImage schirm = f.Flaeche()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(schirm.size(), QSize(500 * z, 500 * z));
    int falsch = 0;
    const Bitmap& b = w.form->Image1;
    for (int y = 0; y < 500 * z; ++y)
      for (int x = 0; x < 500 * z; ++x)
        falsch +=
            (schirm.pixel(x, y) & 0xFFFFFF) != (b.Pixels[static_cast<std::size_t>(y / z * 500 + x / z)] & 0xFFFFFF);
    EXPECT_EQ(falsch, 0) << "Zoom " << z;
  }
}

// A game frame of the same view is drawn and shown only where its sprites changed: every pixel
// that differs from the frame before is painted again, while the player falls and a second
// sprite slides past it, and the screen is Image1.
TEST(Window, TheScreenFollowsFramesThatChangeOnlyWhereSpritesMoved) {
  App();
  Testwelt w(Level({Zeile({"1", "300", "5000", "10", "1", "10", "1", "0", "false", "start"}),
                    Zeile({"1", "100", "400", "30", "30", "1", "1", "0", "false", "kiste"})}),
             false);
  w.SchreibeBild("spieler.bmp", Bitmap(2, 2, 0x00F00001));
  w.SchreibeBild("spieler_n.bmp", Bitmap(2, 2, 0));
  w.SchreibeBild("kiste.bmp", Bitmap(2, 2, 0x00F00003));
  w.SchreibeBild("kiste_n.bmp", Bitmap(2, 2, 0));
  Bitmap hg(800, 500);
  for (int y = 0; y < hg.Height; ++y)
    for (int x = 0; x < hg.Width; ++x) hg.Pixel(x, y) = static_cast<std::uint32_t>(x * 7 + y * 3) & 0x7F7F7Fu;
  w.SchreibeBild("hg.bmp", hg);
  w.form->FormCreate();
  Formular f(w.hp.p, *w.form, false);
  f.SetzeZoom(1);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // What the play area paints, as its paint events ask.
  struct Maler : QObject {
    QRegion gemalt;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) gemalt += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } maler;
  f.Flaeche()->installEventFilter(&maler);
  TFigur& figur = *w.S().Figur;
  figur.X = 0;
  figur.Y = 450;
  ASSERT_FALSE(w.S().ObjektListe.empty());
  TNichtLebende& kiste = *w.S().ObjektListe.back();
  w.form->ZeichneSpiel();
  for (int schritt = 1; schritt < 7; ++schritt) {
    const std::vector<std::uint32_t> vorher = w.form->Image1.Pixels;
    maler.gemalt = QRegion();
    figur.Y -= 9;
    kiste.X += 40;
    w.form->ZeichneSpiel();
    const Bitmap& b = w.form->Image1;
    int geaendert = 0, ungemalt = 0;
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x)
        if (b.Pixels[static_cast<std::size_t>(y * 500 + x)] != vorher[static_cast<std::size_t>(y * 500 + x)]) {
          ++geaendert;
          ungemalt += !maler.gemalt.contains(QPoint(x, y));
        }
    EXPECT_GT(geaendert, 0) << "frame " << schritt;
    EXPECT_EQ(ungemalt, 0) << "frame " << schritt;
    const QImage schirm = f.Flaeche()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(schirm.size(), QSize(500, 500));
    int falsch = 0;
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x)
        falsch += (schirm.pixel(x, y) & 0xFFFFFF) != (b.Pixels[static_cast<std::size_t>(y * 500 + x)] & 0xFFFFFF);
    EXPECT_EQ(falsch, 0) << "frame " << schritt;
  }
}

TEST(Window, SettingsAreKeptBetweenRunsAndForgottenOnRequest) {
  App();
  Einstellungen::Vergiss();
  const Einstellungen frisch = Einstellungen::Lies();
  EXPECT_FALSE(frisch.zoom);
  EXPECT_TRUE(frisch.chMusik);
  EXPECT_EQ(frisch.musik, 100);
  Einstellungen e;
  e.zoom = 2.5;
  e.vollbild = true;
  e.musik = 25;
  e.klang = 0;
  e.tonAus = true;
  e.chMusik = false;
  e.Schreibe();
  const Einstellungen gelesen = Einstellungen::Lies();
  EXPECT_EQ(gelesen.zoom, 2.5);
  EXPECT_TRUE(gelesen.vollbild);
  EXPECT_EQ(gelesen.musik, 25);
  EXPECT_EQ(gelesen.klang, 0);
  EXPECT_TRUE(gelesen.tonAus);
  EXPECT_FALSE(gelesen.chMusik);
  // Written in the test's own folder, never the user's.
  EXPECT_TRUE(fs::exists(Einstellungsordner() / "Plimmjagd" / "plimmjagd.ini"));
  Einstellungen::Vergiss();
  EXPECT_FALSE(Einstellungen::Lies().zoom);
}

TEST(Window, TwoWindowsKeepEachOthersSettingsAndClosingWritesOnlyWhatChanged) {
  App();
  Einstellungen::Vergiss();
  Einstellungen a = Einstellungen::Lies();
  Einstellungen b = Einstellungen::Lies();
  a.zoom = 2;
  a.Schreibe();
  b.musik = 50;
  b.Schreibe();
  b.Schreibe();  // a window closing with nothing new
  EXPECT_EQ(Einstellungen::Lies().zoom, 2);
  EXPECT_EQ(Einstellungen::Lies().musik, 50);

  // A window open while another changes the zoom leaves that zoom when it closes.
  Testwelt w(kLevel);
  QtPlattform qp(w.ordner);
  TForm1 form(qp.p);
  ::Fenster f(qp, form, {});
  Einstellungen andere = Einstellungen::Lies();
  andere.zoom = 3;
  andere.tonAus = true;
  andere.Schreibe();
  f.close();
  const Einstellungen danach = Einstellungen::Lies();
  EXPECT_EQ(danach.zoom, 3);
  EXPECT_TRUE(danach.tonAus);
  EXPECT_EQ(danach.musik, 50);
  Einstellungen::Vergiss();
}

TEST(Window, AnUnwritableSettingsFolderIsSaidOnceInGerman) {
  App();
  const fs::path basis = Einstellungsordner() / "unbeschreibbar";
  fs::create_directories(basis);
  const fs::path nurLesen = basis / "nurlesen";
  fs::create_directories(nurLesen);
  fs::permissions(nurLesen, fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path datei = basis / "datei";
  { std::ofstream(datei) << "kein Ordner"; }
  struct Fall {
    const char* name;
    fs::path ordner;
  };
  for (const Fall& fall : {Fall{"read-only folder", nurLesen}, Fall{"a file where the folder belongs", datei}}) {
    SCOPED_TRACE(fall.name);
    // The superuser writes into a read-only folder anyway.
    if (fall.ordner == nurLesen && access(nurLesen.c_str(), W_OK) == 0) continue;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(fall.ordner.string()));
    testing::internal::CaptureStderr();
    Einstellungen e = Einstellungen::Lies();
    e.zoom = 2;
    e.Schreibe();
    e.musik = 25;
    e.Schreibe();
    e.tonAus = true;
    e.Schreibe();
    const std::string fehler = testing::internal::GetCapturedStderr();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(Einstellungsordner().string()));
    const std::string satz = "Die Einstellungen können nicht gespeichert werden";
    const auto erst = fehler.find(satz);
    ASSERT_NE(erst, std::string::npos) << fehler;
    EXPECT_EQ(fehler.find(satz, erst + 1), std::string::npos) << fehler;
    EXPECT_NE(fehler.find(fall.ordner.string()), std::string::npos) << fehler;
  }
  fs::permissions(nurLesen, fs::perms::owner_all);
  fs::remove_all(basis);
  // Writable again: nothing said.
  testing::internal::CaptureStderr();
  Einstellungen e = Einstellungen::Lies();
  e.zoom = 2;
  e.Schreibe();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  Einstellungen::Vergiss();
}

TEST(Window, TheWindowKeepsItsZoomForTheNextRunAndTheCommandLineWins) {
  App();
  Einstellungen::Vergiss();
  Testwelt w(kLevel);
  QtPlattform qp(w.ordner);
  TForm1 form(qp.p);
  {
    FensterHaken haken;
    haken.zoom = 3;
    ::Fenster f(qp, form, haken);
    EXPECT_EQ(f.Form().size(), QSize(1578, 1818));
    f.SetzeZoom(ansicht::NaechsteStufe(3, -1));
  }
  {
    ::Fenster f(qp, form, {});
    EXPECT_EQ(f.Form().size(), QSize(1052, 1212));
    EXPECT_EQ(f.Form().Flaeche()->size(), QSize(1000, 1000));
  }
  Einstellungen::Vergiss();
}

namespace {
QAction* Aktion(QWidget& fenster, const QString& menue, const QString& text) {
  for (QMenu* m : fenster.findChildren<QMenu*>())
    if (m->title() == menue)
      for (QAction* a : m->actions())
        if (a->text() == text) return a;
  ADD_FAILURE() << "keine Aktion " << text.toStdString() << " im Menü " << menue.toStdString();
  static QAction leer;
  return &leer;
}
}  // namespace

TEST(Window, TheSoundMenuSetsTheMixersVolumesAndAReplayLeavesNoWayIntoTheGame) {
  App();
  Einstellungen::Vergiss();
  Testwelt w(kLevel);
  QtPlattform qp(w.ordner);
  if (!qp.audio.Bereit()) GTEST_SKIP() << "kein Audiogerät (SDL_AUDIODRIVER=dummy fehlt?)";
  TForm1 form(qp.p);
  {
    ::Fenster f(qp, form, {});
    const QStringList menues = [&] {
      QStringList t;
      for (QAction* a : f.menuBar()->actions()) t << a->text();
      return t;
    }();
    EXPECT_EQ(menues, QStringList({"&Spiel", "&Ansicht", "&Ton", "&Hilfe"}));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    Aktion(f, QStringLiteral("Musiklautstärke"), QStringLiteral("50 %"))->trigger();
    Aktion(f, QStringLiteral("Klanglautstärke"), QStringLiteral("25 %"))->trigger();
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    Aktion(f, QStringLiteral("&Ton"), QStringLiteral("Ton aus"))->trigger();
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_TRUE(Aktion(f, QStringLiteral("&Spiel"), QStringLiteral("Level öffnen…"))->isEnabled());
  }
  // Kept for the next run.
  EXPECT_TRUE(Einstellungen::Lies().tonAus);
  EXPECT_EQ(Einstellungen::Lies().musik, 50);
  FensterHaken wiedergabe;
  wiedergabe.eingabe = false;
  ::Fenster f(qp, form, wiedergabe);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_FALSE(Aktion(f, QStringLiteral("&Spiel"), QStringLiteral("Level öffnen…"))->isEnabled());
  EXPECT_FALSE(Aktion(f, QStringLiteral("&Spiel"), QStringLiteral("Aufnahme starten…"))->isEnabled());
  Einstellungen::Vergiss();
}

// --- boxes, keys and closing ---

namespace {
QString BoxText(QDialog& box) {
  if (auto* m = qobject_cast<QMessageBox*>(&box)) return m->text();
  if (auto* e = qobject_cast<QInputDialog*>(&box)) return e->windowTitle();
  return {};
}

void Taste(QWidget& ziel, QEvent::Type art, Qt::Key taste, quint32 scan) {
  QKeyEvent e(art, taste, Qt::NoModifier, scan, 0, 0);
  QApplication::sendEvent(&ziel, &e);
}
}  // namespace

TEST(Dialoge, EveryKindOfBoxLetsGoOfTheHeldKeysBeforeItTakesTheKeyboardAndARecordingSeesIt) {
  App();
  Testwelt w(kLevel);
  QtPlattform qp(w.ordner);
  std::vector<std::pair<int, bool>> aenderungen;
  qp.p.tastatur.BeiAenderung = [&](int vk, bool unten) { aenderungen.emplace_back(vk, unten); };
  const std::vector<std::pair<const char*, std::function<void()>>> arten = {
      {"Nachricht", [&] { qp.dialoge.Nachricht("n"); }},
      {"Eingabe", [&] { qp.dialoge.Eingabe("t", "f", "v"); }},
      {"FehlerBox", [&] { qp.dialoge.FehlerBox("f"); }},
  };
  for (const auto& [name, zeige] : arten) {
    qp.p.tastatur.Druecken(VK::ESCAPE);
    qp.p.tastatur.Druecken(VK::RIGHT);
    aenderungen.clear();
    bool escapeImBox = true, rechtsImBox = true;
    BoxWaechter waechter([&](QDialog& box) {
      escapeImBox = qp.p.tastatur.IstUnten(VK::ESCAPE);
      rechtsImBox = qp.p.tastatur.IstUnten(VK::RIGHT);
      box.reject();
    });
    zeige();
    EXPECT_EQ(waechter.boxen, 1) << name;
    EXPECT_FALSE(escapeImBox) << name;
    EXPECT_FALSE(rechtsImBox) << name;
    const std::vector<std::pair<int, bool>> losgelassen = {{VK::ESCAPE, false}, {VK::RIGHT, false}};
    EXPECT_EQ(aenderungen, losgelassen) << name;
  }
}

TEST(Fenster, ABoxOverTheWindowLetsGoOfTheKeyboardsKeysAndThePadKeepsItsOwn) {
  App();
  Einstellungen::Vergiss();
  Testwelt w(kLevel);
  QtPlattform qp(w.ordner);
  TForm1 form(qp.p);
  ::Fenster f(qp, form, {});
  Formular& fo = f.Form();
  Tastatur& t = qp.p.tastatur;
  constexpr quint32 kEsc = 9, kStrgLinks = 37, kStrgRechts = 105;
  Taste(fo, QEvent::KeyPress, Qt::Key_Escape, kEsc);
  Taste(fo, QEvent::KeyPress, Qt::Key_Control, kStrgLinks);
  fo.PadTaste(VK::RIGHT, true);
  ASSERT_TRUE(t.IstUnten(VK::ESCAPE) && t.IstUnten(VK::CONTROL) && t.IstUnten(VK::RIGHT));
  bool escape = true, strg = true, rechts = false;
  BoxWaechter waechter([&](QDialog& box) {
    escape = t.IstUnten(VK::ESCAPE);
    strg = t.IstUnten(VK::CONTROL);
    rechts = t.IstUnten(VK::RIGHT);
    box.reject();
  });
  qp.dialoge.FehlerBox("Karte fehlt");
  EXPECT_FALSE(escape);
  EXPECT_FALSE(strg);
  EXPECT_TRUE(rechts) << "der Pad hält seine Taste weiter, sein Loslassen kommt ohnehin";
  // The left Ctrl was let go with the box: the right one alone holds Ctrl now, and up it goes.
  Taste(fo, QEvent::KeyPress, Qt::Key_Control, kStrgRechts);
  Taste(fo, QEvent::KeyRelease, Qt::Key_Control, kStrgRechts);
  EXPECT_FALSE(t.IstUnten(VK::CONTROL));
  // Another window takes the keyboard: the same.
  Taste(fo, QEvent::KeyPress, Qt::Key_Escape, kEsc);
  ASSERT_TRUE(t.IstUnten(VK::ESCAPE));
  QEvent weg(QEvent::WindowDeactivate);
  QApplication::sendEvent(&f, &weg);
  EXPECT_FALSE(t.IstUnten(VK::ESCAPE));
  EXPECT_TRUE(t.IstUnten(VK::RIGHT));
  Einstellungen::Vergiss();
}

TEST(Dialoge, ClosingEndsTheOpenBoxesAndAHandlerInItsLoopOfBoxesAndPauses) {
  App();
  Testwelt w(kLevel);
  QtPlattform qp(w.ordner);
  TForm1 form(qp.p);
  // The window's close reaches the platform as the real one does: during a pause it waits,
  // cuts the pause short and arrives in the next box's loop.
  QWidget fenster;
  qp.hauptfenster = &fenster;
  class Schliesser : public QObject {
   public:
    explicit Schliesser(QtDialoge& d) : d_(d) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Close) d_.Schliesse();
      return false;
    }
    QtDialoge& d_;
  } schliesser(qp.dialoge);
  fenster.installEventFilter(&schliesser);

  // The info sequence: three counts with a pause of 20 s each; closed after the first count.
  std::vector<QString> gesehen;
  bool zu = false;
  BoxWaechter waechter([&](QDialog& box) {
    gesehen.push_back(BoxText(box));
    if (zu) {
      // Left to the close; should that not come, the test goes on after a while, and fails.
      QTimer::singleShot(3000, &box, &QDialog::accept);
      return;
    }
    if (auto* e = qobject_cast<QInputDialog*>(&box)) e->setTextValue(e->windowTitle() == "Zahl" ? "3" : "20000");
    box.accept();
  });
  // The player closes the window during the first pause of the count.
  const auto warten = qp.p.echtesWarten;
  qp.p.echtesWarten = [&](int ms) {
    if (!zu) QCoreApplication::postEvent(&fenster, new QCloseEvent);
    zu = true;
    warten(ms);
  };
  const auto beginn = std::chrono::steady_clock::now();
  EXPECT_THROW(form.Info(), Geschlossen);
  EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(5)) << "die Pause lief ganz";
  // The close waited for the pause's end and came in the loop of the next box, which nobody
  // answered; the count went no further.
  ASSERT_FALSE(gesehen.empty());
  EXPECT_TRUE(gesehen.back().startsWith("1 von 3")) << gesehen.back().toStdString();
  EXPECT_EQ(qp.p.uhr.Jetzt(), 20000) << "genau eine Pause";
  EXPECT_TRUE(qp.dialoge.Schliesst());

  // From now on: no box opens, and no pause waits.
  const int vorher = waechter.boxen;
  EXPECT_THROW(qp.dialoge.Nachricht("n"), Geschlossen);
  EXPECT_THROW(qp.dialoge.Eingabe("t", "f", "v"), Geschlossen);
  qp.dialoge.FehlerBox("f");
  const auto pause = std::chrono::steady_clock::now();
  qp.p.Sleep(60000);
  EXPECT_LT(std::chrono::steady_clock::now() - pause, std::chrono::seconds(1));
  QCoreApplication::processEvents();
  EXPECT_EQ(waechter.boxen, vorher);
}

TEST(Dialoge, ClosingInsideANestedBoxClosesEveryBoxButOnlyMessagesAndInputsThrow) {
  App();
  Testwelt w(kLevel);
  QtPlattform qp(w.ordner);
  bool innenZurueck = false;
  BoxWaechter waechter([&](QDialog&) {
    if (waechter.boxen == 1) {
      // A timer's error box inside the message box; the window closes while both are open.
      QTimer::singleShot(0, [&] {
        qp.dialoge.FehlerBox("innen");
        innenZurueck = true;
      });
    } else {
      qp.dialoge.Schliesse();
    }
  });
  EXPECT_THROW(qp.dialoge.Nachricht("aussen"), Geschlossen);
  EXPECT_TRUE(innenZurueck);
  EXPECT_EQ(waechter.boxen, 2);
}

TEST(Fenster, EditingTheLevelStartsTheEditorOnTheFileBeingPlayedOrSaysWhyNot) {
  App();
  Einstellungen::Vergiss();
  Testwelt w(kLevel);
  QtPlattform qp(w.ordner);
  TForm1 form(qp.p);
  std::function<bool(const std::string&)> starter;
  FensterHaken haken;
  haken.editorStarten = [&](const std::string& pfad) { return starter(pfad); };
  ::Fenster f(qp, form, haken);
  struct Fall {
    std::string mapDatei, erwartet;
    bool startet;
  };
  const fs::path fremd = fs::temp_directory_path() / "anderswo" / "eigen.txt";
  for (const Fall& fall : {Fall{"Map101.txt", (w.ordner / "Map101.txt").string(), true},
                           Fall{"level/Map7.txt", (w.ordner / "level" / "Map7.txt").string(), true},
                           Fall{fremd.string(), fremd.string(), true},
                           Fall{"gibtsnicht.txt", (w.ordner / "gibtsnicht.txt").string(), false}}) {
    form.S.MapDatei = fall.mapDatei;
    std::vector<std::string> gestartet;
    starter = [&](const std::string& pfad) {
      gestartet.push_back(pfad);
      return fall.startet;
    };
    std::vector<QString> boxen;
    BoxWaechter waechter([&](QDialog& box) {
      boxen.push_back(BoxText(box));
      box.reject();
    });
    Aktion(f, QStringLiteral("&Spiel"), QStringLiteral("Level bearbeiten…"))->trigger();
    EXPECT_EQ(gestartet, std::vector<std::string>{fall.erwartet}) << fall.mapDatei;
    if (fall.startet) {
      EXPECT_TRUE(boxen.empty()) << fall.mapDatei;
    } else {
      ASSERT_EQ(boxen.size(), 1u);
      EXPECT_TRUE(boxen[0].contains("Level-Editor konnte nicht gestartet werden")) << boxen[0].toStdString();
      EXPECT_TRUE(boxen[0].contains(QString::fromStdString(fall.erwartet))) << boxen[0].toStdString();
    }
  }
  Einstellungen::Vergiss();
}

TEST(Fenster, APadChoosesKarteAndBeendenInTheMenuWithoutMouseOrKeyboard) {
  // The pad's buttons as the window gets them from SDL (Formular::PadTaste, as in Spielfenster;
  // SDL's virtual pad gives no button events to a pad opened beside a running window here).
  // Start opens the menu; A frames the first button, down moves on, A chooses: Karte asks for
  // a name ("Map1" is Map1.txt) and starts it; B closes the menu; up frames Beenden, A ends.
  App();
  Einstellungen::Vergiss();
  // The game's own folder: its levels, pictures and music.
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  int karten = 0;
  BoxWaechter waechter([&](QDialog& box) {
    auto* eingabe = qobject_cast<QInputDialog*>(&box);
    if (!eingabe || eingabe->windowTitle() != "Case Map") {
      ADD_FAILURE() << "unerwartete Box: " << BoxText(box).toStdString();
      return box.reject();
    }
    ++karten;
    eingabe->setTextValue("Map1");
    box.accept();
  });
  ASSERT_TRUE(form.ProgrammStart());
  // Opening and leaving the menu pause the game; a button that did it is let go in that pause,
  // as a player's thumb is, so the menu does not see it still held.
  std::function<void()> beimWarten;
  qp.p.echtesWarten = [&, echt = qp.p.echtesWarten](int ms) {
    if (beimWarten) std::exchange(beimWarten, nullptr)();
    echt(ms);
  };
  Spielfenster fenster(qp, form, {});
  bool zu = false;
  fenster.BeiSchliessen = [&] { zu = true; };
  fenster.Zeige();
  Formular& formular = fenster.Hauptfenster().Form();
  // The keys the pad's buttons stand for (Spielpad): Start Escape, A Space, B Ctrl.
  struct Pad {
    Formular& f;
    void Knopf(int vk, bool unten) { f.PadTaste(vk, unten); }
  } pad{formular};
  Tastatur& t = qp.p.tastatur;
  // A button pressed until the game holds its key, then let go until it is up again.
  auto tippe = [&](int knopf, int vk, const char* was) {
    pad.Knopf(knopf, true);
    WarteBis([&] { return t.IstUnten(vk); }, was);
    pad.Knopf(knopf, false);
    WarteBis([&] { return !t.IstUnten(vk); }, was);
  };
  // Start or B: held until the game's pause, where it is let go.
  auto pause = [&](int knopf) {
    beimWarten = [&pad, knopf] { pad.Knopf(knopf, false); };
    pad.Knopf(knopf, true);
  };
  pause(VK::ESCAPE);
  ASSERT_TRUE(WarteBis([&] { return form.S.MenueAktiv; }, "Start öffnet das Menü"));
  tippe(VK::SPACE, VK::RETURN, "A");
  ASSERT_TRUE(WarteBis([&] { return form.S.MenueFokus == 0; }, "A rahmt Info ein"));
  tippe(VK::DOWN, VK::DOWN, "unten");
  ASSERT_TRUE(WarteBis([&] { return form.S.MenueFokus == 1; }, "unten rahmt Karte ein"));
  tippe(VK::SPACE, VK::RETURN, "A");
  ASSERT_TRUE(WarteBis([&] { return form.S.MapDatei == "Map1.txt" && !form.S.MenueAktiv; }, "Karte startet Map1.txt"));
  EXPECT_EQ(karten, 1);

  WarteBis([&] { return !t.IstUnten(VK::RETURN); }, "A losgelassen");
  pause(VK::ESCAPE);
  ASSERT_TRUE(WarteBis([&] { return form.S.MenueAktiv; }, "Start öffnet das Menü"));
  WarteBis([&] { return !t.IstUnten(VK::ESCAPE); }, "Start losgelassen");
  pause(VK::CONTROL);
  ASSERT_TRUE(WarteBis([&] { return !form.S.MenueAktiv; }, "B schließt das Menü"));
  EXPECT_FALSE(t.IstUnten(VK::CONTROL)) << "B im Menü feuert nicht";
  WarteBis([&] { return !t.IstUnten(VK::ESCAPE); }, "B losgelassen");

  pause(VK::ESCAPE);
  ASSERT_TRUE(WarteBis([&] { return form.S.MenueAktiv; }, "Start öffnet das Menü"));
  // Up alone would do nothing here (the menu reads the game's keys only once taken).
  tippe(VK::DOWN, VK::DOWN, "unten");
  ASSERT_TRUE(WarteBis([&] { return form.S.MenueFokus == 0; }, "unten nimmt das Menü"));
  tippe(VK::UP, VK::UP, "oben");
  ASSERT_TRUE(WarteBis([&] { return form.S.MenueFokus == 2; }, "oben rahmt Beenden ein"));
  pad.Knopf(VK::SPACE, true);
  EXPECT_TRUE(WarteBis([&] { return zu; }, "A auf Beenden schließt das Fenster"));
  pad.Knopf(VK::SPACE, false);
  Einstellungen::Vergiss();
}
