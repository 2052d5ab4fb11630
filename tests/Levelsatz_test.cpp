// The editable level text: read leniently, written back byte for byte, blocks numbered by
// their slots and teleporters linked as the loader links them.
#include "level/Levelsatz.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "level/Leveldatei.h"
#include "objects/Welt.h"
#include "objects/uGegner.h"
#include "objects/uNichtLebende.h"
#include "objects/uTeleporter.h"
#include "platform/headless/Headless.h"

namespace {

std::string LiesDatei(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The loader's view of a level text, with the pictures of the shipped game.
struct Geladen {
  Geladen(const std::string& text) : hp(PLIMM_BUILD_DIR) {
    s.P = &hp.p;
    const Leveldatei d{"test.txt", TeileZeilen(text)};
    BaueDatensaetze(d, LeseAnzahl(d), s);
  }
  ~Geladen() {
    s.ObjektListe.clear();
    s.GegnerListe.clear();
  }
  // Slot of each teleporter's partner in ObjektListe, -1 for none or no teleporter.
  std::vector<int> Partnerplaetze() const {
    std::vector<int> p;
    for (const auto& o : s.ObjektListe) {
      int platz = -1;
      if (o->Art() == Klasse::Teleporter)
        for (std::size_t j = 0; j < s.ObjektListe.size(); ++j)
          if (s.ObjektListe[j].get() == static_cast<const TTeleporter&>(*o).Partner) platz = static_cast<int>(j);
      p.push_back(platz);
    }
    return p;
  }
  HeadlessPlattform hp;
  Welt s;
};

TEST(LevelSet, ShippedLevelsAreWrittenBackByteForByte) {
  // Saving an unchanged level of our own layout must not change a byte.
  for (const char* name : {"Map101.txt", "Map1.txt", "Map2.txt"}) {
    const std::string text = LiesDatei(std::filesystem::path(PLIMM_BUILD_DIR) / name);
    ASSERT_FALSE(text.empty()) << name;
    EXPECT_EQ(SchreibeLevelsatz(LeseLevelsatz(text)), text) << name;
  }
}

TEST(LevelSet, FieldsAgreeWithTheLoaderForEveryShippedRecord) {
  // Position and size the editor reads are those level start builds, for every record.
  for (const char* name : {"Map101.txt", "Map1.txt", "Map2.txt"}) {
    const std::string text = LiesDatei(std::filesystem::path(PLIMM_BUILD_DIR) / name);
    const Levelsatz l = LeseLevelsatz(text);
    Geladen g(text);
    std::size_t objekt = 0, gegner = 0;
    for (const auto& e : l.eintraege) {
      const TMap& o = e.Art() == 16 ? static_cast<const TMap&>(*g.s.GegnerListe.at(gegner++))
                                    : static_cast<const TMap&>(*g.s.ObjektListe.at(objekt++));
      EXPECT_EQ(e.Zahl(2), o.X) << name << ": " << EintragText(e);
      EXPECT_EQ(e.Zahl(3), o.Y) << name << ": " << EintragText(e);
      EXPECT_EQ(e.Breite(), o.Breite) << name << ": " << EintragText(e);
      EXPECT_EQ(e.Hoehe(), o.Hoehe) << name << ": " << EintragText(e);
    }
    EXPECT_EQ(objekt, g.s.ObjektListe.size());
    EXPECT_EQ(gegner, g.s.GegnerListe.size());
  }
}

struct Rundfall {
  const char* name;
  std::string text;
  std::size_t eintraege;
  std::string hintergrund;
  // What is written back when it is not the text itself: a wrong count is written anew.
  std::string geschrieben = "";
};
void PrintTo(const Rundfall& f, std::ostream* os) { *os << f.name; }

class LevelSetRoundTrip : public testing::TestWithParam<Rundfall> {};

TEST_P(LevelSetRoundTrip, KeepsEveryByte) {
  // Whatever the file holds beyond what the loader reads is written back as it was.
  const Rundfall& f = GetParam();
  const Levelsatz l = LeseLevelsatz(f.text);
  EXPECT_EQ(l.eintraege.size(), f.eintraege);
  EXPECT_EQ(l.hintergrund, f.hintergrund);
  const std::string geschrieben = SchreibeLevelsatz(l);
  EXPECT_EQ(geschrieben, f.geschrieben.empty() ? f.text : f.geschrieben);
  EXPECT_EQ(SchreibeLevelsatz(LeseLevelsatz(geschrieben)), geschrieben);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LevelSetRoundTrip,
    testing::Values(
        Rundfall{"CrLf", "2\r\n1,1,2,3,1,4,1,0,false,start,\r\n15,5,6,7,1,8,1,0,false,ziel,\r\nhg\r\n", 2, "hg"},
        Rundfall{"CrOnly", "1\r1,1,2,3,1,4,1,0,false,start,\rhg\r", 1, "hg"},
        Rundfall{"NoFinalLineEnd", "1\n1,1,2,3,1,4,1,0,false,start,\nhg", 1, "hg"},
        Rundfall{"TrailingFieldsAndBlanks", "1\n6,10,20,30,1,30,1,0,false,trank,extra,stuff, \nhg\nnotes\n\n", 1, "hg"},
        Rundfall{"EnemyWithEmptyFieldEight", "1\n16,900,120,50,1,50,1,,x,gegner1,3,2,\nhg\n", 1, "hg"},
        Rundfall{"RecordMissingItsLastComma", "1\n7,1,2,3,1,4,1,0,false,boden,0\nhg\n", 1, "hg"},
        Rundfall{"UnknownKind", "1\n 1,1,2,3,1,4,1,0,false,start,\nhg\n", 1, "hg"},
        Rundfall{"CountTooLarge", "5\n1,1,2,3,1,4,1,0,false,start,\nhg\n", 1, "hg",
                 "1\n1,1,2,3,1,4,1,0,false,start,\nhg\n"},
        Rundfall{"CountNotANumber", "drei\n1,1,2,3,1,4,1,0,false,start,\nhg\n", 1, "hg",
                 "1\n1,1,2,3,1,4,1,0,false,start,\nhg\n"},
        Rundfall{"Empty", "", 0, "", "0\n\n"},
        // The background line a one-line file lacks is written whole, so the text reads back the same.
        Rundfall{"OneLineWithoutLineEnd", "1,2,3,", 0, "", "0\n\n"}),
    [](const testing::TestParamInfo<Rundfall>& i) { return std::string(i.param.name); });

TEST(LevelSet, KindIsWhatTheLoaderReads) {
  for (const char* text :
       {"1", "7", "17", "0", "18", "01", " 7", "7 ", "+7", "-1", "", "abc", "170", "4294967303", "2147483655"}) {
    Eintrag e;
    e.Setze(1, text);
    EXPECT_EQ(e.Art(), LevelArt(text)) << '"' << text << '"';
  }
  EXPECT_EQ(Eintrag().Art(), 0);
}

TEST(LevelSet, CutsExactlyTheFieldsTheLoaderReads) {
  // A moving block reads 17 fields; what follows is kept apart, unread.
  const Eintrag e = EintragAusText("2,500,200,120,1,20,1,0,false,brett,3,400,700,100,300,2,0,mehr,");
  EXPECT_EQ(e.felder.size(), 17u);
  EXPECT_EQ(e.rest, "mehr,");
  EXPECT_EQ(e.Zahl(16), 2);
  EXPECT_EQ(e.Breite(), 120);
  const Eintrag krumm = EintragAusText("7,0,0,-7,2,95,2,0,false,x,0,");
  EXPECT_EQ(krumm.Breite(), -3);
  EXPECT_EQ(krumm.Hoehe(), 47);
  EXPECT_EQ(EintragAusText("7,0,0,5,0,5,1,0,false,x,0,").Breite(), std::nullopt);
}

TEST(LevelSet, WritesTheRecordCountAgainWhenRecordsChange) {
  Levelsatz l = LeseLevelsatz("1\n1,1,2,3,1,4,1,0,false,start,\nhg\n");
  l.eintraege.push_back(EintragAusText("15,5,6,7,1,8,1,0,false,ziel,"));
  EXPECT_EQ(SchreibeLevelsatz(l), "2\n1,1,2,3,1,4,1,0,false,start,\n15,5,6,7,1,8,1,0,false,ziel,\nhg\n");
}

TEST(LevelSet, BlocksGetTheirSlotsAndEnemiesTakeNone) {
  // Field 11 of kinds 2 and 7 is the slot in the object list; an enemy record uses no slot there.
  Levelsatz l;
  l.eintraege = {NeuerEintrag(1, 0, 0),  NeuerEintrag(16, 0, 0), NeuerEintrag(7, 0, 0),
                 NeuerEintrag(14, 0, 0), NeuerEintrag(2, 0, 0),  NeuerEintrag(7, 0, 0)};
  l.eintraege[5].Setze(11, "99");
  NummeriereBloecke(l);
  EXPECT_EQ(l.eintraege[2].Text(11), "1");
  EXPECT_EQ(l.eintraege[3].Text(11), "0");  // a door's field 11 is its door value, left alone
  EXPECT_EQ(l.eintraege[4].Text(11), "3");
  EXPECT_EQ(l.eintraege[5].Text(11), "4");
  EXPECT_EQ(Plaetze(l), (std::vector<int>{0, 0, 1, 2, 3, 4}));
}

// Teleporter links: the records (kind, number), the links asked for by record index, and the
// loader's links afterwards by slot.
struct Verbindungsfall {
  const char* name;
  std::vector<std::pair<int, int>> teleporter;  // kind, number; recorded after a start marker
  std::vector<int> gewollt;                     // partner per teleporter (index among them), -1 none
  std::vector<int> erwartet;                    // partner per teleporter after the rewrite
  bool nummernBleiben;                          // numbers that already work are kept
};
void PrintTo(const Verbindungsfall& f, std::ostream* os) { *os << f.name; }

class TeleporterLinks : public testing::TestWithParam<Verbindungsfall> {};

TEST_P(TeleporterLinks, LoaderLinksWhatWasAskedFor) {
  const Verbindungsfall& f = GetParam();
  Levelsatz l;
  l.eintraege.push_back(NeuerEintrag(1, 0, 130));
  for (auto [art, nummer] : f.teleporter) {
    Eintrag e = NeuerEintrag(art, 0, 100);
    e.Setze(8, nummer);
    l.eintraege.push_back(e);
  }
  l.hintergrund = "hg_wiese";
  std::vector<int> partner(l.eintraege.size(), -1);
  for (std::size_t i = 0; i < f.gewollt.size(); ++i)
    if (f.gewollt[i] >= 0) partner[i + 1] = f.gewollt[i] + 1;
  const Levelsatz vorher = l;
  const std::vector<int> neu = SetzeTeleporterpartner(l, partner);

  // The loader itself must see the links, through the slots of the records' new places.
  Geladen g(SchreibeLevelsatz(l));
  const auto plaetze = g.Partnerplaetze();
  for (std::size_t i = 0; i < f.erwartet.size(); ++i) {
    const int hier = neu[i + 1];
    const int soll = f.erwartet[i] < 0 ? -1 : neu[static_cast<std::size_t>(f.erwartet[i]) + 1];
    EXPECT_EQ(plaetze[static_cast<std::size_t>(hier)], soll) << "Teleporter " << i;
  }
  EXPECT_EQ(Teleporterpartner(l), [&] {
    std::vector<int> p(l.eintraege.size(), -1);
    for (std::size_t i = 0; i < f.erwartet.size(); ++i)
      if (f.erwartet[i] >= 0)
        p[static_cast<std::size_t>(neu[i + 1])] = neu[static_cast<std::size_t>(f.erwartet[i]) + 1];
    return p;
  }());
  if (f.nummernBleiben) {
    EXPECT_EQ(l, vorher);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TeleporterLinks,
    testing::Values(Verbindungsfall{"AlreadyLinkedStaysUntouched", {{13, 4}, {12, 4}}, {-1, 0}, {-1, 0}, true},
                    Verbindungsfall{"LaterSenderToEarlierReceiver", {{13, 1}, {13, 2}}, {-1, 0}, {-1, 0}, false},
                    Verbindungsfall{"SenderBeforeReceiverIsMovedBehindIt", {{13, 1}, {13, 2}}, {1, -1}, {1, -1}, false},
                    Verbindungsfall{"LinkRemovedMakesBothReceivers", {{13, 4}, {12, 4}}, {-1, -1}, {-1, -1}, false},
                    Verbindungsfall{
                        "SecondSenderTakesTheReceiver", {{13, 1}, {13, 2}, {13, 3}}, {-1, 0, 0}, {-1, -1, 0}, false},
                    Verbindungsfall{"ChainOfThree", {{13, 1}, {13, 2}, {13, 3}}, {-1, 0, 1}, {-1, 0, 1}, false},
                    Verbindungsfall{"LoopIsCut", {{13, 1}, {13, 2}}, {1, 0}, {-1, 0}, false},
                    Verbindungsfall{"SharedNumberOfAnotherPairIsReplaced",
                                    {{13, 4}, {12, 4}, {13, 4}, {13, 7}},
                                    {-1, 0, -1, 2},
                                    {-1, 0, -1, 2},
                                    false}),
    [](const testing::TestParamInfo<Verbindungsfall>& i) { return std::string(i.param.name); });

TEST(LevelSet, NewLevelLoadsAndStartsAtItsMarker) {
  // The level a new file starts with is one level start accepts, with the marker first.
  const Levelsatz l = NeuerLevelsatz();
  Geladen g(SchreibeLevelsatz(l));
  ASSERT_FALSE(g.s.ObjektListe.empty());
  EXPECT_EQ(g.s.ObjektListe[0]->Art(), Klasse::Start);
  for (int art = 1; art <= 17; ++art) {
    const Eintrag e = NeuerEintrag(art, 10, 20);
    EXPECT_EQ(e.Art(), art);
    EXPECT_EQ(static_cast<int>(e.felder.size()), FelderDerArt(art)) << art;
    EXPECT_TRUE(e.rest.empty()) << art;
  }
}

}  // namespace
