// The editor on large levels and at scales between the zoom steps: select all and move on a level
// of 17,000 records reaches the level, the object list and the properties panel; the canvas zoomed
// out to fit a wide level shows the world under each of its pixels.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <string>
#include <vector>

#include "editor/Editor.h"
#include "editor/Leinwand.h"
#include "level/Levelsatz.h"
#include "platform/headless/Headless.h"

namespace {

QAction* Aktion(QWidget& fenster, const QKeySequence& taste) {
  for (QAction* a : fenster.findChildren<QAction*>())
    if (a->shortcuts().contains(taste)) return a;
  return nullptr;
}

// Rows of the object list its selection covers.
int GewaehlteZeilen(QListView& liste) {
  int zeilen = 0;
  for (const QItemSelectionRange& r : liste.selectionModel()->selection()) zeilen += r.height();
  return zeilen;
}

TEST(EditorAtScale, SelectAllAndMoveReachTheLevelTheListAndThePanel) {
  // A start marker, then blocks and enemies taking turns along 17,000 records.
  constexpr int kAnzahl = 17'000;
  Levelsatz l = NeuerLevelsatz();
  l.eintraege.resize(1);
  for (int i = 1; i < kAnzahl; ++i) l.eintraege.push_back(NeuerEintrag(i % 2 ? 7 : 16, 100 * i, 38 + i % 7 * 10));
  NummeriereBloecke(l);
  Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
  fenster.Modell().Lade(l);
  fenster.show();
  QCoreApplication::processEvents();
  auto* liste = fenster.findChild<QListView*>(QStringLiteral("objekte"));
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->model()->rowCount(), kAnzahl);
  const std::string vorher = SchreibeLevelsatz(fenster.Modell().Satz());

  QAction* alles = Aktion(fenster, QKeySequence(Qt::CTRL | Qt::Key_A));
  ASSERT_NE(alles, nullptr);
  alles->trigger();
  const auto panelZaehlt = [&] {
    for (const QLabel* label : fenster.findChildren<QLabel*>())
      if (label->text() == QStringLiteral("<b>%1 Objekte ausgewählt</b>").arg(kAnzahl)) return true;
    return false;
  };
  EXPECT_EQ(fenster.Modell().Auswahl().size(), std::size_t(kAnzahl));
  EXPECT_EQ(GewaehlteZeilen(*liste), kAnzahl);
  EXPECT_EQ(liste->selectionModel()->selection().size(), 1) << "one range, not a row at a time";
  EXPECT_TRUE(panelZaehlt());

  QKeyEvent rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(&fenster.Flaeche(), &rechts);
  QCoreApplication::processEvents();
  const Levelsatz alt = LeseLevelsatz(vorher);
  const auto& neu = fenster.Modell().Satz().eintraege;
  ASSERT_EQ(neu.size(), alt.eintraege.size());
  int verschoben = 0;
  for (std::size_t i = 0; i < neu.size(); ++i)
    if (neu[i].Zahl(2) == *alt.eintraege[i].Zahl(2) + 1 && neu[i].Zahl(3) == alt.eintraege[i].Zahl(3)) ++verschoben;
  EXPECT_EQ(verschoben, kAnzahl);
  EXPECT_EQ(fenster.Modell().Auswahl().size(), std::size_t(kAnzahl));
  EXPECT_EQ(GewaehlteZeilen(*liste), kAnzahl);
  EXPECT_TRUE(panelZaehlt());
  EXPECT_EQ(fenster.Modell().Stapel().count(), 1);
  fenster.Modell().Stapel().undo();
  EXPECT_EQ(SchreibeLevelsatz(fenster.Modell().Satz()), vorher);

  // The list's own selection reaches the model the same way: a click on a row selects its record.
  liste->selectionModel()->select(liste->model()->index(kAnzahl - 1, 0), QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(fenster.Modell().Auswahl(), std::vector<int>{kAnzahl - 1});
}

// Zoomed out to fit, between two steps, the canvas shows the scene of the world under it: over a
// patch of the canvas the mean colour is the scene's over the same world rectangle.
TEST(EditorCanvasBetweenSteps, ShowsTheSceneUnderEachPixel) {
  // Floors of three pictures in turn over 12,000 pixels; the start marker far to the left, so
  // nothing but the scene lies where it is compared.
  Levelsatz l = NeuerLevelsatz();
  l.eintraege.resize(1);
  const char* bilder[] = {"boden", "lava", "mauer"};
  for (int i = 0; i < 60; ++i) {
    Eintrag e = NeuerEintrag(7, 200 * i, 38 + i % 5 * 40);
    e.Setze(4, 200);
    e.Setze(6, 200);
    e.Setze(10, bilder[i % 3]);
    l.eintraege.push_back(e);
  }
  NummeriereBloecke(l);
  Editormodell m;
  m.Lade(l);
  HeadlessPlattform hp{PLIMM_BUILD_DIR};
  QScrollArea rolle;
  rolle.resize(700, 300);
  auto* leinwand = new Leinwand(m, hp.p);
  rolle.setWidget(leinwand);
  rolle.show();
  QCoreApplication::processEvents();
  leinwand->SetzeGitter(false);
  leinwand->ZeigeGanzenLevel();
  const double massstab = leinwand->Massstab();
  ASSERT_LT(massstab, 1.0 / 16);
  ASSERT_GT(massstab, 1.0 / 32);
  for (const int weltX : {3000, 6100, 9400}) {
    SCOPED_TRACE(weltX);
    const QPoint a = leinwand->AufLeinwand(weltX, 230);
    const QRect flaeche(a, QSize(40, 6));
    const QImage bild = leinwand->grab(flaeche).toImage();
    const QPoint wa = leinwand->InWelt(flaeche.topLeft()), we = leinwand->InWelt(flaeche.bottomRight() + QPoint(1, 1));
    const QImage szene = leinwand->Szene(QRect(wa.x(), wa.y(), we.x() - wa.x(), wa.y() - we.y()));
    for (int k = 0; k < 3; ++k) {
      const auto mittel = [k](const QImage& b) {
        double summe = 0;
        for (int y = 0; y < b.height(); ++y)
          for (int x = 0; x < b.width(); ++x) summe += (b.pixel(x, y) >> (8 * k)) & 255;
        return summe / (b.width() * b.height());
      };
      EXPECT_NEAR(mittel(bild), mittel(szene), 8.0) << "channel " << k;
    }
  }
}

}  // namespace
