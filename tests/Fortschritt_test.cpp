// A player's progress and best times: kept across starts, never lost to a damaged file.
#include "shell/Fortschritt.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Fehler.h"

namespace fs = std::filesystem;

namespace {

// Takes a player's progress through real files: entered in memory, written, read back, damaged and
// merged between several writers. The tests without the fixture check the text format, medals,
// time texts and choice of the next level without touching the disk. The fixture keeps each
// process in a temporary folder of its own and removes it before and after a test. SetUp leaves
// that folder missing, so a test that plants a file creates the parent first, while the others
// rely on SchreibeFortschritt to make it.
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
  // TrageEin answers whether the time became the best: 70'000 is the first and counts, 80'000 is
  // slower and changes nothing, 65'430 replaces it.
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
  // Comparing the whole texts also catches a win that was added or dropped, which the single
  // lookups above would miss.
  EXPECT_EQ(FortschrittText(wieder.fortschritt), FortschrittText(f));
}

TEST_F(Progress, ADamagedFileIsReportedInThePlayersLanguage) {
  fs::create_directories(datei.parent_path());
  std::ofstream(datei) << "plimmjagd-fortschritt 1\ngewonnen Map1.txt 12x\n";
  const GeleseneFortschritt g = LeseFortschritt(datei, Sprache::Englisch);
  ASSERT_TRUE(g.meldung);
  EXPECT_EQ(*g.meldung, datei.string() +
                            ":2: best time \"12x\" is not a number of milliseconds. It now lies beside it as \"" +
                            datei.string() + ".kaputt\"; the other lines still count.");
}

TEST_F(Progress, AFileThatIsNoProgressFileIsReportedOnceSetAsideAndTheGameStartsAfresh) {
  fs::create_directories(datei.parent_path());
  // The second line would be valid in a progress file. With a foreign header it must not count,
  // hence the empty gewonnen below.
  std::ofstream(datei) << "plimmjagd-replay 1\ngewonnen Map1.txt 12\n";
  const GeleseneFortschritt g = LeseFortschritt(datei);
  ASSERT_TRUE(g.meldung);
  EXPECT_NE(g.meldung->find(datei.string() + ":1: die erste Zeile"), std::string::npos) << *g.meldung;
  EXPECT_NE(g.meldung->find("fortschritt.txt.kaputt"), std::string::npos) << *g.meldung;
  EXPECT_TRUE(g.fortschritt.gewonnen.empty());
  // With nothing readable the file is moved away and no new one is written in its place, unlike
  // the case of single damaged lines.
  EXPECT_FALSE(fs::exists(datei));
  EXPECT_TRUE(fs::exists(datei.string() + ".kaputt"));

  // The next start finds no file and says nothing; a second damaged file does not replace the first.
  EXPECT_FALSE(LeseFortschritt(datei).meldung);
  std::ofstream(datei) << "kaputt\n";
  EXPECT_TRUE(LeseFortschritt(datei).meldung);
  EXPECT_TRUE(fs::exists(datei.string() + ".kaputt2"));
}

// One text that must be refused as a whole; name becomes the suffix of the generated test.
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
    // rfind with position 0 only matches at the start, so this is a prefix test and the rest of
    // the wording stays free.
    EXPECT_EQ(std::string(e.what()).rfind(std::string("f.txt:") + GetParam().meldung, 0), 0u) << e.what();
  }
}

// An empty text has no line to blame and reports 0. Comment lines are counted too: in NegativeTime
// the header is 1, the comment 2 and the bad time 3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ProgressText,
    testing::Values(Textfall{"Empty", "", "0: die Datei ist leer"},
                    Textfall{"WrongHead", "plimmjagd-replay 1\n", "1: die erste Zeile"},
                    Textfall{"UnknownLine", "plimmjagd-fortschritt 1\nverloren Map1.txt 5\n", "2: erwartet"},
                    Textfall{"NameLeavesTheFolder", "plimmjagd-fortschritt 1\ngewonnen ../x.txt 5\n",
                             "2: \"../x.txt\""},
                    Textfall{"NegativeTime", "plimmjagd-fortschritt 1\n# c\ngewonnen a.txt -5\n", "3: Bestzeit"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Progress, ADamagedLineCostsThatLineTheRestCountsAndTheFileIsKeptAside) {
  fs::create_directories(datei.parent_path());
  const std::string vorher =
      "plimmjagd-fortschritt 1\ngewonnen Map1.txt 5000\ngewonnen Map2.txt 12x\ngewonnen a%2 7\n"
      "verloren Map3.txt 1\ngewonnen Map4.txt 9000\ngewonnen Map5.txt\n";
  std::ofstream(datei, std::ios::binary) << vorher;
  const GeleseneFortschritt g = LeseFortschritt(datei);
  ASSERT_TRUE(g.meldung);
  // The first three damaged lines by number, the last one counted.
  for (const char* teil : {"fortschritt.txt:3: Bestzeit", "fortschritt.txt:4: \"a%2\"", "fortschritt.txt:5: erwartet",
                           "(und 1 weitere Zeilen)", "fortschritt.txt.kaputt\""})
    EXPECT_NE(g.meldung->find(teil), std::string::npos) << teil << " in " << *g.meldung;
  EXPECT_EQ(g.fortschritt.Bestzeit("Map1.txt"), 5000);
  EXPECT_EQ(g.fortschritt.Bestzeit("Map4.txt"), 9000);
  EXPECT_EQ(g.fortschritt.gewonnen.size(), 2u);
  // Read in binary and compared byte for byte, because the file set aside has to be the original
  // and not a rewritten copy.
  std::ifstream kaputt(datei.string() + ".kaputt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kaputt), {}), vorher) << "nothing lost";
  // The readable lines are written back: the next start says nothing and keeps them.
  const GeleseneFortschritt wieder = LeseFortschritt(datei);
  // gtest evaluates the streamed part only on failure, so the empty optional is not dereferenced
  // when there is no message.
  EXPECT_FALSE(wieder.meldung) << *wieder.meldung;
  EXPECT_EQ(FortschrittText(wieder.fortschritt), FortschrittText(g.fortschritt));
}

TEST_F(Progress, AnyLevelNameReadsBackAsWrittenAndForgesNoLine) {
  const struct {
    const char* fall;
    std::string name;
  } faelle[] = {
      {"space", "my level.txt"},
      {"line ends", "a\nb\r\nc.txt"},
      {"control bytes", "\x01\t\x1b[31m\x7f.txt"},
      {"percent", "100%.txt"},
      {"escape lookalike", "a%41.txt"},
      {"hash", "#1.txt"},
      {"UTF-8", "Höhle – 雪.txt"},
      {"invalid UTF-8", "\xff\xfe.txt"},
      {"dots", "a..b.txt"},
      {"forged lines", "a.txt 0\ngewonnen Map11.txt 1\n#.txt"},
  };
  Fortschritt f;
  // Every name gets the same time, so a lookup fails only if the name itself changed on the way.
  // Were "a%41.txt" written without escaping its percent sign, it would read back as "aA.txt".
  for (const auto& fall : faelle) f.TrageEin(fall.name, 4242);
  SchreibeFortschritt(datei, f);
  const GeleseneFortschritt g = LeseFortschritt(datei);
  EXPECT_FALSE(g.meldung) << *g.meldung;
  for (const auto& fall : faelle) EXPECT_EQ(g.fortschritt.Bestzeit(fall.name), 4242) << fall.fall;
  // An equal count shows that no two names fell together and that none split into several entries.
  EXPECT_EQ(g.fortschritt.gewonnen.size(), std::size(faelle));
  EXPECT_FALSE(g.fortschritt.Gewonnen("Map11.txt")) << "a name made a line of its own";
  // The header and one line per name.
  std::ifstream zurueck(datei, std::ios::binary);
  std::string zeile;
  std::size_t zeilen = 0;
  while (std::getline(zurueck, zeile)) ++zeilen;
  EXPECT_EQ(zeilen, std::size(faelle) + 1);
}

TEST(ProgressFormat, AnOldNameWithoutEscapesReadsAsBefore) {
  const Fortschritt f =
      LeseFortschrittText("plimmjagd-fortschritt 1\ngewonnen Map1.txt 5\ngewonnen Eigen-Level_2.txt 7\n", "f.txt");
  EXPECT_EQ(f.Bestzeit("Map1.txt"), 5);
  EXPECT_EQ(f.Bestzeit("Eigen-Level_2.txt"), 7);
  // The text is ordered by name, not by input: "Eigen" comes before "Map" although it was read
  // second.
  EXPECT_EQ(FortschrittText(f), "plimmjagd-fortschritt 1\ngewonnen Eigen-Level_2.txt 7\ngewonnen Map1.txt 5\n");
}

TEST(ProgressFormat, ANameNoFileCanHaveIsNotWrittenSoNoLineIsLostOnReading) {
  Fortschritt f;
  // The explicit length 3 keeps the zero byte inside the name; without it the string would end
  // after "x".
  for (const std::string& name : {std::string(), std::string("a/b.txt"), std::string(".."), std::string("x\0y", 3)})
    f.TrageEin(name, 5);
  f.TrageEin("gut.txt", 5);
  EXPECT_EQ(FortschrittText(f), "plimmjagd-fortschritt 1\ngewonnen gut.txt 5\n");
}

TEST_F(Progress, TwoWindowsWritingInTurnKeepBothWinsAndTheLowerTime) {
  // Each window read the file before the other won; each writes what it knows.
  Fortschritt eins = LeseFortschritt(datei).fortschritt, zwei = eins;
  eins.TrageEin("Map1.txt", 9000);
  eins.TrageEin("Map2.txt", 4000);
  zwei.TrageEin("Map1.txt", 7000);
  zwei.TrageEin("Map3.txt", 3000);
  EXPECT_EQ(SchreibeFortschritt(datei, eins).fortschritt.gewonnen.size(), 2u);
  // The write merges with what lies on disk and returns the result. For Map1 it meets 9000 in the
  // file and 7000 in memory and keeps 7000.
  const GeleseneFortschritt danach = SchreibeFortschritt(datei, zwei);
  EXPECT_FALSE(danach.meldung);
  // The returned progress and the file must agree, so both go through the same checks.
  for (const Fortschritt& f : {danach.fortschritt, LeseFortschritt(datei).fortschritt}) {
    EXPECT_EQ(f.Bestzeit("Map1.txt"), 7000);
    EXPECT_EQ(f.Bestzeit("Map2.txt"), 4000);
    EXPECT_EQ(f.Bestzeit("Map3.txt"), 3000);
  }
  // The first window's next win keeps what the second one wrote.
  eins.TrageEin("Map4.txt", 1000);
  // eins still holds 9000 for Map1. Writing it must not raise the 7000 in the file, and the
  // returned progress includes Map3, which eins never entered.
  const Fortschritt zuletzt = SchreibeFortschritt(datei, eins).fortschritt;
  EXPECT_EQ(zuletzt.Bestzeit("Map1.txt"), 7000);
  EXPECT_TRUE(zuletzt.Gewonnen("Map3.txt"));
  EXPECT_TRUE(LeseFortschritt(datei).fortschritt.Gewonnen("Map4.txt"));
}

TEST_F(Progress, WritersAtTheSameMomentLoseNoWin) {
  // Several processes each add their own win to one file at once: the lock makes every
  // read-merge-write whole, so all of them are there at the end.
  SchreibeFortschritt(datei, Fortschritt{});
  constexpr int kProzesse = 4;
  std::vector<pid_t> kinder;
  for (int i = 0; i < kProzesse; ++i) {
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    // The child must not return into gtest, or it would go on running the remaining tests.
    // Exceptions become an exit status, and _exit skips the exit handlers and stream buffers
    // inherited from the parent.
    if (kind == 0) {
      int status = 0;
      try {
        for (int runde = 0; runde < 3; ++runde) {
          // Each round starts from an empty progress with a single win, so earlier wins survive
          // only if the write merges them from the file.
          Fortschritt f;
          f.TrageEin("Level" + std::to_string(i) + "-" + std::to_string(runde) + ".txt", 1000 + i);
          SchreibeFortschritt(datei, f);
        }
      } catch (...) {
        status = 1;
      }
      _exit(status);
    }
    kinder.push_back(kind);
  }
  // All children must have ended before the file is read, otherwise the count could be taken too
  // early.
  for (const pid_t kind : kinder) {
    int status = -1;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const GeleseneFortschritt g = LeseFortschritt(datei);
  EXPECT_FALSE(g.meldung);
  // Process and round are both part of the level name, which gives 4 × 3 = 12 distinct wins.
  EXPECT_EQ(g.fortschritt.gewonnen.size(), static_cast<std::size_t>(kProzesse * 3));
}

TEST(Medals, GoldWithinParSilverWithinOneAndAHalfBronzeBeyond) {
  const struct {
    std::int64_t ms;
    Medaille m;
  } faelle[] = {{59'990, Medaille::Gold},   {60'000, Medaille::Gold},   {60'010, Medaille::Silber},
                {90'000, Medaille::Silber}, {90'010, Medaille::Bronze}, {600'000, Medaille::Bronze}};
  // With a par of 60 seconds both limits are inclusive: 60'000 ms is still gold and 90'000 ms
  // still silver, while 10 ms more drops a medal.
  for (const auto& f : faelle) EXPECT_EQ(MedailleFuer(f.ms, 60), f.m) << f.ms;
  EXPECT_EQ(Zeittext(67'520), "1:07,52");
  // Digits are cut off, not rounded: 5'009 ms shows 00 hundredths, and 67'599 ms below shows 5
  // tenths rather than 6.
  EXPECT_EQ(Zeittext(5'009), "0:05,00");
  EXPECT_EQ(Zehntelzeittext(67'599), "1:07,5");
  EXPECT_EQ(Zeittext(67'520, Sprache::Englisch), "1:07.52");
  EXPECT_EQ(Zehntelzeittext(9'000, Sprache::Englisch), "0:09.0");
}

}  // namespace

TEST(CampaignProgress, NextLevelIsTheFirstNotWonAndNeverALockedOne) {
  const std::vector<std::string> kampagne{"a.txt", "b.txt", "c.txt"};
  Fortschritt f;
  EXPECT_EQ(NaechsterLevel(kampagne, f), "a.txt");
  f.TrageEin("a.txt", 1000);
  f.TrageEin("c.txt", 1000);  // won out of order (all levels open): b is still where to go on
  EXPECT_EQ(NaechsterLevel(kampagne, f), "b.txt");
  f.TrageEin("b.txt", 1000);
  // Once everything is won the choice returns to the first level; only an empty campaign yields an
  // empty name.
  EXPECT_EQ(NaechsterLevel(kampagne, f), "a.txt");
  EXPECT_EQ(NaechsterLevel({}, f), "");
}
