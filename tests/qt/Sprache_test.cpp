// The window under LANG=en_US.UTF-8 and LANG=de_DE.UTF-8: the language found as at the program's
// start, the game's own translation, Qt's for its dialogs, the game's boxes and labels from the
// core's table, the menu's button pictures, the language menu kept in the settings; the pictures
// of each language are written into the build folder to be looked at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <string>

#include "Testapp.h"
#include "app/Einstellungen.h"
#include "app/Fenster.h"
#include "app/Sprachwahl.h"
#include "platform/qt/QtPlattform.h"

namespace {

QMenu* Menue(QWidget& fenster, const QString& titel) {
  for (QMenu* m : fenster.findChildren<QMenu*>())
    if (m->title() == titel) return m;
  ADD_FAILURE() << "kein Menü " << titel.toStdString();
  return nullptr;
}

QStringList Texte(const QList<QAction*>& aktionen) {
  QStringList t;
  for (QAction* a : aktionen)
    if (!a->isSeparator()) t << a->text();
  return t;
}

QString KnopfText(QDialogButtonBox::StandardButton knopf) {
  QDialogButtonBox box(knopf);
  return box.button(knopf)->text();
}

void Bild(QWidget& w, const std::string& name) {
  w.grab().save(QString::fromStdString(std::string(PLIMM_BUILD_DIR) + "/sprache-" + name + ".png"));
}

struct Sprachfall {
  const char* lang;  // the system's locale, as LANG
  Sprache sprache;
  QStringList menues, ansichtSprache;
  QString gewaehlt;
  QStringList qtKnoepfe;  // Yes, No, Save, Discard, Cancel, Open
  QString dateiOrt;       // the file dialog's "Look in:"
  QString kartenFrage, kartenAbbruch;
  QString leben, musik;
};

class WindowLanguage : public testing::TestWithParam<Sprachfall> {};

TEST_P(WindowLanguage, MenusGameBoxesLabelsAndQtsOwnDialogsSpeakIt) {
  const Sprachfall& fall = GetParam();
  const auto app = App();
  Einstellungen::Vergiss();
  // The language as the program finds it at start: nothing chosen, the system's locale.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
  setenv("LANG", fall.lang, 1);
  const Sprache sprache = WaehleSprache(std::nullopt, Einstellungen::Lies().sprache, SpracheDerUmgebung());
  ASSERT_EQ(sprache, fall.sprache);
  const Uebersetzungen uebersetzungen(sprache);
  // The game's own data: the map box's default level starts with its pictures and music.
  QtPlattform qp(PLIMM_BUILD_DIR);
  TForm1 form(qp.p);
  form.SetzeSprache(fall.sprache);
  FensterHaken haken;
  haken.sprache = fall.sprache;
  ::Fenster f(qp, form, haken);
  f.show();
  QApplication::processEvents();

  EXPECT_EQ(Texte(f.menuBar()->actions()), fall.menues);
  QMenu* sprachen = Menue(f, fall.menues[1] == "&View" ? QStringLiteral("Language") : QStringLiteral("Sprache"));
  ASSERT_NE(sprachen, nullptr);
  EXPECT_EQ(Texte(sprachen->actions()), fall.ansichtSprache);
  for (QAction* a : sprachen->actions()) {
    if (a->isCheckable()) {
      EXPECT_EQ(a->isChecked(), a->text() == fall.gewaehlt) << a->text().toStdString();
    }
  }

  // The labels and the check box come from the core's table.
  QStringList beschriftungen;
  for (QLabel* l : f.findChildren<QLabel*>()) beschriftungen << l->text();
  EXPECT_TRUE(beschriftungen.contains(fall.leben)) << beschriftungen.join('|').toStdString();
  EXPECT_EQ(f.findChild<QCheckBox*>()->text(), fall.musik);
  Bild(f, std::string(Kuerzel(fall.sprache)) + "-fenster");

  // Qt's own buttons and the file dialog.
  EXPECT_EQ(QStringList({KnopfText(QDialogButtonBox::Yes), KnopfText(QDialogButtonBox::No),
                         KnopfText(QDialogButtonBox::Save), KnopfText(QDialogButtonBox::Discard),
                         KnopfText(QDialogButtonBox::Cancel), KnopfText(QDialogButtonBox::Open)}),
            fall.qtKnoepfe);
  QFileDialog datei(&f, QStringLiteral("Level"));
  datei.setOption(QFileDialog::DontUseNativeDialog);
  datei.resize(640, 400);
  const QLabel* ort = datei.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_NE(ort, nullptr);
  EXPECT_EQ(ort->text(), fall.dateiOrt);
  Bild(datei, std::string(Kuerzel(fall.sprache)) + "-dateidialog");
  QMessageBox frage(QMessageBox::Question, QStringLiteral("Plimmjagd"), QStringLiteral("?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &f);
  EXPECT_EQ(frage.button(QMessageBox::Discard)->text(), fall.qtKnoepfe[3]);

  // The game's map box, opened by the game itself, read while it is open and cancelled.
  QString frageText, abbruch;
  QTimer waechter;
  QObject::connect(&waechter, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    waechter.stop();
    frageText = box->labelText();
    abbruch = box->cancelButtonText();
    Bild(*box, std::string(Kuerzel(fall.sprache)) + "-kartenbox");
    box->reject();
  });
  waechter.start(0);
  form.KarteWaehlen();
  EXPECT_EQ(frageText, fall.kartenFrage);
  EXPECT_EQ(abbruch, fall.kartenAbbruch);
  // The default level has started: the window as the player sees it (docs/englisch.png).
  form.timer_runTimer();
  QApplication::processEvents();
  Bild(f, std::string(Kuerzel(fall.sprache)) + "-spiel");
  // Escape opens the menu: its buttons carry the words of the language (sprache-en-menue.png).
  qp.p.tastatur.Druecken(VK::ESCAPE);
  form.timer_runTimer();
  qp.p.tastatur.Loslassen(VK::ESCAPE);
  ASSERT_TRUE(form.S.MenueAktiv);
  form.Timer_MenueTimer();
  QApplication::processEvents();
  EXPECT_EQ(form.S.MapBild, qp.p.bilder.Lade(qp.p.Pfad(fall.sprache == Sprache::Englisch ? "bilder/map_en_b.bmp"
                                                                                         : "bilder/map_b.bmp")));
  Bild(f, std::string(Kuerzel(fall.sprache)) + "-menue");

  // The other language is chosen for the next start and kept.
  const QString andere = fall.sprache == Sprache::Deutsch ? QStringLiteral("English") : QStringLiteral("Deutsch");
  for (QAction* a : sprachen->actions())
    if (a->text() == andere) a->trigger();
  EXPECT_EQ(Einstellungen::Lies().sprache, fall.sprache == Sprache::Deutsch ? "en" : "de");
  f.close();
  Einstellungen::Vergiss();
}

INSTANTIATE_TEST_SUITE_P(Window, WindowLanguage,
                         testing::Values(Sprachfall{"en_US.UTF-8",
                                                    Sprache::Englisch,
                                                    {"&Game", "&View", "&Sound", "&Help"},
                                                    {"Deutsch", "English", "Takes effect at the next start"},
                                                    "English",
                                                    {"&Yes", "&No", "Save", "Discard", "Cancel", "Open"},
                                                    "Look in:",
                                                    "Enter the name of the map you want to play:",
                                                    "Cancel",
                                                    "Health",
                                                    "annoying background music"},
                                         Sprachfall{"de_DE.UTF-8",
                                                    Sprache::Deutsch,
                                                    {"&Spiel", "&Ansicht", "&Ton", "&Hilfe"},
                                                    {"Deutsch", "English", "Gilt ab dem nächsten Start"},
                                                    "Deutsch",
                                                    {"&Ja", "&Nein", "Speichern", "Verwerfen", "Abbrechen", "Öffnen"},
                                                    "Suchen in:",
                                                    "Gib den Namen der Map ein, die du spielen möchtest:",
                                                    "Abbrechen",
                                                    "Lebenspunkte",
                                                    "nervige Hintergrundmusik"}),
                         [](const testing::TestParamInfo<Sprachfall>& i) {
                           return std::string(i.param.sprache == Sprache::Deutsch ? "German" : "English");
                         });

TEST(WindowLanguage, TheCommandLineBeatsTheKeptChoiceWhichBeatsTheSystem) {
  struct Fall {
    std::optional<Sprache> befehlszeile;
    std::string gemerkt;
    Sprache system, erwartet;
  };
  for (const Fall& f : {Fall{Sprache::Englisch, "de", Sprache::Deutsch, Sprache::Englisch},
                        Fall{std::nullopt, "en", Sprache::Deutsch, Sprache::Englisch},
                        Fall{std::nullopt, "de", Sprache::Englisch, Sprache::Deutsch},
                        Fall{std::nullopt, "", Sprache::Englisch, Sprache::Englisch},
                        Fall{std::nullopt, "fr", Sprache::Deutsch, Sprache::Deutsch}})
    EXPECT_EQ(WaehleSprache(f.befehlszeile, f.gemerkt, f.system), f.erwartet) << f.gemerkt;
}

}  // namespace
