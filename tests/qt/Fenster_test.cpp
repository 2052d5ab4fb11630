// The window offscreen: zoom and fullscreen layout, the menu's buttons under the mouse at every
// zoom, the play area's pixels, and the settings kept between runs.
#include "app/Fenster.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <cmath>
#include <filesystem>
#include <memory>

#include "Testwelt.h"
#include "app/Ansicht.h"
#include "app/Einstellungen.h"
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
  // Offscreen and silent also when started by hand.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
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
  Welt w(kLevel);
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
  Welt w(kLevel);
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
  Welt w(kLevel);
  Formular f(w.hp.p, *w.form, true);
  f.SetzeZoom(3);
  f.SetzeVollbild(true, false);
  f.show();
  f.resize(1920, 1080);
  EXPECT_DOUBLE_EQ(f.Bildfaktor(), 2);
  const QRect bild = f.Flaeche()->geometry();
  EXPECT_EQ(bild, QRect(460, 80, 1000, 1000));
  for (const QLabel* l : f.findChildren<QLabel*>()) {
    EXPECT_GE(l->y(), 0);
    EXPECT_LE(l->y() + l->height(), bild.top() + 1) << l->text().toStdString();
    EXPECT_GE(l->x(), bild.left());
  }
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
  Welt w(kLevel);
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

TEST(Window, TheWindowKeepsItsZoomForTheNextRunAndTheCommandLineWins) {
  App();
  Einstellungen::Vergiss();
  Welt w(kLevel);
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
  Welt w(kLevel);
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
