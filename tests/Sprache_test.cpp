// The game's two languages in the core: which one the locale gives, the English table with its
// placeholders, --language on the command line, the help and messages in each, and the data
// folder found from the program's folder.
#include "platform/Sprache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "Laufhilfe.h"
#include "Leveltext.h"
#include "level/Pruefsumme.h"
#include "objects/Welt.h"
#include "platform/Datei.h"
#include "platform/Fehler.h"
#include "platform/Grenzen.h"
#include "platform/headless/Headless.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/lauf/Optionen.h"
#include "shell/uMain.h"

namespace fs = std::filesystem;

namespace {

// One row of the locale test: the four environment values in the order in which SpracheAusLocale
// takes them, and the language they must give. nullptr stands for a variable that is not set,
// which is a different input from the empty string, so the rows use both.
struct Localefall {
  const char *language, *lcAll, *lcMessages, *lang;
  Sprache erwartet;
};

// The fixture is empty because it only carries the row type. Every row of the instantiation below
// becomes a test of its own, so one wrong row does not hide the others.
class LanguageFromLocale : public testing::TestWithParam<Localefall> {};

TEST_P(LanguageFromLocale, TheFirstVariableSetDecidesAndOnlyGermanIsGerman) {
  const Localefall& f = GetParam();
  // The four members have the same type, so exchanging two of them here would still compile and
  // would only show up as a wrong precedence in the rows that set more than one variable.
  EXPECT_EQ(SpracheAusLocale({f.language, f.lcAll, f.lcMessages, f.lang}), f.erwartet);
}

// The rows with several values fix the precedence. With LC_ALL "POSIX" and LANG "de_DE.UTF-8" the
// answer is English, because LC_ALL decides although it names no language. With LANGUAGE "de:en"
// and LC_ALL "C.UTF-8" it is German, because the list in LANGUAGE comes first and its first entry
// counts. Three empty strings before "de_CH.UTF-8" are passed over like unset variables.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageFromLocale,
                         testing::Values(Localefall{nullptr, nullptr, nullptr, "de_DE.UTF-8", Sprache::Deutsch},
                                         Localefall{nullptr, nullptr, nullptr, "de_AT", Sprache::Deutsch},
                                         Localefall{nullptr, nullptr, nullptr, "de@euro", Sprache::Deutsch},
                                         Localefall{nullptr, nullptr, nullptr, "en_US.UTF-8", Sprache::Englisch},
                                         Localefall{nullptr, nullptr, nullptr, "fr_FR.UTF-8", Sprache::Englisch},
                                         // No locale at all, or the plain C one: English.
                                         Localefall{nullptr, nullptr, nullptr, nullptr, Sprache::Englisch},
                                         Localefall{nullptr, nullptr, nullptr, "C", Sprache::Englisch},
                                         Localefall{nullptr, "POSIX", nullptr, "de_DE.UTF-8", Sprache::Englisch},
                                         Localefall{"", "", "", "de_CH.UTF-8", Sprache::Deutsch},
                                         Localefall{nullptr, "de_DE.UTF-8", nullptr, "en_GB.UTF-8", Sprache::Deutsch},
                                         Localefall{nullptr, nullptr, "en_GB.UTF-8", "de_DE.UTF-8", Sprache::Englisch},
                                         Localefall{"de:en", "C.UTF-8", nullptr, nullptr, Sprache::Deutsch},
                                         Localefall{"en", "de_DE.UTF-8", nullptr, nullptr, Sprache::Englisch},
                                         // Other languages that begin with "de" letters are not German.
                                         Localefall{nullptr, nullptr, nullptr, "den", Sprache::Englisch},
                                         Localefall{nullptr, nullptr, nullptr, "d", Sprache::Englisch}));

TEST(LanguageText, EnglishComesFromTheTableWithItsValuesGermanStaysAsWritten) {
  // The German text is itself the key into the table, so changing a German wording in the program
  // without changing its table entry makes the English fall back to German.
  EXPECT_EQ(Text(Sprache::Englisch, "Lebenspunkte"), "Health");
  EXPECT_EQ(Text(Sprache::Deutsch, "Lebenspunkte"), "Lebenspunkte");
  // A text missing from the table stays German rather than vanish.
  EXPECT_EQ(Text(Sprache::Englisch, "kein Eintrag"), "kein Eintrag");
  // The key holds the placeholders, not the values: "%1 von %2" is looked up first and then
  // filled, with "3" for %1 and "20" for %2. Looking up the filled text would need an entry for
  // every pair of numbers.
  EXPECT_EQ(Text(Sprache::Englisch, "%1 von %2: Freuste dich?? Ehre den Knorz und den PLIMM!", {"3", "20"}),
            "3 of 20: Happy?? Honour the Knorz and the PLIMM!");
  // Values are put in once and not searched again. The second value here is the text "%1", as a
  // user could type it after --ticks, and it must come out as "%1" instead of turning into the
  // first value "--ticks".
  EXPECT_EQ(Text(Sprache::Deutsch, "%1: \"%2\" ist keine ganze Zahl größer als 0.", {"--ticks", "%1"}),
            "--ticks: \"%1\" ist keine ganze Zahl größer als 0.");
  // A placeholder without a value, a lone % at the end and "%%" stay as they are.
  EXPECT_EQ(Text(Sprache::Deutsch, "%1 %2 100% %", {"a"}), "a %2 100% %");
}

TEST(LanguageText, CountsSayOneAndManyInEnglishAndKeepTheGermanWord) {
  // Each row gives the number, the German word as the program passes it, the full English result
  // and then the full German one. Zero takes the plural in English ("0 enemies"), so only exactly
  // 1 selects the singular form.
  const struct {
    std::size_t n;
    const char* deutsch;
    const char* englisch;
    const char* ergebnisDe;
  } faelle[] = {
      {0, "Gegner", "0 enemies", "0 Gegner"},      {1, "Gegner", "1 enemy", "1 Gegner"},
      {2, "Gegner", "2 enemies", "2 Gegner"},      {1, "Objekte", "1 object", "1 Objekte"},
      {12, "Objekte", "12 objects", "12 Objekte"}, {1, "Leveln", "1 level", "1 Leveln"},
      {3, "Leveln", "3 levels", "3 Leveln"},
  };
  for (const auto& f : faelle) {
    // The German word is the key for both English forms: "Leveln" gives "level" for 1 and "levels"
    // for 3. An English word passed here would find no forms.
    EXPECT_EQ(Anzahl(Sprache::Englisch, f.n, f.deutsch), f.englisch);
    // German uses the word exactly as passed, even for 1 ("1 Leveln"), so callers have to pass the
    // form that fits their sentence.
    EXPECT_EQ(Anzahl(Sprache::Deutsch, f.n, f.deutsch), f.ergebnisDe);
  }
  // A word without English forms stays German, with its number.
  EXPECT_EQ(Anzahl(Sprache::Englisch, 1, "Kisten"), "1 Kisten");
}

// A command line with the outcome expected from LeseOptionen. In a row with a message in fehler
// the language is not compared, so its nullopt there says nothing about what the reader stored.
struct Sprachoption {
  std::vector<std::string> argumente;
  std::string fehler;  // empty: valid
  // In a valid row nullopt means that the command line made no choice. That has to stay
  // distinguishable from an explicit "de", since otherwise the system's language could no longer
  // apply.
  std::optional<Sprache> sprache;
};

class LanguageOption : public testing::TestWithParam<Sprachoption> {};

TEST_P(LanguageOption, IsReadWithEveryModeAndRefusedWhenUnknownOrTwice) {
  const Sprachoption& f = GetParam();
  // The system language is German for every row, so an English message can only come from
  // --language itself. This is what makes the rows with "en" meaningful.
  const Aufruf a = LeseOptionen(f.argumente, Sprache::Deutsch);
  EXPECT_EQ(a.fehler, f.fehler);
  // The options are only read from a valid call. When a row fails on its message, this also avoids
  // a second, misleading failure about the language.
  if (a.Gueltig()) {
    EXPECT_EQ(a.optionen.sprache, f.sprache);
  }
}

// The row with "--language=en" and "--language=de" shows which choice rules the message about the
// repetition: the first one, so the text is English. An unknown value such as "fr" chooses
// nothing, and its message comes in the system's language, here German.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOption,
    testing::Values(
        Sprachoption{{}, "", std::nullopt}, Sprachoption{{"--language", "en"}, "", Sprache::Englisch},
        Sprachoption{{"--language=de"}, "", Sprache::Deutsch},
        Sprachoption{{"--check", "a.txt", "--language", "en"}, "", Sprache::Englisch},
        Sprachoption{{"--editor", "--language", "en"}, "", Sprache::Englisch},
        Sprachoption{{"--headless", "--ticks", "5", "--language", "de"}, "", Sprache::Deutsch},
        Sprachoption{
            {"--language", "fr"}, "--language: \"fr\" ist keine Sprache des Spiels (de oder en).", std::nullopt},
        Sprachoption{{"--language"}, "--language braucht de oder en.", std::nullopt},
        // The messages follow --language wherever it stands.
        Sprachoption{
            {"--zoom", "9", "--language", "en"}, "--zoom: \"9\" is not a whole number from 1 to 4.", std::nullopt},
        Sprachoption{{"--language=en", "--language=de"}, "--language is given more than once.", std::nullopt},
        Sprachoption{{"--language", "en", "--fullscreen", "--reset-settings", "--headless"},
                     "--fullscreen and --reset-settings are only for the window.",
                     std::nullopt}));

// The result of one program run. The two streams are kept apart because help goes to the normal
// output and faults to the error output, and the tests below check them separately.
struct Lauf {
  int status;
  std::string aus, fehler;
};

// Runs the whole main program in the test process with its streams caught in strings. The callback
// that receives the Sitzung returns 0 at once, so nothing is played through it. The argument
// system takes the place of the real locale, which keeps the tests independent of the machine they
// run on.
Lauf Starte(const std::vector<std::string>& argumente, Sprache system) {
  std::ostringstream aus, fehler;
  const int status = Hauptprogramm(
      argumente, PLIMM_BUILD_DIR, "9.9", [](Sitzung&) { return 0; }, aus, fehler, system);
  return {status, aus.str(), fehler.str()};
}

TEST(LanguageHelp, HelpAndMessagesSpeakTheSystemsLanguageUnlessTheCommandLineChooses) {
  const Lauf en = Starte({"--help"}, Sprache::Englisch);
  EXPECT_EQ(en.status, 0);
  // rfind with start position 0 can only match at the very beginning, so this is a test for a
  // prefix. Text printed before the usage line would make it fail.
  EXPECT_EQ(en.aus.rfind("Usage: plimmjagd [OPTION]...", 0), 0u) << en.aus;
  const Lauf de = Starte({"--help"}, Sprache::Deutsch);
  EXPECT_EQ(de.aus.rfind("Aufruf: plimmjagd [OPTION]...", 0), 0u) << de.aus;
  // The complete texts are compared, not just their first lines. Together with the next check this
  // covers --language on either side of --help and a choice against the system's language in both
  // directions.
  EXPECT_EQ(Starte({"--help", "--language", "de"}, Sprache::Englisch).aus, de.aus);
  EXPECT_EQ(Starte({"--language=en", "--help"}, Sprache::Deutsch).aus, en.aus);

  // Both name the same options, so the man pages of both do too.
  auto optionen = [](const std::string& text) {
    // A set drops repeated mentions and the order, so the two helps may describe an option in
    // different places or name it more often, as long as neither leaves one out.
    std::set<std::string> o;
    // The name ends at the first character that is neither a small letter nor a hyphen, so
    // "--language=en" and "--language" both count as "--language". A bare "--" is not taken for an
    // option, since a letter must follow.
    const std::regex option("--[a-z][a-z-]*");
    // The iterator refers to both text and option without copying them, so both have to outlive
    // the loop. A default-constructed iterator marks the end.
    for (auto i = std::sregex_iterator(text.begin(), text.end(), option); i != std::sregex_iterator(); ++i)
      o.insert(i->str());
    return o;
  };
  EXPECT_EQ(optionen(en.aus), optionen(de.aus));
  // Two empty sets would also be equal. Finding one known option proves that the expression
  // matched something and that the comparison above has a meaning.
  EXPECT_TRUE(optionen(en.aus).count("--language"));
  // The headings of the English help are English (the man page's sections come from them).
  for (const char* deutsch : {"Aufruf:", "Spielen:", "Fenster:", "Rückgabewert:", "Sonstiges:"})
    EXPECT_EQ(en.aus.find(deutsch), std::string::npos) << deutsch;
  // Each help quotes --check's reports as they come in its language, and both tell of campaigns.
  for (const char* englisch : {"FILE: OK (N objects, M enemies)", "\"winnable (proof: ...)\"", "(\"kampagne.txt\")"})
    EXPECT_NE(en.aus.find(englisch), std::string::npos) << englisch;
  // These words must be missing from the English help. The last entry is itself English: the help
  // quotes the reports in English, so it must not say that something stays German.
  for (const char* deutsch : {"in Ordnung", "gewinnbar", "stay German"})
    EXPECT_EQ(en.aus.find(deutsch), std::string::npos) << deutsch;
  for (const char* deutsch :
       {"DATEI: in Ordnung (N Objekte, M Gegner)", "\"gewinnbar (Beweis: ...)\"", "(\"kampagne.txt\")"})
    EXPECT_NE(de.aus.find(deutsch), std::string::npos) << deutsch;

  // A fault in the command line ends with status 2, while the runs further below that fail on a
  // recording or an output file end with 1.
  const Lauf falsch = Starte({"--gibts-nicht"}, Sprache::Englisch);
  EXPECT_EQ(falsch.status, 2);
  // The whole error output is compared: program name, message, line break and then the short help
  // in the same language. A message in one language followed by a reminder in the other would fail
  // here.
  EXPECT_EQ(falsch.fehler, "plimmjagd: unknown option \"--gibts-nicht\".\n" + Kurzhilfe(Sprache::Englisch));
  EXPECT_EQ(Starte({"--gibts-nicht"}, Sprache::Deutsch).fehler,
            "plimmjagd: unbekannte Option \"--gibts-nicht\".\n" + Kurzhilfe(Sprache::Deutsch));
  // --language after the fault still chooses the language of the message and the reminder.
  EXPECT_EQ(Starte({"--zoom", "9", "--language", "en"}, Sprache::Deutsch).fehler,
            "plimmjagd: --zoom: \"9\" is not a whole number from 1 to 4.\n" + Kurzhilfe(Sprache::Englisch));
}

// A bad file given to --check, and the report's lines in each language ("@" stands for the folder).
struct Berichtsfall {
  std::string name, inhalt;  // inhalt empty: the file is missing
  // One entry per line of the report, without its line break, which the test adds. Lines the
  // report prints beyond these make the comparison fail too.
  std::vector<std::string> deutsch, englisch;
};

class CheckReportLanguage : public testing::TestWithParam<Berichtsfall> {};

// Checks one file four times, with each language reached once through the system and once through
// --language, and expects the same report whichever way the language was chosen.
TEST_P(CheckReportLanguage, NamesTheSameFileLineAndFieldInBothLanguages) {
  const Berichtsfall& f = GetParam();
  // Each case gets its own game folder. Its subfolder bilder has to exist already: an ofstream
  // that cannot open its file fails without a word, and the case with the broken picture would
  // then report a missing file. The temporary stream closes at the end of its statement, so the
  // picture is complete before the first run.
  laufhilfe::Spielordner o;
  // A picture that is no BMP, for the picture reader's messages.
  std::ofstream(o.ordner / "bilder" / "kaputt.bmp", std::ios::binary) << "XX";
  // With empty contents only the path is formed and nothing is written, which gives the case of
  // the missing file. An existing but empty level file can therefore not be expressed as a row.
  const std::string pfad = f.inhalt.empty() ? o.Pfad(f.name) : o.Schreibe(f.name, f.inhalt);
  auto zeilen = [&](const std::vector<std::string>& muster) {
    std::string text;
    // The line is taken by value because the replacement changes it, while the rows must keep
    // their "@" signs.
    for (std::string z : muster) {
      // The search starts at the front again after each replacement, since one line can name the
      // folder several times, as the missing.txt row does. This relies on a folder path without
      // "@", because an inserted "@" would be found again and the loop would not end.
      for (std::size_t at; (at = z.find('@')) != std::string::npos;) z.replace(at, 1, o.ordner.string());
      text += z + "\n";
    }
    return text;
  };
  auto pruefe = [&](const std::vector<std::string>& argumente, Sprache system) {
    std::ostringstream aus, fehler;
    const int status = Hauptprogramm(
        argumente, o.ordner, "9.9", [](Sitzung&) { return 0; }, aus, fehler, system);
    // The report of --check belongs on the normal output even when the file has faults, so nothing
    // may reach the error output in any of the four runs.
    EXPECT_EQ(fehler.str(), "");
    return std::make_pair(status, aus.str());
  };
  const auto de = pruefe({"--check", pfad}, Sprache::Deutsch);
  EXPECT_EQ(de.second, zeilen(f.deutsch));
  const auto en = pruefe({"--check", pfad, "--language", "en"}, Sprache::Deutsch);
  EXPECT_EQ(en.second, zeilen(f.englisch));
  // The rows do not state the status, so only its equality is checked: a translated report must
  // not change whether a file counts as good.
  EXPECT_EQ(en.first, de.first);
  // Without --language the system's language counts, and --language beats it.
  EXPECT_EQ(pruefe({"--check", pfad}, Sprache::Englisch).second, en.second);
  EXPECT_EQ(pruefe({"--language=de", "--check", pfad}, Sprache::Englisch).second, de.second);
}

// Several rows depend on this record. It takes the first record line of their levels, which shifts
// the line numbers in the reports, and its position X 300, Y 119 is quoted in the expected text of
// overlap.txt.
const std::string kStart = leveltext::Startmarke(300, 119, 40, 80);

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckReportLanguage,
    testing::Values(
        Berichtsfall{"missing.txt",
                     "",
                     {"@/missing.txt: Leveldatei \"@/missing.txt\" kann nicht geöffnet werden: Datei nicht gefunden."},
                     {"@/missing.txt: Level file \"@/missing.txt\" cannot be opened: file not found."}},
        Berichtsfall{"count.txt",
                     "zwei\nhg\n",
                     {"@/count.txt:1: Anzahl der Datensätze als ganze Zahl erwartet, gefunden \"zwei\"."},
                     {"@/count.txt:1: number of records expected as a whole number, found \"zwei\"."}},
        Berichtsfall{
            "number.txt",
            leveltext::Level({kStart, leveltext::Zeile({"3", "0", "0", "1", "1", "1", "1", "viel", "false", "plimm"})}),
            {"@/number.txt:3: Feld 8: ganze Zahl erwartet, gefunden \"viel\"."},
            {"@/number.txt:3: field 8: whole number expected, found \"viel\"."}},
        Berichtsfall{
            "sender.txt",
            leveltext::Level({kStart, leveltext::Zeile({"12", "0", "0", "1", "1", "1", "1", "5", "false", "tele"})}),
            {"@/sender.txt:3: Feld 8: kein früherer Teleporter mit der Nummer 5 (das Ziel, Art 13, muss vor "
             "dem Sender, Art 12, stehen)."},
            {"@/sender.txt:3: field 8: no earlier teleporter with the number 5 (the target, kind 13, must "
             "stand before the sender, kind 12)."}},
        Berichtsfall{"picture.txt",
                     leveltext::Level({kStart, leveltext::Zeile({"6", "0", "0", "1", "1", "1", "1", "0", "false",
                                                                 "gibtsnicht"})}),
                     {"@/picture.txt:3: Feld 10: Bilddatei \"@/bilder/gibtsnicht.bmp\" kann nicht geöffnet werden: "
                      "Datei nicht gefunden."},
                     {"@/picture.txt:3: field 10: Picture file \"@/bilder/gibtsnicht.bmp\" cannot be opened: file "
                      "not found."}},
        Berichtsfall{"broken.txt",
                     leveltext::Level({kStart}, "kaputt"),
                     {"@/broken.txt:3: Hintergrundbild: Bilddatei \"@/bilder/kaputt.bmp\" ist kein lesbares BMP: "
                      "Kennung \"BM\" fehlt"},
                     {"@/broken.txt:3: background picture: Picture file \"@/bilder/kaputt.bmp\" is no readable BMP: "
                      "the mark \"BM\" is missing"}},
        // Loads with a warning: both lines in the language.
        Berichtsfall{"bounds.txt",
                     leveltext::Level({kStart, leveltext::Zeile({"2", "0", "60", "40", "1", "20", "1", "0", "false",
                                                                 "brett", "1", "100", "0", "60", "60", "1", "0"})}),
                     {"@/bounds.txt:3: Warnung: Feld 12: MinX (100) ist größer als MaxX (0).",
                      "@/bounds.txt: in Ordnung (2 Objekte, 0 Gegner)"},
                     {"@/bounds.txt:3: warning: field 12: MinX (100) is greater than MaxX (0).",
                      "@/bounds.txt: OK (2 objects, 0 enemies)"}},
        Berichtsfall{"kampagne.txt",
                     "plimmjagd-kampagne 1\nlevel.txt zehn Der Anfang\n",
                     {"@/kampagne.txt:2: Feld 2 (Parzeit): \"zehn\" ist keine ganze Zahl von Sekunden."},
                     {"@/kampagne.txt:2: field 2 (par time): \"zehn\" is not a whole number of seconds."}},
        Berichtsfall{"kampagne_ohne_level.txt",
                     "plimmjagd-kampagne 1\nfehlt.txt 30 Der Anfang\n",
                     {"@/kampagne_ohne_level.txt:2: Level 1 \"Der Anfang\": fehlt.txt, Parzeit 30 s",
                      "@/kampagne_ohne_level.txt:2: Fehler: der Level fehlt.txt fehlt oder ist nicht lesbar "
                      "(Leveldatei \"@/fehlt.txt\" kann nicht geöffnet werden: Datei nicht gefunden.)",
                      "@/kampagne_ohne_level.txt: Kampagne mit 1 Leveln, 1 davon mit Fehlern"},
                     {"@/kampagne_ohne_level.txt:2: level 1 \"Der Anfang\": fehlt.txt, par time 30 s",
                      "@/kampagne_ohne_level.txt:2: error: the level fehlt.txt is missing or cannot be read (Level "
                      "file \"@/fehlt.txt\" cannot be opened: file not found.)",
                      "@/kampagne_ohne_level.txt: campaign of 1 level, 1 of them with faults"}},
        Berichtsfall{
            "blind.txt",
            leveltext::Level({kStart, leveltext::Block(0, 38, 1000, 40, 1),
                              leveltext::Block(1000, 18, 240, 20, 2, true), leveltext::Block(1240, 38, 800, 40, 3)}),
            {"@/blind.txt:4: Warnung: Feld 2: die tödliche Strecke von X 1000 bis X 1240 ist 240 Pixel "
             "breit; beim Absprung zeigt die Ansicht nur 210 Pixel voraus, der sichere Boden dahinter ist "
             "nicht zu sehen.",
             "@/blind.txt: in Ordnung (4 Objekte, 0 Gegner)"},
            {"@/blind.txt:4: warning: field 2: the deadly stretch from X 1000 to X 1240 is 240 pixels wide; "
             "at take-off the view shows only 210 pixels ahead, the safe ground beyond is out of sight.",
             "@/blind.txt: OK (4 objects, 0 enemies)"}},
        // Kinds are named by an English label in an English warning.
        Berichtsfall{"overlap.txt",
                     leveltext::Level({kStart, kStart}),
                     {"@/overlap.txt:3: Warnung: liegt genau auf dem Objekt aus Zeile 2 (Startmarke an derselben "
                      "Stelle X 300, Y 119).",
                      "@/overlap.txt: in Ordnung (2 Objekte, 0 Gegner)"},
                     {"@/overlap.txt:3: warning: lies exactly on the object of line 2 (start marker at the same place "
                      "X 300, Y 119).",
                      "@/overlap.txt: OK (2 objects, 0 enemies)"}}));

// A run with a bad recording, one that parts from its recording, or an output it cannot write, and
// everything it says in each language ("@" stands for the folder, "$" for the level's checksum).
struct Laufmeldungsfall {
  std::string name;
  std::string aufzeichnung;  // written as @/r.txt
  // The arguments without --language, which the test appends for the second run. "@" is replaced
  // here as well, so that paths lead into the folder of the test.
  std::vector<std::string> argumente;
  // The status holds for both languages. The rows expect 0 even where the run parts from its
  // recording, 1 for a recording that cannot be used or an output that cannot be written, and 2
  // for a fault in the command line.
  int status;
  std::vector<std::string> deutsch, englisch;
};

class RunMessageLanguage : public testing::TestWithParam<Laufmeldungsfall> {};

TEST_P(RunMessageLanguage, SaysTheSameInBothLanguagesWithTheSameStatus) {
  const Laufmeldungsfall& f = GetParam();
  laufhilfe::Spielordner o;
  // The text is kept in a variable because it is needed twice: as the file that is played and as
  // the source of the checksum put in for "$". Both must come from the same text, or the row whose
  // level matches its recording would report a mismatch.
  const std::string level = leveltext::Level({kStart});
  o.Schreibe("level.txt", level);
  auto ersetze = [&](std::string z) {
    for (std::size_t at; (at = z.find('@')) != std::string::npos;) z.replace(at, 1, o.ordner.string());
    // This runs after the folder has been put in, so a "$" in the folder's path would be replaced
    // too. The path must hold neither of the two signs.
    for (std::size_t at; (at = z.find('$')) != std::string::npos;) z.replace(at, 1, LevelPruefsumme(level));
    return z;
  };
  // The recording is expanded before it is written, since it can itself name the level's checksum,
  // as the --check row does with "level level.txt $". Rows with an empty recording still get an
  // r.txt, which their arguments do not mention.
  o.Schreibe("r.txt", ersetze(f.aufzeichnung));
  auto zeilen = [&](const std::vector<std::string>& muster) {
    std::string text;
    for (const auto& z : muster) text += ersetze(z) + "\n";
    return text;
  };
  // Plays the case once with extra arguments at the end. The system's language is German in both
  // runs, so the English texts are due to --language alone.
  auto laufe = [&](std::vector<std::string> zusatz) {
    std::vector<std::string> argumente;
    for (const auto& a : f.argumente) argumente.push_back(ersetze(a));
    argumente.insert(argumente.end(), zusatz.begin(), zusatz.end());
    std::ostringstream aus, fehler;
    const int status = Hauptprogramm(
        argumente, o.ordner, "9.9", [](Sitzung&) { return 0; }, aus, fehler, Sprache::Deutsch);
    // Both streams are joined, the normal output first, because --check reports there and a run
    // complains on the error output. The rows thus fix everything that is said but not on which
    // stream.
    return std::make_pair(status, aus.str() + fehler.str());
  };
  const auto de = laufe({});
  EXPECT_EQ(de.second, zeilen(f.deutsch)) << f.name;
  EXPECT_EQ(de.first, f.status) << f.name;
  const auto en = laufe({"--language", "en"});
  EXPECT_EQ(en.second, zeilen(f.englisch)) << f.name;
  EXPECT_EQ(en.first, f.status) << f.name;
}

// The seed is fixed so that chance cannot make one run differ from the next.
const std::vector<std::string> kAbspielen = {"--headless",  "--seed",   "1",      "--level",
                                             "@/level.txt", "--replay", "@/r.txt"};
// The key names are the words used in the recording itself, so they are the same in both
// languages. A new key has to be added here at the place where the message lists it.
const std::string kTastenliste = "Space, T, Up, Right, Left, Escape, 1, 2, 3, Ctrl, Down, Tab, Enter";

INSTANTIATE_TEST_SUITE_P(
    Cases, RunMessageLanguage,
    testing::Values(
        Laufmeldungsfall{"header",
                         "plimmjagd-aufnahme 1\n100\n",
                         kAbspielen,
                         1,
                         {"plimmjagd: @/r.txt:1: die erste Zeile muss \"plimmjagd-replay 1\" lauten."},
                         {"plimmjagd: @/r.txt:1: the first line must read \"plimmjagd-replay 1\"."}},
        Laufmeldungsfall{"key line",
                         "plimmjagd-replay 1\n100 Right Sprung\n",
                         kAbspielen,
                         1,
                         {"plimmjagd: @/r.txt:2: unbekannte Taste \"Sprung\" (bekannt sind " + kTastenliste + ")."},
                         {"plimmjagd: @/r.txt:2: unknown key \"Sprung\" (the known ones are " + kTastenliste + ")."}},
        Laufmeldungsfall{"placeholders of a form",
                         "plimmjagd-replay 1\nstand 3\n",
                         kAbspielen,
                         1,
                         {"plimmjagd: @/r.txt:2: erwartet \"stand TAKT PRUEFSUMME\"."},
                         {"plimmjagd: @/r.txt:2: expected \"stand TICK CHECKSUM\"."}},
        Laufmeldungsfall{"over the game-time limit",
                         "plimmjagd-replay 1\n100\n" + std::to_string(Grenzen::kSpielzeit) + "\n",
                         kAbspielen,
                         1,
                         {"plimmjagd: @/r.txt:3: Dauer " + std::to_string(Grenzen::kSpielzeit) +
                          " ist zu lang: die Aufzeichnung dauerte damit länger als 6 Stunden Spielzeit."},
                         {"plimmjagd: @/r.txt:3: duration " + std::to_string(Grenzen::kSpielzeit) +
                          " is too long: with it the recording would last longer than 6 hours of game time."}},
        // Made on another level and with a world the run does not reach: said, and played on.
        Laufmeldungsfall{
            "parts at a checksum line",
            "plimmjagd-replay 1\nlevel level.txt 0123456789abcdef\n100\nstand 2 0000000000000000\n100\n",
            kAbspielen,
            0,
            {"plimmjagd: Die Aufzeichnung \"@/r.txt\" wurde auf dem Level \"level.txt\" aufgenommen (Prüfsumme "
             "0123456789abcdef), abgespielt wird sie auf \"@/level.txt\" (Prüfsumme $); der Lauf kann anders "
             "ausgehen.",
             "plimmjagd: @/r.txt:4: zwischen Takt 1 und Takt 2 weicht der Lauf von der Aufnahme ab (die Welt ist "
             "eine andere); der Level oder das Programm hat sich seit der Aufnahme geändert."},
            {"plimmjagd: The recording \"@/r.txt\" was made on the level \"level.txt\" (checksum "
             "0123456789abcdef) and is played on \"@/level.txt\" (checksum $); the run may end differently.",
             "plimmjagd: @/r.txt:4: between tick 1 and tick 2 the run parts from the recording (the world is a "
             "different one); the level or the program has changed since the recording."}},
        Laufmeldungsfall{"--check of a recording that parts",
                         "plimmjagd-replay 1\nlevel level.txt $\n100\nstand 2 0000000000000000\n100\n",
                         {"--check", "@/r.txt"},
                         0,
                         {"@/r.txt: Aufzeichnung für den Level \"level.txt\"; der Level passt zu ihr (Prüfsumme $).",
                          "@/r.txt:4: zwischen Takt 1 und Takt 2 weicht der Lauf von der Aufnahme ab (die Welt ist "
                          "eine andere); der Level oder das Programm hat sich seit der Aufnahme geändert."},
                         {"@/r.txt: recording for the level \"level.txt\"; the level matches it (checksum $).",
                          "@/r.txt:4: between tick 1 and tick 2 the run parts from the recording (the world is a "
                          "different one); the level or the program has changed since the recording."}},
        // Level names from a recording: only plain names, in the game's folder or beside it.
        Laufmeldungsfall{"a karte line naming a path",
                         "plimmjagd-replay 1\n100\nkarte /etc/passwd\n100\n",
                         kAbspielen,
                         1,
                         {"plimmjagd: @/r.txt:3: der Level \"/etc/passwd\" wird nicht geöffnet: ein Name ohne Ordner "
                          "wird erwartet (kein \"/\" oder \"\\\"); eine Aufzeichnung nennt Level nur mit ihrem "
                          "Dateinamen, im Ordner des Spiels oder neben sich."},
                         {"plimmjagd: @/r.txt:3: the level \"/etc/passwd\" is not opened: a name without a folder is "
                          "expected (no \"/\" or \"\\\"); a recording names levels only by their file name, in the "
                          "game's folder or beside itself."}},
        // The game opens no box where the recording has one: the replay cannot go on.
        Laufmeldungsfall{"a box the game does not open",
                         "plimmjagd-replay 1\n100\nmeldung\nok\n100\n",
                         kAbspielen,
                         1,
                         {"plimmjagd: @/r.txt:3: hier geht in der Aufzeichnung ein Fenster auf (\"meldung\"), im "
                          "Spiel nicht; die Aufzeichnung passt nicht zu diesem Lauf."},
                         {"plimmjagd: @/r.txt:3: here a box opens in the recording (\"meldung\") but not in the "
                          "game; the recording does not fit this run."}},
        Laufmeldungsfall{"an output in a missing folder",
                         "",
                         {"--headless", "--ticks", "5", "--level", "@/level.txt", "--record", "@/fehlt/a.txt"},
                         1,
                         {"plimmjagd: Aufzeichnung \"@/fehlt/a.txt\" kann nicht geschrieben werden: den Ordner "
                          "\"@/fehlt\" gibt es nicht."},
                         {"plimmjagd: Recording \"@/fehlt/a.txt\" cannot be written: the folder \"@/fehlt\" does "
                          "not exist."}},
        Laufmeldungsfall{"two outputs in one file",
                         "",
                         {"--headless", "--ticks", "5", "--trace", "@/o.png", "--screenshot", "@/o.png"},
                         2,
                         {"plimmjagd: Bildschirmfoto \"@/o.png\" und Spurdatei \"@/o.png\" sind dieselbe Datei; "
                          "jede Ausgabe braucht eine eigene."},
                         {"plimmjagd: Screenshot \"@/o.png\" and trace file \"@/o.png\" are the same file; every "
                          "output needs one of its own."}}));

// A file the editor or the progress cannot replace: the reason in each language.
TEST(WriteFailureLanguage, NamesTheFileAndTheReasonInBothLanguages) {
  laufhilfe::Spielordner o;
  const fs::path geschuetzt = o.Schreibe("geschuetzt.txt", "alt");
  // Without further options permissions replaces all bits, so reading by owner and group is all
  // that is left and the owner may no longer write.
  fs::permissions(geschuetzt, fs::perms::owner_read | fs::perms::group_read);
  const fs::path schleife = o.ordner / "schleife.txt";
  // The link's target is its own bare name, which is resolved in the folder of the link. It
  // therefore leads to itself, and following it ends in the system's limit for links.
  fs::create_symlink(schleife.filename(), schleife);
  struct Fall {
    fs::path pfad;
    std::string deutsch, englisch;
  };
  for (const Fall& f :
       {Fall{geschuetzt, "die Datei ist schreibgeschützt (keine Schreibrechte für ihren Besitzer)",
             "the file is write-protected (no write permission for its owner)"},
        Fall{schleife, "zu viele symbolische Verknüpfungen hintereinander", "too many symbolic links in a row"}}) {
    // Both languages are tried on the same file one after the other, which works because the first
    // attempt has to fail without changing it.
    for (const Sprache s : {Sprache::Deutsch, Sprache::Englisch}) {
      const std::string erwartet =
          s == Sprache::Deutsch ? "Datei \"" + f.pfad.string() + "\" kann nicht geschrieben werden: " + f.deutsch + "."
                                : "File \"" + f.pfad.string() + "\" cannot be written: " + f.englisch + ".";
      try {
        SchreibeDateiGanz(f.pfad, "neu", s);
        // Reached only when the write did not throw. Without it a successful write would pass the
        // test unnoticed, as the comparison stands in the handler.
        ADD_FAILURE() << f.pfad << " was written";
      } catch (const Fehler& e) {
        EXPECT_EQ(e.what(), erwartet);
      }
    }
  }
  std::ifstream zurueck(geschuetzt);
  // A refused write must leave the old contents whole. The file still holds "alt" after two
  // attempts to write "neu".
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(zurueck), {}), "alt");
}

TEST(MenuPictures, FollowTheFormsLanguageWithTheSameShapes) {
  // A started game with a platform of its own. The order of the members matters: they are built
  // from top to bottom, and form is given hp.p, so hp has to come first. On destruction form goes
  // before the platform it uses.
  struct Gestartet {
    HeadlessPlattform hp{PLIMM_BUILD_DIR};
    TForm1 form{hp.p};
    const Bitmap& Datei(const std::string& name) { return *hp.p.bilder.Lade(hp.p.Pfad("bilder/" + name + ".bmp")); }
  };
  Gestartet de, en;
  // The language is set before ProgrammStart and the other form is left alone, so the German one
  // also shows what a form uses when nobody chooses.
  en.form.SetzeSprache(Sprache::Englisch);
  // ASSERT instead of EXPECT, since the pictures are dereferenced below and a failed start must
  // end the test before that.
  ASSERT_TRUE(de.form.ProgrammStart());
  ASSERT_TRUE(en.form.ProgrammStart());
  const Welt &d = de.form.S, &e = en.form.S;
  // German as it always was, English from the NAME_en pictures.
  for (auto [welt, gestartet, endung] : {std::tuple{&d, &de, ""}, std::tuple{&e, &en, "_en"}}) {
    // The suffix comes out of the tuple as a plain character pointer. As a std::string it can be
    // joined to the literals with +, which two pointers cannot.
    const std::string n = endung;
    // The language suffix stands before the letter of the button's state: "map" + "_en" + "_b"
    // gives map_en_b.bmp. The pictures without states, gameover and win, simply end in it.
    EXPECT_EQ(welt->MapBild->Pixels, gestartet->Datei("map" + n + "_b").Pixels) << n;
    EXPECT_EQ(welt->InfoHover->Pixels, gestartet->Datei("info" + n + "_r").Pixels) << n;
    EXPECT_EQ(welt->ExitBild->Pixels, gestartet->Datei("exit" + n + "_b").Pixels) << n;
    EXPECT_EQ(welt->GameOverBild->Pixels, gestartet->Datei("gameover" + n).Pixels) << n;
    EXPECT_EQ(welt->WinBild->Pixels, gestartet->Datei("win" + n).Pixels) << n;
  }
  // The loop only proves that each form shows the files of its language. If an English file were a
  // copy of the German one it would still pass, so these two lines require a real difference.
  EXPECT_NE(e.MapBild->Pixels, d.MapBild->Pixels);
  EXPECT_NE(e.WinBild->Pixels, d.WinBild->Pixels);
  // The buttons answer the mouse where they did: the masks are the same.
  EXPECT_EQ(e.MapMaske->Pixels, d.MapMaske->Pixels);
  EXPECT_EQ(e.ExitMaske->Pixels, d.ExitMaske->Pixels);
  EXPECT_EQ(e.WinMaske->Pixels, d.WinMaske->Pixels);
}

TEST(DataFolder, BesideTheProgramFirstElseAtTheCompiledInPathFromIt) {
  const fs::path tmp =
      fs::temp_directory_path() / ("plimm-daten-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // The name is built from the test seed, which can be the same in the next run. A folder left by
  // an aborted run could already contain games/bilder, and then the first check below would find
  // the data beside the program.
  fs::remove_all(tmp);
  fs::create_directories(tmp / "games");
  // Only the shared folder gets a subfolder bilder at first, and this is what marks a data folder
  // here. The path expected next contains no "..", and paths are compared by their parts, so
  // DatenOrdner has to resolve the relative path and not merely append it.
  fs::create_directories(tmp / "share/games/plimmjagd/bilder");
  // A distribution's layout: the data at the relative path, however the prefix is named.
  EXPECT_EQ(DatenOrdner(tmp / "games", "../share/games/plimmjagd"), tmp / "share/games/plimmjagd");
  // Beside the program wins: the build folder and the relocatable installation.
  fs::create_directories(tmp / "games/bilder");
  // Both places now hold a bilder folder, so this result can only come from the order of the
  // search.
  EXPECT_EQ(DatenOrdner(tmp / "games", "../share/games/plimmjagd"), tmp / "games");
  EXPECT_EQ(DatenOrdner(tmp / "share/games/plimmjagd", "."), tmp / "share/games/plimmjagd");
  // The checks above are EXPECTs, which let the test run on after a failure, so the folder is
  // removed in that case too.
  fs::remove_all(tmp);
}

}  // namespace
