// One game tick (keys, world step, frame) on stress levels: N objects, 100 enemies, 50 shots.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Benchwelt.h"
#include "objects/uFigur.h"
#include "objects/uGegner.h"
#include "objects/uNichtLebende.h"
#include "objects/uSchuss.h"

using namespace benchwelt;

namespace {

constexpr int kGegner = 100;
constexpr int kSchuesse = 50;

// The player stands at world X 250 (Figur.X 0) on the start floor. In view: a row of blocks
// overhead, a few items and ten standing enemies, none within reach. Chasing and shooting enemies
// wait far to the right, out of their range; moving blocks swing there too. Everything else is
// blocks and items further right, never touched.
std::string StressLevel(int objekte) {
  std::vector<std::string> d;
  std::vector<std::string> gegner;
  const auto& namen = Spritenamen();
  auto block = [&](int x, int y, int w, int h, const std::string& bild) {
    const auto slot = d.size();
    d.push_back(Block(x, y, w, h, static_cast<int>(slot), false, bild));
  };
  auto ding = [&](int art, int x, int y, const std::string& bild) {
    d.push_back(Satz(art, x, y, 40, 40, "1", false, bild));
  };
  d.push_back(Startmarke(250, 139, 40, 80));
  for (int i = 0; i < 24; ++i) block(i * 21, 490, 40, 40, namen[static_cast<std::size_t>(i) % 4]);
  for (int i = 0; i < 6; ++i) ding(3, 20 + i * 80, 260, "plimm");
  for (int i = 0; i < 10; ++i) {
    const auto slot = d.size();
    const int x = 3000 + i * 400;
    d.push_back(Satz(2, x, 200, 120, 20, "0", false, "brett",
                     {N(static_cast<std::int64_t>(slot)), N(x - 100), N(x + 100), "150", "250", "2", "1"}));
  }
  while (static_cast<int>(d.size()) < objekte) {
    const int i = static_cast<int>(d.size());
    const int x = 1200 + (i / 4) * 60, y = 60 + (i % 4) * 110;
    if (i % 5 == 0)
      ding(i % 10 == 0 ? 3 : 6, x, y, i % 10 == 0 ? "plimm" : "trank");
    else
      block(x, y, 40 + i % 41, 40 + (i * 3) % 41, namen[static_cast<std::size_t>(i) % namen.size()]);
  }
  auto feind = [&](int x, int y, const char* bild, int tempo) {
    gegner.push_back(Gegner(x, y, 48, 48, bild, tempo, tempo));
  };
  for (int i = 0; i < 10; ++i) feind(i * 50, 400, "gegner3", 0);
  for (int i = 0; i < (kGegner - 10) / 2; ++i) feind(2000 + i * 90, 140, "gegner1", 3);
  for (int i = 0; i < (kGegner - 10) / 2; ++i) feind(2040 + i * 90, 300, "gegner2", 0);
  d.insert(d.end(), gegner.begin(), gegner.end());
  return Level(d);
}

struct Tickwelt {
  Benchwelt welt;
  std::vector<TSchuss*> schuesse;
  std::int32_t x = 0, y = 0;
  std::size_t objekte = 0;

  explicit Tickwelt(int n) : welt(StressLevel(n)) {
    welt.form->FormCreate();
    Welt& s = welt.S();
    // Shots in flight at head height above the player, half of them in view, both directions.
    for (int i = 0; i < kSchuesse; ++i) {
      auto schuss = std::make_unique<TSchuss>(s.Bilder(), -200 + i * 20, 170, 56, 6, 1, i % 2 ? -15.0 : 15.0, "schuss");
      schuesse.push_back(schuss.get());
      s.ObjektListe.push_back(std::move(schuss));
    }
    s.Schuesse = kSchuesse;
    // Land on the start floor before measuring.
    for (int i = 0; i < 50; ++i) Tick();
    x = s.Figur->X;
    y = s.Figur->Y;
    objekte = s.ObjektListe.size();
  }

  void Tick() {
    welt.form->timer_runTimer();
    // The shots fly on the spot: each tick starts them from where they were fired.
    for (TSchuss* t : schuesse) t->X = t->StartX;
  }

  bool Unveraendert() {
    Welt& s = welt.S();
    return s.ObjektListe.size() == objekte && s.GegnerListe.size() == static_cast<std::size_t>(kGegner) &&
           s.Schuesse == kSchuesse && s.Figur->X == x && s.Figur->Y == y && s.Figur->AnzLeben == 3 &&
           s.Figur->Lebenspunkte == 2 && welt.form->timer_run.Enabled();
  }
};

void BM_Tick(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Tickwelt w(n);
  if (!w.Unveraendert()) {
    state.SkipWithError("Stresswelt ist nach dem Einschwingen nicht ruhig");
    return;
  }
  const auto beginn = std::chrono::steady_clock::now();
  const double cpuBeginn = CpuSekunden();
  for (auto _ : state) {
    w.Tick();
    benchmark::ClobberMemory();
  }
  const double cpu = CpuSekunden() - cpuBeginn;
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
  if (!w.Unveraendert()) state.SkipWithError("Stresswelt hat sich während der Messung verändert");
  // Share of the 20 ms a tick may take: at most 2.5 % on the 1,000 object world.
  const double ticks = static_cast<double>(state.iterations());
  state.counters["Prozent_von_20ms"] = sekunden / ticks / 0.020 * 100.0;
  state.counters["Prozent_CPU"] = cpu / ticks / 0.020 * 100.0;
  state.counters["Objekte"] = static_cast<double>(w.welt.S().ObjektListe.size());
  state.counters["Gegner"] = static_cast<double>(w.welt.S().GegnerListe.size());
}
BENCHMARK(BM_Tick)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Growth with the level's size: ticks on the 1,000 and the 10,000 object world in turn, so both
// see the same load of a shared machine. The time shown is the large world's; Faktor is its time
// over the small one's, ns_je_Objekt the extra cost of each further object (the frame and the
// enemies are the same in both worlds, so linear growth shows as a constant ns_je_Objekt).
void BM_Tick_Wachstum(benchmark::State& state) {
  using Uhr = std::chrono::steady_clock;
  Tickwelt klein(1000), gross(10000);
  if (!klein.Unveraendert() || !gross.Unveraendert()) {
    state.SkipWithError("Stresswelt ist nach dem Einschwingen nicht ruhig");
    return;
  }
  double tk = 0, tg = 0;
  for (auto _ : state) {
    const auto t0 = Uhr::now();
    klein.Tick();
    benchmark::ClobberMemory();
    const auto t1 = Uhr::now();
    gross.Tick();
    benchmark::ClobberMemory();
    const auto t2 = Uhr::now();
    tk += std::chrono::duration<double>(t1 - t0).count();
    const double g = std::chrono::duration<double>(t2 - t1).count();
    tg += g;
    state.SetIterationTime(g);
  }
  if (!klein.Unveraendert() || !gross.Unveraendert())
    state.SkipWithError("Stresswelt hat sich während der Messung verändert");
  const double n = static_cast<double>(state.iterations());
  state.counters["us_1000"] = tk * 1e6 / n;
  state.counters["us_10000"] = tg * 1e6 / n;
  // Ten times the objects: linear growth or better keeps Faktor at 10 or below.
  state.counters["Faktor"] = tk > 0 ? tg / tk : 0;
  const double objekte = static_cast<double>(gross.welt.S().ObjektListe.size() - klein.welt.S().ObjektListe.size());
  state.counters["ns_je_Objekt"] = (tg - tk) * 1e9 / n / objekte;
}
BENCHMARK(BM_Tick_Wachstum)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
