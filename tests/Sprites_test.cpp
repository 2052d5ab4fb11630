// Sprites that no level record builds (shots, carried weapons, the background), and how a
// missing picture stops every sprite. What each record builds is tested with the level reader.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Testwelt.h"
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
#include "objects/uSchuss.h"
#include "objects/uStart.h"
#include "objects/uTeleporter.h"
#include "objects/uTuer.h"
#include "objects/uZiel.h"
#include "platform/Fehler.h"

namespace {

using namespace testwelt;

// A world whose level is never started: only the picture folder and the game state are needed.
std::unique_ptr<Testwelt> LeereWelt() { return std::make_unique<Testwelt>(Level({}), false); }

// The picture an object shows is the file of that name (each test picture has a colour of its own).
std::uint32_t BildFarbe(const BildPtr& b) { return b ? b->Pixel(0, 0) : 0xDEADu; }

TEST(Sprites, AShotRemembersWhereItStartedAndKeepsItsDamageAndTempo) {
  // Shots come from weapons, not from level records: their constructor is the one place they are set up.
  auto w = LeereWelt();
  const TSchuss s(w->S().Bilder(), -17, 345, 37, 11, 3, -15.0, "schuss");
  EXPECT_EQ(s.X, -17);
  EXPECT_EQ(s.StartX, -17);
  EXPECT_EQ(s.Y, 345);
  EXPECT_EQ(s.Breite, 37);
  EXPECT_EQ(s.Hoehe, 11);
  EXPECT_EQ(s.Schaden, 3);
  EXPECT_EQ(s.Tempo, -15.0);
  EXPECT_EQ(BildFarbe(s.Bild), Farbe("schuss"));
  ASSERT_NE(s.Maske, nullptr);
  EXPECT_TRUE(s.Name.empty());
}

TEST(Sprites, TheBackgroundTakesItsSizeFromItsPicture) {
  // The background has the picture's width and height, keeps the given place and its name, and has no mask.
  auto w = LeereWelt();
  w->SchreibeBild("breit.bmp", Bitmap(2000, 500, 0x123456));
  const TMap karte(w->S().Bilder(), "breit", "Level1", 5, 7);
  EXPECT_EQ(karte.Breite, 2000);
  EXPECT_EQ(karte.Hoehe, 500);
  EXPECT_EQ(karte.X, 5);
  EXPECT_EQ(karte.Y, 7);
  EXPECT_EQ(karte.Name, "Level1");
  EXPECT_EQ(karte.Maske, nullptr);
  EXPECT_EQ(BildFarbe(karte.Bild), 0x123456u);
}

TEST(Sprites, TheBackgroundNeedsNoMaskFile) {
  // Only the picture is loaded for the background, so a missing "_n" file does not matter.
  auto w = LeereWelt();
  w->SchreibeBild("ohnemaske.bmp", Bitmap(3, 4, 0x010203));
  EXPECT_NO_THROW(TMap(w->S().Bilder(), "ohnemaske", "Level1", 0, 0));
}

TEST(Sprites, ANewWeaponIsReadyAndKeepsItsValues) {
  // A carried weapon starts ready to fire, with the given size and numbers and its own pictures.
  auto w = LeereWelt();
  const TWaffe waffe(w->S().Bilder(), 30, 10, 100, 2, 20, 800, "laser", "laser");
  EXPECT_TRUE(waffe.Bereit);
  EXPECT_EQ(waffe.Breite, 30);
  EXPECT_EQ(waffe.Hoehe, 10);
  EXPECT_EQ(waffe.MaxMunition, 100);
  EXPECT_EQ(waffe.Schaden, 2);
  EXPECT_EQ(waffe.Munition, 20);
  EXPECT_EQ(waffe.Nachladezeit, 800);
  EXPECT_EQ(waffe.Name, "laser");
  EXPECT_EQ(BildFarbe(waffe.Bild), Farbe("laser"));
  ASSERT_NE(waffe.Maske, nullptr);
}

TEST(Sprites, TwoObjectsWithOnePictureEachHoldIt) {
  // Pictures may be shared read-only, but each object has its picture and mask of its own name.
  auto w = LeereWelt();
  const TStart a(w->S().Bilder(), 0, 0, 1, 1, "kiste");
  const TStart b(w->S().Bilder(), 0, 0, 1, 1, "kiste");
  const TStart c(w->S().Bilder(), 0, 0, 1, 1, "stein");
  EXPECT_EQ(BildFarbe(a.Bild), BildFarbe(b.Bild));
  EXPECT_NE(BildFarbe(a.Bild), BildFarbe(c.Bild));
}

// ---------------------------------------------------------------------------------------------
// Missing pictures

struct Baufall {
  const char* name;
  // Builds the sprite with the given picture name.
  std::function<void(const Bildquelle&, const std::string&)> baue;
};

void PrintTo(const Baufall& f, std::ostream* os) { *os << f.name; }

const Baufall baufaelle[] = {
    {"Start", [](const Bildquelle& q, const std::string& n) { TStart(q, 0, 0, 1, 1, n); }},
    {"Teleporter", [](const Bildquelle& q, const std::string& n) { TTeleporter(q, 0, 0, 1, 1, n, nullptr, 0); }},
    {"Shot", [](const Bildquelle& q, const std::string& n) { TSchuss(q, 0, 0, 1, 1, 1, 1.0, n); }},
    {"WeaponPickUp", [](const Bildquelle& q, const std::string& n) { THandWaffe(q, 0, 0, 1, 1, 1, 1, 1, 1, n, "mg"); }},
    {"Ammunition", [](const Bildquelle& q, const std::string& n) { TMunition(q, 0, 0, 1, 1, 1, n, "mg"); }},
    {"Block", [](const Bildquelle& q, const std::string& n) { THinderniss(q, 0, 0, 1, 1, 0, false, n); }},
    {"MovingBlock", [](const Bildquelle& q,
                       const std::string& n) { TBewegtesHinderniss(q, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, false, n); }},
    {"Door", [](const Bildquelle& q, const std::string& n) { TTuer(q, 0, 0, 1, 1, 0, 0, n, "d"); }},
    {"Enemy", [](const Bildquelle& q, const std::string& n) { TGegner(q, 0, 0, 1, 1, 0, 0, n); }},
    {"CarriedWeapon", [](const Bildquelle& q, const std::string& n) { TWaffe(q, 1, 1, 1, 1, 1, 1, n, "mg"); }},
    {"ExtraLife", [](const Bildquelle& q, const std::string& n) { TPlusEinLeben(q, 0, 0, 1, 1, n); }},
    {"Checkpoint", [](const Bildquelle& q, const std::string& n) { TRespawn(q, 0, 0, 1, 1, n); }},
    {"Key", [](const Bildquelle& q, const std::string& n) { TSchluessel(q, 0, 0, 1, 1, 0, n); }},
    {"Plimm", [](const Bildquelle& q, const std::string& n) { TPlimm(q, 0, 0, 1, 1, 0, n); }},
    {"Potion", [](const Bildquelle& q, const std::string& n) { THeiltrank(q, 0, 0, 1, 1, n); }},
    {"Goal", [](const Bildquelle& q, const std::string& n) { TZiel(q, 0, 0, 1, 1, n); }},
};

// Fails with a Fehler whose text names the file expected, and not the other one.
void ErwarteFehlerNennt(const std::function<void()>& tu, const std::string& genannt, const std::string& nicht) {
  try {
    tu();
    ADD_FAILURE() << "kein Fehler";
  } catch (const Fehler& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("/" + genannt), std::string::npos) << text;
    EXPECT_EQ(text.find("/" + nicht), std::string::npos) << text;
  }
}

class SpritesWithoutPictures : public ::testing::TestWithParam<Baufall> {};

TEST_P(SpritesWithoutPictures, AMissingPictureOrMaskStopsTheConstructorAndIsNamed) {
  // The picture is loaded before the mask: with both missing the picture is named; a missing
  // mask fails even when the picture exists, and a missing picture fails even when its mask exists.
  auto w = LeereWelt();
  w->SchreibeBild("nurbild.bmp", Bitmap(2, 2, 0x445566));
  w->SchreibeBild("nurmaske_n.bmp", Bitmap(2, 2, 0));
  const auto& baue = GetParam().baue;
  ErwarteFehlerNennt([&] { baue(w->S().Bilder(), "fehlt"); }, "fehlt.bmp", "fehlt_n.bmp");
  ErwarteFehlerNennt([&] { baue(w->S().Bilder(), "nurbild"); }, "nurbild_n.bmp", "nurbild.bmp");
  ErwarteFehlerNennt([&] { baue(w->S().Bilder(), "nurmaske"); }, "nurmaske.bmp", "nurmaske_n.bmp");
}

INSTANTIATE_TEST_SUITE_P(Sprites, SpritesWithoutPictures, ::testing::ValuesIn(baufaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Sprites, APlayerWithoutItsMaskFailsNamingTheMask) {
  // The player's pictures are fixed names; its mask is required like every other.
  auto w = LeereWelt();
  w->LoescheBild("spieler_n.bmp");
  ErwarteFehlerNennt([&] { TFigur(w->S().Bilder(), 0, 0, 40, 80, 0.0); }, "spieler_n.bmp", "spieler.bmp");
}

TEST(Sprites, AMissingBackgroundPictureIsNamed) {
  // The background's picture is the one file it needs.
  auto w = LeereWelt();
  ErwarteFehlerNennt([&] { TMap(w->S().Bilder(), "fehlt", "Level1", 0, 0); }, "fehlt.bmp", "fehlt_n.bmp");
}

}  // namespace
