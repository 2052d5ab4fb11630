// The level editor under English and German, with the translation installed as the program does:
// menus, docks, palette, the box and the check panel's report for a faulty level, the name of an
// undo step, a kind's description and a field's label. The English window is written into the
// build folder to be looked at (editor-en.png). A test run's game window speaks the same language.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Testapp.h"
#include "app/Fenster.h"
#include "app/Sprachwahl.h"
#include "app/Testspiel.h"
#include "editor/Editor.h"

namespace {

namespace fs = std::filesystem;

// Runs the events until bedingung holds; false after 20 s.
bool WarteBis(const std::function<bool()>& bedingung) {
  QElapsedTimer uhr;
  uhr.start();
  while (!bedingung()) {
    if (uhr.elapsed() > 20000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

QStringList Texte(const QList<QAction*>& aktionen) {
  QStringList t;
  for (QAction* a : aktionen)
    if (!a->isSeparator()) t << a->text();
  return t;
}

// The access keys of the entries, lower case ("&&" is no key); a doubled one reaches only one entry.
QStringList Doppelte(const QList<QAction*>& aktionen) {
  QStringList gesehen, doppelt;
  for (QAction* a : aktionen) {
    const QString t = QString(a->text()).remove(QStringLiteral("&&"));
    const qsizetype i = t.indexOf(QLatin1Char('&'));
    if (a->isSeparator() || i < 0 || i + 1 >= t.size()) continue;
    const QString taste = t.mid(i + 1, 1).toLower();
    (gesehen.contains(taste) ? doppelt : gesehen) << taste;
  }
  return doppelt;
}

// The label the property panel shows beside the widget of that object name.
QString Beschriftung(QWidget& fenster, const QString& objektname) {
  auto* feld = fenster.findChild<QWidget*>(objektname);
  if (!feld) return {};
  for (auto* formular : fenster.findChildren<QFormLayout*>()) {
    for (int z = 0; z < formular->rowCount(); ++z) {
      QLayoutItem* links = formular->itemAt(z, QFormLayout::LabelRole);
      QLayoutItem* rechts = formular->itemAt(z, QFormLayout::FieldRole);
      if (!links || !rechts || !rechts->widget()) continue;
      if (rechts->widget() == feld || rechts->widget()->isAncestorOf(feld))
        if (auto* l = qobject_cast<QLabel*>(links->widget())) return l->text();
    }
  }
  return {};
}

struct Editorfall {
  Sprache sprache;
  QStringList menues;
  QStringList doppelteTasten;       // access keys two entries of one menu share
  QString pruefung, eigenschaften;  // dock titles
  QString auswaehlen;               // the palette's first entry
  QString beweglich;                // the palette's entry of kind 2
  QString startmarkeTipp;           // part of the start marker's tooltip: the kind table's line
  QString boxTitel;                 // opening a file with faults
  QString befund;                   // the check panel's first line for it
  QString schritt;                  // the undo step that mends it
  QString inOrdnung;                // the panel's last line once it loads
  QString breite, toedlich;         // labels of the property panel for a block
};

class EditorLanguage : public testing::TestWithParam<Editorfall> {};

TEST_P(EditorLanguage, MenusDocksPaletteChecksAndStepsSpeakIt) {
  const Editorfall& fall = GetParam();
  const auto app = App();
  const Uebersetzungen uebersetzungen(fall.sprache);
  const fs::path ordner = fs::temp_directory_path() / ("plimm-editorsprache-" + std::to_string(::getpid()));
  fs::create_directories(ordner);
  const fs::path datei = ordner / "kaputt.txt";
  // Line 3, field 2 is no number: the level does not load.
  std::ofstream(datei, std::ios::binary) << "5\n"
                                            "1,100,130,40,1,92,1,0,false,start,\n"
                                            "7,abc,38,400,1,40,1,0,false,boden,1,\n"
                                            "16,400,88,50,1,50,1,0,false,gegner1,3,0,\n"
                                            "16,-100,88,50,1,50,1,0,false,gegner2,-2,0,\n"
                                            "3,250,90,24,1,24,1,1,false,plimm,\n"
                                            "hg_wiese\n";

  // The box opening shows, read and closed while it is open.
  QString boxTitel, boxText;
  QTimer waechter;
  QObject::connect(&waechter, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxTitel = box->windowTitle();
      boxText = box->text();
      box->reject();
    }
  });
  waechter.start(20);
  Editorfenster fenster(PLIMM_BUILD_DIR, nullptr, fall.sprache);
  fenster.resize(1200, 760);
  fenster.Oeffne(QString::fromStdString(datei.string()));
  waechter.stop();
  fenster.show();
  QApplication::processEvents();

  EXPECT_EQ(Texte(fenster.menuBar()->actions()), fall.menues);
  QStringList doppelt = Doppelte(fenster.menuBar()->actions());
  for (QAction* m : fenster.menuBar()->actions()) doppelt << Doppelte(m->menu()->actions());
  EXPECT_EQ(doppelt, fall.doppelteTasten);
  auto* pruefung = fenster.findChild<QDockWidget*>(QStringLiteral("pruefung"));
  auto* eigenschaften = fenster.findChild<QDockWidget*>(QStringLiteral("eigenschaften"));
  ASSERT_TRUE(pruefung && eigenschaften);
  EXPECT_EQ(pruefung->windowTitle(), fall.pruefung);
  EXPECT_EQ(eigenschaften->windowTitle(), fall.eigenschaften);
  auto* palette = fenster.findChild<QListWidget*>(QStringLiteral("paletteliste"));
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->item(0)->text(), fall.auswaehlen);
  EXPECT_EQ(palette->item(2)->text(), fall.beweglich);
  EXPECT_TRUE(palette->item(1)->toolTip().contains(fall.startmarkeTipp)) << palette->item(1)->toolTip().toStdString();

  // The core's checker reports in the editor's language, in the box and in the panel alike.
  EXPECT_EQ(boxTitel, fall.boxTitel);
  EXPECT_TRUE(boxText.contains(fall.befund.section(QStringLiteral(": "), -1))) << boxText.toStdString();
  auto* befunde = fenster.findChild<QListWidget*>(QStringLiteral("befunde"));
  ASSERT_NE(befunde, nullptr);
  ASSERT_GT(befunde->count(), 0);
  EXPECT_EQ(befunde->item(0)->text(), fall.befund);

  // The faulty block selected: the property panel's labels, the editor's own and the kind table's.
  fenster.Modell().Waehle({1});
  QApplication::processEvents();
  EXPECT_EQ(Beschriftung(fenster, QStringLiteral("breite")), fall.breite);
  EXPECT_EQ(Beschriftung(fenster, QStringLiteral("feld9")), fall.toedlich);
  fenster.grab().save(
      QString::fromStdString(std::string(PLIMM_BUILD_DIR) + "/editor-" + Kuerzel(fall.sprache) + ".png"));

  // Mended by one step: its name, and the panel's line once the check has run again.
  fenster.Modell().SetzeFeld(1, 2, "0");
  EXPECT_EQ(fenster.Modell().Stapel().undoText(), fall.schritt);
  EXPECT_TRUE(WarteBis([&] {
    return befunde->count() > 0 && befunde->item(befunde->count() - 1)->text() == fall.inOrdnung;
  })) << befunde->item(befunde->count() - 1)->text().toStdString();
  // Back to the file's text: no recovery file stays behind.
  fenster.Modell().Stapel().undo();
  fs::remove_all(ordner);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, EditorLanguage,
    testing::Values(Editorfall{Sprache::Englisch,
                               {"&File", "&Edit", "&View", "&Level"},
                               {},
                               "Check",
                               "Properties",
                               "Select",
                               "2 Moving block",
                               "The player starts here; there is only one.",
                               "Level with faults",
                               "Error: Line 3, field 2: whole number expected, found \"abc\".",
                               "Change X",
                               "kaputt.txt: OK (3 objects, 2 enemies)",
                               "Width",
                               "deadly"},
                    Editorfall{Sprache::Deutsch,
                               {"&Datei", "&Bearbeiten", "&Ansicht", "&Level"},
                               // The German words stay as they were: Ver&größern and &Ganzen Level zeigen.
                               {"g"},
                               "Prüfung",
                               "Eigenschaften",
                               "Auswählen",
                               "2 Beweglicher Block",
                               "Hier beginnt der Spieler; es gibt nur eine.",
                               "Level mit Fehlern",
                               "Fehler: Zeile 3, Feld 2: ganze Zahl erwartet, gefunden \"abc\".",
                               "X ändern",
                               "kaputt.txt: in Ordnung (3 Objekte, 2 Gegner)",
                               "Breite",
                               "tödlich"}),
    [](const testing::TestParamInfo<Editorfall>& i) {
      return std::string(i.param.sprache == Sprache::Deutsch ? "German" : "English");
    });

// The editor's test run plays in a game window that speaks the editor's language.
TEST(EditorTestRun, ItsWindowSpeaksTheEditorsLanguage) {
  const auto app = App();
  struct Fall {
    Sprache sprache;
    QString spielmenue, musik;
  };
  for (const Fall& fall : {Fall{Sprache::Englisch, "&Game", "annoying background music"},
                           Fall{Sprache::Deutsch, "&Spiel", "nervige Hintergrundmusik"}}) {
    const Uebersetzungen uebersetzungen(fall.sprache);
    Fensterspiel spiel(PLIMM_BUILD_DIR, fall.sprache);
    bool fertig = false;
    ASSERT_TRUE(spiel.Starte(std::string(PLIMM_BUILD_DIR) + "/Map101.txt", "", [&] { fertig = true; }));
    ::Fenster* fenster = spiel.LaufendesFenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->menuBar()->actions().value(0)->text(), fall.spielmenue);
    auto* musik = fenster->findChild<QCheckBox*>();
    ASSERT_NE(musik, nullptr);
    EXPECT_EQ(musik->text(), fall.musik);
    fenster->close();
    EXPECT_TRUE(WarteBis([&] { return fertig; }));
  }
}

}  // namespace
