// The sprite classes as their constructors leave them, and how a missing picture stops them.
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
std::unique_ptr<Welt> LeereWelt() { return std::make_unique<Welt>(Level({}), false); }

// The picture an object shows is the file of that name (each test picture has a colour of its own).
std::uint32_t BildFarbe(const BildPtr& b) { return b ? b->Pixel(0, 0) : 0xDEADu; }

struct Spritefall {
  const char* name;
  std::function<std::unique_ptr<TMap>()> baue;
  const char* bild;  // picture file base name
  std::function<void(const TMap&)> pruefe;
};

void PrintTo(const Spritefall& f, std::ostream* os) { *os << f.name; }

template <class T>
const T& Als(const TMap& m) {
  auto* t = dynamic_cast<const T*>(&m);
  EXPECT_NE(t, nullptr);
  return *t;
}

// Sizes that differ from the 2 × 2 test pictures, so that "keeps its size" can fail.
constexpr std::int32_t X = -17, Y = 345, B = 37, H = 11;

const Spritefall spritefaelle[] = {
    {"PlusEinLeben", [] { return std::make_unique<TPlusEinLeben>(X, Y, B, H, "leben"); }, "leben",
     [](const TMap& m) { Als<TPlusEinLeben>(m); }},
    {"Respawn", [] { return std::make_unique<TRespawn>(X, Y, B, H, "respawn"); }, "respawn",
     [](const TMap& m) { EXPECT_FALSE(Als<TRespawn>(m).Aktiv); }},
    {"Schluessel", [] { return std::make_unique<TSchluessel>(X, Y, B, H, 4, "schluessel"); }, "schluessel",
     [](const TMap& m) { EXPECT_EQ(Als<TSchluessel>(m).Nummer, 4); }},
    {"Start", [] { return std::make_unique<TStart>(X, Y, B, H, "start"); }, "start",
     [](const TMap& m) { Als<TStart>(m); }},
    {"TeleporterOhnePartner", [] { return std::make_unique<TTeleporter>(X, Y, B, H, "tele", nullptr, 7); }, "tele",
     [](const TMap& m) {
       EXPECT_EQ(Als<TTeleporter>(m).Partner, nullptr);
       EXPECT_EQ(Als<TTeleporter>(m).Nummer, 7);
     }},
    {"Plimm", [] { return std::make_unique<TPlimm>(X, Y, B, H, 25, "plimm"); }, "plimm",
     [](const TMap& m) { EXPECT_EQ(Als<TPlimm>(m).Wert, 25); }},
    {"Heiltrank", [] { return std::make_unique<THeiltrank>(X, Y, B, H, "trank"); }, "trank",
     [](const TMap& m) { Als<THeiltrank>(m); }},
    {"Ziel", [] { return std::make_unique<TZiel>(X, Y, B, H, "ziel"); }, "ziel", [](const TMap& m) { Als<TZiel>(m); }},
    {"Schuss", [] { return std::make_unique<TSchuss>(X, Y, B, H, 3, -15.0, "schuss"); }, "schuss",
     [](const TMap& m) {
       const auto& s = Als<TSchuss>(m);
       EXPECT_EQ(s.StartX, X);
       EXPECT_EQ(s.Schaden, 3);
       EXPECT_EQ(s.Tempo, -15.0);
     }},
    {"HandWaffe", [] { return std::make_unique<THandWaffe>(X, Y, B, H, 20, 100, 1, 300, "mg", "laser"); }, "mg",
     [](const TMap& m) {
       const auto& w = Als<THandWaffe>(m);
       EXPECT_EQ(w.WaffenName, "laser");
       EXPECT_EQ(w.Munition, 20);
       EXPECT_EQ(w.MaxMunition, 100);
       EXPECT_EQ(w.Schaden, 1);
       EXPECT_EQ(w.Nachladezeit, 300);
     }},
    {"Munition", [] { return std::make_unique<TMunition>(X, Y, B, H, 15, "ammo", "laser"); }, "ammo",
     [](const TMap& m) {
       EXPECT_EQ(Als<TMunition>(m).Menge, 15);
       EXPECT_EQ(Als<TMunition>(m).WaffenName, "laser");
     }},
    {"Hinderniss", [] { return std::make_unique<THinderniss>(X, Y, B, H, 3, true, "stein"); }, "stein",
     [](const TMap& m) {
       EXPECT_EQ(Als<THinderniss>(m).Nummer, 3);
       EXPECT_TRUE(Als<THinderniss>(m).Toedlich);
     }},
    // Parameters come as MinX, MaxX, MinY, MaxY; the fields are declared in another order.
    {"BewegtesHinderniss",
     [] { return std::make_unique<TBewegtesHinderniss>(X, Y, B, H, 2, 400, 700, 100, 300, 5, -6, true, "brett"); },
     "brett",
     [](const TMap& m) {
       const auto& b = Als<TBewegtesHinderniss>(m);
       EXPECT_EQ(b.Nummer, 2);
       EXPECT_EQ(b.MinX, 400);
       EXPECT_EQ(b.MaxX, 700);
       EXPECT_EQ(b.MinY, 100);
       EXPECT_EQ(b.MaxY, 300);
       EXPECT_EQ(b.SchrittX, 5);
       EXPECT_EQ(b.SchrittY, -6);
       EXPECT_TRUE(b.Toedlich);
     }},
    // The door value in fifth place is kept apart: it is neither the key nor the block number.
    {"Tuer", [] { return std::make_unique<TTuer>(X, Y, B, H, 9, 4, "tuer", "tuer_o"); }, "tuer",
     [](const TMap& m) {
       const auto& t = Als<TTuer>(m);
       EXPECT_FALSE(t.Offen);
       EXPECT_EQ(t.SchluesselNr, 4);
       EXPECT_EQ(t.OffenBild, "tuer_o");
       EXPECT_FALSE(t.Toedlich);
       EXPECT_EQ(t.Nummer, 0);
     }},
    {"GegnerMitLangemNamen", [] { return std::make_unique<TGegner>(X, Y, B, H, 3, -2, "gegner1x"); }, "gegner1x",
     [](const TMap& m) {
       const auto& g = Als<TGegner>(m);
       EXPECT_EQ(g.Art, "gegner1");
       EXPECT_EQ(g.BildName, "gegner1x");
       EXPECT_EQ(g.TempoX, 3.0);
       EXPECT_EQ(g.TempoY, -2.0);
       EXPECT_EQ(g.Lebenspunkte, 2);
       EXPECT_TRUE(g.Schussbereit);
     }},
    {"GegnerMitKurzemNamen", [] { return std::make_unique<TGegner>(X, Y, B, H, 0, 0, "x"); }, "x",
     [](const TMap& m) {
       EXPECT_EQ(Als<TGegner>(m).Art, "x");
       EXPECT_EQ(Als<TGegner>(m).BildName, "x");
     }},
    {"GegnerMitGenauSiebenZeichen", [] { return std::make_unique<TGegner>(X, Y, B, H, 0, 0, "gegner2"); }, "gegner2",
     [](const TMap& m) { EXPECT_EQ(Als<TGegner>(m).Art, "gegner2"); }},
    {"Figur", [] { return std::make_unique<TFigur>(X, Y, B, H, 1.5); }, "spieler",
     [](const TMap& m) {
       const auto& f = Als<TFigur>(m);
       EXPECT_EQ(f.AnzLeben, 3);
       EXPECT_EQ(f.Lebenspunkte, 2);
       EXPECT_EQ(f.MB, 0);
       EXPECT_TRUE(f.Schluesselbund.empty());
       EXPECT_TRUE(f.Waffen.empty());
       EXPECT_EQ(f.AktuelleWaffe, nullptr);
       EXPECT_EQ(f.Richtung, 0);
       EXPECT_FALSE(f.Unverwundbar);
       EXPECT_EQ(f.TempoX, 0.0);
       EXPECT_EQ(f.TempoY, 1.5);
     }},
};

class SpriteKonstruktor : public ::testing::TestWithParam<Spritefall> {};

TEST_P(SpriteKonstruktor, ConstructorKeepsItsPlaceAndSizeAndLoadsPictureAndMask) {
  // Every sprite but the background keeps the given place and size whatever its picture's size,
  // loads name.bmp and name_n.bmp, and starts with its class's defaults.
  auto w = LeereWelt();
  const Spritefall& f = GetParam();
  const auto o = f.baue();
  EXPECT_EQ(o->X, X);
  EXPECT_EQ(o->Y, Y);
  EXPECT_EQ(o->Breite, B);
  EXPECT_EQ(o->Hoehe, H);
  EXPECT_EQ(BildFarbe(o->Bild), Farbe(f.bild));
  ASSERT_NE(o->Maske, nullptr);
  EXPECT_EQ(o->Maske->Pixel(0, 0), 0u);
  EXPECT_TRUE(o->Name.empty());
  f.pruefe(*o);
}

INSTANTIATE_TEST_SUITE_P(Sprites, SpriteKonstruktor, ::testing::ValuesIn(spritefaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Sprites, ZeroAndNegativeSizesAreStoredUnchanged) {
  // Constructors check no argument.
  auto w = LeereWelt();
  const THinderniss null(0, 0, 0, -5, 0, false, "stein");
  EXPECT_EQ(null.Breite, 0);
  EXPECT_EQ(null.Hoehe, -5);
}

TEST(Sprites, TheBackgroundTakesItsSizeFromItsPicture) {
  // The background has the picture's width and height, keeps the given place and its name, and has no mask.
  auto w = LeereWelt();
  w->SchreibeBild("breit.bmp", Bitmap(2000, 500, 0x123456));
  const TMap karte("breit", "Level1", 5, 7);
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
  EXPECT_NO_THROW(TMap("ohnemaske", "Level1", 0, 0));
}

TEST(Sprites, ANewWeaponIsReadyAndKeepsItsValues) {
  // A carried weapon starts ready to fire, with the given size and numbers and its own pictures.
  auto w = LeereWelt();
  const TWaffe waffe(30, 10, 100, 2, 20, 800, "laser", "laser");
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
  const TStart a(0, 0, 1, 1, "kiste");
  const TStart b(0, 0, 1, 1, "kiste");
  const TStart c(0, 0, 1, 1, "stein");
  EXPECT_EQ(BildFarbe(a.Bild), BildFarbe(b.Bild));
  EXPECT_NE(BildFarbe(a.Bild), BildFarbe(c.Bild));
}

// ---------------------------------------------------------------------------------------------
// Missing pictures

struct Baufall {
  const char* name;
  // Builds the sprite with the given picture name.
  std::function<void(const std::string&)> baue;
};

void PrintTo(const Baufall& f, std::ostream* os) { *os << f.name; }

const Baufall baufaelle[] = {
    {"Start", [](const std::string& n) { TStart(0, 0, 1, 1, n); }},
    {"Teleporter", [](const std::string& n) { TTeleporter(0, 0, 1, 1, n, nullptr, 0); }},
    {"Schuss", [](const std::string& n) { TSchuss(0, 0, 1, 1, 1, 1.0, n); }},
    {"HandWaffe", [](const std::string& n) { THandWaffe(0, 0, 1, 1, 1, 1, 1, 1, n, "mg"); }},
    {"Munition", [](const std::string& n) { TMunition(0, 0, 1, 1, 1, n, "mg"); }},
    {"Hinderniss", [](const std::string& n) { THinderniss(0, 0, 1, 1, 0, false, n); }},
    {"BewegtesHinderniss",
     [](const std::string& n) { TBewegtesHinderniss(0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, false, n); }},
    {"Tuer", [](const std::string& n) { TTuer(0, 0, 1, 1, 0, 0, n, "d"); }},
    {"Gegner", [](const std::string& n) { TGegner(0, 0, 1, 1, 0, 0, n); }},
    {"Waffe", [](const std::string& n) { TWaffe(1, 1, 1, 1, 1, 1, n, "mg"); }},
    {"PlusEinLeben", [](const std::string& n) { TPlusEinLeben(0, 0, 1, 1, n); }},
    {"Respawn", [](const std::string& n) { TRespawn(0, 0, 1, 1, n); }},
    {"Schluessel", [](const std::string& n) { TSchluessel(0, 0, 1, 1, 0, n); }},
    {"Plimm", [](const std::string& n) { TPlimm(0, 0, 1, 1, 0, n); }},
    {"Heiltrank", [](const std::string& n) { THeiltrank(0, 0, 1, 1, n); }},
    {"Ziel", [](const std::string& n) { TZiel(0, 0, 1, 1, n); }},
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

class SpriteOhneBild : public ::testing::TestWithParam<Baufall> {};

TEST_P(SpriteOhneBild, AMissingPictureOrMaskStopsTheConstructorAndIsNamed) {
  // The picture is loaded before the mask: with both missing the picture is named; a missing
  // mask fails even when the picture exists, and a missing picture fails even when its mask exists.
  auto w = LeereWelt();
  w->SchreibeBild("nurbild.bmp", Bitmap(2, 2, 0x445566));
  w->SchreibeBild("nurmaske_n.bmp", Bitmap(2, 2, 0));
  const auto& baue = GetParam().baue;
  ErwarteFehlerNennt([&] { baue("fehlt"); }, "fehlt.bmp", "fehlt_n.bmp");
  ErwarteFehlerNennt([&] { baue("nurbild"); }, "nurbild_n.bmp", "nurbild.bmp");
  ErwarteFehlerNennt([&] { baue("nurmaske"); }, "nurmaske.bmp", "nurmaske_n.bmp");
}

INSTANTIATE_TEST_SUITE_P(Sprites, SpriteOhneBild, ::testing::ValuesIn(baufaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Sprites, APlayerWithoutItsMaskFailsNamingTheMask) {
  // The player's pictures are fixed names; its mask is required like every other.
  auto w = LeereWelt();
  w->LoescheBild("spieler_n.bmp");
  ErwarteFehlerNennt([] { TFigur(0, 0, 40, 80, 0.0); }, "spieler_n.bmp", "spieler.bmp");
}

TEST(Sprites, AMissingBackgroundPictureIsNamed) {
  // The background's picture is the one file it needs.
  auto w = LeereWelt();
  ErwarteFehlerNennt([] { TMap("fehlt", "Level1", 0, 0); }, "fehlt.bmp", "fehlt_n.bmp");
}

}  // namespace
