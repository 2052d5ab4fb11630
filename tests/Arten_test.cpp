// The table of kinds: one row per kind, and reader, writer and editor agreeing with it. A new
// kind is a row and its class; these tests say whether the row fits.
#include "level/Arten.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "level/Leveldatei.h"
#include "level/Levelsatz.h"
#include "objects/Welt.h"
#include "objects/uGegner.h"
#include "objects/uNichtLebende.h"
#include "platform/headless/Headless.h"

namespace {

// A level of the given records read by the real reader with the pictures of the shipped game.
struct Geladen {
  explicit Geladen(std::vector<Eintrag> eintraege) : hp(PLIMM_BUILD_DIR) {
    s.P = &hp.p;
    Levelsatz l;
    l.eintraege = std::move(eintraege);
    l.hintergrund = "hg_wiese";
    const Leveldatei d = LeveldateiAusText(SchreibeLevelsatz(l), "arten.txt");
    BaueDatensaetze(d, LeseAnzahl(d), s, &warnungen);
  }
  ~Geladen() {
    s.ObjektListe.clear();
    s.GegnerListe.clear();
  }
  HeadlessPlattform hp;
  Welt s;
  std::vector<std::string> warnungen;
};

// The default record of a kind in a level it can stand in, after a start marker and after the
// kind it comes with, blocks numbered by their slots; aendere then changes the record.
std::vector<Eintrag> LevelMit(const Artinfo& a, const std::function<void(Eintrag&)>& aendere = {}) {
  Levelsatz l;
  if (a.art != 1) l.eintraege.push_back(NeuerEintrag(1, 0, 200));
  if (a.begleiter) l.eintraege.push_back(NeuerEintrag(a.begleiter, 0, 200));
  l.eintraege.push_back(NeuerEintrag(a.art, 0, 200));
  NummeriereBloecke(l);
  if (aendere) aendere(l.eintraege.back());
  return l.eintraege;
}

// The fault the reader reports for a level, or nothing when it loads.
std::optional<LevelFehler> Ladefehler(std::vector<Eintrag> eintraege) {
  try {
    Geladen g(std::move(eintraege));
  } catch (const LevelFehler& f) {
    return f;
  }
  return std::nullopt;
}

TEST(KindTable, EveryKindOnceInOrderUnderItsOwnName) {
  const auto& arten = Arten();
  ASSERT_FALSE(arten.empty());
  std::set<std::string> namen;
  for (std::size_t i = 0; i < arten.size(); ++i) {
    const Artinfo& a = arten[i];
    EXPECT_EQ(a.art, static_cast<int>(i) + 1);
    EXPECT_EQ(ArtInfo(a.art), &a);
    EXPECT_EQ(LevelArt(std::to_string(a.art)), a.art);
    EXPECT_TRUE(namen.insert(a.name).second) << "name twice: " << a.name;
    EXPECT_STREQ(ArtName(a.art), a.name);
    EXPECT_NE(a.baue, nullptr) << a.art;
    EXPECT_EQ(a.liste == Liste::Objekte, a.klasse.has_value()) << a.art;
    if (a.begleiter) {
      EXPECT_NE(ArtInfo(a.begleiter), nullptr) << a.art;
    }
  }
  // Past either end there is no kind, and the reader says which numbers there are.
  for (int keine : {0, static_cast<int>(arten.size()) + 1}) {
    EXPECT_EQ(ArtInfo(keine), nullptr);
    EXPECT_EQ(LevelArt(std::to_string(keine)), 0);
  }
  Eintrag fremd = NeuerEintrag(1, 0, 0);
  fremd.Setze(1, std::to_string(arten.size() + 1));
  const auto f = Ladefehler({fremd});
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Feld, 1);
  EXPECT_NE(f->Grund.find("1 bis " + std::to_string(arten.size()) + " "), std::string::npos) << f->Grund;
}

TEST(KindTable, FieldsHaveLabelsAndAgreeWithTheReader) {
  for (const Artinfo& a : Arten()) {
    SCOPED_TRACE(a.name);
    const Eintrag neu = NeuerEintrag(a.art, 0, 0);
    EXPECT_EQ(static_cast<int>(neu.felder.size()), a.felder);
    EXPECT_TRUE(neu.rest.empty());
    EXPECT_EQ(FelderDerArt(a.art), a.felder);
    // The editor shows each field once, in order, with a label; a field beyond the common ten is
    // read only for this kind and so must be shown.
    int vorher = 7;
    std::set<int> gezeigt;
    for (const Feldinfo& f : a.eigenschaften) {
      EXPECT_GT(f.feld, vorher);
      EXPECT_LE(f.feld, a.felder);
      EXPECT_NE(std::string(f.name), "");
      vorher = f.feld;
      gezeigt.insert(f.feld);
    }
    for (int feld = 11; feld <= a.felder; ++feld) EXPECT_TRUE(gezeigt.count(feld)) << "field " << feld;
    for (int feld : a.mitX) EXPECT_TRUE(gezeigt.count(feld) && neu.Zahl(feld)) << "field " << feld;
    for (int feld : a.mitY) EXPECT_TRUE(gezeigt.count(feld) && neu.Zahl(feld)) << "field " << feld;
    // A fixed picture is what the editor shows; otherwise field 10 names it.
    EXPECT_EQ(BildDesEintrags(neu), a.festesBild ? a.festesBild : neu.Text(10));

    // One field short: the reader names the first missing one.
    const auto f = Ladefehler(LevelMit(a, [](Eintrag& e) { e.felder.pop_back(); }));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Feld, a.felder);
    EXPECT_EQ(f->Grund, "Feld fehlt oder ist nicht mit einem Komma abgeschlossen.");
  }
}

TEST(KindTable, DefaultRecordBuildsTheTablesClassInTheTablesList) {
  for (const Artinfo& a : Arten()) {
    SCOPED_TRACE(a.name);
    Geladen g(LevelMit(a));
    // Alone in a level a door has no key and a receiver no sender; that is all the checker says.
    if (a.art == 13 || a.art == 14 || a.art == 17) {
      ASSERT_EQ(g.warnungen.size(), 1u);
      EXPECT_NE(g.warnungen.front().find(a.art == 13 ? "kein Teleporter" : "kein Schlüssel"), std::string::npos)
          << g.warnungen.front();
    } else {
      EXPECT_TRUE(g.warnungen.empty()) << g.warnungen.front();
    }
    if (a.liste == Liste::Gegner) {
      ASSERT_EQ(g.s.GegnerListe.size(), 1u);
    } else {
      ASSERT_FALSE(g.s.ObjektListe.empty());
      ASSERT_TRUE(a.klasse);
      EXPECT_EQ(g.s.ObjektListe.back()->Art(), *a.klasse) << KlassenName(g.s.ObjektListe.back()->Art());
    }
  }
}

TEST(KindTable, ShownFieldsAreReadAsTheEditorShowsThem) {
  for (const Artinfo& a : Arten()) {
    for (const Feldinfo& f : a.eigenschaften) {
      SCOPED_TRACE(std::string(a.name) + ", " + f.name);
      if (f.typ == Feldinfo::Zahl || f.typ == Feldinfo::Platz) {
        // A number the editor lets one type is one the reader converts.
        const auto fehler = Ladefehler(LevelMit(a, [&](Eintrag& e) { e.Setze(f.feld, "x"); }));
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->Feld, f.feld);
        EXPECT_EQ(fehler->Grund, "ganze Zahl erwartet, gefunden \"x\".");
      } else if (f.typ == Feldinfo::Bild) {
        // A picture the editor offers is one the object loads.
        const auto fehler = Ladefehler(LevelMit(a, [&](Eintrag& e) { e.Setze(f.feld, "gibt_es_nicht"); }));
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->Feld, f.feld);
        // The picture is missing, not a number.
        EXPECT_NE(fehler->Grund.find("gibt_es_nicht.bmp"), std::string::npos) << fehler->Grund;
      }
    }
  }
}

}  // namespace
