// The editor's model: every editing command, its undo and redo, through the level text it
// writes and the checks of --check on that text.
#include "editor/Editormodell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "editor/Editor.h"
#include "editor/Leinwand.h"
#include "level/Arten.h"
#include "level/Leveldatei.h"
#include "objects/uFigur.h"
#include "platform/headless/Headless.h"
#include "shell/lauf/Pruefung.h"
#include "shell/uMain.h"

namespace {

const std::vector<std::string> kGrund = {
    "1,100,130,40,1,92,1,0,false,start,",       "7,0,38,200,1,40,1,0,false,boden,1,",
    "16,400,88,50,1,50,1,0,false,gegner1,3,0,", "7,200,38,200,2,40,1,0,false,boden,2,",
    "13,600,119,60,1,80,1,4,false,teleporter,", "12,300,119,60,1,80,1,4,false,teleporter,"};

std::string Text(const std::vector<std::string>& saetze) {
  std::string t = std::to_string(saetze.size()) + "\n";
  for (const auto& s : saetze) t += s + "\n";
  return t + "hg_wiese\n";
}

// Loads, and nothing to warn about: blocks carry their slots, senders have partners. A receiver
// that relinking or deleting leaves without a sender stays (the maker may link it again); the
// checker only warns about it.
void PruefeSauber(const std::string& text) {
  HeadlessPlattform hp(PLIMM_BUILD_DIR);
  const Pruefbericht b = PruefeLeveltext(text, "test.txt", hp.p);
  EXPECT_TRUE(b.laedt) << text;
  for (const auto& f : b.befunde)
    if (f.text.find("kein Teleporter (sendet, Art 12) führt zu diesem Ziel") == std::string::npos)
      ADD_FAILURE() << f.zeile << ": " << f.text;
}

struct Fall {
  const char* name;
  std::function<void(Editormodell&)> tue;
  std::vector<std::string> erwartet;  // the records afterwards
  int schritte;                       // undo steps it made
};
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

const Fall faelle[] = {
    {"PlaceBlockTakesTheNextSlot",
     [](Editormodell& m) { EXPECT_EQ(m.Platziere(7, 500, 38), 6); },
     {kGrund[0], kGrund[1], kGrund[2], kGrund[3], kGrund[4], kGrund[5], "7,500,38,80,1,40,1,0,false,podest,5,"},
     1},
    {"MoveSeveralRecordsAtOnce",
     [](Editormodell& m) {
       m.Verschiebe({1, 2}, 10, -5);
     },
     {kGrund[0], "7,10,33,200,1,40,1,0,false,boden,1,", "16,410,83,50,1,50,1,0,false,gegner1,3,0,", kGrund[3],
      kGrund[4], kGrund[5]},
     1},
    {"DragIsOneStep",
     [](Editormodell& m) {
       const int zug = m.NeuerZug();
       m.Verschiebe({0}, 10, 0, zug);
       m.Verschiebe({0}, 10, 0, zug);
       m.Verschiebe({0}, 0, 20, zug);
     },
     {"1,120,150,40,1,92,1,0,false,start,", kGrund[1], kGrund[2], kGrund[3], kGrund[4], kGrund[5]},
     1},
    {"MovingBlockTakesItsRangeAlong",
     [](Editormodell& m) {
       const int i = m.Platziere(2, 1000, 100);
       m.Verschiebe({i}, 50, 10);
     },
     {kGrund[0], kGrund[1], kGrund[2], kGrund[3], kGrund[4], kGrund[5],
      "2,1050,110,100,1,20,1,0,false,brett,5,1050,1250,110,110,3,0,"},
     2},
    {"ResizeKeepsTheDivisor",
     [](Editormodell& m) { m.SetzeGroesse(3, 150, 30); },
     {kGrund[0], kGrund[1], kGrund[2], "7,200,38,300,2,30,1,0,false,boden,2,", kGrund[4], kGrund[5]},
     1},
    {"DeleteRenumbersTheBlocksBehind",
     [](Editormodell& m) { m.Loesche({1}); },
     {kGrund[0], kGrund[2], "7,200,38,200,2,40,1,0,false,boden,1,", kGrund[4], kGrund[5]},
     1},
    {"DeletingTheReceiverLeavesTheSenderUnlinked",
     [](Editormodell& m) { m.Loesche({4}); },
     {kGrund[0], kGrund[1], kGrund[2], kGrund[3], "13,300,119,60,1,80,1,4,false,teleporter,"},
     1},
    {"LinkToANewReceiver",
     [](Editormodell& m) {
       const int ziel = m.Platziere(13, 900, 119);
       m.VerbindeTeleporter(5, ziel);
     },
     // The sender moves behind its new receiver; the old receiver keeps its number alone.
     {kGrund[0], kGrund[1], kGrund[2], kGrund[3], kGrund[4], "13,900,119,60,1,80,1,5,false,teleporter,",
      "12,300,119,60,1,80,1,5,false,teleporter,"},
     2},
    {"PlacedSenderComesWithItsReceiver",
     [](Editormodell& m) { m.Platziere(12, 700, 119); },
     {kGrund[0], kGrund[1], kGrund[2], kGrund[3], kGrund[4], kGrund[5], "13,800,119,60,1,80,1,1,false,teleporter,",
      "12,700,119,60,1,80,1,1,false,teleporter,"},
     1},
    {"DuplicatedPairIsLinkedAmongItself",
     [](Editormodell& m) {
       m.Dupliziere({4, 5, 1}, 0, 300);
     },
     {kGrund[0], kGrund[1], kGrund[2], kGrund[3], kGrund[4], kGrund[5], "7,0,338,200,1,40,1,0,false,boden,5,",
      // The copies share the number 4 with the originals: each sender still finds its own receiver.
      "13,600,419,60,1,80,1,4,false,teleporter,", "12,300,419,60,1,80,1,4,false,teleporter,"},
     1},
    {"SecondStartMarkerMovesTheFirst",
     [](Editormodell& m) { EXPECT_EQ(m.Platziere(1, 50, 200), 0); },
     {"1,50,200,40,1,92,1,0,false,start,", kGrund[1], kGrund[2], kGrund[3], kGrund[4], kGrund[5]},
     1},
    {"FieldEditIsKeptAsWritten",
     [](Editormodell& m) { m.SetzeFeld(2, 11, "-4"); },
     {kGrund[0], kGrund[1], "16,400,88,50,1,50,1,0,false,gegner1,-4,0,", kGrund[3], kGrund[4], kGrund[5]},
     1},
};

class EditorCommands : public testing::TestWithParam<Fall> {
 protected:
  void SetUp() override { m.Lade(LeseLevelsatz(Text(kGrund))); }
  Editormodell m;
};

TEST_P(EditorCommands, WritesTheLevelAndUndoesToTheSameBytes) {
  const Fall& f = GetParam();
  f.tue(m);
  const std::string nachher = SchreibeLevelsatz(m.Satz());
  EXPECT_EQ(nachher, Text(f.erwartet));
  PruefeSauber(nachher);
  EXPECT_EQ(m.Stapel().count(), f.schritte);
  EXPECT_FALSE(m.Stapel().isClean());

  while (m.Stapel().canUndo()) m.Stapel().undo();
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), Text(kGrund));
  EXPECT_TRUE(m.Stapel().isClean());
  while (m.Stapel().canRedo()) m.Stapel().redo();
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), nachher);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorCommands, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(EditorModel, PastedTeleportersLinkAmongThemselves) {
  // Pasted teleporters link to each other, never to this level's teleporters of the same number.
  Editormodell m;
  m.Lade(LeseLevelsatz(Text(kGrund)));
  const auto neu = m.FuegeEin("13,0,100,60,1,80,1,4,false,teleporter,\n12,0,100,60,1,80,1,4,false,teleporter,\n", 0, 0);
  ASSERT_EQ(neu.size(), 2u);
  EXPECT_EQ(m.Auswahl(), neu);
  const auto partner = Teleporterpartner(m.Satz());
  EXPECT_EQ(partner[5], 4);
  EXPECT_EQ(partner[static_cast<std::size_t>(neu[1])], neu[0]);
  PruefeSauber(SchreibeLevelsatz(m.Satz()));
}

TEST(EditorModel, DragBackToItsStartLeavesTheLevelClean) {
  // A drag that ends where it began is no change: nothing to undo, nothing unsaved.
  Editormodell m;
  m.Lade(LeseLevelsatz(Text(kGrund)));
  const int zug = m.NeuerZug();
  m.Verschiebe({1}, 30, 0, zug);
  EXPECT_FALSE(m.Stapel().isClean());
  m.Verschiebe({1}, -30, 0, zug);
  m.SetzeGroesse(1, 200, 40, zug);
  EXPECT_TRUE(m.Stapel().isClean());
  EXPECT_EQ(m.Stapel().count(), 0);
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), Text(kGrund));
}

TEST(EditorModel, SelectionIsRestoredByUndo) {
  Editormodell m;
  m.Lade(LeseLevelsatz(Text(kGrund)));
  m.Waehle({1, 3});
  m.Loesche(m.Auswahl());
  EXPECT_TRUE(m.Auswahl().empty());
  m.Stapel().undo();
  EXPECT_EQ(m.Auswahl(), (std::vector<int>{1, 3}));
}

std::string LiesLevel(const std::string& name) {
  std::ifstream f(std::string(PLIMM_BUILD_DIR) + "/" + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Press, a move through each point, release: one drag as the mouse makes it.
void Maus(QWidget& w, QPoint von, const std::vector<QPoint>& ueber, Qt::KeyboardModifiers tasten = Qt::NoModifier,
          Qt::MouseButton knopf = Qt::LeftButton) {
  QMouseEvent druck(QEvent::MouseButtonPress, von, von, knopf, knopf, tasten);
  QApplication::sendEvent(&w, &druck);
  for (const QPoint& p : ueber) {
    QMouseEvent zug(QEvent::MouseMove, p, p, Qt::NoButton, knopf, tasten);
    QApplication::sendEvent(&w, &zug);
  }
  const QPoint ende = ueber.empty() ? von : ueber.back();
  QMouseEvent los(QEvent::MouseButtonRelease, ende, ende, knopf, Qt::NoButton, tasten);
  QApplication::sendEvent(&w, &los);
}

void Taste(QWidget& w, int taste, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
  QKeyEvent druck(QEvent::KeyPress, taste, tasten);
  QApplication::sendEvent(&w, &druck);
  QKeyEvent los(QEvent::KeyRelease, taste, tasten);
  QApplication::sendEvent(&w, &los);
}

// The canvas point nearest the record's centre where the record is the one on top, away from its
// resize handle.
std::optional<QPoint> Griffpunkt(const Leinwand& l, int i) {
  const QRect r = l.Rechteck(i);
  std::optional<QPoint> best;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QPoint p(x, y);
      if ((p - r.bottomRight()).manhattanLength() < 12 || l.Treffer(p) != i) continue;
      if (!best || (p - r.center()).manhattanLength() < (*best - r.center()).manhattanLength()) best = p;
    }
  return best;
}

// For every shipped level and the first record of every kind in it: drags there and back with and
// without snapping, arrow-key nudges there and back, the resize and range handles there and back,
// a click, and undoing it all leave the written file as it was to the byte. A drag by 50 moves
// by exactly 50 and nothing else, 37 snapped by 40, with Ctrl by 37.
class EditorCanvasShippedLevels : public testing::TestWithParam<const char*> {};

TEST_P(EditorCanvasShippedLevels, MovesThereAndBackChangeNoByte) {
  const char* level = GetParam();
  const std::string text = LiesLevel(level);
  Editormodell m;
  m.Lade(LeseLevelsatz(text));
  ASSERT_EQ(SchreibeLevelsatz(m.Satz()), text) << level;
  HeadlessPlattform hp{PLIMM_BUILD_DIR};
  Leinwand l{m, hp.p};
  std::set<int> arten;
  for (int i = 0; i < static_cast<int>(m.Satz().eintraege.size()); ++i) {
    const Eintrag original = m.Satz().eintraege[static_cast<std::size_t>(i)];
    if (!arten.insert(original.Art()).second) continue;
    SCOPED_TRACE(std::string(level) + " Zeile " + std::to_string(i + 2) + " Art " + std::to_string(original.Art()));
    const auto p = Griffpunkt(l, i);
    ASSERT_TRUE(p) << "no free point on the record";
    const auto x = *original.Zahl(2);
    struct Fall {
      int d;
      Qt::KeyboardModifiers tasten;
      int weg;
    };
    for (const Fall f : {Fall{50, Qt::NoModifier, 50}, Fall{37, Qt::NoModifier, 40}, Fall{37, Qt::ControlModifier, 37},
                         Fall{-50, Qt::NoModifier, -50}, Fall{-37, Qt::NoModifier, -40}}) {
      SCOPED_TRACE("d " + std::to_string(f.d));
      m.Waehle({});
      // There and back in one drag: no step at all.
      const auto stufe = m.Stapel().index();
      Maus(l, *p, {*p + QPoint(f.d / 2, 0), *p + QPoint(f.d, 0), *p}, f.tasten);
      EXPECT_EQ(SchreibeLevelsatz(m.Satz()), text);
      EXPECT_EQ(m.Stapel().index(), stufe);
      EXPECT_FALSE(m.Stapel().canRedo());
      // There, then back from where it went.
      Maus(l, *p, {*p + QPoint(f.d, 0)}, f.tasten);
      const Eintrag& jetzt = m.Satz().eintraege[static_cast<std::size_t>(i)];
      EXPECT_EQ(jetzt.Zahl(2), x + f.weg);
      for (int feld = 3; feld <= static_cast<int>(original.felder.size()); ++feld)
        if (feld != 12 && feld != 13) {
          EXPECT_EQ(jetzt.Text(feld), original.Text(feld)) << "field " << feld;
        }
      // Where it went it may lie under another record: grabbed where it is on top.
      // Covered all over there: undone instead.
      if (const auto dort = Griffpunkt(l, i))
        Maus(l, *dort, {*dort - QPoint(f.d, 0)}, f.tasten);
      else
        m.Stapel().undo();
      EXPECT_EQ(SchreibeLevelsatz(m.Satz()), text);
    }
    // A click without a move.
    Maus(l, *p, {});
    EXPECT_EQ(SchreibeLevelsatz(m.Satz()), text);
    // Nudges: right, Shift+right, then back; up and down.
    m.Waehle({i});
    Taste(l, Qt::Key_Right);
    EXPECT_EQ(m.Satz().eintraege[static_cast<std::size_t>(i)].Zahl(2), x + 1);
    Taste(l, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(m.Satz().eintraege[static_cast<std::size_t>(i)].Zahl(2), x + 11);
    Taste(l, Qt::Key_Up);
    EXPECT_EQ(m.Satz().eintraege[static_cast<std::size_t>(i)].Zahl(3), *original.Zahl(3) + 1);
    Taste(l, Qt::Key_Left, Qt::ShiftModifier);
    Taste(l, Qt::Key_Down);
    Taste(l, Qt::Key_Left);
    EXPECT_EQ(SchreibeLevelsatz(m.Satz()), text);
    // The resize handle there and back, snapped and free.
    for (const auto tasten : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
      const QPoint ecke = l.Rechteck(i).bottomRight();
      Maus(l, ecke, {ecke + QPoint(23, 17)}, tasten);
      EXPECT_NE(SchreibeLevelsatz(m.Satz()), text);
      const QPoint neu = l.Rechteck(i).bottomRight();
      Maus(l, neu, {neu - QPoint(23, 17)}, tasten);
      EXPECT_EQ(SchreibeLevelsatz(m.Satz()), text);
    }
    // A moving block's range handle, right edge: by 50 exactly, and back.
    if (original.Art() == 2) {
      const Eintrag& e = m.Satz().eintraege[static_cast<std::size_t>(i)];
      const QRect bereich = QRect(l.AufLeinwand(*e.Zahl(12), *e.Zahl(15)),
                                  l.AufLeinwand(*e.Zahl(13) + *e.Breite(), *e.Zahl(14) - *e.Hoehe()))
                                .normalized();
      const QPoint griff(bereich.right(), bereich.center().y());
      Maus(l, griff, {griff + QPoint(50, 3)});
      EXPECT_EQ(m.Satz().eintraege[static_cast<std::size_t>(i)].Zahl(13), *original.Zahl(13) + 50);
      Maus(l, griff + QPoint(50, 0), {griff + QPoint(7, 0), griff});
      EXPECT_EQ(SchreibeLevelsatz(m.Satz()), text);
    }
    while (m.Stapel().canUndo()) m.Stapel().undo();
    EXPECT_EQ(SchreibeLevelsatz(m.Satz()), text);
    EXPECT_TRUE(m.Stapel().isClean());
  }
  EXPECT_GE(arten.size(), 5u) << level;
}
INSTANTIATE_TEST_SUITE_P(Levels, EditorCanvasShippedLevels, testing::Values("Map101.txt", "Map1.txt", "Map2.txt"),
                         [](const auto& i) { return std::string(i.param).substr(0, std::string(i.param).find('.')); });

// The canvas: snapping, Ctrl, and the drawing.
class EditorCanvas : public testing::Test {
 protected:
  void SetUp() override { m.Lade(LeseLevelsatz(Text(kGrund))); }
  void Ziehe(QPoint von, QPoint nach, Qt::KeyboardModifiers tasten) {
    QMouseEvent druck(QEvent::MouseButtonPress, von, von, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&l, &druck);
    QMouseEvent zug(QEvent::MouseMove, nach, nach, Qt::NoButton, Qt::LeftButton, tasten);
    QApplication::sendEvent(&l, &zug);
    QMouseEvent los(QEvent::MouseButtonRelease, nach, nach, Qt::LeftButton, Qt::NoButton, tasten);
    QApplication::sendEvent(&l, &los);
  }
  // Press, a move through each point, release: one drag as the mouse makes it.
  void Zug(QPoint von, const std::vector<QPoint>& ueber, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
    QMouseEvent druck(QEvent::MouseButtonPress, von, von, Qt::LeftButton, Qt::LeftButton, tasten);
    QApplication::sendEvent(&l, &druck);
    for (const QPoint& p : ueber) {
      QMouseEvent zug(QEvent::MouseMove, p, p, Qt::NoButton, Qt::LeftButton, tasten);
      QApplication::sendEvent(&l, &zug);
    }
    const QPoint ende = ueber.empty() ? von : ueber.back();
    QMouseEvent los(QEvent::MouseButtonRelease, ende, ende, Qt::LeftButton, Qt::NoButton, tasten);
    QApplication::sendEvent(&l, &los);
  }
  void Klick(QPoint p) { Zug(p, {}); }
  // Index of the record at a world position (its fields 2 and 3).
  int An(std::int32_t x, std::int32_t y) const {
    const auto& e = m.Satz().eintraege;
    for (std::size_t i = 0; i < e.size(); ++i)
      if (e[i].Zahl(2) == x && e[i].Zahl(3) == y) return static_cast<int>(i);
    return -1;
  }
  Editormodell m;
  HeadlessPlattform hp{PLIMM_BUILD_DIR};
  Leinwand l{m, hp.p};
};

TEST_F(EditorCanvas, ResizeHandleSetsWidthAndHeightOnTheGridAsOneStep) {
  // The yellow handle sits on the selection's bottom-right corner; dragging it right and down makes
  // the record wider and higher (world y grows upwards), by whole steps of 10; the divisors stay.
  m.Waehle({1});
  const QPoint griff = l.Rechteck(1).bottomRight();
  Zug(griff, {griff + QPoint(11, 4), griff + QPoint(27, 13)});
  EXPECT_EQ(m.Satz().eintraege[1].Text(4), "230");
  EXPECT_EQ(m.Satz().eintraege[1].Text(5), "1");
  EXPECT_EQ(m.Satz().eintraege[1].Text(6), "50");
  EXPECT_EQ(m.Satz().eintraege[1].Text(2), "0") << "the corner moves, not the record";
  EXPECT_EQ(m.Satz().eintraege[1].Text(3), "38");
  EXPECT_EQ(m.Stapel().count(), 1);
  m.Stapel().undo();
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), Text(kGrund));

  // A record whose width is a quotient keeps its divisor: 100 shown is 200 / 2, made 60 = 120 / 2.
  m.Waehle({3});
  const QPoint zweiter = l.Rechteck(3).bottomRight();
  Zug(zweiter, {zweiter + QPoint(-40, 0)});
  EXPECT_EQ(m.Satz().eintraege[3].Breite(), 60);
  EXPECT_EQ(m.Satz().eintraege[3].Text(5), "2");
  EXPECT_EQ(m.Satz().eintraege[3].Hoehe(), 40);
}

TEST_F(EditorCanvas, RubberBandSelectsTheRecordsInsideIt) {
  // A press on empty space starts a band; on release the records inside are the selection, those
  // outside are not, and selecting is no step to undo. With Shift a band adds to the selection.
  m.Waehle({0});
  ASSERT_EQ(l.Rechteck(4), QRect(l.AufLeinwand(600, 119), QSize(60, 80)));
  Zug(l.AufLeinwand(590, 125), {l.AufLeinwand(620, 80), l.AufLeinwand(670, 35)});
  EXPECT_EQ(m.Auswahl(), (std::vector<int>{4}));
  // Around the enemy and teleporter 5, ending one row above the floor at 200..300 (its top row 38).
  Zug(l.AufLeinwand(300, 125), {l.AufLeinwand(455, 39)}, Qt::ShiftModifier);
  EXPECT_EQ(m.Auswahl(), (std::vector<int>{2, 4, 5}));
  // Empty space to empty space over nothing: nothing selected.
  Zug(l.AufLeinwand(700, 500), {l.AufLeinwand(800, 400)});
  EXPECT_TRUE(m.Auswahl().empty());
  EXPECT_EQ(m.Stapel().count(), 0);
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), Text(kGrund));
}

TEST_F(EditorCanvas, ChoosingATargetLinksTheSenderToTheClickedTeleporterAsTheLoaderReadsIt) {
  // The sender at 300 sends to the receiver at 600. Choosing a new receiver placed at 800 moves
  // the link there: after a write and a read the loader's pairing is sender to new receiver, the
  // old receiver has no sender, and one undo gives the old level back.
  const int neu = m.Platziere(13, 800, 119);
  ASSERT_GE(neu, 0);
  const std::string vorher = SchreibeLevelsatz(m.Satz());
  const auto stufen = m.Stapel().count();

  l.WaehleZiel(An(300, 119));
  Klick(l.Rechteck(An(800, 119)).center());
  const Levelsatz gelesen = LeseLevelsatz(SchreibeLevelsatz(m.Satz()));
  const std::vector<int> partner = Teleporterpartner(gelesen);
  const auto index = [&](std::int32_t x) {
    for (std::size_t i = 0; i < gelesen.eintraege.size(); ++i)
      if (gelesen.eintraege[i].Zahl(2) == x && gelesen.eintraege[i].Zahl(3) == 119) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(index(300), 0);
  ASSERT_GE(index(800), 0);
  EXPECT_EQ(partner[static_cast<std::size_t>(index(300))], index(800));
  EXPECT_EQ(std::count(partner.begin(), partner.end(), index(600)), 0) << "the old receiver lost its sender";
  EXPECT_EQ(m.Stapel().count(), stufen + 1);
  PruefeSauber(SchreibeLevelsatz(m.Satz()));

  // The choice lasts for one click: the next click selects again and links nothing.
  const std::string verbunden = SchreibeLevelsatz(m.Satz());
  Klick(l.Rechteck(An(600, 119)).center());
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), verbunden);

  m.Stapel().undo();
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), vorher);
}

TEST_F(EditorCanvas, ChoosingATargetThatIsNoTeleporterLinksNothing) {
  l.WaehleZiel(An(300, 119));
  Klick(l.Rechteck(1).center());
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), Text(kGrund));
  EXPECT_EQ(m.Stapel().count(), 0);
}

TEST_F(EditorCanvas, DragMovesInWholeStepsUnlessCtrlIsHeld) {
  // The floor stands at Y 38, off the grid: 13 right and 3 up is one step right, and Y stays 38.
  // Each move of a drag counts from the press: 4, 9, 13 make one step, not three roundings.
  const QPoint mitte = l.Rechteck(1).center();
  Zug(mitte, {mitte + QPoint(4, -1), mitte + QPoint(9, -2), mitte + QPoint(13, -3)});
  EXPECT_EQ(m.Satz().eintraege[1].Text(2), "10");
  EXPECT_EQ(m.Satz().eintraege[1].Text(3), "38");
  EXPECT_EQ(m.Stapel().count(), 1);
  const QPoint jetzt = l.Rechteck(1).center();
  Ziehe(jetzt, jetzt + QPoint(3, 2), Qt::ControlModifier);
  EXPECT_EQ(m.Satz().eintraege[1].Text(2), "13");
  EXPECT_EQ(m.Satz().eintraege[1].Text(3), "36");
  // Half a step rounds away from zero both ways: 15 right and 15 back is where it was.
  const QPoint da = l.Rechteck(1).center();
  Ziehe(da, da + QPoint(15, 0), Qt::NoModifier);
  EXPECT_EQ(m.Satz().eintraege[1].Text(2), "33");
  Ziehe(da + QPoint(20, 0), da + QPoint(5, 0), Qt::NoModifier);
  EXPECT_EQ(m.Satz().eintraege[1].Text(2), "13");
}

TEST_F(EditorCanvas, ResizeBackToTheStartKeepsAQuotientAsWritten) {
  // Width 200 / 3 is 66; made 76 (228 / 3) and back it is 200 / 3 again, not 198 / 3.
  std::vector<std::string> saetze = kGrund;
  saetze[3] = "7,200,38,200,3,40,1,0,false,boden,2,";
  m.Lade(LeseLevelsatz(Text(saetze)));
  m.Waehle({3});
  const QPoint ecke = l.Rechteck(3).bottomRight();
  Zug(ecke, {ecke + QPoint(10, 0), ecke});
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), Text(saetze));
  EXPECT_EQ(m.Stapel().count(), 0);
}

TEST_F(EditorCanvas, EscapeLeavesPlacingAndAClickThenPlacesNothing) {
  int abgebrochen = 0;
  QObject::connect(&l, &Leinwand::Abgebrochen, [&] { ++abgebrochen; });
  l.SetzePlatzieren(7);
  Taste(l, Qt::Key_Escape);
  EXPECT_EQ(l.Platzieren(), 0);
  EXPECT_EQ(abgebrochen, 1);
  Klick(l.AufLeinwand(800, 400));
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), Text(kGrund));
  // Choosing a teleporter's target ends the same way.
  l.WaehleZiel(5);
  Taste(l, Qt::Key_Escape);
  Klick(l.Rechteck(An(600, 119)).center());
  EXPECT_EQ(SchreibeLevelsatz(m.Satz()), Text(kGrund));
}

TEST_F(EditorCanvas, PasteGoesToTheMouseElseBesideTheOriginalsNeverOntoTheLastCopy) {
  m.Waehle({1, 2});  // floor at (0, 38), enemy at (400, 88): top-left (0, 88)
  const std::string zeilen = m.Kopiere(m.Auswahl());
  const auto bewege = [&](QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&l, &e);
  };
  bewege(l.AufLeinwand(703, 298));
  ASSERT_EQ(l.FuegeEin(zeilen).size(), 2u);
  EXPECT_GE(An(700, 250), 0);
  EXPECT_GE(An(1100, 300), 0);
  // Again at the same place: one step further, not onto the copies just made.
  l.FuegeEin(zeilen);
  EXPECT_GE(An(710, 240), 0);
  EXPECT_GE(An(1110, 290), 0);
  // Without snapping the very mouse position.
  l.SetzeRaster(false);
  bewege(l.AufLeinwand(1503, 298));
  l.FuegeEin(zeilen);
  EXPECT_GE(An(1503, 248), 0);
  EXPECT_GE(An(1903, 298), 0);
  // The mouse gone: beside the originals, each paste one step further, right and (the floor lies
  // at the level's bottom, no room below) up.
  QEvent weg(QEvent::Leave);
  QApplication::sendEvent(&l, &weg);
  l.FuegeEin(zeilen);
  l.FuegeEin(zeilen);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 48}, {410, 98}, {20, 58}, {420, 108}})
    EXPECT_GE(An(x, y), 0) << x << "," << y;
  EXPECT_EQ(m.Satz().eintraege.size(), kGrund.size() + 10);
  PruefeSauber(SchreibeLevelsatz(m.Satz()));
}

TEST_F(EditorCanvas, ManyPastesBesideTheOriginalsStayInsideTheLevel) {
  // The floor and the enemy (x 0..450, y -2..88) pasted again and again with the mouse away. The
  // level's area is the background's (800 wide, 0..500 high) and the floor reaching down to -2:
  // no room below the group, so the copies step right and up. Every copy lies inside the area and
  // no two pastes land on one place: along the diagonal until the right edge, then the lane one
  // step to the right of it.
  const QRect bereich = l.Levelbereich();
  ASSERT_EQ(bereich, QRect(0, 500, 800, 502));
  m.Waehle({1, 2});
  const std::string zeilen = m.Kopiere(m.Auswahl());
  const int schritte = std::min((800 - 450) / 10, (500 - 88) / 10);
  std::vector<QPoint> boeden;  // where each paste put the floor
  for (int k = 0; k < 2 * schritte + 5; ++k) {
    const std::vector<int> neu = l.FuegeEin(zeilen);
    ASSERT_EQ(neu.size(), 2u);
    for (int i : neu) {
      const Eintrag& e = m.Satz().eintraege[std::size_t(i)];
      const std::int64_t x = *e.Zahl(2), y = *e.Zahl(3), b = *e.Breite(), h = *e.Hoehe();
      EXPECT_TRUE(x >= bereich.left() && x + b <= bereich.left() + bereich.width() && y <= bereich.top() &&
                  y - h >= bereich.top() - bereich.height())
          << "paste " << k + 1 << ": record at " << x << "," << y;
      if (e.Art() == 7) boeden.emplace_back(int(x), int(y));
    }
  }
  ASSERT_EQ(boeden.size(), std::size_t(2 * schritte + 5));
  EXPECT_EQ(boeden[0], QPoint(10, 48));
  EXPECT_EQ(boeden[std::size_t(schritte - 1)], QPoint(10 * schritte, 38 + 10 * schritte));
  EXPECT_EQ(boeden[std::size_t(schritte)], QPoint(10, 38));
  EXPECT_EQ(boeden[std::size_t(schritte + 1)], QPoint(20, 48));
  std::set<std::pair<int, int>> orte;
  for (const QPoint& p : boeden) orte.emplace(p.x(), p.y());
  EXPECT_EQ(orte.size(), boeden.size());
  EXPECT_EQ(l.Levelbereich(), bereich);
  PruefeSauber(SchreibeLevelsatz(m.Satz()));
}

TEST_F(EditorCanvas, ZoomKeepsWholeWorldPixels) {
  l.SetzeZoom(3);
  const QPoint p = l.AufLeinwand(200, 38);
  EXPECT_EQ(l.InWelt(p), QPoint(200, 38));
  EXPECT_EQ(l.InWelt(p + QPoint(2, 2)), QPoint(200, 38));
  EXPECT_EQ(l.InWelt(p + QPoint(3, 3)), QPoint(201, 37));
}

TEST_F(EditorCanvas, SceneShowsTheSpriteOverTheBackground) {
  // The block's picture with its mask lies where the game would draw it; beside it the
  // background shows.
  const QImage szene = l.Szene(QRect(0, 500, 400, 500));
  const BildPtr boden = hp.p.bilder.Lade(hp.p.exeOrdner / "bilder" / "boden.bmp");
  const BildPtr maske = hp.p.bilder.Lade(hp.p.exeOrdner / "bilder" / "boden_n.bmp");
  const BildPtr hg = hp.p.bilder.Lade(hp.p.exeOrdner / "bilder" / "hg_wiese.bmp");
  // Block 1 covers world x 0..199, top Y 38: row 500 - 38.
  const int mitteX = 100, zeile = 500 - 38 + 20;
  const int qx = mitteX * boden->Width / 200, qy = 20 * boden->Height / 40;
  const std::uint32_t erwartet = (hg->Pixel(mitteX, zeile) & maske->Pixel(qx, qy)) ^ boden->Pixel(qx, qy);
  EXPECT_EQ(szene.pixel(mitteX, zeile) & 0xFFFFFFu, erwartet);
  EXPECT_EQ(szene.pixel(350, 10) & 0xFFFFFFu, hg->Pixel(350, 10));
}

TEST_F(EditorCanvas, ZoomedSceneRepeatsEachWorldPixel) {
  const QRect welt(-30, 520, 260, 140);
  const QImage eins = l.Szene(welt), drei = l.Szene(welt, 3);
  ASSERT_EQ(drei.size(), eins.size() * 3);
  int anders = 0;
  for (int y = 0; y < drei.height(); ++y)
    for (int x = 0; x < drei.width(); ++x)
      if (drei.pixel(x, y) != eins.pixel(x / 3, y / 3)) ++anders;
  EXPECT_EQ(anders, 0);
}

// The canvas without its overlays is the game's frame: for each shipped level and several views,
// the same 500 × 500 pixels as a frame of the level just started with the player moved there
// (the player itself left out, since the editor does not show it).
TEST(EditorCanvasAndGame, SceneIsTheGameFramePixelForPixel) {
  for (const char* level : {"Map101.txt", "Map1.txt", "Map2.txt"}) {
    std::ifstream f(std::string(PLIMM_BUILD_DIR) + "/" + level, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    Editormodell m;
    m.Lade(LeseLevelsatz(text));
    HeadlessPlattform hp{PLIMM_BUILD_DIR};
    Leinwand l{m, hp.p};
    TForm1 form(hp.p);
    form.S.MapDatei = level;
    form.FormCreate();
    TFigur& figur = *form.S.Figur;
    figur.Bild = figur.Maske = nullptr;
    for (std::int32_t fx : {0, 777, 1999, 4321, 6000}) {
      SCOPED_TRACE(std::string(level) + " bei X " + std::to_string(fx));
      figur.X = fx;
      form.ZeichneSpiel();
      const QImage szene = l.Szene(QRect(fx, 500, 500, 500));
      int anders = 0;
      for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
          if ((szene.pixel(x, y) & 0xFFFFFFu) != form.Image1.Pixel(x, y)) ++anders;
      EXPECT_EQ(anders, 0);
    }
  }
}

// The window: an unchanged level saved is the same file.
TEST(EditorWindow, SavingAnUnchangedShippedLevelChangesNoByte) {
  const auto ordner = std::filesystem::temp_directory_path() / ("plimm-editor-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const auto kopie = ordner / "Map101.txt";
  std::filesystem::copy_file(std::filesystem::path(PLIMM_BUILD_DIR) / "Map101.txt", kopie,
                             std::filesystem::copy_options::overwrite_existing);
  auto lies = [&] {
    std::ifstream f(kopie, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  const std::string vorher = lies();
  {
    Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
    fenster.Oeffne(QString::fromStdString(kopie.string()));
    EXPECT_TRUE(fenster.Bericht().laedt);
    EXPECT_FALSE(fenster.isWindowModified());
    fenster.Modell().Verschiebe({1}, 10, 0);
    EXPECT_TRUE(fenster.isWindowModified());
    fenster.Modell().Stapel().undo();
    EXPECT_FALSE(fenster.isWindowModified());
    EXPECT_TRUE(fenster.Speichere());
  }
  EXPECT_EQ(lies(), vorher);
  std::filesystem::remove_all(ordner);
}

// The window on a shipped level, shown, so that its scroll area lays out.
class EditorView : public testing::Test {
 protected:
  void SetUp() override {
    fenster.Oeffne(QString::fromStdString(std::string(PLIMM_BUILD_DIR) + "/Map1.txt"));
    fenster.show();
    rolle = qobject_cast<QScrollArea*>(fenster.centralWidget());
    ASSERT_NE(rolle, nullptr);
  }
  // The world point shown at a viewport position.
  QPoint WeltBei(QPoint imFenster) {
    return fenster.Flaeche().InWelt(fenster.Flaeche().mapFrom(rolle->viewport(), imFenster));
  }
  Editorfenster fenster{PLIMM_BUILD_DIR, nullptr};
  QScrollArea* rolle = nullptr;
};

TEST_F(EditorView, FitLevelShowsEveryRecordInTheViewport) {
  Leinwand& l = fenster.Flaeche();
  ASSERT_EQ(l.Stufe(), Leinwand::kStufeEins);
  l.ZeigeGanzenLevel();
  EXPECT_LT(l.Massstab(), 1.0) << "Map1 is wider than the window";
  const QRect sicht = rolle->viewport()->rect();
  for (int i = 0; i < static_cast<int>(fenster.Modell().Satz().eintraege.size()); ++i) {
    const QRect r = l.Rechteck(i).translated(l.mapTo(rolle->viewport(), QPoint(0, 0)));
    EXPECT_TRUE(sicht.contains(r)) << "record " << i << " at " << r.x() << "," << r.y();
  }
  // One step larger would not fit.
  const QRect bereich = l.Levelbereich();
  l.Zoome(1);
  EXPECT_TRUE(bereich.width() * l.Massstab() > sicht.width() || bereich.height() * l.Massstab() > sicht.height());
}

TEST_F(EditorView, FitLevelFillsTheViewportAtAScaleBetweenTheStepsAndPicksWhatItShows) {
  // Map1 is 30 times as wide as the view: 1/16 would leave it half empty, 1/32 too.
  Leinwand& l = fenster.Flaeche();
  l.ZeigeGanzenLevel();
  QCoreApplication::processEvents();
  const QRect sicht = rolle->viewport()->rect();
  const QRect bereich = l.Levelbereich();
  const int breite = l.Laenge(bereich.width()), hoehe = l.Laenge(bereich.height());
  EXPECT_LE(breite, sicht.width());
  EXPECT_LE(hoehe, sicht.height());
  EXPECT_GT(std::max(double(breite) / sicht.width(), double(hoehe) / sicht.height()), 0.9)
      << breite << " × " << hoehe << " in " << sicht.width() << " × " << sicht.height();
  EXPECT_NE(l.Massstab(), 1.0 / 16);
  EXPECT_NE(l.Massstab(), 1.0 / 32);
  // The world point under the middle of each record's box (3 × 3 widget pixels or more) lies in
  // that record, and a click there selects the record drawn on top.
  const auto& e = fenster.Modell().Satz().eintraege;
  int geklickt = 0;
  for (int i = 0; i < int(e.size()); ++i) {
    const QRect r = l.Rechteck(i);
    if (r.width() < 3 || r.height() < 3) continue;
    const QPoint w = l.InWelt(r.center());
    const Eintrag& ein = e[std::size_t(i)];
    EXPECT_TRUE(w.x() >= *ein.Zahl(2) && w.x() < *ein.Zahl(2) + *ein.Breite() && w.y() <= *ein.Zahl(3) &&
                w.y() > *ein.Zahl(3) - *ein.Hoehe())
        << "record " << i << ": " << w.x() << "," << w.y();
    if (l.Treffer(r.center()) != i || geklickt >= 10) continue;
    fenster.Modell().Waehle({});
    Maus(l, r.center(), {});
    EXPECT_EQ(fenster.Modell().Auswahl(), std::vector<int>{i});
    ++geklickt;
  }
  EXPECT_GT(geklickt, 0);
  EXPECT_EQ(fenster.Modell().Stapel().count(), 0);
  // A step from between the steps goes to the neighbouring one either way.
  const double massstab = l.Massstab();
  l.Zoome(1);
  EXPECT_EQ(l.Massstab(), 1.0 / 16) << massstab;
  l.ZeigeGanzenLevel();
  l.Zoome(-1);
  EXPECT_EQ(l.Massstab(), 1.0 / 32) << massstab;
}

TEST_F(EditorView, CtrlWheelZoomsAroundTheMouseAndTheMiddleButtonPans) {
  Leinwand& l = fenster.Flaeche();
  const QPoint imFenster = rolle->viewport()->rect().center() + QPoint(90, 40);
  const auto rad = [&](int winkel) {
    const QPointF p = l.mapFrom(rolle->viewport(), imFenster);
    QWheelEvent e(p, l.mapToGlobal(p), QPoint(), QPoint(0, winkel), Qt::NoButton, Qt::ControlModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&l, &e);
  };
  // In the middle of the level, where the scroll bars can keep the point.
  rolle->horizontalScrollBar()->setValue(6000);
  const QPoint welt = WeltBei(imFenster);
  rad(120);
  EXPECT_EQ(l.Stufe(), Leinwand::kStufeEins + 1);
  EXPECT_EQ(WeltBei(imFenster), welt);
  rad(-360);
  EXPECT_EQ(l.Stufe(), Leinwand::kStufeEins - 2);
  // A widget pixel is 4 world pixels now; the level is lower than the window, so only X stays.
  EXPECT_LE(std::abs(WeltBei(imFenster).x() - welt.x()), 4);
  // Without Ctrl the wheel is the scroll area's.
  const int stufe = l.Stufe();
  QWheelEvent ohne(QPointF(10, 10), l.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&l, &ohne);
  EXPECT_EQ(l.Stufe(), stufe);

  l.SetzeStufe(Leinwand::kStufeEins);
  rolle->horizontalScrollBar()->setValue(400);
  rolle->verticalScrollBar()->setValue(0);
  const std::string vorher = SchreibeLevelsatz(fenster.Modell().Satz());
  const QPoint p = l.mapFrom(rolle->viewport(), rolle->viewport()->rect().center());
  Maus(l, p, {p + QPoint(-30, -20)}, Qt::NoModifier, Qt::MiddleButton);
  EXPECT_EQ(rolle->horizontalScrollBar()->value(), 430);
  EXPECT_EQ(rolle->verticalScrollBar()->value(), 20);
  // Space held: the left button pans too, and moves nothing.
  QKeyEvent leer(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(&l, &leer);
  const QPoint q = l.mapFrom(rolle->viewport(), rolle->viewport()->rect().center());
  Maus(l, q, {q + QPoint(25, 0)});
  QKeyEvent los(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(&l, &los);
  EXPECT_EQ(rolle->horizontalScrollBar()->value(), 405);
  EXPECT_EQ(SchreibeLevelsatz(fenster.Modell().Satz()), vorher);
  EXPECT_EQ(fenster.Modell().Stapel().count(), 0);
}

TEST_F(EditorView, EscapeInTheWindowEndsPlacing) {
  fenster.Flaeche().SetzePlatzieren(7);
  QAction* escape = nullptr;
  for (QAction* a : fenster.findChildren<QAction*>())
    if (a->shortcut() == QKeySequence(Qt::Key_Escape)) escape = a;
  ASSERT_NE(escape, nullptr);
  escape->trigger();
  EXPECT_EQ(fenster.Flaeche().Platzieren(), 0);
}

// Zoomed out the scene is the 1:1 scene averaged down: each widget pixel near the mean of its
// 4 × 4 world pixels.
TEST(EditorCanvasZoomedOut, SceneIsTheFullSceneScaledDown) {
  Editormodell m;
  m.Lade(LeseLevelsatz(Text(kGrund)));
  HeadlessPlattform hp{PLIMM_BUILD_DIR};
  Leinwand l{m, hp.p};
  l.SetzeGitter(false);
  l.SetzeStufe(Leinwand::kStufeEins - 2);
  ASSERT_EQ(l.Massstab(), 0.25);
  const QImage bild = l.grab().toImage();
  const QPoint a = l.AufLeinwand(0, 500);
  const QImage voll = l.Szene(QRect(0, 500, 800, 500));
  long summe = 0, anzahl = 0;
  for (int y = 0; y < 125; ++y)
    for (int x = 0; x < 200; ++x) {
      for (int k = 0; k < 3; ++k) {
        long mittel = 0;
        for (int dy = 0; dy < 4; ++dy)
          for (int dx = 0; dx < 4; ++dx) mittel += (voll.pixel(4 * x + dx, 4 * y + dy) >> (8 * k)) & 255;
        summe += std::abs(static_cast<long>((bild.pixel(a.x() + x, a.y() + y) >> (8 * k)) & 255) - mittel / 16);
        ++anzahl;
      }
    }
  EXPECT_LT(summe / anzahl, 6);
}

// Answers every modal box as Escape would (cancel, no) and remembers the titles.
class Wegklicker : public QObject {
 public:
  // ja: a box with a Yes button is answered Yes instead; knopf: the button of that text is pressed.
  explicit Wegklicker(bool ja = false, QString knopf = {}) {
    QObject::connect(&takt_, &QTimer::timeout, this, [this, ja, knopf] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        titel.push_back(d->windowTitle().toStdString());
        auto* box = qobject_cast<QMessageBox*>(d);
        texte.push_back(box ? box->text().toStdString() : std::string());
        QAbstractButton* gewaehlt = nullptr;
        if (box && !knopf.isEmpty())
          for (QAbstractButton* b : box->buttons())
            if (b->text() == knopf) gewaehlt = b;
        if (gewaehlt)
          gewaehlt->click();
        else if (ja && box && box->button(QMessageBox::Yes))
          box->button(QMessageBox::Yes)->click();
        else
          d->reject();
      }
    });
    takt_.start(30);
  }
  std::vector<std::string> titel;
  std::vector<std::string> texte;

 private:
  QTimer takt_;
};

TEST(EditorWindow, FileWithLoaderErrorsIsShownAndNotOverwrittenByAccident) {
  // A divisor 0 in line 3, field 5: the file opens as far as it goes, the fault is listed with
  // its place, and saving over it needs a yes.
  const auto ordner = std::filesystem::temp_directory_path() / ("plimm-kaputt-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const auto datei = ordner / "kaputt.txt";
  std::vector<std::string> saetze = kGrund;
  saetze[1] = "7,0,38,200,0,40,1,0,false,boden,1,";
  const std::string text = Text(saetze);
  std::ofstream(datei, std::ios::binary) << text;

  Wegklicker klicker;
  Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
  fenster.Oeffne(QString::fromStdString(datei.string()));
  EXPECT_EQ(fenster.Modell().Satz().eintraege.size(), saetze.size());
  EXPECT_FALSE(fenster.Bericht().laedt);
  ASSERT_FALSE(fenster.Bericht().befunde.empty());
  EXPECT_EQ(fenster.Bericht().befunde[0].zeile, 3u);
  EXPECT_EQ(fenster.Bericht().befunde[0].feld, 5);
  EXPECT_FALSE(fenster.Speichere());
  std::ifstream f(datei, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()), text);
  // Cancel cancels: no Save As behind it.
  EXPECT_EQ(klicker.titel, (std::vector<std::string>{"Level mit Fehlern", "Datei mit Fehlern überschreiben?"}));
  std::filesystem::remove_all(ordner);
}

TEST(EditorWindow, SavingALevelTheGameCannotLoadAsksFirstAndSaysWhy) {
  // Everything deleted: no records is no level. Cancel keeps the file; Save writes it anyway.
  for (const bool speichern : {false, true}) {
    const auto ordner = std::filesystem::temp_directory_path() / ("plimm-leer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const auto datei = ordner / "leer.txt";
    const std::string text = Text(kGrund);
    std::ofstream(datei, std::ios::binary) << text;
    Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
    fenster.Oeffne(QString::fromStdString(datei.string()));
    std::vector<int> alle(fenster.Modell().Satz().eintraege.size());
    for (std::size_t i = 0; i < alle.size(); ++i) alle[i] = static_cast<int>(i);
    fenster.Modell().Loesche(alle);
    Wegklicker klicker(false, speichern ? QStringLiteral("Save") : QString());
    EXPECT_EQ(fenster.Speichere(), speichern);
    ASSERT_EQ(klicker.titel, std::vector<std::string>{"Level lädt nicht"});
    EXPECT_NE(klicker.texte[0].find("Zeile 1"), std::string::npos) << klicker.texte[0];
    std::ifstream f(datei, std::ios::binary);
    const std::string jetzt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (speichern)
      EXPECT_NE(jetzt, text);
    else
      EXPECT_EQ(jetzt, text);
    std::filesystem::remove_all(ordner);
  }
}

struct Oeffnenfall {
  const char* name;
  std::string text;
  std::vector<std::string> titel;  // the boxes opening shows
  const char* steht;               // in the box
  const char* stehtNicht;
};

class OpeningMessages : public testing::TestWithParam<Oeffnenfall> {};

TEST_P(OpeningMessages, SayWhatIsTrueOfTheFile) {
  const auto& f = GetParam();
  const auto ordner = std::filesystem::temp_directory_path() / ("plimm-oeffnen-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const auto datei = ordner / "level.txt";
  std::ofstream(datei, std::ios::binary) << f.text;
  Wegklicker klicker;
  {
    Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
    fenster.Oeffne(QString::fromStdString(datei.string()));
    EXPECT_EQ(klicker.titel, f.titel);
    ASSERT_EQ(klicker.texte.size(), 1u);
    EXPECT_NE(klicker.texte[0].find(f.steht), std::string::npos) << klicker.texte[0];
    EXPECT_EQ(klicker.texte[0].find(f.stehtNicht), std::string::npos) << klicker.texte[0];
    // A file that loads is saved without asking whether to overwrite a broken one.
    if (f.titel.front() != "Level mit Fehlern") {
      EXPECT_TRUE(fenster.Speichere());
    }
  }
  std::filesystem::remove_all(ordner);
}

std::string MitZeilenenden(const std::vector<std::string>& zeilen, const std::vector<const char*>& enden) {
  std::string t;
  for (std::size_t i = 0; i < zeilen.size(); ++i) t += zeilen[i] + enden[i % enden.size()];
  return t;
}

std::vector<std::string> GanzerLevel() {
  std::vector<std::string> z = {std::to_string(kGrund.size())};
  z.insert(z.end(), kGrund.begin(), kGrund.end());
  z.push_back("hg_wiese");
  return z;
}

INSTANTIATE_TEST_SUITE_P(
    EditorWindow, OpeningMessages,
    testing::Values(
        Oeffnenfall{"MixedEndingsLoad",
                    MitZeilenenden(GanzerLevel(), {"\r\n", "\n"}),
                    {"Level wird beim Speichern angeglichen"},
                    "Zeilen enden nicht einheitlich",
                    "Fehler"},
        Oeffnenfall{
            "CountTooLargeWithLf", "9\n" + Text(kGrund).substr(2), {"Level mit Fehlern"}, "Anzahl", "einheitlich"},
        Oeffnenfall{
            "CountTooSmallWithLf", "2\n" + Text(kGrund).substr(2), {"Level mit Fehlern"}, "Anzahl", "einheitlich"},
        Oeffnenfall{"ControlBytesEscaped",
                    "\x1b]0;Titel\x07\n" + Text(kGrund).substr(2),
                    {"Level mit Fehlern"},
                    "\\x1b]0;Titel\\x07",
                    "\x1b"}),
    [](const testing::TestParamInfo<Oeffnenfall>& i) { return std::string(i.param.name); });

TEST(EditorWindow, SavingKeepsLinkAndModeAndRefusesAReadOnlyFile) {
  const auto ordner = std::filesystem::temp_directory_path() / ("plimm-rechte-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const auto datei = ordner / "level.txt", link = ordner / "link.txt";
  std::ofstream(datei, std::ios::binary) << Text(kGrund);
  std::filesystem::create_symlink("level.txt", link);
  ASSERT_EQ(::chmod(datei.c_str(), 0600), 0);
  Wegklicker klicker;
  {
    Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
    fenster.Oeffne(QString::fromStdString(link.string()));
    fenster.Modell().Verschiebe({1}, 10, 0);
    EXPECT_TRUE(fenster.Speichere());
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
    struct stat st {};
    ASSERT_EQ(::stat(datei.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    std::ifstream geschrieben(datei, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(geschrieben)), std::istreambuf_iterator<char>()),
              SchreibeLevelsatz(fenster.Modell().Satz()));

    // Read-only (even for root): refused with the reason, Save As offered; Escape saves nothing.
    ASSERT_EQ(::chmod(datei.c_str(), 0444), 0);
    std::ifstream f(datei, std::ios::binary);
    const std::string vorher((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    fenster.Modell().Verschiebe({1}, 10, 0);
    EXPECT_FALSE(fenster.Speichere());
    std::ifstream g(datei, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>()), vorher);
    EXPECT_EQ(klicker.titel, std::vector<std::string>{"Datei nicht beschreibbar"});
    ASSERT_EQ(klicker.texte.size(), 1u);
    EXPECT_NE(klicker.texte[0].find("schreibgeschützt"), std::string::npos) << klicker.texte[0];
    EXPECT_NE(klicker.texte[0].find("anderen Namen"), std::string::npos) << klicker.texte[0];
    EXPECT_TRUE(fenster.isWindowModified());
  }
  std::filesystem::remove_all(ordner);
}

namespace {
std::string Inhalt(const std::filesystem::path& datei) {
  std::ifstream f(datei, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Lets the event loop run until bedingung holds or two seconds are gone.
bool WarteBis(const std::function<bool()>& bedingung) {
  for (int i = 0; i < 200 && !bedingung(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return bedingung();
}
}  // namespace

TEST(EditorWindow, ASaveOverAFileAnotherProgramChangedAsksFirstButTheEditorsOwnSavesDoNot) {
  const auto ordner = std::filesystem::temp_directory_path() / ("plimm-zweiter-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const auto datei = ordner / "level.txt";
  std::ofstream(datei, std::ios::binary) << Text(kGrund);
  std::vector<std::string> fremd = kGrund;
  fremd[1] = "7,0,38,240,1,40,1,0,false,boden,1,";
  const std::string fremderText = Text(fremd);
  ASSERT_NE(fremderText, Text(kGrund));

  Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
  fenster.Oeffne(QString::fromStdString(datei.string()));
  auto gemeldet = [&] { return fenster.statusBar()->currentMessage().contains(QStringLiteral("außerhalb")); };
  {
    Wegklicker klicker;
    for (int i = 0; i < 2; ++i) {
      fenster.Modell().Verschiebe({1}, 10, 0);
      EXPECT_TRUE(fenster.Speichere());
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_TRUE(klicker.titel.empty());
    EXPECT_FALSE(gemeldet());
  }

  // Changed in place by another program: noticed, and a save asks; Escape cancels.
  std::ofstream(datei, std::ios::binary) << fremderText;
  EXPECT_TRUE(WarteBis(gemeldet));
  fenster.Modell().Verschiebe({1}, 10, 0);
  {
    Wegklicker klicker;
    EXPECT_FALSE(fenster.Speichere());
    EXPECT_EQ(klicker.titel, std::vector<std::string>{"Datei geändert"});
    ASSERT_EQ(klicker.texte.size(), 1u);
    EXPECT_EQ(klicker.texte[0], "Die Datei wurde außerhalb des Editors geändert. Trotzdem speichern?");
    EXPECT_EQ(Inhalt(datei), fremderText);
    EXPECT_TRUE(fenster.isWindowModified());
  }

  // Replaced by rename, then changed in place: the watch follows the name.
  {
    const auto neu = ordner / "level.txt.neu";
    std::ofstream(neu, std::ios::binary) << Text(kGrund);
    fenster.statusBar()->clearMessage();
    std::filesystem::rename(neu, datei);
    EXPECT_TRUE(WarteBis(gemeldet));
    fenster.statusBar()->clearMessage();
    std::ofstream(datei, std::ios::binary) << fremderText;
    EXPECT_TRUE(WarteBis(gemeldet));
  }

  // Reload takes the file as it is now, saving nothing; undo gets the window's version back.
  {
    Wegklicker klicker(false, QStringLiteral("Neu laden"));
    EXPECT_FALSE(fenster.Speichere());
    EXPECT_EQ(klicker.titel, std::vector<std::string>{"Datei geändert"});
    EXPECT_EQ(SchreibeLevelsatz(fenster.Modell().Satz()), fremderText);
    EXPECT_FALSE(fenster.isWindowModified());
    EXPECT_EQ(Inhalt(datei), fremderText);
    fenster.Modell().Stapel().undo();
    EXPECT_NE(SchreibeLevelsatz(fenster.Modell().Satz()), fremderText);
  }

  // Overwrite writes this window's level over the other's.
  std::ofstream(datei, std::ios::binary) << Text(kGrund);
  {
    Wegklicker klicker(false, QStringLiteral("Überschreiben"));
    EXPECT_TRUE(fenster.Speichere());
    EXPECT_EQ(klicker.titel, std::vector<std::string>{"Datei geändert"});
    EXPECT_EQ(Inhalt(datei), SchreibeLevelsatz(fenster.Modell().Satz()));
    // And the save after it is the editor's own again.
    fenster.Modell().Verschiebe({1}, 10, 0);
    EXPECT_TRUE(fenster.Speichere());
    EXPECT_EQ(klicker.titel.size(), 1u);
  }
  std::filesystem::remove_all(ordner);
}

TEST(EditorWindow, ChangesLiveInARecoveryFileUntilSaved) {
  // Work survives a crash: shortly after a change the level text lies in the cache.
  const auto ordner = std::filesystem::temp_directory_path() / ("plimm-sicher-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const auto datei = ordner / "Map1.txt";
  std::filesystem::copy_file(std::filesystem::path(PLIMM_BUILD_DIR) / "Map1.txt", datei,
                             std::filesystem::copy_options::overwrite_existing);
  Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
  fenster.Oeffne(QString::fromStdString(datei.string()));
  const QString sicherung = fenster.Wiederherstellungsdatei();
  EXPECT_FALSE(QFile::exists(sicherung));
  fenster.Modell().Platziere(3, 500, 100);
  for (int i = 0; i < 60 && !QFile::exists(sicherung); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ::usleep(50000);
  }
  ASSERT_TRUE(QFile::exists(sicherung));
  QFile f(sicherung);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().toStdString(), SchreibeLevelsatz(fenster.Modell().Satz()));
  EXPECT_TRUE(fenster.Speichere());
  EXPECT_FALSE(QFile::exists(sicherung));
  std::filesystem::remove_all(ordner);
}

TEST(EditorWindow, RecoveryFileIsOfferedAndTakenAsOneStep) {
  // After a crash the saved work comes back on the next open, one undo away from the file.
  const auto ordner = std::filesystem::temp_directory_path() / ("plimm-zurueck-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const auto datei = ordner / "level.txt";
  std::ofstream(datei, std::ios::binary) << Text(kGrund);
  std::vector<std::string> geaendert = kGrund;
  geaendert[0] = "1,150,130,40,1,92,1,0,false,start,";
  {
    Editorfenster vorher(PLIMM_BUILD_DIR, nullptr);
    vorher.Oeffne(QString::fromStdString(datei.string()));
    QDir().mkpath(QFileInfo(vorher.Wiederherstellungsdatei()).path());
    QFile f(vorher.Wiederherstellungsdatei());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(Text(geaendert)));
  }
  Wegklicker klicker(true);
  Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
  fenster.Oeffne(QString::fromStdString(datei.string()));
  EXPECT_EQ(klicker.titel, std::vector<std::string>{"Wiederherstellen?"});
  EXPECT_EQ(SchreibeLevelsatz(fenster.Modell().Satz()), Text(geaendert));
  EXPECT_TRUE(fenster.isWindowModified());
  fenster.Modell().Stapel().undo();
  EXPECT_EQ(SchreibeLevelsatz(fenster.Modell().Satz()), Text(kGrund));
  EXPECT_FALSE(QFile::exists(fenster.Wiederherstellungsdatei()));
  std::filesystem::remove_all(ordner);
}

// The property panel, the object list and the status bar, as the level maker uses them.
class EditorPanel : public testing::Test {
 protected:
  // kGrund with a door (key number 1) at the end: record 6, line 8.
  void SetUp() override {
    std::vector<std::string> saetze = kGrund;
    saetze.push_back("17,700,38,40,1,180,1,1,false,tuer,0,");
    m().Lade(LeseLevelsatz(Text(saetze)));
  }
  Editormodell& m() { return fenster.Modell(); }
  template <class T>
  T* Feld(const std::string& name) {
    return fenster.findChild<T*>(QString::fromStdString(name));
  }
  // Types into a number field as keys do (replacing what it shows), without Enter.
  void Tippe(const std::string& name, const QString& text) {
    QLineEdit* edit = Feld<QLineEdit>(name);
    ASSERT_NE(edit, nullptr) << name;
    edit->selectAll();
    if (text.isEmpty()) {
      QKeyEvent taste(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
      QApplication::sendEvent(edit, &taste);
    }
    for (const QChar c : text) {
      QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit, &taste);
    }
  }
  void Enter(const std::string& name) {
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Feld<QLineEdit>(name), &taste);
  }
  // Runs the event loop until bedingung holds, at most ms milliseconds.
  static bool Warte(const std::function<bool()>& bedingung, int ms = 3000) {
    for (int i = 0; i < ms / 10 && !bedingung(); ++i) {
      QEventLoop schleife;
      QTimer::singleShot(10, &schleife, &QEventLoop::quit);
      schleife.exec();
    }
    return bedingung();
  }
  static QImage Bild(const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }
  std::string Level() { return SchreibeLevelsatz(fenster.Modell().Satz()); }
  Editorfenster fenster{PLIMM_BUILD_DIR, nullptr};
};

TEST_F(EditorPanel, PictureChoosersListBackgroundsOrSpritesAndMarkAMissingPictureAsMissing) {
  struct Fall {
    const char* name;
    std::vector<int> auswahl;
    const char* feld;
    bool hintergrund;
    QString vorhanden, fehlt;
  };
  const Fall faelle[] = {{"background", {}, "hintergrund", true, "hg_wiese", "hg_gibtsnicht"},
                         {"sprite", {1}, "feld10", false, "boden", "gibtsnicht"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    m().Waehle(f.auswahl);
    QComboBox* combo = Feld<QComboBox>(f.feld);
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(combo->count(), 2);
    EXPECT_EQ(combo->currentData().toString(), f.vorhanden);
    std::vector<QImage> bilder;
    for (int i = 0; i < combo->count(); ++i) {
      EXPECT_EQ(combo->itemText(i).startsWith("hg_"), f.hintergrund) << combo->itemText(i).toStdString();
      bilder.push_back(Bild(combo->itemIcon(i)));
    }
    // Each preview shows its own picture: the shipped pictures all differ.
    for (std::size_t i = 0; i < bilder.size(); ++i)
      for (std::size_t j = i + 1; j < bilder.size(); ++j)
        EXPECT_NE(bilder[i], bilder[j]) << combo->itemText(int(i)).toStdString() << " / "
                                        << combo->itemText(int(j)).toStdString();

    // A name without a picture: kept, marked, and never shown with another picture's preview.
    if (f.hintergrund)
      m().SetzeHintergrund(f.fehlt.toStdString());
    else
      m().SetzeFeld(1, 10, f.fehlt.toStdString());
    combo = Feld<QComboBox>(f.feld);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->currentText().contains("Bild fehlt")) << combo->currentText().toStdString();
    EXPECT_EQ(combo->currentData().toString(), f.fehlt);
    const QImage fehlt = Bild(combo->itemIcon(combo->currentIndex()));
    for (const QImage& b : bilder) EXPECT_NE(fehlt, b);
    m().Stapel().undo();
  }
}

TEST_F(EditorPanel, NumberFieldsApplyValidValuesAsOneNamedStepAndRefuseTheRest) {
  const QString kGanz = QStringLiteral("ganze Zahl von −2147483648 bis 2147483647 erwartet");
  struct Fall {
    const char* name;
    int index;
    const char* feld;
    QString getippt;
    int datenfeld;         // the record's field that holds the result
    std::string erwartet;  // its text afterwards
    const char* schritt;   // the undo step's name; nullptr: refused
  };
  const Fall faelle[] = {
      {"NegativeHeightKeepsItsSign", 1, "hoehe", "-40", 6, "-40", "Höhe ändern"},
      {"WidthTimesTheDivisor", 3, "breite", "150", 4, "300", "Breite ändern"},
      {"KeyNumberOfADoor", 6, "feld8", "7", 8, "7", "Schlüsselnummer ändern"},
      {"EnemySpeed", 2, "feld11", "-3", 11, "-3", "TempoX ändern"},
      {"X", 0, "feld2", "120", 2, "120", "X ändern"},
      {"TwentyDigits", 1, "breite", "99999999999999999999", 4, "200", nullptr},
      {"BeyondInt32", 0, "feld3", "2147483648", 3, "130", nullptr},
      {"NotANumber", 2, "feld11", "3a", 11, "3", nullptr},
      {"Empty", 6, "feld8", "", 8, "1", nullptr},
      {"PlusSign", 0, "feld2", "+5", 2, "100", nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    m().Waehle({f.index});
    const int schritte = m().Stapel().index();
    const std::string vorher = Level();
    Tippe(f.feld, f.getippt);
    QLineEdit* edit = Feld<QLineEdit>(f.feld);
    QLabel* grund = Feld<QLabel>(std::string(f.feld) + "Grund");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(grund, nullptr);
    EXPECT_EQ(edit->text(), f.getippt);
    // While typed: red with the reason when invalid, marked as waiting when valid.
    EXPECT_EQ(edit->styleSheet().contains("#fbb"), f.schritt == nullptr);
    EXPECT_FALSE(edit->styleSheet().isEmpty());
    EXPECT_EQ(grund->isHidden(), f.schritt != nullptr);
    if (!f.schritt) {
      EXPECT_EQ(grund->text(), kGanz);
      EXPECT_EQ(edit->toolTip(), kGanz);
    }
    Enter(f.feld);
    if (f.schritt) {
      ASSERT_TRUE(Warte([&] { return m().Stapel().index() == schritte + 1; }));
      EXPECT_EQ(m().Stapel().undoText().toStdString(), f.schritt);
    } else {
      EXPECT_FALSE(Warte([&] { return m().Stapel().index() != schritte; }, 100));
      EXPECT_EQ(Level(), vorher);
    }
    // The field shows what the level holds, unmarked.
    edit = Feld<QLineEdit>(f.feld);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(m().Satz().eintraege[std::size_t(f.index)].Text(f.datenfeld), f.erwartet);
    EXPECT_EQ(edit->text().toStdString(),
              f.datenfeld == 4 || f.datenfeld == 6
                  ? std::to_string(*(f.datenfeld == 4 ? m().Satz().eintraege[std::size_t(f.index)].Breite()
                                                      : m().Satz().eintraege[std::size_t(f.index)].Hoehe()))
                  : f.erwartet);
    EXPECT_TRUE(edit->styleSheet().isEmpty()) << edit->styleSheet().toStdString();
    if (f.schritt) m().Stapel().undo();
    EXPECT_EQ(Level(), vorher);
  }
  // Escape takes back what was typed.
  m().Waehle({0});
  Tippe("feld2", "5x");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(Feld<QLineEdit>("feld2"), &escape);
  EXPECT_EQ(Feld<QLineEdit>("feld2")->text(), "100");
  EXPECT_TRUE(Feld<QLineEdit>("feld2")->styleSheet().isEmpty());
}

TEST_F(EditorPanel, SeveralSelectedShowTheirCommonFieldsAndOneValueSetsThemAllInOneStep) {
  // Two blocks and an enemy: Y 38, 88, 38; widths 200, 50, 100; heights 40, 50, 40; pictures
  // boden, gegner1, boden. The blocks' flag and slot are not the enemy's, its speeds not theirs.
  m().Waehle({1, 2, 3});
  const std::string vorher = Level();
  for (const char* feld : {"hoehe", "breite", "feld3"}) {
    QLineEdit* edit = Feld<QLineEdit>(feld);
    ASSERT_NE(edit, nullptr) << feld;
    EXPECT_EQ(edit->text(), "") << feld;
    EXPECT_EQ(edit->placeholderText(), "verschieden") << feld;
    EXPECT_TRUE(edit->styleSheet().isEmpty()) << feld;
  }
  ASSERT_NE(Feld<QComboBox>("feld10"), nullptr);
  EXPECT_EQ(Feld<QComboBox>("feld10")->currentIndex(), -1);
  EXPECT_EQ(Feld<QComboBox>("feld10")->placeholderText(), "verschieden");
  for (const char* fremd : {"feld9", "feld11", "feld12"}) EXPECT_EQ(Feld<QWidget>(fremd), nullptr) << fremd;

  const int schritte = m().Stapel().index();
  Tippe("hoehe", "60");
  Enter("hoehe");
  ASSERT_TRUE(Warte([&] { return m().Stapel().index() == schritte + 1; }));
  EXPECT_EQ(m().Stapel().undoText(), "Höhe ändern");
  for (int i : {1, 2, 3}) EXPECT_EQ(m().Satz().eintraege[std::size_t(i)].Hoehe(), 60) << i;
  EXPECT_EQ(m().Auswahl(), (std::vector<int>{1, 2, 3}));
  ASSERT_NE(Feld<QLineEdit>("hoehe"), nullptr);
  EXPECT_EQ(Feld<QLineEdit>("hoehe")->text(), "60");
  m().Stapel().undo();
  EXPECT_EQ(Level(), vorher);

  // Where they agree, the value shows.
  m().Waehle({1, 3});
  ASSERT_NE(Feld<QLineEdit>("feld3"), nullptr);
  EXPECT_EQ(Feld<QLineEdit>("feld3")->text(), "38");
  ASSERT_NE(Feld<QComboBox>("feld10"), nullptr);
  EXPECT_EQ(Feld<QComboBox>("feld10")->currentData().toString(), "boden");
  ASSERT_NE(Feld<QCheckBox>("feld9"), nullptr);
  EXPECT_EQ(Feld<QCheckBox>("feld9")->checkState(), Qt::Unchecked);
}

TEST_F(EditorPanel, ObjectListSearchesAndFollowsTheSelectionBothWays) {
  QListView* liste = Feld<QListView>("objekte");
  QLineEdit* suche = Feld<QLineEdit>("suche");
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(suche, nullptr);
  QAbstractItemModel& zeilen = *liste->model();
  ASSERT_EQ(zeilen.rowCount(), 7);
  auto sichtbar = [&] {
    std::vector<int> eintraege;
    for (int z = 0; z < zeilen.rowCount(); ++z) eintraege.push_back(zeilen.index(z, 0).data(Qt::UserRole).toInt());
    return eintraege;
  };
  const auto zeile = [&](int eintrag) {
    for (int z = 0; z < zeilen.rowCount(); ++z)
      if (zeilen.index(z, 0).data(Qt::UserRole).toInt() == eintrag) return zeilen.index(z, 0);
    return QModelIndex();
  };
  const std::pair<const char*, std::vector<int>> faelle[] = {
      {"teleporter", {4, 5}},       // kind names, either case
      {"BODEN", {1, 3}},            // picture name
      {"4", {2}},                   // line 4 only, not kind 4 nor X 400
      {"gegner1", {2}},             // picture, not the kind "Gegner" alone
      {"", {0, 1, 2, 3, 4, 5, 6}},  // all again
      {"nichts davon", {}},
  };
  for (const auto& [text, erwartet] : faelle) {
    suche->setText(QString::fromUtf8(text));
    EXPECT_EQ(sichtbar(), erwartet) << text;
  }
  suche->clear();
  EXPECT_EQ(zeilen.index(0, 0).data().toString(), "Zeile 2: Startmarke (start)");
  liste->selectionModel()->select(zeile(3), QItemSelectionModel::Select);
  liste->selectionModel()->select(zeile(5), QItemSelectionModel::Select);
  EXPECT_EQ(m().Auswahl(), (std::vector<int>{3, 5}));
  m().Waehle({2});
  for (int z = 0; z < zeilen.rowCount(); ++z)
    EXPECT_EQ(liste->selectionModel()->isSelected(zeilen.index(z, 0)), z == 2) << z;
  // A search narrows what is shown, not what is chosen: the hidden floor stays selected.
  m().Waehle({1, 4});
  suche->setText("teleporter");
  EXPECT_TRUE(liste->selectionModel()->isSelected(zeile(4)));
  liste->selectionModel()->select(zeile(5), QItemSelectionModel::Select);
  EXPECT_EQ(m().Auswahl(), (std::vector<int>{1, 4, 5}));
  suche->clear();
  // A change to the level keeps the list and its selection in step.
  m().Platziere(3, 900, 100);
  ASSERT_EQ(zeilen.rowCount(), 8);
  EXPECT_TRUE(liste->selectionModel()->isSelected(zeile(7)));
  EXPECT_FALSE(liste->selectionModel()->isSelected(zeile(1)));
}

TEST(EditorWindow, CentringScrollsTheSelectionIntoTheMiddleOfTheView) {
  Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
  fenster.Oeffne(QString::fromStdString((std::filesystem::path(PLIMM_BUILD_DIR) / "Map1.txt").string()));
  fenster.resize(780, 560);
  fenster.show();
  QCoreApplication::processEvents();
  auto* rolle = fenster.findChild<QScrollArea*>();
  ASSERT_NE(rolle, nullptr);
  // The record farthest right: far from where the view starts.
  const auto& e = fenster.Modell().Satz().eintraege;
  int weit = 0;
  for (int i = 0; i < int(e.size()); ++i)
    if (e[std::size_t(i)].Zahl(2) > e[std::size_t(weit)].Zahl(2)) weit = i;
  fenster.Modell().Waehle({weit});
  fenster.ZentriereAuswahl();
  const QRect r = fenster.Flaeche().Rechteck(weit);
  const int breite = rolle->viewport()->width(), hoehe = rolle->viewport()->height();
  const int x = rolle->horizontalScrollBar()->value(), y = rolle->verticalScrollBar()->value();
  EXPECT_LE(std::abs(x + breite / 2 - r.center().x()), 1);
  EXPECT_TRUE(QRect(x, y, breite, hoehe).contains(r.center())) << r.center().x() << "," << r.center().y();
}

TEST_F(EditorPanel, StatusHintsLastWhileTheirActionAndTooltipsTellWhatIsThere) {
  QListWidget* palette = Feld<QListWidget>("paletteliste");
  ASSERT_NE(palette, nullptr);
  palette->setCurrentRow(3);
  EXPECT_TRUE(fenster.statusBar()->currentMessage().contains("Plimm"));
  const QPoint p = fenster.Flaeche().AufLeinwand(900, 300);
  for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent maus(art, p, p, Qt::LeftButton, art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&fenster.Flaeche(), &maus);
  }
  ASSERT_EQ(m().Satz().eintraege.size(), 8u);
  EXPECT_EQ(fenster.statusBar()->currentMessage(), "");

  // Palette: the kind and what it does.
  for (int z = 1; z < palette->count(); ++z) {
    const int art = palette->item(z)->data(Qt::UserRole).toInt();
    EXPECT_TRUE(palette->item(z)->toolTip().contains(QString::fromUtf8(ArtName(art)).toHtmlEscaped())) << art;
    EXPECT_TRUE(palette->item(z)->toolTip().contains(QString::fromUtf8(ArtInfo(art)->beschreibung).toHtmlEscaped()))
        << art;
    EXPECT_FALSE(QString::fromUtf8(ArtInfo(art)->beschreibung).isEmpty()) << art;
  }
  // Canvas: kind, line and position of what is under the mouse; nothing over empty space.
  const QString tipp = fenster.Flaeche().Tipp(fenster.Flaeche().Rechteck(2).center());
  EXPECT_EQ(tipp, "Gegner (Art 16), Zeile 4\nX 400  Y 88");
  EXPECT_EQ(fenster.Flaeche().Tipp(fenster.Flaeche().AufLeinwand(-150, 500)), "");
  // Problems: the whole text, however narrow the list.
  m().SetzeFeld(1, 5, "0");
  QListWidget* befunde = Feld<QListWidget>("befunde");
  ASSERT_NE(befunde, nullptr);
  auto gefunden = [&] {
    for (int z = 0; z < befunde->count(); ++z)
      if (befunde->item(z)->text().contains("Teiler")) return true;
    return false;
  };
  ASSERT_TRUE(Warte(gefunden)) << (befunde->count() ? befunde->item(0)->text().toStdString() : "");
  for (int z = 0; z < befunde->count(); ++z) EXPECT_EQ(befunde->item(z)->toolTip(), befunde->item(z)->text());
}

TEST(EditorWindow, SizeAndPlaceAreRememberedFromTheLastClose) {
  QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "editor");
  einstellungen.clear();
  einstellungen.sync();
  {
    Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
    fenster.Oeffne({});
    fenster.setGeometry(40, 50, 717, 523);
    fenster.show();
    ASSERT_TRUE(fenster.close());
  }
  Editorfenster wieder(PLIMM_BUILD_DIR, nullptr);
  EXPECT_EQ(wieder.size(), QSize(717, 523));
  einstellungen.sync();
  einstellungen.clear();
}

}  // namespace

int main(int argc, char** argv) {
  // Test discovery runs the program without the test environment: never ask for a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Recovery files into a test cache, the window's place into test settings.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
