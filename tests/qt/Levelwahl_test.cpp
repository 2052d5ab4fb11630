// The level chooser: which campaign levels are open, what each card says, and choosing by
// keyboard, pad and mouse.
#include "app/Levelwahl.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <set>

#include "platform/Tastatur.h"

namespace fs = std::filesystem;

namespace {

QApplication& App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "plimmjagd_qt_tests";
  static char* argv[] = {name, nullptr};
  if (auto* da = qobject_cast<QApplication*>(QCoreApplication::instance())) return *da;
  static auto* app = new QApplication(argc, argv);  // lives as long as the test run
  return *app;
}

const std::vector<Kampagnenlevel> kKampagne = {
    {"Map101.txt", "Wiesenweg", 60}, {"Map1.txt", "Höhle", 90}, {"Map2.txt", "Nacht", 90}};

TEST(LevelChooser, TheFirstLevelAndEachAfterAWonOneAreOpenWithTheirBestTimesAndMedals) {
  Fortschritt f;
  f.TrageEin("Map101.txt", 61'000);  // silver: within 1.5 × 60 s
  const auto karten = Kampagnenkarten(kKampagne, PLIMM_BUILD_DIR, f, false);
  ASSERT_EQ(karten.size(), 3u);
  EXPECT_TRUE(karten[0].offen);
  EXPECT_TRUE(karten[1].offen);
  EXPECT_FALSE(karten[2].offen);
  EXPECT_EQ(karten[0].bestzeit, 61'000);
  EXPECT_EQ(karten[0].medaille, Medaille::Silber);
  EXPECT_FALSE(karten[1].bestzeit);
  for (const auto& k : Kampagnenkarten(kKampagne, PLIMM_BUILD_DIR, Fortschritt{}, true)) EXPECT_TRUE(k.offen);
}

TEST(LevelChooser, OwnLevelsAreTheLevelFilesOfTheFoldersWithoutProofsOrTheCampaign) {
  const auto karten = EigeneKarten({PLIMM_BUILD_DIR}, Fortschritt{});
  std::vector<std::string> namen;
  for (const auto& k : karten) namen.push_back(k.pfad.filename().string());
  EXPECT_NE(std::find(namen.begin(), namen.end(), "Map101.txt"), namen.end());
  for (const auto& n : namen) {
    EXPECT_EQ(n.find(".gewinn.txt"), std::string::npos) << n;
    EXPECT_NE(n, "kampagne.txt");
  }
}

TEST(LevelChooser, EnglishTimesCarryADecimalPoint) {
  App();
  Fortschritt f;
  f.TrageEin("Map101.txt", 61'250);
  Levelwahl wahl(Kampagnenkarten(kKampagne, PLIMM_BUILD_DIR, f, false), {}, PLIMM_BUILD_DIR, nullptr,
                 Sprache::Englisch);
  EXPECT_NE(wahl.Knoepfe()[0]->text().indexOf("1:01.25"), -1) << wahl.Knoepfe()[0]->text().toStdString();
  EXPECT_NE(wahl.Knoepfe()[1]->text().indexOf("1:30.00"), -1) << wahl.Knoepfe()[1]->text().toStdString();
}

TEST(LevelChooser, ThumbnailsAreTheLevelsStartFrame) {
  App();
  const QImage bild = Vorschaubild(fs::path(PLIMM_BUILD_DIR) / "Map101.txt", PLIMM_BUILD_DIR);
  ASSERT_FALSE(bild.isNull());
  // Not one flat colour: background, floor and figure are there.
  std::set<QRgb> farben;
  for (int y = 0; y < bild.height(); y += 4)
    for (int x = 0; x < bild.width(); x += 4) farben.insert(bild.pixel(x, y));
  EXPECT_GT(farben.size(), 20u);
  const QImage schwarz = Vorschaubild(fs::path(PLIMM_BUILD_DIR) / "gibtsnicht.txt", PLIMM_BUILD_DIR);
  EXPECT_FALSE(schwarz.isNull());
}

TEST(LevelChooser, KeysAndPadMoveOverOpenLevelsAndChooseOne) {
  App();
  Fortschritt f;
  f.TrageEin("Map101.txt", 50'000);
  Levelwahl wahl(Kampagnenkarten(kKampagne, PLIMM_BUILD_DIR, f, false), {}, PLIMM_BUILD_DIR);
  wahl.show();
  const auto& k = wahl.Knoepfe();
  ASSERT_EQ(k.size(), 3u);
  EXPECT_FALSE(k[2]->isEnabled());
  EXPECT_NE(k[0]->text().indexOf("Gold"), -1) << k[0]->text().toStdString();
  EXPECT_NE(k[2]->text().indexOf("gesperrt"), -1);
  // The player goes on where the campaign stopped: the first open level not won yet.
  EXPECT_EQ(wahl.focusWidget(), k[1]);
  wahl.PadTaste(VK::RIGHT, true);  // past the locked one, round to the first
  EXPECT_EQ(wahl.focusWidget(), k[0]);
  wahl.PadTaste(VK::LEFT, true);
  EXPECT_EQ(wahl.focusWidget(), k[1]);
  // Up and down go a row of four; with fewer levels than a row, round the open ones.
  wahl.PadTaste(VK::UP, true);
  EXPECT_EQ(wahl.focusWidget(), k[0]);
  wahl.PadTaste(VK::UP, true);
  EXPECT_EQ(wahl.focusWidget(), k[1]);
  wahl.PadTaste(VK::DOWN, true);
  EXPECT_EQ(wahl.focusWidget(), k[0]);
  wahl.PadTaste(VK::DOWN, true);
  EXPECT_EQ(wahl.focusWidget(), k[1]);
  wahl.PadTaste(VK::SPACE, true);
  ASSERT_TRUE(wahl.Gewaehlt());
  EXPECT_EQ(wahl.Gewaehlt()->filename(), "Map1.txt");
  EXPECT_EQ(wahl.result(), QDialog::Accepted);

  Levelwahl zweite(Kampagnenkarten(kKampagne, PLIMM_BUILD_DIR, f, false), {}, PLIMM_BUILD_DIR);
  zweite.show();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(zweite.focusWidget(), &enter);
  QKeyEvent los(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(zweite.focusWidget(), &los);
  ASSERT_TRUE(zweite.Gewaehlt());
  EXPECT_EQ(zweite.Gewaehlt()->filename(), "Map1.txt");

  // Enter plays the level in focus: a new player's Enter starts where the campaign stands, it
  // never cancels the chooser.
  for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
    Levelwahl mitEnter(Kampagnenkarten(kKampagne, PLIMM_BUILD_DIR, f, false), {}, PLIMM_BUILD_DIR);
    mitEnter.show();
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, "\r");
    QApplication::sendEvent(mitEnter.focusWidget(), &druck);
    ASSERT_TRUE(mitEnter.Gewaehlt()) << taste;
    EXPECT_EQ(mitEnter.Gewaehlt()->filename(), "Map1.txt");
    EXPECT_EQ(mitEnter.result(), QDialog::Accepted);
  }

  Levelwahl dritte(Kampagnenkarten(kKampagne, PLIMM_BUILD_DIR, f, false), {}, PLIMM_BUILD_DIR);
  dritte.show();
  dritte.PadTaste(VK::ESCAPE, true);
  EXPECT_FALSE(dritte.Gewaehlt());
  EXPECT_EQ(dritte.result(), QDialog::Rejected);
}

}  // namespace
