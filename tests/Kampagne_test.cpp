// The campaign file: the entries of a good file in order, and every bad line refused with a
// German message that names file, line and field.
#include "level/Kampagne.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Grenzen.h"

namespace {

const std::string kKopf = "plimmjagd-kampagne 1\n";

TEST(Campaign, ReadsEntriesInOrderWithTitlesAndParTimes) {
  // Mixes what an editor may leave behind: a byte order mark, CRLF line ends, a tab between
  // fields, blank and indented comment lines.
  const Kampagne k = LeseKampagne(
      "\xEF\xBB\xBFplimmjagd-kampagne 1\r\n# comment\r\n\r\n  Map3.txt  60  Erste Schritte  \r\nMap1.txt\t90\tDie "
      "Höhle\r\n   # indented comment\r\nletzter 1 x",
      "k.txt");
  ASSERT_EQ(k.eintraege.size(), 3u);
  EXPECT_EQ(k.eintraege[0].datei, "Map3.txt");
  EXPECT_EQ(k.eintraege[0].titel, "Erste Schritte");  // blanks inside kept, at the end dropped
  EXPECT_EQ(k.eintraege[0].parzeit, 60);
  EXPECT_EQ(k.eintraege[0].zeile, 4u);
  EXPECT_EQ(k.eintraege[1].datei, "Map1.txt");
  EXPECT_EQ(k.eintraege[1].titel, "Die Höhle");
  EXPECT_EQ(k.eintraege[1].zeile, 5u);
  EXPECT_EQ(k.eintraege[2].datei, "letzter");  // the last line needs no line end
  EXPECT_EQ(k.eintraege[2].parzeit, 1);
}

TEST(Campaign, AnEnglishTitleFollowsTheGermanOneAfterABar) {
  const Kampagne k =
      LeseKampagne(kKopf + "a.txt 5 Schlüssel und Türen | Keys and doors \nb.txt 5 Nur deutsch\n", "k.txt");
  ASSERT_EQ(k.eintraege.size(), 2u);
  EXPECT_EQ(k.eintraege[0].titel, "Schlüssel und Türen");
  EXPECT_EQ(k.eintraege[0].Titel(Sprache::Deutsch), "Schlüssel und Türen");
  EXPECT_EQ(k.eintraege[0].Titel(Sprache::Englisch), "Keys and doors");
  EXPECT_EQ(k.eintraege[1].Titel(Sprache::Englisch), "Nur deutsch");  // no English title: the German one
}

TEST(Campaign, LongestTitleAndLargestParTimeAreRead) {
  // Two places are left for "äö": 78 + 2 gives the permitted 80 characters but 82 bytes in UTF-8,
  // so a limit counted in bytes would refuse this title.
  const std::string titel(Grenzen::kTitellaenge - 2, 'a');
  // The limit is held in milliseconds and the file gives seconds, hence the division. The case
  // with 21601 below tests the other side of this bound.
  const std::string text = kKopf + "M.txt " + std::to_string(Grenzen::kSpielzeit / 1000) + " " + titel + "äö\n";
  const Kampagne k = LeseKampagne(text, "k.txt");
  ASSERT_EQ(k.eintraege.size(), 1u);
  EXPECT_EQ(k.eintraege[0].titel, titel + "äö");  // counted in characters, not bytes
}

struct Fall {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string text;
  // Counted from 1; 0 marks a fault of the whole file, whose message then has no line number after
  // the file name.
  std::size_t zeile;
  const char* meldung;  // the whole message
};

class CampaignFault : public ::testing::TestWithParam<Fall> {};

TEST_P(CampaignFault, IsRefusedNamingFileLineAndField) {
  const Fall& f = GetParam();
  try {
    LeseKampagne(f.text, "dir/kampagne.txt");
    // Reached only when nothing was thrown; without it a faulty text that is accepted would pass
    // the test.
    ADD_FAILURE() << "accepted";
  } catch (const KampagnenFehler& e) {
    // The path in the message is the one handed in with the text, folder included, so the expected
    // messages begin with "dir/kampagne.txt".
    EXPECT_EQ(std::string(e.what()), f.meldung);
    EXPECT_EQ(e.zeile, f.zeile);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CampaignFault,
    ::testing::Values(
        Fall{"Empty", "", 1, "dir/kampagne.txt:1: die erste Zeile muss \"plimmjagd-kampagne 1\" lauten."},
        Fall{"RecordingHeader", "plimmjagd-replay 1\n", 1,
             "dir/kampagne.txt:1: die erste Zeile muss \"plimmjagd-kampagne 1\" lauten."},
        Fall{"UnknownVersion", "plimmjagd-kampagne 2\nM.txt 5 x\n", 1,
             "dir/kampagne.txt:1: Version \"2\" ist unbekannt, dieses Programm liest Version 1."},
        Fall{"NoLevel", kKopf + "# nur ein Kommentar\n", 0, "dir/kampagne.txt: die Kampagne nennt keinen Level."},
        Fall{"TitleMissing", kKopf + "\nMap3.txt 60\n", 3,
             "dir/kampagne.txt:3: erwartet \"LEVELDATEI PARZEIT TITEL\"."},
        Fall{"FolderInName", kKopf + "../Map3.txt 60 Weg\n", 2,
             "dir/kampagne.txt:2: Feld 1 (Leveldatei): \"../Map3.txt\" ist kein bloßer Dateiname neben der "
             "Kampagne: ein Name ohne Ordner wird erwartet (kein \"/\" oder \"\\\")."},
        Fall{"AbsoluteName", kKopf + "/etc/passwd 60 Weg\n", 2,
             "dir/kampagne.txt:2: Feld 1 (Leveldatei): \"/etc/passwd\" ist kein bloßer Dateiname neben der "
             "Kampagne: ein Name ohne Ordner wird erwartet (kein \"/\" oder \"\\\")."},
        Fall{"DotDot", kKopf + ".. 60 Weg\n", 2,
             "dir/kampagne.txt:2: Feld 1 (Leveldatei): \"..\" ist kein bloßer Dateiname neben der Kampagne: "
             "\"..\" ist in einem Namen nicht erlaubt."},
        Fall{"ParTimeNotANumber", kKopf + "Map3.txt 1m Weg\n", 2,
             "dir/kampagne.txt:2: Feld 2 (Parzeit): \"1m\" ist keine ganze Zahl von Sekunden."},
        Fall{"ParTimeWithSign", kKopf + "Map3.txt +60 Weg\n", 2,
             "dir/kampagne.txt:2: Feld 2 (Parzeit): \"+60\" ist keine ganze Zahl von Sekunden."},
        Fall{"ParTimeZero", kKopf + "Map3.txt 0 Weg\n", 2,
             "dir/kampagne.txt:2: Feld 2 (Parzeit): 0 Sekunden liegen nicht zwischen 1 und 21600."},
        Fall{"ParTimeOverSixHours", kKopf + "Map3.txt 21601 Weg\n", 2,
             "dir/kampagne.txt:2: Feld 2 (Parzeit): 21601 Sekunden liegen nicht zwischen 1 und 21600."},
        Fall{"ParTimeOverflow", kKopf + "Map3.txt 99999999999 Weg\n", 2,
             "dir/kampagne.txt:2: Feld 2 (Parzeit): \"99999999999\" ist keine ganze Zahl von Sekunden."},
        Fall{"ControlInTitle", kKopf + "Map3.txt 60 Weg\x1b[2J\n", 2,
             "dir/kampagne.txt:2: Feld 3 (Titel): der Titel enthält ein Steuerzeichen."},
        Fall{"TitleTooLong", kKopf + "Map3.txt 60 " + std::string(Grenzen::kTitellaenge + 1, 'a') + "\n", 2,
             "dir/kampagne.txt:2: Feld 3 (Titel): der Titel ist länger als 80 Zeichen."},
        Fall{"EnglishTitleTooLong", kKopf + "Map3.txt 60 Weg | " + std::string(Grenzen::kTitellaenge + 1, 'a') + "\n",
             2, "dir/kampagne.txt:2: Feld 3 (Titel): der Titel ist länger als 80 Zeichen."},
        Fall{"OnlyAnEnglishTitle", kKopf + "Map3.txt 60  | Way\n", 2,
             "dir/kampagne.txt:2: Feld 3 (Titel): vor \" | \" steht kein deutscher Titel."},
        Fall{"LevelTwice", kKopf + "Map3.txt 60 Eins\n# x\nMap3.txt 70 Zwei\n", 4,
             "dir/kampagne.txt:4: Feld 1 (Leveldatei): \"Map3.txt\" steht schon in Zeile 2."},
        Fall{"LineTooLong", kKopf + "Map3.txt 60 " + std::string(Grenzen::kZeilenlaenge, 'a') + "\n", 2,
             "dir/kampagne.txt:2: die Zeile ist länger als 4096 Zeichen."},
        Fall{"TooManyLines", kKopf + std::string(Grenzen::kKampagnenzeilen, '\n') + "M.txt 1 x\n",
             Grenzen::kKampagnenzeilen + 1, "dir/kampagne.txt:1001: die Kampagne hat mehr als 1000 Zeilen."},
        Fall{"TooLarge", kKopf + std::string(Grenzen::kKampagnendatei, '#'), 0,
             "dir/kampagne.txt: die Kampagne ist zu groß (65557 Bytes, erlaubt sind höchstens 65536)."}),
    [](const auto& i) { return std::string(i.param.name); });

// Recordings share the "plimmjagd-" start, so that alone must not be enough; a level begins with a
// bare number. A leading byte order mark must not hide a campaign.
TEST(Campaign, TextIsToldFromLevelsAndRecordings) {
  EXPECT_TRUE(IstKampagnentext("plimmjagd-kampagne 1\n"));
  EXPECT_TRUE(IstKampagnentext("\xEF\xBB\xBFplimmjagd-kampagne 1\n"));
  EXPECT_FALSE(IstKampagnentext("plimmjagd-replay 1\n"));
  EXPECT_FALSE(IstKampagnentext("144\n1,100,170,40,1,92,1,0,false,start,\n"));
}

}  // namespace
