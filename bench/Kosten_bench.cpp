// What the largest files a stranger may send cost: a level at the record budget built, linked
// and picked up in one tick, and many full-view sprites drawn. Each grows with its count by about
// as much as the count does (no pass over all earlier records per record).
#include <benchmark/benchmark.h>

#include <exception>

#include "Benchwelt.h"
#include "loop/Weltschritt.h"
#include "objects/uFigur.h"
#include "objects/uGegner.h"
#include "objects/uNichtLebende.h"

using namespace benchwelt;

namespace {

// n teleporter pairs: a destination and a sender of the same number each.
std::string Teleporterlevel(int paare) {
  std::vector<std::string> d{Startmarke(300, 139, 40, 80)};
  for (int i = 0; i < paare; ++i) {
    d.push_back(Satz(13, 1000 + i, 120, 40, 80, N(i), false, "tele"));
    d.push_back(Satz(12, 500 + i, 120, 40, 80, N(i), false, "tele"));
  }
  return Level(d);
}

// n plimms where the player stands: all picked up in the first tick.
std::string Plimmlevel(int n) {
  std::vector<std::string> d{Startmarke(300, 139, 40, 80)};
  for (int i = 0; i < n; ++i) d.push_back(Satz(3, 300, 139, 40, 80, "1", false, "plimm"));
  return Level(d);
}

void Bauen(benchmark::State& state, const std::string& text) {
  Benchwelt welt(text);
  for (auto _ : state) {
    state.PauseTiming();
    welt.S().ObjektListe.clear();
    welt.S().GegnerListe.clear();
    state.ResumeTiming();
    try {
      welt.form->FormCreate();
    } catch (const std::exception& e) {
      return state.SkipWithError(e.what());
    }
  }
  state.counters["Objekte"] = static_cast<double>(welt.S().ObjektListe.size());
  state.SetComplexityN(state.range(0));
}

void BM_Bau_Teleporter(benchmark::State& state) { Bauen(state, Teleporterlevel(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_Bau_Teleporter)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One tick in which the player picks up every plimm; the level is built again outside the timing.
void BM_Aufheben(benchmark::State& state) {
  Benchwelt welt(Plimmlevel(static_cast<int>(state.range(0))));
  welt.form->SpielbildZeichnen = false;
  for (auto _ : state) {
    state.PauseTiming();
    welt.S().ObjektListe.clear();
    welt.S().GegnerListe.clear();
    try {
      welt.form->FormCreate();
    } catch (const std::exception& e) {
      return state.SkipWithError(e.what());
    }
    state.ResumeTiming();
    Spieltakt(welt.S());
  }
  if (welt.S().ObjektListe.size() != 1 || welt.S().Figur->MB != state.range(0))
    return state.SkipWithError("nicht alle Plimms aufgehoben");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Aufheben)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond)->Complexity(
    benchmark::oN);

// n sprites as large as the view, all in it. "Deckend": their masks are black all over, so only
// the last one shows; "Geformt": shaped masks, every one shows somewhere.
void Vollbilder(benchmark::State& state, bool deckend) {
  const int n = static_cast<int>(state.range(0));
  if (deckend) {
    SchreibeBmp(Inhalt() / "bilder" / "voll.bmp", Bitmap(50, 50, 0x00336699));
    SchreibeBmp(Inhalt() / "bilder" / "voll_n.bmp", Bitmap(50, 50, 0));
  }
  std::vector<std::string> d{Startmarke(300, 139, 40, 80)};
  for (int i = 0; i < n; ++i)
    d.push_back(Block(40 + i % 7, 500, 520, 500, static_cast<int>(d.size()), false,
                      deckend ? "voll" : Spritenamen()[static_cast<std::size_t>(i) % Spritenamen().size()]));
  Benchwelt welt(Level(d));
  try {
    welt.form->FormCreate();
  } catch (const std::exception& e) {
    return state.SkipWithError(e.what());
  }
  int schritt = 1;
  for (auto _ : state) {
    // A view that moves each frame: nothing of the last frame can be kept.
    welt.S().Figur->X += schritt;
    schritt = -schritt;
    welt.form->ZeichneSpiel();
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(n);
}
void BM_Zeichne_Vollbilder_Deckend(benchmark::State& state) { Vollbilder(state, true); }
BENCHMARK(BM_Zeichne_Vollbilder_Deckend)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
void BM_Zeichne_Vollbilder_Geformt(benchmark::State& state) { Vollbilder(state, false); }
BENCHMARK(BM_Zeichne_Vollbilder_Geformt)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond);

}  // namespace
