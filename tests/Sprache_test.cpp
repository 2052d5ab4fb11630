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

#include "shell/lauf/Hauptprogramm.h"
#include "shell/lauf/Optionen.h"

namespace fs = std::filesystem;

namespace {

struct Localefall {
  const char *language, *lcAll, *lcMessages, *lang;
  Sprache erwartet;
};

class LanguageFromLocale : public testing::TestWithParam<Localefall> {};

TEST_P(LanguageFromLocale, TheFirstVariableSetDecidesAndOnlyGermanIsGerman) {
  const Localefall& f = GetParam();
  EXPECT_EQ(SpracheAusLocale({f.language, f.lcAll, f.lcMessages, f.lang}), f.erwartet);
}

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
  EXPECT_EQ(Text(Sprache::Englisch, "Lebenspunkte"), "Health");
  EXPECT_EQ(Text(Sprache::Deutsch, "Lebenspunkte"), "Lebenspunkte");
  // A text missing from the table stays German rather than vanish.
  EXPECT_EQ(Text(Sprache::Englisch, "kein Eintrag"), "kein Eintrag");
  EXPECT_EQ(Text(Sprache::Englisch, "%1 von %2: Freuste dich?? Ehre den Knorz und den PLIMM!", {"3", "20"}),
            "3 of 20: Happy?? Honour the Knorz and the PLIMM!");
  EXPECT_EQ(Text(Sprache::Deutsch, "%1: \"%2\" ist keine ganze Zahl größer als 0.", {"--ticks", "%1"}),
            "--ticks: \"%1\" ist keine ganze Zahl größer als 0.");
  // A placeholder without a value, a lone % at the end and "%%" stay as they are.
  EXPECT_EQ(Text(Sprache::Deutsch, "%1 %2 100% %", {"a"}), "a %2 100% %");
}

struct Sprachoption {
  std::vector<std::string> argumente;
  std::string fehler;  // empty: valid
  std::optional<Sprache> sprache;
};

class LanguageOption : public testing::TestWithParam<Sprachoption> {};

TEST_P(LanguageOption, IsReadWithEveryModeAndRefusedWhenUnknownOrTwice) {
  const Sprachoption& f = GetParam();
  const Aufruf a = LeseOptionen(f.argumente, Sprache::Deutsch);
  EXPECT_EQ(a.fehler, f.fehler);
  if (a.Gueltig()) {
    EXPECT_EQ(a.optionen.sprache, f.sprache);
  }
}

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

struct Lauf {
  int status;
  std::string aus, fehler;
};

Lauf Starte(const std::vector<std::string>& argumente, Sprache system) {
  std::ostringstream aus, fehler;
  const int status = Hauptprogramm(
      argumente, PLIMM_BUILD_DIR, "9.9", [](Sitzung&) { return 0; }, aus, fehler, system);
  return {status, aus.str(), fehler.str()};
}

TEST(LanguageHelp, HelpAndMessagesSpeakTheSystemsLanguageUnlessTheCommandLineChooses) {
  const Lauf en = Starte({"--help"}, Sprache::Englisch);
  EXPECT_EQ(en.status, 0);
  EXPECT_EQ(en.aus.rfind("Usage: plimmjagd [OPTION]...", 0), 0u) << en.aus;
  const Lauf de = Starte({"--help"}, Sprache::Deutsch);
  EXPECT_EQ(de.aus.rfind("Aufruf: plimmjagd [OPTION]...", 0), 0u) << de.aus;
  EXPECT_EQ(Starte({"--help", "--language", "de"}, Sprache::Englisch).aus, de.aus);
  EXPECT_EQ(Starte({"--language=en", "--help"}, Sprache::Deutsch).aus, en.aus);

  // Both name the same options, so the man pages of both do too.
  auto optionen = [](const std::string& text) {
    std::set<std::string> o;
    const std::regex option("--[a-z][a-z-]*");
    for (auto i = std::sregex_iterator(text.begin(), text.end(), option); i != std::sregex_iterator(); ++i)
      o.insert(i->str());
    return o;
  };
  EXPECT_EQ(optionen(en.aus), optionen(de.aus));
  EXPECT_TRUE(optionen(en.aus).count("--language"));
  // The headings of the English help are English (the man page's sections come from them).
  for (const char* deutsch : {"Aufruf:", "Spielen:", "Fenster:", "Rückgabewert:", "Sonstiges:"})
    EXPECT_EQ(en.aus.find(deutsch), std::string::npos) << deutsch;

  const Lauf falsch = Starte({"--gibts-nicht"}, Sprache::Englisch);
  EXPECT_EQ(falsch.status, 2);
  EXPECT_EQ(falsch.fehler, "plimmjagd: unknown option \"--gibts-nicht\".\n" + Kurzhilfe(Sprache::Englisch));
  EXPECT_EQ(Starte({"--gibts-nicht"}, Sprache::Deutsch).fehler,
            "plimmjagd: unbekannte Option \"--gibts-nicht\".\n" + Kurzhilfe(Sprache::Deutsch));
  // --language after the fault still chooses the language of the message and the reminder.
  EXPECT_EQ(Starte({"--zoom", "9", "--language", "en"}, Sprache::Deutsch).fehler,
            "plimmjagd: --zoom: \"9\" is not a whole number from 1 to 4.\n" + Kurzhilfe(Sprache::Englisch));
}

TEST(DataFolder, BesideTheProgramFirstElseAtTheCompiledInPathFromIt) {
  const fs::path tmp =
      fs::temp_directory_path() / ("plimm-daten-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(tmp);
  fs::create_directories(tmp / "games");
  fs::create_directories(tmp / "share/games/plimmjagd/bilder");
  // A distribution's layout: the data at the relative path, however the prefix is named.
  EXPECT_EQ(DatenOrdner(tmp / "games", "../share/games/plimmjagd"), tmp / "share/games/plimmjagd");
  // Beside the program wins: the build folder and the relocatable installation.
  fs::create_directories(tmp / "games/bilder");
  EXPECT_EQ(DatenOrdner(tmp / "games", "../share/games/plimmjagd"), tmp / "games");
  EXPECT_EQ(DatenOrdner(tmp / "share/games/plimmjagd", "."), tmp / "share/games/plimmjagd");
  fs::remove_all(tmp);
}

}  // namespace
