/*
 * Turns the text of a level file into checked lines and those lines into objects of the world.
 * Text is measured against the limits, stripped of a byte-order mark and split; LeseAnzahl then
 * proves that the lines suffice for the count, and that count must come from it, because
 * HintergrundName indexes with it unchecked. BaueDatensaetze walks the records in file order,
 * cutting fields through Datensatz, letting each kind's factory build the object and handing it to
 * one of the two lists. Faults leave through Melde as a LevelFehler, while oddities become
 * warnings and building goes on.
 */
#include "Leveldatei.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "../objects/Spielmasse.h"
#include "../objects/Welt.h"
#include "../objects/uBewegtesHinderniss.h"
#include "../objects/uGegner.h"
#include "../objects/uHinderniss.h"
#include "../objects/uNichtLebende.h"
#include "../objects/uTeleporter.h"
#include "../platform/Datei.h"
#include "../platform/Druckbar.h"
#include "../platform/Fehler.h"
#include "../platform/Grenzen.h"
#include "../platform/Zahlen.h"
#include "Arten.h"
#include "Blindsprung.h"
#include "Datensatz.h"

std::optional<Zeilenfehler> UeberZeilengrenzen(const std::string& text, Sprache sprache) {
  std::size_t zeile = 1, laenge = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      if (++laenge > Grenzen::kZeilenlaenge)
        return Zeilenfehler{
            zeile, Text(sprache, "die Zeile ist länger als %1 Zeichen.", {std::to_string(Grenzen::kZeilenlaenge)})};
      continue;
    }
    // CR LF is one line end; without the skip the LF would count as a further, empty line.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    laenge = 0;
    // A line end with text after it opens one more line.
    if (i + 1 < text.size() && ++zeile > Grenzen::kZeilen)
      return Zeilenfehler{zeile,
                          Text(sprache, "die Datei hat mehr als %1 Zeilen.", {std::to_string(Grenzen::kZeilen)})};
  }
  return std::nullopt;
}

// An empty line between two line ends is kept, since record numbers depend on line positions. A
// line end at the very end opens no further line: "a\r\nb" and "a\r\nb\r\n" both give two lines,
// and empty text gives none.
std::vector<std::string> TeileZeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::string zeile;
  bool offen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      zeilen.push_back(std::move(zeile));
      zeile.clear();
      offen = false;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      zeile += c;
      offen = true;
    }
  }
  // Only a last line without a line end is still open here.
  if (offen) zeilen.push_back(std::move(zeile));
  return zeilen;
}

Leveldatei LeveldateiAusText(const std::string& text, const std::string& name, Sprache sprache) {
  if (auto f = UeberZeilengrenzen(text, sprache))
    throw LevelFehler(Text(sprache, "%1, Zeile %2: %3", {name, std::to_string(f->zeile), f->grund}), f->zeile, 0,
                      f->grund);
  const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
  return Leveldatei{name, TeileZeilen(bom ? text.substr(3) : text), bom, sprache};
}

Leveldatei LeseLeveldatei(const std::filesystem::path& pfad, const std::string& name, Sprache sprache) {
  return LeveldateiAusText(LeseDatei(pfad, "Leveldatei", name, Grenzen::kLeveldatei, sprache), name, sprache);
}

namespace {

// Takes the line as an index from 0 and reports it from 1; fields already count from 1, and 0
// means the fault belongs to the whole line. Since it never returns, callers such as
// Datensatz::Zahl need no value after it.
[[noreturn]] void Melde(const Leveldatei& d, std::size_t zeile, int feld, const std::string& was) {
  const std::string z = std::to_string(zeile + 1);
  throw LevelFehler(feld > 0 ? Text(d.sprache, "%1, Zeile %2, Feld %3: %4", {d.name, z, std::to_string(feld), was})
                             : Text(d.sprache, "%1, Zeile %2: %3", {d.name, z, was}),
                    zeile + 1, feld, was);
}

// A field's text as a message quotes it: short, and with what a terminal would obey escaped.
std::string Kurz(const std::string& s) { return Druckbar(s.size() > 40 ? s.substr(0, 40) + "…" : s); }

// An object as the list its kind goes to holds it; a table row whose factory builds something else
// is a fault of the program, not of the level.
template <class T>
std::unique_ptr<T> Als(std::unique_ptr<TMap> o, int art) {
  // The cast comes before release, so on a mismatch the unique_ptr still owns the object and frees
  // it when the exception passes.
  auto* t = dynamic_cast<T*>(o.get());
  if (!t) throw std::logic_error("Art " + std::to_string(art) + " baut kein Objekt für ihre Liste");
  o.release();
  return std::unique_ptr<T>(t);
}

// Values the loader takes but the game cannot sensibly play: far outside any level, or a moving
// block whose bounds are crossed or whose step jumps past them.
template <class Warne>
void PruefeWerte(const Datensatz& f, int art, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h,
                 Sprache sprache, Warne warne) {
  constexpr std::int64_t kWeit = 1000000;
  auto weit = [&](int feld, const char* was, std::int64_t wert) {
    if (wert < -kWeit || wert > kWeit)
      warne(feld, Text(sprache, "%1 %2 liegt außerhalb von ±1.000.000.", {Text(sprache, was), std::to_string(wert)}));
  };
  weit(2, "X", x);
  weit(3, "Y", y);
  weit(4, "die Breite", b);
  weit(6, "die Höhe", h);
  // Drawn and touched only with a size: a record with none is an object nobody ever meets.
  if (b <= 0)
    warne(4, Text(sprache, "die Breite %1 ist nicht größer als 0; das Objekt ist unsichtbar.", {std::to_string(b)}));
  if (h <= 0)
    warne(6, Text(sprache, "die Höhe %1 ist nicht größer als 0; das Objekt ist unsichtbar.", {std::to_string(h)}));
  // A frame draws the world's rows 0 to 500 only; a moving block counts with all of its way.
  std::int64_t oben = y, unten = y;
  if (art == 2) {
    oben = std::max<std::int64_t>(oben, std::max(f.Zahl(14), f.Zahl(15)));
    unten = std::min<std::int64_t>(unten, std::min(f.Zahl(14), f.Zahl(15)));
  }
  // Chasers move toward the player, wherever they start.
  const bool wandert = ArtInfo(art)->liste == Liste::Gegner;
  if (h > 0 && !wandert && (oben <= 0 || unten - h >= 500))
    warne(3, Text(sprache,
                  "Y %1 liegt außerhalb des gezeichneten Bereichs (die Oberkante muss über 0 und die Unterkante "
                  "unter 500 liegen); das Objekt ist nie zu sehen.",
                  {std::to_string(y)}));
  // Fields 12 to 17 are read below as bounds and steps, which only kind 2 has.
  if (art != 2) return;
  const char* const grenzen[] = {"MinX", "MaxX", "MinY", "MaxY"};
  for (int feld = 12; feld <= 15; ++feld) weit(feld, grenzen[feld - 12], f.Zahl(feld));
  // The maximum stands in the field right after the minimum, so one field number names both.
  auto achse = [&](int minFeld, int schrittFeld, const char* achsname) {
    const std::int64_t lo = f.Zahl(minFeld), hi = f.Zahl(minFeld + 1), schritt = f.Zahl(schrittFeld);
    const std::string minName = std::string("Min") + achsname, maxName = std::string("Max") + achsname;
    if (lo > hi) {
      warne(minFeld, Text(sprache, "%1 (%2) ist größer als %3 (%4).",
                          {minName, std::to_string(lo), maxName, std::to_string(hi)}));
      // Crossed bounds make hi - lo negative, so every step would draw a second, pointless
      // warning.
      return;
    }
    // In 64 bits, so that the lowest 32-bit step can be negated. A step of -80 between 100 and 160
    // gives 80 > 60 and warns.
    const std::int64_t betrag = schritt < 0 ? -schritt : schritt;
    if (betrag > hi - lo)
      warne(schrittFeld, Text(sprache, "Schritt%1 (%2) ist größer als der Weg von %3 bis %4 (%5).",
                              {achsname, std::to_string(schritt), minName, maxName, std::to_string(hi - lo)}));
  };
  achse(12, 16, "X");
  achse(14, 17, "Y");
}

}  // namespace

// Cuts on from where the last call stopped, so a record can first be cut to 10 fields and, once
// its kind is known, to the rest. Each field needs its closing comma: in "7,0,38" fields 1 and 2
// are cut, and field 3 is reported as missing. Text after the last field asked for is not looked
// at.
void Datensatz::Schneide(int bis) {
  while (static_cast<int>(felder_.size()) < bis) {
    const auto komma = text_.find(',', pos_);
    if (komma == std::string::npos)
      Melde(d_, zeile_, static_cast<int>(felder_.size()) + 1,
            ::Text(d_.sprache, "Feld fehlt oder ist nicht mit einem Komma abgeschlossen."));
    felder_.push_back(text_.substr(pos_, komma - pos_));
    pos_ = komma + 1;
  }
}

std::int32_t Datensatz::Zahl(int feld) const {
  if (auto z = StrToInt(Text(feld))) return *z;
  Melde(d_, zeile_, feld, ::Text(d_.sprache, "ganze Zahl erwartet, gefunden \"%1\".", {Kurz(Text(feld))}));
}

// Truncates toward zero, so -7 by 2 gives -3. The division runs in 64 bits because -2^31 by -1
// does not fit 32 bits, and dividing there would be undefined.
std::int32_t Datensatz::Quotient(int zaehler, int nenner) const {
  const std::int64_t z = Zahl(zaehler);
  const std::int64_t n = Zahl(nenner);
  if (n == 0) Melde(d_, zeile_, nenner, ::Text(d_.sprache, "Teiler darf nicht 0 sein."));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(z / n));  // -2^31 div -1 wraps
}

void Datensatz::Fehlerhaft(int feld, const std::string& was) const { Melde(d_, zeile_, feld, was); }

// Compares the text, not its value: "7" is a kind, but "07" and " 7" give 0.
int LevelArt(const std::string& text) {
  for (const Artinfo& a : Arten())
    if (text == std::to_string(a.art)) return a.art;
  return 0;
}

int FelderDerArt(int art) {
  const Artinfo* a = ArtInfo(art);
  // An unknown kind gets the 10 fields that BaueDatensaetze cuts before it looks at the kind.
  return a ? a->felder : 10;
}

std::int32_t LeseAnzahl(const Leveldatei& d) {
  const Sprache sp = d.sprache;
  if (d.zeilen.empty()) Melde(d, 0, 0, Text(sp, "die Datei ist leer, erwartet wird die Anzahl der Datensätze."));
  auto n = StrToInt(d.zeilen[0]);
  if (!n)
    Melde(d, 0, 0, Text(sp, "Anzahl der Datensätze als ganze Zahl erwartet, gefunden \"%1\".", {Kurz(d.zeilen[0])}));
  if (*n < 1)
    Melde(d, 0, 0, Text(sp, "die Anzahl der Datensätze muss mindestens 1 sein, gefunden %1.", {std::to_string(*n)}));
  if (*n > Grenzen::kDatensaetze)
    Melde(d, 0, 0,
          Text(sp, "höchstens %1 Datensätze sind erlaubt, gefunden %2.",
               {std::to_string(Grenzen::kDatensaetze), std::to_string(*n)}));
  // The two extra lines are the count itself and the background, so 3 records need 5 lines. More
  // lines than that are accepted. A shortage is reported at the last line present.
  if (static_cast<std::int64_t>(*n) + 2 > static_cast<std::int64_t>(d.zeilen.size()))
    Melde(
        d, d.zeilen.size() - 1, 0,
        Text(sp,
             "zu wenige Zeilen: %1 Datensätze und die Zeile mit dem Hintergrundbild brauchen %2 Zeilen, die Datei "
             "hat %3.",
             {std::to_string(*n), std::to_string(static_cast<std::int64_t>(*n) + 2), std::to_string(d.zeilen.size())}));
  return *n;
}

// Needs an n that LeseAnzahl accepted for the same file. The reference points into d and lives no
// longer than its lines.
const std::string& HintergrundName(const Leveldatei& d, std::int32_t n) {
  return d.zeilen[static_cast<std::size_t>(n) + 1];
}

void BaueDatensaetze(const Leveldatei& d, std::int32_t n, Welt& s, std::vector<std::string>* warnungen) {
  const Sprache sp = d.sprache;
  // Without a list the messages are dropped, but faults still throw.
  auto warne = [&](std::size_t zeile, const std::string& was) {
    if (warnungen) warnungen->push_back(Text(sp, "%1:%2: Warnung: %3", {d.name, std::to_string(zeile + 1), was}));
  };
  auto warneFeld = [&](std::size_t zeile, int feld, const std::string& was) {
    warne(zeile, feld > 0 ? Text(sp, "Feld %1: %2", {std::to_string(feld), was}) : was);
  };
  // What the warnings that look across records need: doors and their keys, teleporters, places.
  struct Tuer {
    std::size_t zeile;
    int feld;
    std::int32_t schluessel;
  };
  struct Teleporter {
    std::size_t zeile;
    int art;
    std::int32_t nummer;
    bool hatSender = false;
  };
  // Doors are collected first and judged after the loop, because the key may stand in a later
  // record than its door.
  std::vector<Tuer> tueren;
  std::set<std::int32_t> schluessel;
  std::vector<Teleporter> teleporter;
  // The last teleporter of each number, as index into teleporter: where a sender goes.
  std::unordered_map<std::int32_t, std::size_t> letzterDerNummer;
  std::map<std::tuple<int, std::int32_t, std::int32_t>, std::size_t> plaetze;
  // The ground: where the player stands, what is deadly, and what carries it across.
  Gelaende gelaende;
  // The same for the objects themselves; teleporters already in the list count as built before.
  std::unordered_map<std::int32_t, TTeleporter*> letzterTeleporter;
  for (const auto& e : s.ObjektListe)
    if (e->Art() == Klasse::Teleporter) {
      auto* t = static_cast<TTeleporter*>(e.get());
      letzterTeleporter[t->Nummer] = t;
    }

  const Bildquelle bilder = s.Bilder();
  for (std::int32_t r = 1; r <= n; ++r) {
    const auto zeile = static_cast<std::size_t>(r);
    Datensatz f(d, zeile);
    // Ten fields are cut before the kind is known, so a short line is reported as a missing field
    // even when its kind is wrong too.
    f.Schneide(10);
    const int art = LevelArt(f.Text(1));
    if (art == 0)
      f.Fehlerhaft(1, Text(sp, "Art muss genau eine der Zahlen 1 bis %1 sein, gefunden \"%2\".",
                           {std::to_string(Arten().size()), Kurz(f.Text(1))}));
    const Artinfo& a = *ArtInfo(art);
    f.Schneide(a.felder);

    const std::int32_t x = f.Zahl(2), y = f.Zahl(3);
    const std::int32_t b = f.Quotient(4, 5), h = f.Quotient(6, 7);
    const std::string& bild = f.Text(10);
    // Taken before the object is appended, so the current size is the index it will get. The two
    // lists count separately, and objects already in the state count as well.
    const auto slot = static_cast<std::int32_t>(a.liste == Liste::Gegner ? s.GegnerListe.size() : s.ObjektListe.size());
    if (r == 1 && art != 1) warne(zeile, Text(sp, "der erste Datensatz sollte die Startmarke sein (Art 1)."));

    std::unique_ptr<TMap> o;
    try {
      o = a.baue(Baukontext{bilder, f, x, y, b, h, bild, s, letzterTeleporter});
    } catch (const LevelFehler&) {
      // LevelFehler is itself a Fehler and already names its place; caught by the next handler, it
      // would get the place twice.
      throw;
    } catch (const Fehler& e) {
      // A picture that cannot be loaded: say which record asked for it.
      Melde(d, zeile, a.festesBild ? 0 : 10, e.what());
    }
    for (const Feldinfo& fi : a.eigenschaften)
      if (fi.typ == Feldinfo::Platz && f.Zahl(fi.feld) != slot)
        warne(zeile, Text(sp, "Feld %1: Nummer %2 ist nicht der Platz %3 des Blocks in der Objektliste.",
                          {std::to_string(fi.feld), std::to_string(f.Zahl(fi.feld)), std::to_string(slot)}));
    PruefeWerte(f, art, x, y, b, h, sp, [&](int feld, const std::string& was) { warneFeld(zeile, feld, was); });
    if (art == 11) schluessel.insert(f.Zahl(8));
    if (art == 14) tueren.push_back({zeile, 0, 5});
    if (art == 17) tueren.push_back({zeile, 8, f.Zahl(8)});
    if (art == 12 || art == 13) {
      // A sender goes to the last earlier teleporter of its number, as the factory links it.
      if (art == 12)
        if (const auto t = letzterDerNummer.find(f.Zahl(8)); t != letzterDerNummer.end())
          teleporter[t->second].hatSender = true;
      letzterDerNummer[f.Zahl(8)] = teleporter.size();
      teleporter.push_back({zeile, art, f.Zahl(8)});
    }
    // emplace keeps the first entry, so a third object at the same place is also reported against
    // the first one's line.
    const auto [erster, neu] = plaetze.emplace(std::make_tuple(art, x, y), zeile);
    if (!neu)
      warne(zeile, Text(sp, "liegt genau auf dem Objekt aus Zeile %1 (%2 an derselben Stelle X %3, Y %4).",
                        {std::to_string(erster->second + 1), Artname(a, sp), std::to_string(x), std::to_string(y)}));
    if (a.liste == Liste::Gegner)
      s.GegnerListe.push_back(Als<TGegner>(std::move(o), art));
    else
      s.ObjektListe.push_back(Als<TNichtLebende>(std::move(o), art));
    if (a.liste == Liste::Objekte && s.ObjektListe.back()->Art() == Klasse::Teleporter) {
      auto* t = static_cast<TTeleporter*>(s.ObjektListe.back().get());
      // Entered only after the factory has run, so a teleporter is linked to earlier ones and not
      // to itself.
      letzterTeleporter[t->Nummer] = t;
      if (t->Partner) gelaende.teleporter.emplace_back(t->X, t->Partner->X);
    }
    if (a.liste == Liste::Objekte && s.ObjektListe.back()->IstBlock()) {
      const auto* blk = static_cast<const THinderniss*>(s.ObjektListe.back().get());
      // Added in 64 bits, because X plus width can exceed the 32-bit range the loader accepts.
      const std::int64_t links = blk->X, rechts = links + blk->Breite;
      const Blockflaeche flaeche{links, rechts, blk->Y, std::int64_t{blk->Y} - blk->Hoehe, zeile};
      if (blk->Art() == Klasse::BewegtesHinderniss) {
        const auto* bahn = static_cast<const TBewegtesHinderniss*>(blk);
        // A harmless moving block covers its whole way: X 200, bounds 100 to 300 and width 40 give
        // 100 to 340. A deadly one enters none of the ground lists.
        if (!bahn->Toedlich)
          gelaende.bahnen.emplace_back(std::min<std::int64_t>(links, bahn->MinX),
                                       std::max<std::int64_t>(links, bahn->MaxX) + blk->Breite);
      } else if (blk->Art() == Klasse::Hinderniss && blk->Toedlich) {
        gelaende.toedlich.push_back(flaeche);
      } else {
        gelaende.sicher.push_back(flaeche);
      }
    }
  }
  for (const Tuer& t : tueren)
    if (!schluessel.count(t.schluessel))
      warneFeld(t.zeile, t.feld,
                Text(sp,
                     t.feld ? "die Tür öffnet nur der Schlüssel mit der Nummer %1, aber kein Schlüssel (Art 11) im "
                              "Level trägt sie."
                            : "das Tor öffnet nur der Schlüssel mit der Nummer %1, aber kein Schlüssel (Art 11) im "
                              "Level trägt sie.",
                     {std::to_string(t.schluessel)}));
  // Only pure receivers are judged. The flag is final by now, since a sender always stands after
  // the teleporter it leads to.
  for (const Teleporter& t : teleporter)
    if (t.art == 13 && !t.hatSender)
      warneFeld(
          t.zeile, 8,
          Text(sp, "kein Teleporter (sendet, Art 12) führt zu diesem Ziel mit der Nummer %1; es wird nie erreicht.",
               {std::to_string(t.nummer)}));
  // A jump over a deadly stretch starts with the player's front edge at its start; the view then
  // shows kSichtVoraus ahead, and safe ground beyond that is a landing nobody sees.
  if (warnungen)
    for (const Gefahrenstrecke& g : BlindeStrecken(gelaende, kSichtVoraus))
      warneFeld(g.zeile, 2,
                Text(sp,
                     "die tödliche Strecke von X %1 bis X %2 ist %3 Pixel breit; beim Absprung zeigt die Ansicht "
                     "nur %4 Pixel voraus, der sichere Boden dahinter ist nicht zu sehen.",
                     {std::to_string(g.von), std::to_string(g.bis), std::to_string(g.bis - g.von),
                      std::to_string(kSichtVoraus)}));
}
