// The controls window and the player's keys: closing it, choosing a key for an action, the keys it
// refuses, the kept choice and the original's keys back; the game and its recordings see only the
// game's own keys. The pad answers every box of the window.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Fensterwarten.h"
#include "Testapp.h"
#include "app/Einstellungen.h"
#include "app/Fenster.h"
#include "app/Sprachwahl.h"
#include "app/Steuerungsfenster.h"
#include "level/Kampagne.h"
#include "objects/uFigur.h"
#include "platform/Tastatur.h"
#include "platform/qt/QtPlattform.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/lauf/Sitzung.h"

namespace fs = std::filesystem;

namespace {

// Settings and the player's data of this test run in a folder of their own, never the user's nor
// another test's; each test begins with nothing kept.
struct EigeneDaten {
  EigeneDaten() {
    // The static makes this run once per process, at the first test that builds an EigeneDaten.
    // The variables must be set before settings are read, so each test declares the struct ahead
    // of its platform and window. The process id keeps test processes running side by side apart.
    static const fs::path ordner = [] {
      const fs::path o = fs::temp_directory_path() / ("plimm-tasten-" + std::to_string(getpid()));
      fs::create_directories(o / "daten");
      setenv("XDG_CONFIG_HOME", o.c_str(), 1);
      setenv("XDG_DATA_HOME", (o / "daten").c_str(), 1);
      return o;
    }();
    Einstellungen::Vergiss();
  }
  // Declared before the window, the struct is destroyed after it, so whatever the window keeps
  // while closing is forgotten too.
  ~EigeneDaten() { Einstellungen::Vergiss(); }
};

// Both titles are compared exactly, with the & of the menu title, so callers pass the German texts
// as the window has them.
QAction* Aktion(QWidget& fenster, const QString& menue, const QString& text) {
  for (QMenu* m : fenster.findChildren<QMenu*>())
    if (m->title() == menue)
      for (QAction* a : m->actions())
        if (a->text() == text) return a;
  ADD_FAILURE() << "keine Aktion " << text.toStdString();
  // A stand-alone action for callers to trigger, so a missing entry is reported as a failure and
  // does not end in a null pointer.
  static QAction leer;
  return &leer;
}

// Hilfe → Steuerung, opened as the player opens it.
Steuerungsfenster& OeffneSteuerung(::Fenster& f) {
  Aktion(f, QStringLiteral("&Hilfe"), QStringLiteral("Steuerung"))->trigger();
  auto* s = f.findChild<Steuerungsfenster*>();
  EXPECT_NE(s, nullptr);
  EXPECT_TRUE(s && s->isVisible());
  return *s;
}

// A click on the action's key, then the new key pressed.
void Belege(Steuerungsfenster& s, Spielaktion a, int taste, Qt::KeyboardModifiers zusatz = Qt::NoModifier) {
  // The click makes the button wait for a key, and the next key sent to that same button is the
  // choice. Refused keys go the same way; the caller tells the outcome from Meldung and Belegung.
  s.Knopf(a)->click();
  QTest::keyClick(s.Knopf(a), static_cast<Qt::Key>(taste), zusatz);
}

// A key of the keyboard pressed (unten) or released in the form.
void Taste(QWidget& ziel, bool unten, int taste, Qt::KeyboardModifiers zusatz = Qt::NoModifier) {
  // The scan code is derived from the key, so a press and its release carry the same one: Key_W,
  // 0x57, stays 0x57, and Key_Shift, 0x01000020, gives 0x20. sendEvent delivers at once, so
  // callers can check the game's keys on the next line.
  QKeyEvent e(unten ? QEvent::KeyPress : QEvent::KeyRelease, taste, zusatz, static_cast<quint32>(taste & 0xffff), 0, 0);
  QApplication::sendEvent(&ziel, &e);
}

// Reads the bytes unchanged, so two traces can be compared exactly. A file that cannot be opened
// gives an empty string.
std::string Lies(const fs::path& datei) {
  std::ifstream f(datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

TEST(Fenster, TheControlsWindowClosesWithItsButtonAndWithEscapeButEscapeFirstEndsAWaitForAKey) {
  const auto app = App();
  EigeneDaten daten;
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  ::Fenster f(qp, form, {});
  Steuerungsfenster& s = OeffneSteuerung(f);
  EXPECT_EQ(s.SchliessenKnopf()->text(), "Schließen");
  s.SchliessenKnopf()->click();
  EXPECT_FALSE(s.isVisible());

  EXPECT_EQ(&OeffneSteuerung(f), &s) << "dasselbe Fenster wieder";
  // Waiting for a key, Escape ends the wait and changes nothing; then it closes the window.
  s.Knopf(Spielaktion::Feuern)->click();
  EXPECT_EQ(s.Knopf(Spielaktion::Feuern)->text(), "neue Taste …");
  QTest::keyClick(s.Knopf(Spielaktion::Feuern), Qt::Key_Escape);
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(s.Meldung()->text(), "Nichts geändert.");
  EXPECT_EQ(s.Knopf(Spielaktion::Feuern)->text(), "Strg");
  // A default-built Tastenbelegung holds the original's keys; comparing with it shows that nothing
  // was chosen.
  EXPECT_TRUE(s.Belegung() == Tastenbelegung{});
  // Sent to the widget in focus, as a real key would be, or to the window itself when none has the
  // focus.
  QTest::keyClick(s.focusWidget() ? s.focusWidget() : &s, Qt::Key_Escape);
  EXPECT_FALSE(s.isVisible());
}

TEST(Fenster, KeysThatAnotherActionOrTheWindowUsesAreRefusedWithAMessageAndNothingChanges) {
  const auto app = App();
  EigeneDaten daten;
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  ::Fenster f(qp, form, {});
  Steuerungsfenster& s = OeffneSteuerung(f);
  struct Fall {
    Spielaktion aktion;
    int taste;
    Qt::KeyboardModifiers zusatz;
    QString meldung;  // part of what the window says
  };
  // The first four keys belong to other actions, the next five to shortcuts of the window, and
  // then come those of the game's menu and Alt. A shortcut blocks its key even without the
  // modifier: L alone is refused because of Ctrl+L. Escape, last, is no refusal but ends the wait.
  const Fall faelle[] = {
      {Spielaktion::Feuern, Qt::Key_Space, Qt::NoModifier, "Leertaste ist schon die Taste für „springen“"},
      {Spielaktion::Links, Qt::Key_Up, Qt::NoModifier, "↑ ist schon die Taste für „springen“"},
      {Spielaktion::Springen, Qt::Key_Control, Qt::NoModifier, "Strg ist schon die Taste für „feuern“"},
      {Spielaktion::Springen, Qt::Key_1, Qt::NoModifier, "„keine Waffe“"},
      {Spielaktion::Rechts, Qt::Key_L, Qt::NoModifier, "Tastenkürzel Ctrl+L (Level wählen…)"},
      {Spielaktion::Waffe1, Qt::Key_0, Qt::NoModifier, "(Originalgröße)"},
      {Spielaktion::Waffe2, Qt::Key_Minus, Qt::NoModifier, "(Verkleinern)"},
      {Spielaktion::Waffe3, Qt::Key_Plus, Qt::KeypadModifier, "Ziffernblock + gehört zum Tastenkürzel"},
      {Spielaktion::Links, Qt::Key_F11, Qt::NoModifier, "F11 gehört zum Tastenkürzel F11 (Vollbild)"},
      {Spielaktion::Feuern, Qt::Key_Tab, Qt::NoModifier, "Tab zeigt, bewegt und wählt den Rahmen im Menü des Spiels"},
      {Spielaktion::Feuern, Qt::Key_Down, Qt::NoModifier, "↓ zeigt, bewegt und wählt"},
      {Spielaktion::Springen, Qt::Key_Return, Qt::NoModifier, "Eingabe zeigt, bewegt und wählt"},
      {Spielaktion::Springen, Qt::Key_Enter, Qt::KeypadModifier, "Eingabe (Ziffernblock) zeigt"},
      {Spielaktion::Menue, Qt::Key_Alt, Qt::AltModifier, "Alt öffnet mit einem Buchstaben die Menüs des Fensters"},
      {Spielaktion::Feuern, Qt::Key_Escape, Qt::NoModifier, "Nichts geändert."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.meldung.toStdString());
    Belege(s, fall.aktion, fall.taste, fall.zusatz);
    EXPECT_TRUE(s.Meldung()->text().contains(fall.meldung)) << s.Meldung()->text().toStdString();
    // Since no case changes anything, every case starts from the original's keys and the order of
    // the table does not matter.
    EXPECT_TRUE(s.Belegung() == Tastenbelegung{});
    // Besides keeping its key, the button must have left the waiting state, in which it reads
    // \"neue Taste …\".
    EXPECT_EQ(s.Knopf(fall.aktion)->text(), Tastentext(Tastenbelegung{}, fall.aktion));
  }
  // Every key of every shortcut of the window (Ctrl+Q to quit where the system has it) is refused.
  for (const Fensterkuerzel& k : Tastenkuerzel(f))
    for (int i = 0; i < k.folge.count(); ++i) {
      // Drops the modifiers of the shortcut: Ctrl+L gives L. A sequence can hold several strokes,
      // and each one is tried.
      const int taste = k.folge[i].key();
      // These two also belong to the game's menu, and the message then names the menu and not the
      // shortcut, so the check for k.name would not fit.
      if (taste == Qt::Key_Return || taste == Qt::Key_Enter) continue;  // the menu's, above
      Belege(s, Spielaktion::Springen, taste);
      EXPECT_TRUE(s.Meldung()->text().contains(k.name)) << s.Meldung()->text().toStdString();
      EXPECT_TRUE(s.Belegung() == Tastenbelegung{}) << k.name.toStdString();
    }
  EXPECT_FALSE(s.StandardKnopf()->isEnabled()) << "nichts zurückzusetzen";
  EXPECT_TRUE(Einstellungen::Lies().tasten == Tastenbelegung{});

  // A key freed by a change is free for another action: jump takes W, fire the Space it left.
  Belege(s, Spielaktion::Springen, Qt::Key_W);
  // The same choice that the first row of the table refuses. It is accepted now because a chosen
  // key replaces all the keys jump had, Space among them.
  Belege(s, Spielaktion::Feuern, Qt::Key_Space);
  EXPECT_EQ(s.Meldung()->text(), "„feuern“: Leertaste");
  EXPECT_EQ(s.Knopf(Spielaktion::Springen)->text(), "W");
  Belege(s, Spielaktion::Links, Qt::Key_W);
  EXPECT_TRUE(s.Meldung()->text().contains("W ist schon die Taste für „springen“"));
  // Read back from the settings: accepted changes are kept at once, without closing the window,
  // and the refusal of W for left has not disturbed them.
  EXPECT_EQ(Einstellungen::Lies().tasten.Gewaehlt(Spielaktion::Feuern), Qt::Key_Space);

  // The same refusal in English.
  const Uebersetzungen englisch(Sprache::Englisch);
  // Built by hand with the original's keys, so Space belongs to jump again here, although the kept
  // settings have given it to fire. The translation above has to exist first for the texts to be
  // English.
  Steuerungsfenster en(Tastenbelegung{}, Tastenkuerzel(f));
  en.show();
  Belege(en, Spielaktion::Feuern, Qt::Key_Space);
  EXPECT_EQ(en.Meldung()->text(), "Space is already the key for “jump”. Give “jump” another key first.");
  Belege(en, Spielaktion::Feuern, Qt::Key_Tab);
  EXPECT_EQ(en.Meldung()->text(), "Tab shows, moves and chooses the frame in the game's menu and stays free for it.");
  EXPECT_EQ(en.SchliessenKnopf()->text(), "Close");
}

TEST(Fenster, ChosenKeysOutliveTheWindowAndTheDefaultsBringBackTheOriginalsKeys) {
  const auto app = App();
  EigeneDaten daten;
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  {
    ::Fenster f(qp, form, {});
    Steuerungsfenster& s = OeffneSteuerung(f);
    Belege(s, Spielaktion::Springen, Qt::Key_W);
    // The modifier is passed along because a real press of Shift reports itself as held too.
    Belege(s, Spielaktion::Feuern, Qt::Key_Shift, Qt::ShiftModifier);
    Belege(s, Spielaktion::Menue, Qt::Key_P);
    Belege(s, Spielaktion::Waffe2, Qt::Key_2, Qt::KeypadModifier);
    f.close();
  }
  // The first window is gone by now, so these values come from the settings and not from its
  // memory.
  const Tastenbelegung gemerkt = Einstellungen::Lies().tasten;
  EXPECT_EQ(gemerkt.Gewaehlt(Spielaktion::Springen), Qt::Key_W);
  EXPECT_EQ(gemerkt.Gewaehlt(Spielaktion::Feuern), Qt::Key_Shift);
  // The keypad flag is part of the kept key: the 2 on the keypad and the 2 in the top row are
  // different keys.
  EXPECT_EQ(gemerkt.Gewaehlt(Spielaktion::Waffe2), Qt::Key_2 | Qt::KeypadModifier);
  // An action the player never changed has no chosen key, rather than a copy of the original's.
  EXPECT_FALSE(gemerkt.Gewaehlt(Spielaktion::Links));

  ::Fenster f(qp, form, {});
  Tastatur& t = qp.p.tastatur;
  struct Fall {
    int taste;
    Qt::KeyboardModifiers zusatz;
    int vk;  // -1: the game sees nothing
  };
  // Presses and releases each key in the form and compares the presses the game saw: exactly the
  // one expected, or none for -1. A key that reached the game twice, or as two different keys,
  // would fail as well.
  auto pruefe = [&](const std::vector<Fall>& faelle, const char* wann) {
    for (const Fall& fall : faelle) {
      std::vector<int> gesehen;
      t.BeiAenderung = [&](int vk, bool unten) {
        if (unten) gesehen.push_back(vk);
      };
      Taste(f.Form(), true, fall.taste, fall.zusatz);
      Taste(f.Form(), false, fall.taste, fall.zusatz);
      // The handler refers to gesehen, which ends with this turn of the loop, while the keyboard
      // lives on.
      t.BeiAenderung = nullptr;
      EXPECT_EQ(gesehen, fall.vk < 0 ? std::vector<int>{} : std::vector<int>{fall.vk})
          << wann << ": " << fall.taste << (fall.zusatz.testFlag(Qt::KeypadModifier) ? " (Ziffernblock)" : "");
      EXPECT_FALSE(t.IstUnten(fall.vk));
    }
  };
  // W arrives as the game's Space, and all three of the original's jump keys fall silent, not just
  // one. Escape still opens the menu beside the chosen P, and Tab passes through as before.
  pruefe({{Qt::Key_W, Qt::NoModifier, VK::SPACE},
          {Qt::Key_Space, Qt::NoModifier, -1},
          {Qt::Key_T, Qt::NoModifier, -1},
          {Qt::Key_Up, Qt::NoModifier, -1},
          {Qt::Key_Shift, Qt::ShiftModifier, VK::CONTROL},
          {Qt::Key_Control, Qt::ControlModifier, -1},
          {Qt::Key_P, Qt::NoModifier, VK::ESCAPE},
          {Qt::Key_Escape, Qt::NoModifier, VK::ESCAPE},
          {Qt::Key_2, Qt::KeypadModifier, VK::K2},
          {Qt::Key_2, Qt::NoModifier, -1},
          {Qt::Key_Left, Qt::NoModifier, VK::LEFT},
          {Qt::Key_Tab, Qt::NoModifier, VK::TAB}},
         "nach dem Neustart");
  Steuerungsfenster& s = OeffneSteuerung(f);
  EXPECT_EQ(s.Knopf(Spielaktion::Springen)->text(), "W");
  EXPECT_EQ(s.Knopf(Spielaktion::Feuern)->text(), "Umschalt");
  // The menu is the exception: its chosen key is added to Escape and does not replace it.
  EXPECT_EQ(s.Knopf(Spielaktion::Menue)->text(), "P, Esc");
  EXPECT_EQ(s.Knopf(Spielaktion::Waffe2)->text(), "Ziffernblock 2");
  ASSERT_TRUE(s.StandardKnopf()->isEnabled());
  s.StandardKnopf()->click();
  EXPECT_EQ(s.Knopf(Spielaktion::Springen)->text(), "Leertaste, T, ↑");
  EXPECT_TRUE(Einstellungen::Lies().tasten == Tastenbelegung{});
  // With the original's keys back, Space, T and up reach the game as three different keys, whereas
  // a chosen jump key arrives as Space.
  pruefe({{Qt::Key_W, Qt::NoModifier, -1},
          {Qt::Key_Space, Qt::NoModifier, VK::SPACE},
          {Qt::Key_T, Qt::NoModifier, VK::T},
          {Qt::Key_Up, Qt::NoModifier, VK::UP},
          {Qt::Key_Shift, Qt::ShiftModifier, -1},
          {Qt::Key_Control, Qt::ControlModifier, VK::CONTROL},
          {Qt::Key_P, Qt::NoModifier, -1},
          {Qt::Key_2, Qt::KeypadModifier, -1},
          {Qt::Key_2, Qt::NoModifier, VK::K2}},
         "nach „Standard“");
  // Going back to the defaults removes the group from the settings file; it does not write the
  // original's keys as if they had been chosen.
  EXPECT_FALSE(QSettings(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd")
                   .childGroups()
                   .contains(QStringLiteral("tasten")));

  // Keys without a name of Qt's that reads back are kept as well.
  Einstellungen e = Einstellungen::Lies();
  // Waehle sets the keys directly, past the checks of the controls window, so this part is only
  // about writing and reading them back.
  e.tasten.Waehle(Spielaktion::Waffe1, Qt::Key_AltGr);
  e.tasten.Waehle(Spielaktion::Waffe3, Qt::Key_Adiaeresis);
  e.tasten.Waehle(Spielaktion::Links, Qt::Key_Period | Qt::KeypadModifier);
  e.Schreibe();
  const Einstellungen gelesen = Einstellungen::Lies();
  EXPECT_TRUE(gelesen.tasten == e.tasten);
  // A name that could not be turned back into a key would be listed here.
  EXPECT_TRUE(gelesen.unbekannteTasten.empty());
}

TEST(Fenster, KeptKeysTheWindowCannotTakeAreSaidWithFileAndSettingAndTheOriginalsKeysPlay) {
  const auto app = App();
  EigeneDaten daten;
  {
    // The block ends before the window is built, so the values are written by then. The first
    // names no key, the second belongs to a shortcut, the third to another action, and only P can
    // be taken.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Plimmjagd", "plimmjagd");
    s.setValue("tasten/springen", "Blubb");
    s.setValue("tasten/feuern", "L");
    s.setValue("tasten/links", "Right");
    s.setValue("tasten/menue", "P");
  }
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  // Capturing starts before the window is built, because its constructor already reads the keys
  // and reports the bad ones.
  testing::internal::CaptureStderr();
  ::Fenster f(qp, form, {});
  const std::string meldungen = testing::internal::GetCapturedStderr();
  for (const char* teil : {"plimmjagd.ini, tasten/springen: Die Taste „Blubb“ kennt das Spiel nicht",
                           "plimmjagd.ini, tasten/feuern: L gehört zum Tastenkürzel Ctrl+L",
                           "plimmjagd.ini, tasten/links: → ist schon die Taste für „nach rechts laufen“",
                           "Es gelten die Tasten des Originals."})
    EXPECT_NE(meldungen.find(teil), std::string::npos) << teil << "\n" << meldungen;
  // The entry that can be taken must not be mentioned among the bad ones.
  EXPECT_EQ(meldungen.find("menue"), std::string::npos) << meldungen;
  Tastatur& t = qp.p.tastatur;
  // Each bad entry falls back on its own: jump, fire and left play with the original's keys, while
  // the valid P still opens the menu.
  for (const auto& [taste, vk] : {std::pair{Qt::Key_Space, VK::SPACE}, std::pair{Qt::Key_Control, VK::CONTROL},
                                  std::pair{Qt::Key_Left, VK::LEFT}, std::pair{Qt::Key_P, VK::ESCAPE}}) {
    Taste(f.Form(), true, taste);
    EXPECT_TRUE(t.IstUnten(vk)) << taste;
    Taste(f.Form(), false, taste);
  }
}

TEST(Fenster, AChangedKeyDrivesTheGamesActionAndTheRecordingHoldsTheGamesKeyAndReplays) {
  const auto app = App();
  EigeneDaten daten;
  const fs::path ordner = fs::temp_directory_path() / ("plimm-tasten-lauf-" + std::to_string(getpid()));
  fs::create_directories(ordner);
  Optionen optionen;
  optionen.aufnahme = (ordner / "lauf.txt").string();
  optionen.spur = (ordner / "aufgenommen.spur").string();
  std::ostringstream aus, meldungen;
  {
    Sitzung sitzung(optionen, meldungen, aus);
    ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
    QtPlattform qp(PLIMM_BUILD_DIR);
    TForm1 form(qp.p);
    sitzung.Verbinde(form);
    ASSERT_TRUE(form.ProgrammStart());
    sitzung.Gestartet();
    ::Fenster f(qp, form, {});
    // Changed while the session is already recording, through the same window the player uses.
    Belege(OeffneSteuerung(f), Spielaktion::Springen, Qt::Key_W);
    // Moves the game's clock in steps of 10 ms without real waiting: laufe(1000) makes 100 steps.
    auto laufe = [&](std::int64_t ms) {
      for (std::int64_t t = 0; t < ms; t += 10) qp.p.uhr.Schritt(10);
    };
    // Standing on the floor first.
    laufe(1000);
    // Stops the test if there is no figure, since the lines below read its speed.
    ASSERT_TRUE(form.S.Figur);
    ASSERT_LT(std::abs(form.S.Figur->TempoY), 1.0);
    // The original's jump key does nothing now.
    Taste(f.Form(), true, Qt::Key_Space);
    laufe(100);
    Taste(f.Form(), false, Qt::Key_Space);
    // The speed is still that of standing, although Space was held for ten steps of the clock.
    EXPECT_LT(std::abs(form.S.Figur->TempoY), 1.0) << "die Leertaste springt nicht mehr";
    // W jumps.
    Taste(f.Form(), true, Qt::Key_W);
    laufe(100);
    Taste(f.Form(), false, Qt::Key_W);
    EXPECT_EQ(form.S.Figur->TempoY, 17.0) << "W springt";
    laufe(500);
    EXPECT_EQ(sitzung.Beende(0), 0) << meldungen.str();
  }
  // The recording has the game's Space, never the window's W.
  std::set<std::string> tasten;
  std::istringstream zeilen(Lies(ordner / "lauf.txt"));
  for (std::string zeile; std::getline(zeilen, zeile);) {
    // Only lines that begin with a digit are taken as key changes. The cast is needed because
    // isdigit is undefined for negative values, which a char from a non-ASCII letter can have.
    if (zeile.empty() || !std::isdigit(static_cast<unsigned char>(zeile[0]))) continue;
    std::istringstream woerter(zeile);
    std::string wort;
    // The first word, the number the line starts with, is read and dropped; the words after it go
    // into the set. From a line \"1100 Space\" only Space would be kept.
    woerter >> wort;
    while (woerter >> wort) tasten.insert(wort);
  }
  EXPECT_TRUE(tasten.count("Space")) << Lies(ordner / "lauf.txt");
  EXPECT_FALSE(tasten.count("W")) << Lies(ordner / "lauf.txt");
  // Replayed without any window, the run is the same.
  std::ostringstream aus2, fehler2;
  // The replay gets the game from the recording alone: neither the settings' W nor a window takes
  // part. The callback's 99 is a status the test does not accept; the run has to end with 0.
  const int status = Hauptprogramm(
      {"--headless", "--replay", (ordner / "lauf.txt").string(), "--trace", (ordner / "abgespielt.spur").string()},
      PLIMM_BUILD_DIR, "0", [](Sitzung&) { return 99; }, aus2, fehler2);
  ASSERT_EQ(status, 0) << fehler2.str();
  EXPECT_EQ(Lies(ordner / "abgespielt.spur"), Lies(ordner / "aufgenommen.spur"));
  fs::remove_all(ordner);
}

// --- the pad in the window's boxes ---

namespace {
// The pad's buttons pressed and let go as the window gets them; after a box closed no box stays
// open for ever: one that did not close is a failure and is closed.
void Tippe(Formular& f, int vk) {
  PadTaste(f, vk, true);
  PadTaste(f, vk, false);
}
void PadBleibtOffen(QDialog& box, const char* was) {
  if (!box.isVisible()) return;
  ADD_FAILURE() << "die Box blieb offen: " << was;
  box.reject();
}
// Empty when nothing has the focus or when it is on something other than a button, such as a text
// field.
QString Fokustext(QDialog& box) {
  auto* k = qobject_cast<QAbstractButton*>(box.focusWidget());
  return k ? k->text() : QString();
}
// Right until the button with text has the focus; false when it never does.
bool GeheZu(Formular& f, QDialog& box, const QString& text) {
  // Five steps are more than once round the three buttons of the summary. If the button already
  // has the focus, no key is sent.
  for (int i = 0; i < 5 && Fokustext(box) != text; ++i) Tippe(f, VK::RIGHT);
  return Fokustext(box) == text;
}
}  // namespace

TEST(Fenster, ThePadMovesBetweenTheSummarysButtonsAndChoosesNextLevelOrAgainOrCloses) {
  const auto app = App();
  EigeneDaten daten;
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  const auto kampagne = LeseKampagnendatei(fs::path(PLIMM_BUILD_DIR) / "kampagne.txt", "kampagne.txt").eintraege;
  // The expected next level is kampagne[1], so one entry would not do.
  ASSERT_GE(kampagne.size(), 2u);
  const std::string erstes = kampagne[0].datei;
  struct Fall {
    const char* name;
    QString zu;          // the button moved to first; empty: the one in focus
    int knopf;           // then pressed
    std::string danach;  // the level started then; empty: none
  };
  const Fall faelle[] = {
      {"A presses the default", "", VK::SPACE, kampagne[1].datei},
      {"right to again, A", "Nochmal", VK::SPACE, erstes},
      {"right to next level, A", "Nächstes Level", VK::SPACE, kampagne[1].datei},
      {"B closes", "", VK::CONTROL, ""},
      {"Start closes", "Nochmal", VK::ESCAPE, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ::Fenster f(qp, form, {});
    // A name no case expects to be started: if it is still there afterwards, the box started no
    // level. It is set anew each time because all cases share one form.
    form.S.MapDatei = "vorher.txt";
    std::vector<int> imSpiel;
    qp.p.tastatur.BeiAenderung = [&](int vk, bool) { imSpiel.push_back(vk); };
    std::set<QString> gesehen;
    // Has to be in place before Gewonnen is called, because the box opens and is answered inside
    // that call.
    BoxWaechter waechter([&](QDialog& box) {
      // Right goes round the three buttons, left back.
      const QString erst = Fokustext(box);
      // Three steps over three buttons: each one is seen once, and the focus must be back where it
      // began.
      for (int i = 0; i < 3; ++i) {
        gesehen.insert(Fokustext(box));
        Tippe(f.Form(), VK::RIGHT);
      }
      EXPECT_EQ(Fokustext(box), erst);
      // Left goes one button back and down one forward again, so the focus must end on the same
      // button.
      Tippe(f.Form(), VK::LEFT);
      Tippe(f.Form(), VK::DOWN);
      EXPECT_EQ(Fokustext(box), erst);
      if (!fall.zu.isEmpty()) {
        EXPECT_TRUE(GeheZu(f.Form(), box, fall.zu));
      }
      // Only the press happens here. The release follows after Gewonnen has returned, when the box
      // is gone, and the game must not see that one either.
      PadTaste(f.Form(), fall.knopf, true);
      PadBleibtOffen(box, fall.name);
    });
    f.Gewonnen({erstes, 50'000, 3, 0, {}});
    PadTaste(f.Form(), fall.knopf, false);
    EXPECT_EQ(waechter.boxen, 1);
    EXPECT_EQ(gesehen, (std::set<QString>{"Nächstes Level", "Nochmal", "Schließen"}));
    EXPECT_EQ(form.S.MapDatei, fall.danach.empty() ? "vorher.txt" : fall.danach);
    // The handler refers to imSpiel, which ends with this turn, while the platform is used again
    // in the next.
    qp.p.tastatur.BeiAenderung = nullptr;
    EXPECT_TRUE(imSpiel.empty()) << "das Spiel sah eine Taste des Pads";
  }
}

TEST(Fenster, ThePadAnswersTheGamesInputAndMessageBoxesAndLetsGoInTheGameWhatItHeldThere) {
  const auto app = App();
  EigeneDaten daten;
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  ::Fenster f(qp, form, {});
  Formular& fo = f.Form();
  struct Fall {
    const char* name;
    std::optional<QString> text;  // typed into the box first
    QString zu;                   // the button moved to; empty: none
    int knopf;
    std::optional<std::string> antwort;
  };
  // An empty antwort means cancelled. A sends the game's Space, yet the box must take it as
  // consent and not type it: \"Map1.txt\" comes back without a blank at the end.
  const Fall faelle[] = {
      {"A accepts what stands there", std::nullopt, "", VK::SPACE, "Map1.txt"},
      {"A accepts what was typed", QStringLiteral("Map2"), "", VK::SPACE, "Map2"},
      {"OK", std::nullopt, "OK", VK::SPACE, "Map1.txt"},
      {"Abbrechen", std::nullopt, "Abbrechen", VK::SPACE, std::nullopt},
      {"B cancels", std::nullopt, "", VK::CONTROL, std::nullopt},
      {"Start cancels", std::nullopt, "OK", VK::ESCAPE, std::nullopt},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    BoxWaechter waechter([&](QDialog& box) {
      auto* eingabe = qobject_cast<QInputDialog*>(&box);
      ASSERT_TRUE(eingabe);
      if (fall.text) eingabe->setTextValue(*fall.text);
      if (!fall.zu.isEmpty()) {
        EXPECT_TRUE(GeheZu(fo, box, fall.zu));
      }
      Tippe(fo, fall.knopf);
      PadBleibtOffen(box, fall.name);
    });
    // The call returns once the box is closed, so the handler above has to answer it while the
    // call is still running.
    EXPECT_EQ(qp.dialoge.Eingabe("Case Map", "Gib den Namen der Map ein:", "Map1.txt"), fall.antwort);
    EXPECT_EQ(waechter.boxen, 1);
  }

  // A message and an error box close with A, B or Start. Right, held in the game as the box
  // opened, goes up in the game when the pad lets go of it in the box.
  Tastatur& t = qp.p.tastatur;
  for (const int knopf : {VK::SPACE, VK::CONTROL, VK::ESCAPE}) {
    // Pressed before the box opens, so the game holds this key. That is why its release in the box
    // must still reach the game, unlike the button pressed below, which belongs to the box from
    // the start.
    PadTaste(fo, VK::RIGHT, true);
    ASSERT_TRUE(t.IstUnten(VK::RIGHT));
    bool rechtsImBox = false;
    BoxWaechter waechter([&](QDialog& box) {
      rechtsImBox = t.IstUnten(VK::RIGHT);
      PadTaste(fo, VK::RIGHT, false);
      EXPECT_FALSE(t.IstUnten(VK::RIGHT));
      Tippe(fo, knopf);
      EXPECT_FALSE(t.IstUnten(knopf)) << "die Box nahm den Knopf, nicht das Spiel";
      PadBleibtOffen(box, "Nachricht");
    });
    // B is tried on the error box, A and Start on the message box.
    if (knopf == VK::CONTROL)
      qp.dialoge.FehlerBox("kaputt");
    else
      qp.dialoge.Nachricht("Hallo");
    EXPECT_EQ(waechter.boxen, 1) << knopf;
    // Set only inside the handler, so this also fails if no box was ever answered.
    EXPECT_TRUE(rechtsImBox) << "der Pad hält seine Taste, bis er sie loslässt";
  }
}

TEST(Fenster, ThePadMovesInTheControlsWindowPressesItsButtonsAndClosesItThenPlaysAgain) {
  const auto app = App();
  EigeneDaten daten;
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  ::Fenster f(qp, form, {});
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  Steuerungsfenster& s = OeffneSteuerung(f);
  // Offscreen, a window is only activated once it is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  s.activateWindow();
  // The pad's keys go to whichever window is active, so the test must not send any before the
  // change has happened.
  ASSERT_TRUE(WarteBis([&] { return QApplication::activeWindow() == &s; }, "das Steuerungsfenster hat die Tastatur"));
  Formular& fo = f.Form();
  std::vector<int> imSpiel;
  Tastatur& t = qp.p.tastatur;
  t.BeiAenderung = [&](int vk, bool) { imSpiel.push_back(vk); };
  s.Knopf(Spielaktion::Springen)->setFocus();
  Tippe(fo, VK::DOWN);
  EXPECT_EQ(s.focusWidget(), s.Knopf(Spielaktion::Feuern));
  Tippe(fo, VK::UP);
  Tippe(fo, VK::LEFT);
  // Up leads back from fire to jump, and left from there to the button for walking right.
  EXPECT_EQ(s.focusWidget(), s.Knopf(Spielaktion::Rechts));
  // A waits for the new key, which comes from the keyboard.
  Tippe(fo, VK::SPACE);
  EXPECT_EQ(s.Knopf(Spielaktion::Rechts)->text(), "neue Taste …");
  // Typed as a keyboard key, because the pad's own buttons stand only for the game's fixed keys.
  QTest::keyClick(s.Knopf(Spielaktion::Rechts), Qt::Key_D);
  EXPECT_EQ(s.Belegung().Gewaehlt(Spielaktion::Rechts), Qt::Key_D);
  Tippe(fo, VK::CONTROL);
  EXPECT_FALSE(s.isVisible());
  // Checked before the pad plays again, as the handler would note the presses that follow.
  EXPECT_TRUE(imSpiel.empty()) << "das Spiel sah eine Taste des Pads";
  // Back in the game, the pad plays as before.
  f.activateWindow();
  ASSERT_TRUE(WarteBis([&] { return QApplication::activeWindow() == &f; }, "das Spiel hat die Tastatur"));
  PadTaste(fo, VK::RIGHT, true);
  // The same call that moved the focus a moment ago now presses a key in the game, because the
  // game's window is active again.
  EXPECT_TRUE(t.IstUnten(VK::RIGHT));
  PadTaste(fo, VK::RIGHT, false);
  EXPECT_FALSE(t.IstUnten(VK::RIGHT));
  // imSpiel is destroyed before the window and the platform, so the handler that refers to it is
  // taken off first.
  t.BeiAenderung = nullptr;
}
