/*
 * Turns a level's records into what the canvas draws and hit-tests. Baue throws away the former
 * result and works everything out again, so the record indices it stores fit only the list it was
 * given and Baue must run again once that changes. Ort reads place and size both for Baue and for
 * the free Ausdehnung, so a group of records measures the same as it is drawn.
 */
#include "Levelformen.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "level/Arten.h"

namespace {

constexpr int kSicht = 500;  // the play area's side

Form Ort(const Eintrag& e) {
  Form f;
  const auto x = e.Zahl(2), y = e.Zahl(3);
  if (!x || !y) return f;
  const auto b = e.Breite(), h = e.Hoehe();
  f.x = *x;
  f.y = *y;
  f.b = b.value_or(20);
  f.h = h.value_or(20);
  f.gueltig = b && h;
  if (e.Art() == 2) {
    f.bereichRechts = e.Zahl(13);
    // The ends may stand in either order: 200 and 0 in fields 12 and 13 still give links 0 and
    // rechts 200.
    const auto minX = e.Zahl(12), maxX = e.Zahl(13), minY = e.Zahl(14), maxY = e.Zahl(15);
    if (minX && maxX && minY && maxY)
      f.bereich =
          Weltbereich{std::min(*minX, *maxX), std::max(*minY, *maxY), std::max(*minX, *maxX), std::min(*minY, *maxY)};
    f.schrittX = e.Zahl(16).value_or(0);
    f.schrittY = e.Zahl(17).value_or(0);
  }
  return f;
}

}  // namespace

Weltbereich Form::Ausdehnung() const {
  // A width or height of 0 or less counts as 1 here. The range is that of the top-left corner, so
  // the size is added to it: a range of 0 to 200 with width 100 reaches 300.
  Weltbereich a{x, y, x + std::max<std::int64_t>(b, 1), y - std::max<std::int64_t>(h, 1)};
  if (bereich) a.Nimm({bereich->links, bereich->oben, bereich->rechts + b, bereich->unten - h});
  return a;
}

void Levelformen::Baue(const Levelsatz& l, const std::function<BildPtr(const std::string&)>& bild) {
  const auto& eintraege = l.eintraege;
  formen_.assign(eintraege.size(), Form());
  // A level names few pictures, each many times: each is looked up once.
  std::unordered_map<std::string, BildPtr> bilder;
  const auto nimmBild = [&](const std::string& name) -> BildPtr {
    if (name.empty()) return nullptr;
    // A failed lookup stays in the map as nullptr, so it is not tried again.
    auto [platz, neu] = bilder.try_emplace(name);
    if (neu) platz->second = bild(name);
    return platz->second;
  };
  hintergrund_ = nimmBild(l.hintergrund);
  bereich_ = Weltbereich{0, kSicht, std::max<std::int64_t>(kSicht, hintergrund_ ? hintergrund_->Width : 0), 0};
  start_ = -1;
  // Keys and doors by the number that links them (kind 14 opens with key 5).
  std::map<std::int32_t, Schloss> nachNummer;
  for (std::size_t i = 0; i < eintraege.size(); ++i) {
    const Eintrag& e = eintraege[i];
    Form& f = formen_[i];
    f = Ort(e);
    const Artinfo* a = ArtInfo(e.Art());
    f.gegner = a && a->liste == Liste::Gegner;
    const std::string name = BildDesEintrags(e);
    f.bild = nimmBild(name);
    if (!name.empty()) f.maske = nimmBild(name + "_n");
    // A kind the table does not know has gegner false and so can be the start.
    if (start_ < 0 && !f.gegner) start_ = static_cast<int>(i);
    if (f.gueltig) bereich_.Nimm(f.Ausdehnung());
    const int art = e.Art();
    if (art == 11)
      if (const auto nummer = e.Zahl(8)) nachNummer[*nummer].schluessel.push_back(static_cast<int>(i));
    const auto nummer = art == 17 ? e.Zahl(8) : art == 14 ? std::optional<std::int32_t>(5) : std::nullopt;
    if (nummer) nachNummer[*nummer].tueren.push_back(static_cast<int>(i));
  }
  schloesser_.clear();
  // Numbers with keys but no door, or the reverse, make no group.
  for (auto& [nummer, schloss] : nachNummer)
    if (!schloss.schluessel.empty() && !schloss.tueren.empty()) schloesser_.push_back(std::move(schloss));
  partner_ = Teleporterpartner(l);
}

std::optional<Weltbereich> Ausdehnung(const std::vector<Eintrag>& eintraege) {
  std::optional<Weltbereich> a;
  for (const Eintrag& e : eintraege) {
    const Form f = Ort(e);
    if (!f.gueltig) continue;
    if (a)
      a->Nimm(f.Ausdehnung());
    else
      a = f.Ausdehnung();
  }
  return a;
}
