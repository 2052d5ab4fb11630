// The world step: labels, movement, enemies, contacts, frame, vertical motion, floors.
#include <limits>
#include <string>
#include <vector>

#include "../objects/Fensterdienste.h"
#include "../objects/Spielmasse.h"
#include "../objects/Welt.h"
#include "../objects/uBewegtesHinderniss.h"
#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uSchuss.h"
#include "../platform/Erweitert.h"
#include "Weltschritt.h"

namespace {
bool Ueberlappt(std::int64_t ax, std::int64_t ay, std::int64_t aw, std::int64_t ah, std::int64_t bx, std::int64_t by,
                std::int64_t bw, std::int64_t bh) {
  return ax + aw > bx && bx + bw > ax && ay - ah < by && by - bh < ay;
}
}  // namespace

bool Ueberlappt(const TMap& a, const TMap& b) {
  return Ueberlappt(a.X, a.Y, a.Breite, a.Hoehe, b.X, b.Y, b.Breite, b.Hoehe);
}

bool UeberlapptFigur(const TMap& a, const TFigur& f) {
  return Ueberlappt(a.X, a.Y, a.Breite, a.Hoehe, static_cast<std::int64_t>(f.X) + kSpielerSpalte, f.Y, f.Breite,
                    f.Hoehe);
}

void EntferneObjekt(Welt& s, std::size_t i) {
  auto& liste = s.ObjektListe;
  liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
  for (std::size_t j = i; j < liste.size(); ++j)
    if (liste[j]->IstBlock()) static_cast<THinderniss&>(*liste[j]).Nummer = static_cast<std::int32_t>(j);
}

namespace {

// EntferneObjekt for a pass that walks ObjektListe once from the front: what the pass removes
// stays in its slot until the pass is over and then leaves in one sweep, so removing n objects
// costs one move each instead of n moves each. An element the pass reaches after k removals
// stands at Platz(i) = i - k, as it would after k EntferneObjekt; the sweep gives it that slot and,
// for a block, that Nummer. Objects a pass removes are no start marker and no checkpoint, so
// whatever looks for those meanwhile finds the same one either way.
class Sammelentfernung {
 public:
  explicit Sammelentfernung(Welt& s) : s_(s) {}
  Sammelentfernung(const Sammelentfernung&) = delete;
  Sammelentfernung& operator=(const Sammelentfernung&) = delete;
  // Also when the pass ends in an error: the list is whole again.
  ~Sammelentfernung() { Fege(); }

  void Entferne(std::size_t i) { weg_.push_back(i); }
  std::size_t Platz(std::size_t i) const { return i - weg_.size(); }
  // A block the pass hands on (its touch reads Nummer) with the Nummer the removals so far gave it.
  void Nummeriere(TNichtLebende& o, std::size_t i) const {
    if (!weg_.empty() && o.IstBlock()) static_cast<THinderniss&>(o).Nummer = static_cast<std::int32_t>(Platz(i));
  }

 private:
  void Fege() {
    if (weg_.empty()) return;
    auto& liste = s_.ObjektListe;
    std::size_t ziel = weg_.front(), naechstes = 0;
    for (std::size_t i = weg_.front(); i < liste.size(); ++i) {
      if (naechstes < weg_.size() && weg_[naechstes] == i) {
        ++naechstes;
        liste[i].reset();
        continue;
      }
      if (ziel != i) liste[ziel] = std::move(liste[i]);
      if (liste[ziel]->IstBlock()) static_cast<THinderniss&>(*liste[ziel]).Nummer = static_cast<std::int32_t>(ziel);
      ++ziel;
    }
    liste.resize(ziel);
    weg_.clear();
  }

  Welt& s_;
  std::vector<std::size_t> weg_;  // ascending
};

}  // namespace

void Weltschritt(Welt& S) {
  Fensterdienste& d = *S.Dienste;
  TFigur& figur = *S.Figur;
  auto& objekte = S.ObjektListe;
  auto& gegner = S.GegnerListe;

  // 1. Status labels
  {
    Statuswerte w;
    w.MB = std::to_string(figur.MB);
    w.Lebenspunkte = std::to_string(figur.Lebenspunkte);
    w.AnzLeben = std::to_string(figur.AnzLeben);
    if (!figur.Waffen.empty()) w.Waffen = std::to_string(S.Schuesse);
    if (figur.AktuelleWaffe) {
      w.AktuelleWaffe = figur.AktuelleWaffe->Name;
      w.Uebrige = std::to_string(figur.AktuelleWaffe->Munition);
    }
    w.Unverwundbar = figur.Unverwundbar ? "True" : "False";
    d.ZeigeStatus(w);
  }

  // 2. Shots fly, moving blocks move and carry their rider.
  {
    Sammelentfernung weg(S);
    for (std::size_t i = 0; i < objekte.size(); ++i) {
      TNichtLebende& o = *objekte[i];
      if (o.Art() == Klasse::Schuss) {
        if (static_cast<TSchuss&>(o).Fliege()) {
          S.Schuesse = Minus32(S.Schuesse, 1);
          weg.Entferne(i);
        }
      } else if (o.Art() == Klasse::BewegtesHinderniss) {
        auto& block = static_cast<TBewegtesHinderniss&>(o);
        block.Bewege();
        if (static_cast<std::int64_t>(weg.Platz(i)) == S.PlattformNr) {
          S.PlattformLinks = block.X;
          S.PlattformRechts = Plus32(block.X, block.Breite);
          S.PlattformHoehe = Plus32(block.Y, 3);
          figur.Y = Plus32(figur.Y, block.SchrittY);
          figur.X = Plus32(figur.X, block.SchrittX);
        }
      }
    }
  }

  // 3. The world floor
  S.Boden = -1;

  // 4. Enemies act; their new shots join the following passes.
  for (std::size_t i = 0; i < gegner.size(); ++i) gegner[i]->Agiere(S);

  // 5. Enemies touch the player.
  for (std::size_t i = 0; i < gegner.size(); ++i)
    if (UeberlapptFigur(*gegner[i], figur)) gegner[i]->BeruehreFigur(figur, S);

  // 6. The player touches objects; pick-ups, shots and the goal are used up.
  {
    Sammelentfernung weg(S);
    for (std::size_t i = 0; i < objekte.size(); ++i) {
      TNichtLebende& o = *objekte[i];
      if (!UeberlapptFigur(o, figur)) continue;
      if (o.Art() == Klasse::Schuss) S.Schuesse = Minus32(S.Schuesse, 1);
      weg.Nummeriere(o, i);
      o.Beruehrt(figur, S);
      const Klasse k = o.Art();
      if (k == Klasse::Teleporter || k == Klasse::Respawn || k == Klasse::Start || o.IstBlock()) continue;
      weg.Entferne(i);
    }
  }

  // 7. Shots hit enemies: the first one in list order.
  {
    Sammelentfernung weg(S);
    for (std::size_t i = 0; i < objekte.size(); ++i) {
      if (objekte[i]->Art() != Klasse::Schuss) continue;
      auto& schuss = static_cast<TSchuss&>(*objekte[i]);
      for (std::size_t g = 0; g < gegner.size() && S.Schuesse != 0; ++g) {
        if (!Ueberlappt(*gegner[g], schuss)) continue;
        schuss.Trifft(*gegner[g], S);
        S.Schuesse = Minus32(S.Schuesse, 1);
        if (gegner[g]->Lebenspunkte < 1) {
          d.SpieleKlang("gegnertod", 7);
          gegner.erase(gegner.begin() + static_cast<std::ptrdiff_t>(g));
        }
        weg.Entferne(i);
        break;
      }
    }
  }

  // 8. The world floor and the frame
  if (static_cast<std::int64_t>(figur.Hoehe) + S.Boden < figur.Y) {
    d.ZeichneSpiel();
  } else {
    figur.Y = Plus32(figur.Hoehe, S.Boden);
    d.ZeichneSpiel();
    S.Sprungzeit = 0.0;
    figur.TempoY = 0.0;
  }

  // 9. Vertical motion in extended precision
  {
    const Erweitert t = S.Sprungzeit;
    const Erweitert a = static_cast<Erweitert>(figur.TempoY) * t;
    const Erweitert b = (t * t) * static_cast<Erweitert>(6.5);
    const Erweitert c = a - b;
    const Erweitert d = c + static_cast<Erweitert>(figur.Y);
    figur.Y = Trunc32(d);
  }

  // 10. Leaving the platform's span
  if (static_cast<std::int64_t>(figur.X) + kSpielerSpalte > S.PlattformRechts ||
      static_cast<std::int64_t>(figur.X) + kSpielerSpalte + figur.Breite < S.PlattformLinks) {
    S.PlattformHoehe = 0;
    S.PlattformNr = 0;
  }

  // 11. The platform floor
  if (static_cast<std::int64_t>(figur.Hoehe) + S.PlattformHoehe > figur.Y) {
    figur.Y = Plus32(figur.Hoehe, S.PlattformHoehe);
    S.Sprungzeit = 0.0;
    figur.TempoY = 0.0;
  }

  // 12. Movement over the tick
  S.DeltaX = Minus32(figur.X, S.AltX);
  S.DeltaY = Minus32(figur.Y, S.AltY);
}
