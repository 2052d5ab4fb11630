// A player's progress and best times: kept across starts, never lost to a damaged file.
#include "shell/Fortschritt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/Fehler.h"

namespace fs = std::filesystem;

namespace {

class Progress : public testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("plimm-fortschritt-" + std::to_string(getpid()));
    fs::remove_all(ordner);
    datei = ordner / "daten" / "fortschritt.txt";
  }
  void TearDown() override { fs::remove_all(ordner); }
  fs::path ordner, datei;
};

TEST_F(Progress, WinsAndBestTimesSurviveARestartAndOnlyABetterTimeReplacesTheBest) {
  Fortschritt f = LeseFortschritt(datei).fortschritt;  // the first start: no file yet
  EXPECT_TRUE(f.gewonnen.empty());
  EXPECT_TRUE(f.TrageEin("Map1.txt", 70'000));
  EXPECT_FALSE(f.TrageEin("Map1.txt", 80'000));
  EXPECT_TRUE(f.TrageEin("Map1.txt", 65'430));
  EXPECT_TRUE(f.TrageEin("Map2.txt", 120'000));
  SchreibeFortschritt(datei, f);

  const GeleseneFortschritt wieder = LeseFortschritt(datei);
  EXPECT_FALSE(wieder.meldung);
  EXPECT_EQ(wieder.fortschritt.Bestzeit("Map1.txt"), 65'430);
  EXPECT_EQ(wieder.fortschritt.Bestzeit("Map2.txt"), 120'000);
  EXPECT_FALSE(wieder.fortschritt.Gewonnen("Map101.txt"));
  EXPECT_EQ(FortschrittText(wieder.fortschritt), FortschrittText(f));
}

TEST_F(Progress, ADamagedFileIsReportedInThePlayersLanguage) {
  fs::create_directories(datei.parent_path());
  std::ofstream(datei) << "plimmjagd-fortschritt 1\ngewonnen Map1.txt 12x\n";
  const GeleseneFortschritt g = LeseFortschritt(datei, Sprache::Englisch);
  ASSERT_TRUE(g.meldung);
  EXPECT_EQ(*g.meldung, datei.string() +
                            ":2: best time \"12x\" is not a number of milliseconds. It now lies beside it as \"" +
                            datei.string() + ".kaputt\"; the progress starts anew.");
}

TEST_F(Progress, ADamagedFileIsReportedOnceSetAsideAndTheGameStartsAfresh) {
  fs::create_directories(datei.parent_path());
  std::ofstream(datei) << "plimmjagd-fortschritt 1\ngewonnen Map1.txt 12x\n";
  const GeleseneFortschritt g = LeseFortschritt(datei);
  ASSERT_TRUE(g.meldung);
  EXPECT_NE(g.meldung->find(datei.string() + ":2: Bestzeit \"12x\""), std::string::npos) << *g.meldung;
  EXPECT_NE(g.meldung->find("fortschritt.txt.kaputt"), std::string::npos) << *g.meldung;
  EXPECT_TRUE(g.fortschritt.gewonnen.empty());
  EXPECT_FALSE(fs::exists(datei));
  EXPECT_TRUE(fs::exists(datei.string() + ".kaputt"));

  // The next start finds no file and says nothing; a second damaged file does not replace the first.
  EXPECT_FALSE(LeseFortschritt(datei).meldung);
  std::ofstream(datei) << "kaputt\n";
  EXPECT_TRUE(LeseFortschritt(datei).meldung);
  EXPECT_TRUE(fs::exists(datei.string() + ".kaputt2"));
}

struct Textfall {
  const char* name;
  const char* text;
  const char* meldung;  // the start of the message after "f.txt:"
};

class ProgressText : public testing::TestWithParam<Textfall> {};

TEST_P(ProgressText, RejectsWhatIsNotAProgressFileNamingTheLine) {
  try {
    LeseFortschrittText(GetParam().text, "f.txt");
    FAIL() << "read without complaint";
  } catch (const Fehler& e) {
    EXPECT_EQ(std::string(e.what()).rfind(std::string("f.txt:") + GetParam().meldung, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ProgressText,
    testing::Values(Textfall{"Empty", "", "0: die Datei ist leer"},
                    Textfall{"WrongHead", "plimmjagd-replay 1\n", "1: die erste Zeile"},
                    Textfall{"UnknownLine", "plimmjagd-fortschritt 1\nverloren Map1.txt 5\n", "2: erwartet"},
                    Textfall{"NameLeavesTheFolder", "plimmjagd-fortschritt 1\ngewonnen ../x.txt 5\n",
                             "2: \"../x.txt\""},
                    Textfall{"NegativeTime", "plimmjagd-fortschritt 1\n# c\ngewonnen a.txt -5\n", "3: Bestzeit"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Medals, GoldWithinParSilverWithinOneAndAHalfBronzeBeyond) {
  const struct {
    std::int64_t ms;
    Medaille m;
  } faelle[] = {{59'990, Medaille::Gold},   {60'000, Medaille::Gold},   {60'010, Medaille::Silber},
                {90'000, Medaille::Silber}, {90'010, Medaille::Bronze}, {600'000, Medaille::Bronze}};
  for (const auto& f : faelle) EXPECT_EQ(MedailleFuer(f.ms, 60), f.m) << f.ms;
  EXPECT_EQ(Zeittext(67'520), "1:07,52");
  EXPECT_EQ(Zeittext(5'009), "0:05,00");
  EXPECT_EQ(Zehntelzeittext(67'599), "1:07,5");
}

}  // namespace
