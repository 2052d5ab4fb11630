#include "Blindsprung.h"

#include <algorithm>
#include <limits>
#include <set>

#include "../objects/Spielmasse.h"

namespace {

constexpr std::int64_t kKeine = std::numeric_limits<std::int64_t>::max() / 4;

// Over the tops a player can stand on (sorted): for each top, how many safe blocks with it are
// under the sweep's X and how many deadly blocks there touch a player standing on it. The root
// answers whether some top is stood on by a block and touched by nothing.
class Standflaechen {
 public:
  explicit Standflaechen(std::size_t n) : n_(n), min_(4 * n, kKeine), dazu_(4 * n, 0), zahl_(n, 0) {}

  void Block(std::size_t top, int d) { Setze(1, 0, n_, top, d); }
  void Gefahr(std::size_t von, std::size_t bis, int d) {
    if (von < bis) Addiere(1, 0, n_, von, bis, d);
  }
  bool IrgendwoSicher() const { return min_[1] == 0; }

 private:
  void Setze(std::size_t k, std::size_t l, std::size_t r, std::size_t i, int d) {
    if (r - l == 1) {
      zahl_[i] += d;
      min_[k] = (zahl_[i] > 0 ? 0 : kKeine) + dazu_[k];
      return;
    }
    const std::size_t m = (l + r) / 2;
    if (i < m)
      Setze(2 * k, l, m, i, d);
    else
      Setze(2 * k + 1, m, r, i, d);
    min_[k] = std::min(min_[2 * k], min_[2 * k + 1]) + dazu_[k];
  }
  void Addiere(std::size_t k, std::size_t l, std::size_t r, std::size_t von, std::size_t bis, int d) {
    if (von <= l && r <= bis) {
      dazu_[k] += d;
      min_[k] += d;
      return;
    }
    const std::size_t m = (l + r) / 2;
    if (von < m) Addiere(2 * k, l, m, von, bis, d);
    if (bis > m) Addiere(2 * k + 1, m, r, von, bis, d);
    min_[k] = std::min(min_[2 * k], min_[2 * k + 1]) + dazu_[k];
  }

  std::size_t n_;
  // Per node: the least count of touching deadly blocks over its tops that a block stands on
  // (kKeine and more when none), with the node's own additions; per top: its blocks.
  std::vector<std::int64_t> min_, dazu_;
  std::vector<int> zahl_;
};

}  // namespace

std::vector<Gefahrenstrecke> BlindeStrecken(const Gelaende& g, std::int64_t weite) {
  // The world's floor holds a player everywhere as a block with its top at -1 would.
  std::vector<std::int64_t> tops{-1};
  for (const Blockflaeche& b : g.sicher) tops.push_back(b.oben);
  std::sort(tops.begin(), tops.end());
  tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
  auto platz = [&](std::int64_t top) {
    return static_cast<std::size_t>(std::lower_bound(tops.begin(), tops.end(), top) - tops.begin());
  };

  // What changes at an X: a block or a way begins (+1) or ends (-1) there.
  enum Art { Sicher, Toedlich, Bahn };
  struct Ereignis {
    std::int64_t x;
    Art art;
    int d;
    std::size_t i;
  };
  std::vector<Ereignis> ereignisse;
  auto dazu = [&](std::int64_t links, std::int64_t rechts, Art art, std::size_t i) {
    if (links >= rechts) return;
    ereignisse.push_back({links, art, 1, i});
    ereignisse.push_back({rechts, art, -1, i});
  };
  for (std::size_t i = 0; i < g.sicher.size(); ++i)
    if (g.sicher[i].oben > g.sicher[i].unten) dazu(g.sicher[i].links, g.sicher[i].rechts, Sicher, i);
  for (std::size_t i = 0; i < g.toedlich.size(); ++i)
    if (g.toedlich[i].oben > g.toedlich[i].unten) dazu(g.toedlich[i].links, g.toedlich[i].rechts, Toedlich, i);
  for (std::size_t i = 0; i < g.bahnen.size(); ++i) dazu(g.bahnen[i].first, g.bahnen[i].second, Bahn, i);
  std::sort(ereignisse.begin(), ereignisse.end(), [](const Ereignis& a, const Ereignis& b) { return a.x < b.x; });

  // Teleporters by their X, with the furthest target of any at or before each.
  auto wege = g.teleporter;
  std::sort(wege.begin(), wege.end());
  std::vector<std::int64_t> weitestes;
  for (const auto& w : wege) weitestes.push_back(std::max(weitestes.empty() ? w.second : weitestes.back(), w.second));
  auto umgangen = [&](std::int64_t von, std::int64_t bis) {
    const auto n = std::lower_bound(wege.begin(), wege.end(), std::make_pair(von, std::int64_t{0}),
                                    [](const auto& a, const auto& b) { return a.first < b.first; }) -
                   wege.begin();
    return n > 0 && weitestes[static_cast<std::size_t>(n) - 1] >= bis;
  };

  Standflaechen stand(tops.size());
  stand.Block(platz(-1), 1);
  std::multiset<std::size_t> toedlichHier;
  int bahnenHier = 0;
  std::vector<Gefahrenstrecke> blind;
  bool inStrecke = false;
  Gefahrenstrecke strecke{};
  for (std::size_t e = 0; e < ereignisse.size();) {
    const std::int64_t x = ereignisse[e].x;
    for (; e < ereignisse.size() && ereignisse[e].x == x; ++e) {
      const Ereignis& v = ereignisse[e];
      if (v.art == Sicher) stand.Block(platz(g.sicher[v.i].oben), v.d);
      if (v.art == Bahn) bahnenHier += v.d;
      if (v.art == Toedlich) {
        // A player standing on a top from unten - height to oben - 2 overlaps the block.
        const Blockflaeche& t = g.toedlich[v.i];
        stand.Gefahr(platz(t.unten - kFigurHoehe), platz(t.oben - 1), v.d);
        if (v.d > 0)
          toedlichHier.insert(t.zeile);
        else
          toedlichHier.erase(toedlichHier.find(t.zeile));
      }
    }
    const bool sicher = bahnenHier > 0 || stand.IrgendwoSicher();
    if (!sicher && !inStrecke) {
      inStrecke = true;
      strecke = {x, x, *toedlichHier.begin()};
    } else if (sicher && inStrecke) {
      inStrecke = false;
      strecke.bis = x;
      if (strecke.bis - strecke.von > weite && !umgangen(strecke.von, strecke.bis)) blind.push_back(strecke);
    }
  }
  return blind;
}
