// The level file reader and level start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Testwelt.h"
#include "level/Leveldatei.h"
#include "objects/uBewegtesHinderniss.h"
#include "objects/uHandWaffe.h"
#include "objects/uHeiltrank.h"
#include "objects/uHinderniss.h"
#include "objects/uMap.h"
#include "objects/uMunition.h"
#include "objects/uPlimm.h"
#include "objects/uPlusEinLeben.h"
#include "objects/uRespawn.h"
#include "objects/uSchluessel.h"
#include "objects/uStart.h"
#include "objects/uTeleporter.h"
#include "objects/uTuer.h"
#include "objects/uZiel.h"
#include "platform/Fehler.h"

namespace {

using namespace testwelt;

const std::string kStart = "1,300,139,80,2,160,2,0,false,kiste,";
const std::string kZiel = "15,2000,100,40,1,60,1,0,false,ziel,";
const std::string kGegner = "16,900,120,50,1,50,1,,x,gegner1,3,2,";

std::uint32_t BildFarbe(const BildPtr& b) { return b ? b->Pixel(0, 0) : 0xDEADu; }

// Runs level start and returns the text of the error it must end with.
std::string FehlerBeimStart(Testwelt& w) {
  try {
    w.form->FormCreate();
  } catch (const Fehler& e) {
    return e.what();
  }
  ADD_FAILURE() << "Levelstart ohne Fehler";
  return {};
}

template <class T>
const T& Als(const TMap& m) {
  auto* t = dynamic_cast<const T*>(&m);
  if (!t) throw std::runtime_error("falsche Klasse");
  return *t;
}

// ---------------------------------------------------------------------------------------------
// What each record builds

struct Satzfall {
  const char* name;
  std::vector<std::string> davor;  // records between the start marker and the one under test
  std::string satz;
  int x, y, breite, hoehe;                  // kept as the record says, whatever the picture's size (2 × 2)
  const char* bild;                         // the picture shown: the file of that name, with its mask
  std::function<void(const TMap&)> pruefe;  // the kind's own fields
};

void PrintTo(const Satzfall& f, std::ostream* os) { *os << f.name; }

void PruefeGegner(const TMap& m, const char* art, const char* bild, double tempoX, double tempoY) {
  const auto& g = Als<TGegner>(m);
  EXPECT_EQ(g.Art, art);
  EXPECT_EQ(g.BildName, bild);
  EXPECT_EQ(g.TempoX, tempoX);
  EXPECT_EQ(g.TempoY, tempoY);
  EXPECT_EQ(g.Lebenspunkte, 2);
  EXPECT_TRUE(g.Schussbereit);
}

const Satzfall satzfaelle[] = {
    {"StartMarkerDoesNotConvertFieldEight",
     {},
     "1,300,139,80,2,160,2,keineZahl,false,kiste,",
     300,
     139,
     40,
     80,
     "kiste",
     [](const TMap& m) { Als<TStart>(m); }},
    {"EnemyWithEmptyFieldEight",
     {},
     "16,900,120,50,1,50,1,,x,gegner1,3,2,",
     900,
     120,
     50,
     50,
     "gegner1",
     [](const TMap& m) { PruefeGegner(m, "gegner1", "gegner1", 3.0, 2.0); }},
    {"EnemyWithExtraFieldsTakesItsKindFromThePictureNamesFirstSevenLetters",
     {},
     "16,900,120,50,1,50,1,,x,gegner2_o,-3,0,7,8,",
     900,
     120,
     50,
     50,
     "gegner2_o",
     [](const TMap& m) { PruefeGegner(m, "gegner2", "gegner2_o", -3.0, 0.0); }},
    {"EnemyWithAPictureNameOfExactlySevenLetters",
     {},
     "16,1,2,30,1,20,1,0,false,gegner2,0,0,",
     1,
     2,
     30,
     20,
     "gegner2",
     [](const TMap& m) { PruefeGegner(m, "gegner2", "gegner2", 0.0, 0.0); }},
    {"EnemyWithAShortPictureName",
     {},
     "16,-17,345,37,1,11,1,0,false,x,0,-2,",
     -17,
     345,
     37,
     11,
     "x",
     [](const TMap& m) { PruefeGegner(m, "x", "x", 0.0, -2.0); }},
    // MinX, MaxX, MinY, MaxY and the steps come in another order than the fields are declared.
    {"MovingBlockAsFourthObject",
     {kZiel, kZiel},
     "2,500,200,120,1,20,1,0,true,brett,3,400,700,100,300,2,-6,",
     500,
     200,
     120,
     20,
     "brett",
     [](const TMap& m) {
       const auto& b = Als<TBewegtesHinderniss>(m);
       EXPECT_EQ(b.Nummer, 3);
       EXPECT_EQ(b.MinX, 400);
       EXPECT_EQ(b.MaxX, 700);
       EXPECT_EQ(b.MinY, 100);
       EXPECT_EQ(b.MaxY, 300);
       EXPECT_EQ(b.SchrittX, 2);
       EXPECT_EQ(b.SchrittY, -6);
       EXPECT_TRUE(b.Toedlich);
     }},
    {"PotionWithExtraFields",
     {},
     "6,10,20,30,1,30,1,0,false,trank,extra,stuff,",
     10,
     20,
     30,
     30,
     "trank",
     [](const TMap& m) { Als<THeiltrank>(m); }},
    {"Plimm",
     {},
     "3,5,6,10,1,10,1,25,false,plimm,",
     5,
     6,
     10,
     10,
     "plimm",
     [](const TMap& m) { EXPECT_EQ(Als<TPlimm>(m).Wert, 25); }},
    {"MachineGun",
     {},
     "4,5,6,30,1,10,1,,,,",
     5,
     6,
     30,
     10,
     "mg",
     [](const TMap& m) {
       const auto& w = Als<THandWaffe>(m);
       EXPECT_EQ(w.WaffenName, "mg");
       EXPECT_EQ(w.Munition, 20);
       EXPECT_EQ(w.MaxMunition, 100);
       EXPECT_EQ(w.Schaden, 1);
       EXPECT_EQ(w.Nachladezeit, 300);
     }},
    {"Laser",
     {},
     "5,5,6,30,1,10,1,abc,true,fehlt,",
     5,
     6,
     30,
     10,
     "laser",
     [](const TMap& m) {
       const auto& w = Als<THandWaffe>(m);
       EXPECT_EQ(w.WaffenName, "laser");
       EXPECT_EQ(w.Munition, 10);
       EXPECT_EQ(w.MaxMunition, 50);
       EXPECT_EQ(w.Schaden, 2);
       EXPECT_EQ(w.Nachladezeit, 800);
     }},
    {"Block",
     {},
     "7,0,39,100,1,40,1,x,true,stein,1,",
     0,
     39,
     100,
     40,
     "stein",
     [](const TMap& m) {
       const auto& b = Als<THinderniss>(m);
       EXPECT_EQ(b.Art(), Klasse::Hinderniss);
       EXPECT_TRUE(b.Toedlich);
       EXPECT_EQ(b.Nummer, 1);
     }},
    {"Ammunition",
     {},
     "8,1,2,20,1,20,1,15,false,laser,",
     1,
     2,
     20,
     20,
     "ammo",
     [](const TMap& m) {
       const auto& a = Als<TMunition>(m);
       EXPECT_EQ(a.Menge, 15);
       EXPECT_EQ(a.WaffenName, "laser");
     }},
    {"ExtraLife",
     {},
     "9,1,2,20,1,20,1,0,false,leben,",
     1,
     2,
     20,
     20,
     "leben",
     [](const TMap& m) { Als<TPlusEinLeben>(m); }},
    {"Checkpoint",
     {},
     "10,1,2,20,1,20,1,0,false,respawn,",
     1,
     2,
     20,
     20,
     "respawn",
     [](const TMap& m) { EXPECT_FALSE(Als<TRespawn>(m).Aktiv); }},
    {"Key",
     {},
     "11,1,2,20,1,20,1,4,false,schluessel,",
     1,
     2,
     20,
     20,
     "schluessel",
     [](const TMap& m) { EXPECT_EQ(Als<TSchluessel>(m).Nummer, 4); }},
    {"TeleporterWithoutPartner",
     {},
     "13,1,2,50,1,50,1,6,false,tele,",
     1,
     2,
     50,
     50,
     "tele",
     [](const TMap& m) {
       EXPECT_EQ(Als<TTeleporter>(m).Partner, nullptr);
       EXPECT_EQ(Als<TTeleporter>(m).Nummer, 6);
     }},
    // The door value is kept apart: it is neither the key nor the block number.
    {"DoorWithAFixedKeyNumber",
     {},
     "14,1,2,20,1,100,1,3,false,tuer,77,",
     1,
     2,
     20,
     100,
     "tuer",
     [](const TMap& m) {
       const auto& t = Als<TTuer>(m);
       EXPECT_EQ(t.SchluesselNr, 5);
       EXPECT_EQ(t.OffenBild, "d");
       EXPECT_EQ(t.Tuerwert, 77);
       EXPECT_FALSE(t.Offen);
       EXPECT_FALSE(t.Toedlich);
       EXPECT_EQ(t.Nummer, 0);
     }},
    {"DoorWithTheKeyNumberFromFieldEight",
     {},
     "17,1,2,20,1,100,1,3,false,tuer,77,",
     1,
     2,
     20,
     100,
     "tuer",
     [](const TMap& m) {
       const auto& t = Als<TTuer>(m);
       EXPECT_EQ(t.SchluesselNr, 3);
       EXPECT_EQ(t.OffenBild, "tuer_o");
       EXPECT_EQ(t.Tuerwert, 77);
       EXPECT_FALSE(t.Offen);
       EXPECT_EQ(t.Nummer, 0);
     }},
    {"Goal", {}, "15,1,2,20,1,20,1,0,false,ziel,", 1, 2, 20, 20, "ziel", [](const TMap& m) { Als<TZiel>(m); }},
};

class LevelRecords : public ::testing::TestWithParam<Satzfall> {};

TEST_P(LevelRecords, BuildTheClassPlaceSizePictureAndFieldsOfTheirKind) {
  // A record line becomes the object its kind names, at the record's place and size, with the
  // picture and mask of its name, no name of its own, and the fields the kind reads.
  const Satzfall& f = GetParam();
  std::vector<std::string> saetze{kStart};
  saetze.insert(saetze.end(), f.davor.begin(), f.davor.end());
  saetze.push_back(f.satz);
  Testwelt w(Level(saetze));
  const bool gegner = f.satz.rfind("16,", 0) == 0;
  const TMap& o = gegner ? static_cast<const TMap&>(*w.S().GegnerListe.back()) : *w.S().ObjektListe.back();
  EXPECT_EQ(w.S().ObjektListe.size() + w.S().GegnerListe.size(), saetze.size());
  EXPECT_EQ(o.X, f.x);
  EXPECT_EQ(o.Y, f.y);
  EXPECT_EQ(o.Breite, f.breite);
  EXPECT_EQ(o.Hoehe, f.hoehe);
  EXPECT_EQ(BildFarbe(o.Bild), Farbe(f.bild));
  ASSERT_NE(o.Maske, nullptr);
  EXPECT_EQ(o.Maske->Pixel(0, 0), 0u);
  EXPECT_TRUE(o.Name.empty());
  f.pruefe(o);
}

INSTANTIATE_TEST_SUITE_P(Level, LevelRecords, ::testing::ValuesIn(satzfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Level, OnlyTheExactTextTrueIsAFlag) {
  // Fields are not trimmed and not folded: anything but "true" is false.
  const std::pair<const char*, bool> faelle[] = {{"true", true},  {"true ", false}, {" true", false}, {"True", false},
                                                 {"TRUE", false}, {"1", false},     {"", false}};
  for (const auto& [text, erwartet] : faelle) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    Testwelt w(Level({kStart, "7,0,39,100,1,40,1,0," + std::string(text) + ",stein,1,",
                      "2,0,39,100,1,40,1,0," + std::string(text) + ",brett,2,0,0,0,0,0,0,"}));
    EXPECT_EQ(w.Objekt<THinderniss>(1).Toedlich, erwartet);
    EXPECT_EQ(w.Objekt<TBewegtesHinderniss>(2).Toedlich, erwartet);
  }
}

TEST(Level, SizesAreQuotientsTruncatedTowardZero) {
  // Breite = field 4 div field 5 and Hoehe = field 6 div field 7, rounding toward zero.
  struct Fall {
    const char *zaehler, *nenner;
    std::int32_t ergebnis;
  };
  const Fall faelle[] = {{"95", "2", 47},   {"-7", "2", -3}, {"7", "-2", -3},
                         {"-95", "-2", 47}, {"1", "3", 0},   {"-2147483648", "-1", -2147483647 - 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.zaehler) + " div " + f.nenner);
    Testwelt w(
        Level({kStart, Zeile({"6", "0", "0", f.zaehler, f.nenner, f.zaehler, f.nenner, "0", "false", "trank"})}));
    EXPECT_EQ(w.Objekt<THeiltrank>(1).Breite, f.ergebnis);
    EXPECT_EQ(w.Objekt<THeiltrank>(1).Hoehe, f.ergebnis);
  }
}

TEST(Level, WeaponRecordsIgnoreFieldsEightToTen) {
  // Kinds 4 and 5 build the same weapon whatever the last three common fields hold. The record
  // table has kind 4 with empty fields and kind 5 with "abc,true,fehlt"; here the other pairings.
  struct Fall {
    const char* art;
    std::vector<std::string> rest;
  };
  const Fall faelle[] = {{"4", {"abc", "true", "fehlt"}},
                         {"5", {"", "", ""}},
                         {"4", {"5", "false", "kiste"}},
                         {"5", {"5", "false", "kiste"}}};
  for (const auto& [art, r] : faelle) {
    SCOPED_TRACE(std::string(art) + ": " + r[0] + "|" + r[1] + "|" + r[2]);
    Testwelt w(Level({kStart, Zeile({art, "1", "2", "3", "1", "4", "1", r[0], r[1], r[2]})}));
    const auto& waffe = w.Objekt<THandWaffe>(1);
    const bool mg = std::string(art) == "4";
    EXPECT_EQ(waffe.WaffenName, mg ? "mg" : "laser");
    EXPECT_EQ(BildFarbe(waffe.Bild), Farbe(mg ? "mg" : "laser"));
    EXPECT_EQ(waffe.Munition, mg ? 20 : 10);
  }
}

TEST(Level, EnemiesDoNotUseUpSlotsOfTheObjectList) {
  // Objects and enemies are numbered apart, each in file order.
  Testwelt w(Level({kStart, kGegner, kZiel, "16,50,60,5,1,5,1,,x,gegner2,0,0,"}));
  ASSERT_EQ(w.S().ObjektListe.size(), 2u);
  ASSERT_EQ(w.S().GegnerListe.size(), 2u);
  EXPECT_EQ(w.S().ObjektListe[0]->Art(), Klasse::Start);
  EXPECT_EQ(w.S().ObjektListe[1]->Art(), Klasse::Ziel);
  EXPECT_EQ(w.S().GegnerListe[0]->Art, "gegner1");
  EXPECT_EQ(w.S().GegnerListe[1]->Art, "gegner2");
}

TEST(Level, ALinkedTeleporterSendsToTheLastEarlierOneOfItsNumber) {
  // Of the earlier teleporters with the same number the one with the highest slot is the partner;
  // later ones and other numbers are no candidates, and the partner's own link stays as it was.
  Testwelt w(
      Level({kStart, "13,100,50,5,1,5,1,4,false,tele,", "13,200,50,5,1,5,1,4,false,tele,",
             "13,300,50,5,1,5,1,9,false,tele,", "12,400,50,5,1,5,1,4,false,tele,", "13,500,50,5,1,5,1,4,false,tele,"}));
  EXPECT_EQ(w.Objekt<TTeleporter>(4).Partner, &w.Objekt<TTeleporter>(2));
  EXPECT_EQ(w.Objekt<TTeleporter>(4).Nummer, 4);
  EXPECT_EQ(w.Objekt<TTeleporter>(2).Partner, nullptr);
  EXPECT_EQ(w.Objekt<TTeleporter>(1).Partner, nullptr);
}

TEST(Level, ALinkedTeleporterIsItselfACandidateForLaterOnes) {
  // A chain: each kind-12 record links to the one right before it, kind 12 included.
  Testwelt w(Level({kStart, "13,100,50,5,1,5,1,4,false,tele,", "12,200,50,5,1,5,1,4,false,tele,",
                    "12,300,50,5,1,5,1,4,false,tele,"}));
  EXPECT_EQ(w.Objekt<TTeleporter>(2).Partner, &w.Objekt<TTeleporter>(1));
  EXPECT_EQ(w.Objekt<TTeleporter>(3).Partner, &w.Objekt<TTeleporter>(2));
  EXPECT_EQ(w.Objekt<TTeleporter>(1).Partner, nullptr);
}

TEST(Level, LinesEndWithCrLfOrLfOrCr) {
  // Every common line ending, and a last line without one, read the same lines.
  const std::pair<const char*, std::string> faelle[] = {
      {"CRLF", "2\r\n" + kStart + "\r\n" + kZiel + "\r\nhg\r\n"},
      {"LF", "2\n" + kStart + "\n" + kZiel + "\nhg\n"},
      {"CR", "2\r" + kStart + "\r" + kZiel + "\rhg\r"},
      {"mixed", "2\r\n" + kStart + "\r" + kZiel + "\nhg"},
      {"withoutALastLineEnd", "2\r\n" + kStart + "\r\n" + kZiel + "\r\nhg"},
  };
  for (const auto& [name, text] : faelle) {
    SCOPED_TRACE(name);
    Testwelt w(text, false);
    ASSERT_NO_THROW(w.form->FormCreate());
    ASSERT_EQ(w.S().ObjektListe.size(), 2u);
    EXPECT_EQ(w.S().ObjektListe[1]->Art(), Klasse::Ziel);
    EXPECT_EQ(w.S().Map->Breite, 800);
  }
}

TEST(Level, TheReaderSplitsLinesWithoutInventingEmptyOnes) {
  // CR LF is one line end; LF CR and two LFs are two, with an empty line between.
  EXPECT_EQ(TeileZeilen("a\r\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(TeileZeilen("a\n\rb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(TeileZeilen("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(TeileZeilen("\r\n"), (std::vector<std::string>{""}));
  EXPECT_TRUE(TeileZeilen("").empty());
}

// ---------------------------------------------------------------------------------------------
// Faulty level files

struct Fehlerfall {
  const char* name;
  std::string datei;
  std::vector<std::string> nennt;  // parts the message must hold
};

void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }

std::string MitStart(const std::string& satz) { return Level({kStart, satz}); }
std::string Erster(const std::string& satz) { return Level({satz}); }

const Fehlerfall fehlerfaelle[] = {
    {"XIsNoNumber", Erster("1,abc,139,80,2,160,2,0,false,kiste,"), {"Map101.txt, Zeile 2, Feld 2:", "abc"}},
    {"YEmpty", Erster("1,300,,80,2,160,2,0,false,kiste,"), {"Map101.txt, Zeile 2, Feld 3:"}},
    {"WidthWithADecimalPoint", Erster("1,300,139,1.5,2,160,2,0,false,kiste,"), {"Map101.txt, Zeile 2, Feld 4:"}},
    {"DivisorWithASpace", Erster("1,300,139,80, 2,160,2,0,false,kiste,"), {"Map101.txt, Zeile 2, Feld 5:"}},
    {"HeightDivisorText", Erster("1,300,139,80,2,160,x,0,false,kiste,"), {"Map101.txt, Zeile 2, Feld 7:"}},
    {"NumberTooLarge", Erster("1,2147483648,139,80,2,160,2,0,false,kiste,"), {"Map101.txt, Zeile 2, Feld 2:"}},
    {"WidthDivisorZero", Erster("1,300,139,80,0,160,2,0,false,kiste,"), {"Map101.txt, Zeile 2, Feld 5:", "Teiler"}},
    {"HeightDivisorZero", Erster("1,300,139,80,2,160,0,0,false,kiste,"), {"Map101.txt, Zeile 2, Feld 7:", "Teiler"}},
    {"PlimmValue", MitStart("3,5,6,10,1,10,1,zehn,false,plimm,"), {"Map101.txt, Zeile 3, Feld 8:", "zehn"}},
    {"KeyNumberEmpty", MitStart("11,1,2,20,1,20,1,,false,schluessel,"), {"Map101.txt, Zeile 3, Feld 8:"}},
    {"AmmunitionAmount", MitStart("8,1,2,20,1,20,1,x,false,mg,"), {"Map101.txt, Zeile 3, Feld 8:"}},
    {"DoorValue", MitStart("14,1,2,20,1,100,1,0,false,tuer,x,"), {"Map101.txt, Zeile 3, Feld 11:"}},
    {"DoorKey", MitStart("17,1,2,20,1,100,1,x,false,tuer,0,"), {"Map101.txt, Zeile 3, Feld 8:"}},
    {"EnemyTempoYNoNumber", MitStart("16,900,120,50,1,50,1,,x,gegner1,3,schnell,"), {"Map101.txt, Zeile 3, Feld 12:"}},
    {"BlockMaxYNoNumber", MitStart("2,0,0,1,1,1,1,0,false,brett,1,0,0,0,x,0,0,"), {"Map101.txt, Zeile 3, Feld 15:"}},
    {"BlockStepYNoNumber", MitStart("2,0,0,1,1,1,1,0,false,brett,1,0,0,0,0,0,y,"), {"Map101.txt, Zeile 3, Feld 17:"}},
    {"LastCommaMissing", Erster("1,300,139,80,2,160,2,0,false,kiste"), {"Map101.txt, Zeile 2, Feld 10:", "Komma"}},
    {"BlockWithoutNumber", MitStart("7,0,39,100,1,40,1,x,true,stein,"), {"Map101.txt, Zeile 3, Feld 11:", "Komma"}},
    {"MovingBlockTooShort", MitStart("2,0,0,1,1,1,1,0,false,brett,1,0,0,0,0,0,"), {"Map101.txt, Zeile 3, Feld 17:"}},
    {"EnemyTooShort", MitStart("16,900,120,50,1,50,1,,x,gegner1,3,"), {"Map101.txt, Zeile 3, Feld 12:"}},
    {"EmptyRecord", MitStart(""), {"Map101.txt, Zeile 3, Feld 1:"}},
    {"KindZero", MitStart("0,1,2,3,1,4,1,0,false,kiste,"), {"Map101.txt, Zeile 3, Feld 1:", "\"0\""}},
    {"KindEighteen", MitStart("18,1,2,3,1,4,1,0,false,kiste,"), {"Map101.txt, Zeile 3, Feld 1:", "\"18\""}},
    {"KindWithASign", MitStart("+1,1,2,3,1,4,1,0,false,kiste,"), {"Map101.txt, Zeile 3, Feld 1:"}},
    {"KindWithALeadingZero", MitStart("01,1,2,3,1,4,1,0,false,kiste,"), {"Map101.txt, Zeile 3, Feld 1:"}},
    {"KindWithASpace", MitStart(" 1,1,2,3,1,4,1,0,false,kiste,"), {"Map101.txt, Zeile 3, Feld 1:"}},
    {"KindEmpty", MitStart(",1,2,3,1,4,1,0,false,kiste,"), {"Map101.txt, Zeile 3, Feld 1:"}},
    {"TeleporterWithoutAnEarlierOne", MitStart("12,1,2,3,1,4,1,4,false,tele,"), {"Map101.txt, Zeile 3, Feld 8:"}},
    {"TeleporterOnlyWithALaterOne",
     Level({kStart, "12,1,2,3,1,4,1,4,false,tele,", "13,1,2,3,1,4,1,4,false,tele,"}),
     {"Map101.txt, Zeile 3, Feld 8:"}},
    {"TeleporterWithAnotherNumber",
     Level({kStart, "13,1,2,3,1,4,1,5,false,tele,", "12,1,2,3,1,4,1,4,false,tele,"}),
     {"Map101.txt, Zeile 4, Feld 8:"}},
    {"PictureMissing", Erster("1,300,139,80,2,160,2,0,false,fehlt,"), {"Map101.txt, Zeile 2, Feld 10:", "fehlt.bmp"}},
    {"MaskMissing", MitStart("6,1,2,3,1,4,1,0,false,hg,"), {"Map101.txt, Zeile 3, Feld 10:", "hg_n.bmp"}},
    {"EnemyPictureMissing",
     MitStart("16,900,120,50,1,50,1,,x,fehlt,3,2,"),
     {"Map101.txt, Zeile 3, Feld 10:", "fehlt.bmp"}},
    {"BackgroundMissing", Level({kStart}, "fehlt"), {"Map101.txt, Zeile 3", "fehlt.bmp"}},
    // The name ends at the NUL, leaving the picture folder itself as the path.
    {"BackgroundWithANulCharacter", Level({kStart}, std::string(1, '\0')), {"Map101.txt, Zeile 3"}},
    {"CountIsNoNumber", "zwei\n" + kStart + "\nhg\n", {"Map101.txt, Zeile 1:", "zwei"}},
    {"CountWithASpace", "1 \n" + kStart + "\nhg\n", {"Map101.txt, Zeile 1:"}},
    {"CountZero", "0\nhg\n", {"Map101.txt, Zeile 1:"}},
    {"CountNegative", "-1\nhg\n", {"Map101.txt, Zeile 1:"}},
    {"EmptyFile", "", {"Map101.txt, Zeile 1:"}},
    {"TooFewLines", "3\n" + kStart + "\n" + kZiel + "\nhg\n", {"Map101.txt, Zeile", "zu wenige Zeilen"}},
    {"BackgroundLineMissing", "1\n" + kStart + "\n", {"Map101.txt, Zeile", "zu wenige Zeilen"}},
    {"OnlyEnemies", Level({kGegner}), {"Map101.txt", "kein Objekt"}},
};

class FaultyLevels : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(FaultyLevels, FailsWithAGermanMessageNamingFileLineAndField) {
  // Every fault of a level file ends level start with a Fehler that says where it is.
  const Fehlerfall& f = GetParam();
  Testwelt w(f.datei, false);
  const std::string text = FehlerBeimStart(w);
  for (const auto& teil : f.nennt)
    EXPECT_NE(text.find(teil), std::string::npos) << "\"" << teil << "\" fehlt in: " << text;
  EXPECT_TRUE(w.S().LevelUnvollstaendig);
}

INSTANTIATE_TEST_SUITE_P(Level, FaultyLevels, ::testing::ValuesIn(fehlerfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Level, AFileThatCannotBeReadIsNamedAsTheUserTypedIt) {
  // A missing file cannot be opened; a folder opens like a file but cannot be read. Either way
  // the error names it, and the name stays for the next start.
  const std::pair<const char*, const char*> faelle[] = {
      {"gibtsnicht.txt", "\"gibtsnicht.txt\" kann nicht geöffnet werden"},
      {"bilder", "\"bilder\""},
  };
  for (const auto& [datei, meldung] : faelle) {
    SCOPED_TRACE(datei);
    Testwelt w(Level({kStart}), false);
    w.S().MapDatei = datei;
    const std::string text = FehlerBeimStart(w);
    EXPECT_NE(text.find(meldung), std::string::npos) << text;
    EXPECT_EQ(w.S().MapDatei, datei);
  }
}

TEST(Level, TooFewLinesFailBeforeAnyObjectIsBuilt) {
  // The background line is needed first, so a short file leaves the lists and the background empty.
  Testwelt w("3\n" + kStart + "\n" + kZiel + "\nhg\n", false);
  FehlerBeimStart(w);
  EXPECT_TRUE(w.S().ObjektListe.empty());
  EXPECT_TRUE(w.S().GegnerListe.empty());
  EXPECT_EQ(w.S().Map, nullptr);
}

TEST(Level, ABadRecordKeepsWhatWasBuiltBeforeIt) {
  // Nothing is rolled back: the records before the faulty one are in the lists, the player is not made.
  Testwelt w(Level({kStart, kGegner, kZiel, "99,,,,,,,,,,"}), false);
  FehlerBeimStart(w);
  EXPECT_EQ(w.S().ObjektListe.size(), 2u);
  EXPECT_EQ(w.S().GegnerListe.size(), 1u);
  EXPECT_EQ(w.S().Figur, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Level start

TEST(LevelStart, PlacesThePlayerAtTheFirstObject) {
  // The player's left edge (Figur.X + 250) and top edge start on those of slot 0, with three
  // lives, two points, nothing carried and unturned.
  Testwelt w(Level({kStart, kZiel}));
  const TFigur& f = w.Figur();
  EXPECT_EQ(f.X, 50);
  EXPECT_EQ(f.Y, 139);
  EXPECT_EQ(f.Breite, 40);
  EXPECT_EQ(f.Hoehe, 80);
  EXPECT_EQ(f.TempoY, 0.0);
  EXPECT_EQ(f.TempoX, 0.0);
  EXPECT_EQ(f.AnzLeben, 3);
  EXPECT_EQ(f.Lebenspunkte, 2);
  EXPECT_EQ(f.MB, 0);
  EXPECT_TRUE(f.Schluesselbund.empty());
  EXPECT_TRUE(f.Waffen.empty());
  EXPECT_EQ(f.AktuelleWaffe, nullptr);
  EXPECT_EQ(f.Richtung, 0);
  EXPECT_FALSE(f.Unverwundbar);
  EXPECT_EQ(BildFarbe(f.Bild), Farbe("spieler"));
  ASSERT_NE(f.Maske, nullptr);
  EXPECT_EQ(f.Maske->Pixel(0, 0), 0u);
}

TEST(LevelStart, AnEmptyFileNameMeansMap101AndATypedNameIsKept) {
  // Map101.txt is the default; a name set by the map choice is used for this and every later start.
  Testwelt w(Level({kStart}));
  EXPECT_EQ(w.S().MapDatei, "Map101.txt");
  w.SchreibeDatei("Map1.txt", Level({"1,1000,200,80,2,160,2,0,false,kiste,"}));
  w.S().MapDatei = "Map1.txt";
  for (int i = 0; i < 2; ++i) {
    w.S().ObjektListe.clear();
    w.S().GegnerListe.clear();
    w.form->FormCreate();
    EXPECT_EQ(w.S().MapDatei, "Map1.txt");
    EXPECT_EQ(w.Figur().X, 750);
  }
}

TEST(LevelStart, TheFrameBufferHasTheBackgroundsSize) {
  // Puffer is as wide and high as the background picture, not as the play area.
  Testwelt w(Level({kStart}, "breit"), false);
  w.SchreibeBild("breit.bmp", Bitmap(1000, 500, 0x102030));
  w.form->FormCreate();
  ASSERT_NE(w.S().Puffer, nullptr);
  EXPECT_EQ(w.S().Puffer->Width, 1000);
  EXPECT_EQ(w.S().Puffer->Height, 500);
  EXPECT_EQ(w.S().Map->Breite, 1000);
  EXPECT_EQ(w.S().Map->Hoehe, 500);
  EXPECT_EQ(w.S().Map->X, 0);
  EXPECT_EQ(w.S().Map->Y, 0);
  EXPECT_EQ(w.S().Map->Name, "Level1");
}

TEST(LevelStart, RestartsTheInvulnerabilityTimer) {
  // After a level start the next end of invulnerability comes 5000 ms later, not at the old pace.
  Testwelt w(Level({kStart}));
  w.form->timer_run.SetEnabled(false);  // only the timers matter here
  w.Laufe(3000);
  w.S().ObjektListe.clear();
  w.form->FormCreate();
  w.form->timer_run.SetEnabled(false);
  w.Figur().Unverwundbar = true;
  w.Laufe(4990);
  EXPECT_TRUE(w.Figur().Unverwundbar) << "um " << w.hp.p.uhr.Jetzt();
  w.Laufe(10);
  EXPECT_FALSE(w.Figur().Unverwundbar);
  EXPECT_EQ(w.hp.p.uhr.Jetzt(), 8000);
}

TEST(LevelStart, ResetsTheLevelValuesAndKeepsTheRest) {
  // Level start sets the flags, counters and platform span of a new level; the movement values,
  // PlattformNr and the file name survive.
  Testwelt w(Level({kStart}));
  Welt& s = w.S();
  s.Gewonnen = true;
  s.Neustart = true;
  s.MenueAktiv = true;
  s.Schuesse = 7;
  s.PlattformHoehe = 123;
  s.PlattformLinks = 5;
  s.PlattformRechts = 6;
  s.Sprungzeit = 3.5;
  s.PlattformNr = 4;
  s.AltX = 11;
  s.AltY = 12;
  s.DeltaX = 13;
  s.DeltaY = 14;
  s.Boden = 77;
  s.ObjektListe.clear();
  w.form->FormCreate();
  EXPECT_FALSE(s.Gewonnen);
  EXPECT_FALSE(s.Neustart);
  EXPECT_FALSE(s.MenueAktiv);
  EXPECT_EQ(s.Schuesse, 0);
  EXPECT_EQ(s.PlattformHoehe, 39);
  EXPECT_EQ(s.PlattformLinks, 0);
  EXPECT_EQ(s.PlattformRechts, 10000);
  EXPECT_EQ(s.Sprungzeit, 1.0);
  EXPECT_EQ(s.PlattformNr, 4);
  EXPECT_EQ(s.AltX, 11);
  EXPECT_EQ(s.AltY, 12);
  EXPECT_EQ(s.DeltaX, 13);
  EXPECT_EQ(s.DeltaY, 14);
  EXPECT_EQ(s.Boden, 77);
  EXPECT_EQ(s.MapDatei, "Map101.txt");
}

TEST(LevelStart, PlatformNumberIsZeroAfterTheFirstStart) {
  // Program start leaves PlattformNr at 0, not −1.
  Testwelt w(Level({kStart}));
  EXPECT_EQ(w.S().PlattformNr, 0);
}

TEST(LevelStart, EveryStartPlaysAStartCueAndOpensAPiece) {
  // One start cue and one newly opened music piece per level start; the music box keeps its state.
  Testwelt w(Level({kStart}));
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE(start);
    ASSERT_EQ(w.hp.klang.gespielt.size(), static_cast<std::size_t>(start));
    EXPECT_EQ(w.hp.musik.geoeffnet, start);
    const std::string cue = w.hp.klang.gespielt.back().filename().string();
    EXPECT_EQ(cue, "start" + std::to_string(w.S().Zufallszahl) + ".wav");
    EXPECT_GE(w.S().Zufallszahl, 1);
    EXPECT_LE(w.S().Zufallszahl, 8);
    EXPECT_THAT(w.hp.musik.offen.filename().string(), ::testing::MatchesRegex("HG[1-6]\\.mid"));
    EXPECT_EQ(w.hp.musik.offen.parent_path(), w.ordner / "sounds");
    EXPECT_EQ(w.hp.musik.spielt, start != 3);
    w.form->chMusikChecked = start != 2;
    w.S().ObjektListe.clear();
    w.form->FormCreate();
  }
}

TEST(LevelStart, HandsControlFromTheMenuToTheTick) {
  // A later level start switches the menu timer off and the tick on.
  Testwelt w(Level({kStart}));
  w.form->timer_run.SetEnabled(false);
  w.form->Timer_Menue.SetEnabled(true);
  w.S().ObjektListe.clear();
  w.form->FormCreate();
  EXPECT_TRUE(w.form->timer_run.Enabled());
  EXPECT_FALSE(w.form->Timer_Menue.Enabled());
}

// A level whose second record is broken: the first one is built before the start fails.
const std::string kKaputt = Level({kZiel, "7,0,39,100,1,40,1,x,true,stein,"});

void DrueckeEscape(Testwelt& w) {
  w.hp.p.tastatur.Druecken(VK::ESCAPE);
  w.hp.p.tastatur.Loslassen(VK::ESCAPE);
}

TEST(LevelStart, AFailedProgramStartShowsTheErrorAndTheMenuOverABlackArea) {
  // With no playable level the error box is shown, then the menu runs over black and the tick stays off.
  Testwelt w(kKaputt, false);
  EXPECT_TRUE(w.form->ProgrammStart());
  ASSERT_EQ(w.hp.dialoge.fehler.size(), 1u);
  EXPECT_NE(w.hp.dialoge.fehler[0].find("Map101.txt, Zeile 3, Feld 11"), std::string::npos) << w.hp.dialoge.fehler[0];
  EXPECT_TRUE(w.S().MenueAktiv);
  EXPECT_FALSE(w.form->timer_run.Enabled());
  EXPECT_TRUE(w.form->Timer_Menue.Enabled());
  w.Laufe(200);
  EXPECT_FALSE(w.form->timer_run.Enabled());
  EXPECT_EQ(w.S().Figur, nullptr);
  EXPECT_EQ(w.form->Image1.Pixel(10, 10), 0u);
  EXPECT_EQ(w.form->Image1.Pixel(400, 480), 0u);
  EXPECT_EQ(w.form->Image1.Pixel(160, 160), Farbe("info_b"));
}

TEST(LevelStart, EscapeAfterAFailedProgramStartStartsTheLevelAgain) {
  // The half-built level is never resumed: Escape runs level start, which builds the level afresh.
  Testwelt w(kKaputt, false);
  w.form->ProgrammStart();
  w.Laufe(50);
  w.SchreibeDatei("Map101.txt", Level({kStart, kZiel}));
  DrueckeEscape(w);
  w.Laufe(10);
  EXPECT_FALSE(w.S().MenueAktiv);
  EXPECT_FALSE(w.S().LevelUnvollstaendig);
  EXPECT_TRUE(w.form->timer_run.Enabled());
  EXPECT_FALSE(w.form->Timer_Menue.Enabled());
  ASSERT_EQ(w.S().ObjektListe.size(), 2u);
  EXPECT_EQ(w.S().ObjektListe[0]->Art(), Klasse::Start);
  ASSERT_NE(w.S().Figur, nullptr);
  EXPECT_EQ(w.Figur().X, 50);
  EXPECT_EQ(w.hp.klang.gespielt.size(), 2u);
}

TEST(LevelStart, AFailedMapChoiceKeepsTheLevelAndEscapeGoesBackToIt) {
  // A level named in the menu that fails part-way is not played, and the level being played
  // stays whole: Escape goes back to it.
  Testwelt w(Level({kStart}));
  w.S().MenueAktiv = true;
  w.form->timer_run.SetEnabled(false);
  w.form->Timer_Menue.SetEnabled(true);
  w.SchreibeDatei("kaputt.txt", kKaputt);
  w.hp.dialoge.antworten.push_back("kaputt.txt");
  EXPECT_THROW(w.form->Image1MouseDown(200, 225), Fehler);
  EXPECT_EQ(w.S().MapDatei, "Map101.txt");
  EXPECT_TRUE(w.S().MenueAktiv);
  EXPECT_FALSE(w.S().LevelUnvollstaendig);
  w.Laufe(50);
  EXPECT_FALSE(w.form->timer_run.Enabled());
  DrueckeEscape(w);
  w.Laufe(10);
  EXPECT_TRUE(w.form->timer_run.Enabled());
  ASSERT_EQ(w.S().ObjektListe.size(), 1u);
  EXPECT_EQ(w.S().ObjektListe[0]->Art(), Klasse::Start);
  EXPECT_TRUE(w.S().GegnerListe.empty());
}

}  // namespace
