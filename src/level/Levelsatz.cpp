/*
 * Holds a level as editable records, reads it from text and writes it back. Unlike the loader it
 * accepts broken input: what it cannot interpret stays as text in a record's fields, its rest or
 * the trailing lines, and numbers come back as optionals. Kinds and field counts come from the
 * same functions the loader uses, so both cut a record alike. The editing functions below restore
 * what the loader derives from record order, namely block numbers and teleporter links, and have
 * to run again after records are added, removed or moved.
 */
#include "Levelsatz.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <unordered_map>

#include "../platform/Zahlen.h"
#include "Arten.h"
#include "Leveldatei.h"

int Eintrag::Art() const {
  if (felder.empty()) return 0;
  // What LevelArt finds (the field is a kind's number exactly as written), without building the
  // number of every kind to compare: the editor asks each record for its kind many times.
  const std::string& t = felder[0];
  // Nine digits at most keep n below 10^9, inside an int. A leading zero is refused because
  // LevelArt compares with the plain number, so "07" is no kind in either place.
  if (t.empty() || t.size() > 9 || t[0] == '0') return 0;
  int n = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return ArtInfo(n) ? n : 0;
}

// A field that does not exist reads as empty instead of failing. The reference points into the
// record and is good only until its fields change.
const std::string& Eintrag::Text(int nr) const {
  static const std::string leer;
  if (nr < 1 || static_cast<std::size_t>(nr) > felder.size()) return leer;
  return felder[static_cast<std::size_t>(nr - 1)];
}

std::optional<std::int32_t> Eintrag::Zahl(int nr) const { return StrToInt(Text(nr)); }

void Eintrag::Setze(int nr, const std::string& text) {
  if (nr < 1) return;
  // Setting a field beyond the end fills the gap with empty fields, which EintragText writes as
  // bare commas.
  if (felder.size() < static_cast<std::size_t>(nr)) felder.resize(static_cast<std::size_t>(nr));
  felder[static_cast<std::size_t>(nr - 1)] = text;
}

void Eintrag::Setze(int nr, std::int32_t wert) { Setze(nr, std::to_string(wert)); }

namespace {

std::optional<std::int32_t> Quotient(const Eintrag& e, int zaehler, int nenner) {
  // A missing or unreadable part or a zero divisor gives no value, where the loader would stop
  // with a fault.
  const auto z = e.Zahl(zaehler), n = e.Zahl(nenner);
  if (!z || !n || *n == 0) return std::nullopt;
  // As the loader: truncating division, -2^31 div -1 wraps.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(*z) / *n));
}

bool IstTeleporter(const Eintrag& e) { return e.Art() == 12 || e.Art() == 13; }

}  // namespace

std::optional<std::int32_t> Eintrag::Breite() const { return Quotient(*this, 4, 5); }
std::optional<std::int32_t> Eintrag::Hoehe() const { return Quotient(*this, 6, 7); }

// The first field decides how far to cut. A known kind gets exactly the loader's field count, any
// other text is cut at every comma: "abc,5,x" gives the fields "abc" and "5" and the rest "x".
// What follows the last cut comma goes into rest, so EintragText rebuilds the line exactly.
Eintrag EintragAusText(const std::string& zeile) {
  Eintrag e;
  std::size_t pos = 0;
  // A kind the loader knows: cut what it reads; otherwise every closed field.
  int noetig = 1 << 30;
  while (static_cast<int>(e.felder.size()) < noetig) {
    const auto komma = zeile.find(',', pos);
    if (komma == std::string::npos) break;
    e.felder.push_back(zeile.substr(pos, komma - pos));
    pos = komma + 1;
    if (e.felder.size() == 1 && LevelArt(e.felder[0]) != 0) noetig = FelderDerArt(LevelArt(e.felder[0]));
  }
  e.rest = zeile.substr(pos);
  return e;
}

std::string EintragText(const Eintrag& e) {
  std::string s;
  for (const auto& f : e.felder) s += f + ",";
  return s + e.rest;
}

Levelsatz LeseLevelsatz(const std::string& text) {
  Levelsatz l;
  const auto ende = text.find_first_of("\r\n");
  // The first line end stands for the whole file, so a file with mixed ones is written back with a
  // single kind.
  if (ende != std::string::npos)
    l.zeilenende = text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? "\r\n"
                   : text[ende] == '\r'                                                   ? "\r"
                                                                                          : "\n";
  l.endetMitZeilenende = text.empty() || text.back() == '\n' || text.back() == '\r';
  const std::vector<std::string> zeilen = TeileZeilen(text);
  if (zeilen.empty()) return l;
  l.anzahl = zeilen[0];
  const auto n = StrToInt(zeilen[0]);
  // A short file or a wrong count: the last line is most likely the background.
  std::size_t saetze = zeilen.size() >= 2 ? zeilen.size() - 2 : 0;
  if (n && *n >= 1 && static_cast<std::size_t>(*n) + 2 <= zeilen.size()) saetze = static_cast<std::size_t>(*n);
  for (std::size_t r = 1; r <= saetze; ++r) l.eintraege.push_back(EintragAusText(zeilen[r]));
  if (saetze + 1 < zeilen.size()) l.hintergrund = zeilen[saetze + 1];
  for (std::size_t r = saetze + 2; r < zeilen.size(); ++r) l.nachspann.push_back(zeilen[r]);
  return l;
}

std::string SchreibeLevelsatz(const Levelsatz& l) {
  std::vector<std::string> zeilen;
  const auto n = StrToInt(l.anzahl);
  // A count that is right keeps its own spelling; a wrong or unreadable one is replaced by the
  // real number of records.
  const bool stimmt = n && *n >= 0 && static_cast<std::size_t>(*n) == l.eintraege.size();
  zeilen.push_back(stimmt ? l.anzahl : std::to_string(l.eintraege.size()));
  for (const auto& e : l.eintraege) zeilen.push_back(EintragText(e));
  zeilen.push_back(l.hintergrund);
  zeilen.insert(zeilen.end(), l.nachspann.begin(), l.nachspann.end());
  std::string s;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    s += zeilen[i];
    // An empty last line needs its line end to stay a line (the background a short file lacked).
    if (i + 1 < zeilen.size() || l.endetMitZeilenende || zeilen[i].empty()) s += l.zeilenende;
  }
  return s;
}

// Gives each record the index its object gets in its list, as the loader counts from empty lists.
// Two objects, an enemy and another object get 0, 1, 0, 2. Unknown kinds count as objects.
std::vector<int> Plaetze(const Levelsatz& l) {
  std::vector<int> plaetze;
  int objekte = 0, gegner = 0;
  for (const auto& e : l.eintraege) {
    const Artinfo* a = ArtInfo(e.Art());
    plaetze.push_back(a && a->liste == Liste::Gegner ? gegner++ : objekte++);
  }
  return plaetze;
}

void NummeriereBloecke(Levelsatz& l) {
  const auto plaetze = Plaetze(l);
  for (std::size_t i = 0; i < l.eintraege.size(); ++i) {
    Eintrag& e = l.eintraege[i];
    if (const Artinfo* a = ArtInfo(e.Art()))
      for (const Feldinfo& f : a->eigenschaften)
        if (f.typ == Feldinfo::Platz && e.Zahl(f.feld) != plaetze[i]) e.Setze(f.feld, plaetze[i]);
  }
}

// Follows the loader's rule: a sender leads to the last earlier teleporter with its number. The
// result is that record's index, or -1 for receivers, other kinds and senders without a target.
std::vector<int> Teleporterpartner(const Levelsatz& l) {
  std::vector<int> partner(l.eintraege.size(), -1);
  // The last teleporter of each number so far: one pass, however many there are.
  std::unordered_map<std::int32_t, int> letzter;
  for (std::size_t i = 0; i < l.eintraege.size(); ++i) {
    const Eintrag& e = l.eintraege[i];
    if (!IstTeleporter(e)) continue;
    const auto nummer = e.Zahl(8);
    if (!nummer) continue;
    if (e.Art() == 12)
      if (const auto it = letzter.find(*nummer); it != letzter.end()) partner[i] = it->second;
    letzter[*nummer] = static_cast<int>(i);
  }
  return partner;
}

// Makes the file express the wanted links, which the loader derives only from order and number.
// First links that cannot be written are dropped, then records are reordered, then kinds and
// numbers adjusted. partner uses the indexes before the call, and the result maps each old index
// to its new one, so the caller can carry a selection along. Records may shift, so block numbers
// fit again only after NummeriereBloecke.
std::vector<int> SetzeTeleporterpartner(Levelsatz& l, std::vector<int> partner) {
  const int n = static_cast<int>(l.eintraege.size());
  partner.resize(static_cast<std::size_t>(n), -1);
  auto gueltig = [&](int i) { return i >= 0 && i < n && IstTeleporter(l.eintraege[static_cast<std::size_t>(i)]); };
  for (int i = 0; i < n; ++i) {
    int& p = partner[static_cast<std::size_t>(i)];
    if (!gueltig(i) || !gueltig(p) || p == i) p = -1;
  }
  // One sender per receiver: the last one keeps it.
  std::vector<int> sender(static_cast<std::size_t>(n), -1);
  for (int i = 0; i < n; ++i)
    if (const int p = partner[static_cast<std::size_t>(i)]; p >= 0) {
      // A sender becomes the last teleporter of its number, so a second one would lead to it and
      // not to the receiver. With 3 to 1 and 5 to 1, record 5 keeps the link and 3 loses it.
      if (sender[static_cast<std::size_t>(p)] >= 0)
        partner[static_cast<std::size_t>(sender[static_cast<std::size_t>(p)])] = -1;
      sender[static_cast<std::size_t>(p)] = i;
    }
  // Loops cannot be written (a receiver stands before its sender): cut each at the record that closes it.
  for (int i = 0; i < n; ++i) {
    // With links 0 to 1, 1 to 2 and 2 to 0, the walk from 0 comes back to 0 and cuts its link; 1
    // to 2 to 0 remains. The sorting below would never end on a loop.
    int k = partner[static_cast<std::size_t>(i)];
    for (int schritte = 0; k >= 0 && schritte <= n; ++schritte) {
      if (k == i) {
        partner[static_cast<std::size_t>(i)] = -1;
        break;
      }
      k = partner[static_cast<std::size_t>(k)];
    }
  }

  // Receivers before their senders: move a sender behind its receiver until none is left.
  std::vector<int> ordnung(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) ordnung[static_cast<std::size_t>(i)] = i;
  auto stelle = [&](int alt) {
    return static_cast<int>(std::find(ordnung.begin(), ordnung.end(), alt) - ordnung.begin());
  };
  for (bool bewegt = true; bewegt;) {
    bewegt = false;
    for (int pos = 0; pos < n && !bewegt; ++pos) {
      const int alt = ordnung[static_cast<std::size_t>(pos)];
      const int p = partner[static_cast<std::size_t>(alt)];
      if (p < 0 || stelle(p) < pos) continue;
      ordnung.erase(ordnung.begin() + pos);
      // stelle is asked again after the erase, which moved the receiver forward by one. In the
      // order 0, 1, 2 with 0 leading to 2, this gives 1, 2, 0.
      ordnung.insert(ordnung.begin() + stelle(p) + 1, alt);
      bewegt = true;
    }
  }
  std::vector<int> neu(static_cast<std::size_t>(n));
  std::vector<Eintrag> eintraege;
  for (int pos = 0; pos < n; ++pos) {
    // The inverse of ordnung: the order 1, 2, 0 gives neu = 2, 0, 1.
    neu[static_cast<std::size_t>(ordnung[static_cast<std::size_t>(pos)])] = pos;
    eintraege.push_back(std::move(l.eintraege[static_cast<std::size_t>(ordnung[static_cast<std::size_t>(pos)])]));
  }
  l.eintraege = std::move(eintraege);
  // The wanted links again, now in new indexes; kinds and numbers below are set from these.
  std::vector<int> gewollt(static_cast<std::size_t>(n), -1);
  for (int alt = 0; alt < n; ++alt)
    if (const int p = partner[static_cast<std::size_t>(alt)]; p >= 0)
      gewollt[static_cast<std::size_t>(neu[static_cast<std::size_t>(alt)])] = neu[static_cast<std::size_t>(p)];

  for (int i = 0; i < n; ++i) {
    Eintrag& e = l.eintraege[static_cast<std::size_t>(i)];
    if (!IstTeleporter(e)) continue;
    const std::string art = gewollt[static_cast<std::size_t>(i)] >= 0 ? "12" : "13";
    if (e.Text(1) != art) e.Setze(1, art);
  }
  // Each chain of links shares one number; a chain whose numbers do not give its links gets a
  // number no teleporter has yet, which leaves every other chain as it was.
  auto wurzel = [&](int i) {
    for (int schritte = 0; gewollt[static_cast<std::size_t>(i)] >= 0 && schritte <= n; ++schritte)
      i = gewollt[static_cast<std::size_t>(i)];
    return i;
  };
  std::int64_t frei = 0;
  for (const auto& e : l.eintraege)
    if (IstTeleporter(e)) frei = std::max<std::int64_t>(frei, e.Zahl(8).value_or(0));
  for (int runde = 0; runde <= n; ++runde) {
    // Checked anew each round, since renumbering one chain can also put others right. A teleporter
    // without a readable number counts as wrong even if it has no link, because the loader demands
    // one.
    const auto ist = Teleporterpartner(l);
    std::map<int, bool> falsch;
    for (int i = 0; i < n; ++i)
      if (IstTeleporter(l.eintraege[static_cast<std::size_t>(i)]) &&
          (ist[static_cast<std::size_t>(i)] != gewollt[static_cast<std::size_t>(i)] ||
           !l.eintraege[static_cast<std::size_t>(i)].Zahl(8)))
        falsch[wurzel(i)] = true;
    if (falsch.empty()) break;
    // One chain per round, the one with the lowest receiver. Its records already stand receiver
    // first, so a shared number of their own yields just the wanted links.
    const int w = falsch.begin()->first;
    ++frei;
    for (int i = 0; i < n; ++i)
      if (IstTeleporter(l.eintraege[static_cast<std::size_t>(i)]) && wurzel(i) == w)
        l.eintraege[static_cast<std::size_t>(i)].Setze(8, static_cast<std::int32_t>(frei));
  }
  return neu;
}

Eintrag NeuerEintrag(int art, std::int32_t x, std::int32_t y) {
  const Artinfo* a = ArtInfo(art);
  // An unknown kind still gets a complete record of ten fields, sized 40 by 40.
  if (!a)
    return EintragAusText(std::to_string(art) + "," + std::to_string(x) + "," + std::to_string(y) +
                          ",40,1,40,1,0,false,podest,");
  Eintrag e = EintragAusText(a->neu);
  e.Setze(2, x);
  e.Setze(3, y);
  // Written as computed, like every position the editor writes from the mouse.
  auto verschiebe = [&e](const std::vector<int>& felder, std::int32_t um) {
    for (int f : felder) e.Setze(f, std::to_string(static_cast<std::int64_t>(e.Zahl(f).value_or(0)) + um));
  };
  // These fields hold distances from the object's position in the template: a 50 in mitX becomes
  // 150 at x 100.
  verschiebe(a->mitX, x);
  verschiebe(a->mitY, y);
  return e;
}

// A start mark comes first, as the loader expects, then five ground blocks 200 wide that join from
// X 0 to 1000, and one last object standing on them. The count is taken after all seven are in.
Levelsatz NeuerLevelsatz() {
  Levelsatz l;
  l.eintraege.push_back(NeuerEintrag(1, 100, 130));
  for (int i = 0; i < 5; ++i)
    l.eintraege.push_back(EintragAusText("7," + std::to_string(200 * i) + ",38,200,1,40,1,0,false,boden,0,"));
  l.eintraege.push_back(NeuerEintrag(15, 900, 138));
  l.anzahl = std::to_string(l.eintraege.size());
  l.hintergrund = "hg_wiese";
  NummeriereBloecke(l);
  return l;
}

std::string BildDesEintrags(const Eintrag& e) {
  const Artinfo* a = ArtInfo(e.Art());
  // A kind with a fixed picture ignores field 10.
  return a && a->festesBild ? a->festesBild : e.Text(10);
}

const char* ArtName(int art) {
  const Artinfo* a = ArtInfo(art);
  return a ? a->name : "?";
}
