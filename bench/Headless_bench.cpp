// A headless run of ten minutes of game time on the default level, random key play as in the
// soak run: game seconds per wall second. Headless runs leave the game frames out unless a
// screenshot is asked for; the second case draws them as the window does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "shell/lauf/HeadlessLauf.h"

namespace {

constexpr std::int64_t kSpielzeit = 10 * 60 * 1000;

void ZehnMinuten(benchmark::State& state, bool bilder) {
  const std::filesystem::path ordner = PLIMM_BUILD_DIR;
  const auto level = ordner / "Map101.txt";
  if (!std::filesystem::exists(level)) {
    state.SkipWithError("Map101.txt fehlt im Build-Ordner: die Inhalte sind nicht erzeugt");
    return;
  }
  double sekunden = 0;
  for (auto _ : state) {
    std::ostringstream aus, fehler;
    const Zufallslauf r = SpieleZufaellig(level.string(), kSpielzeit, 1, ordner, bilder, aus, fehler);
    if (!r.geladen || r.verstoesse) {
      state.SkipWithError((fehler.str() + aus.str()).c_str());
      return;
    }
    sekunden += static_cast<double>(r.spielzeit) / 1000.0;
  }
  state.counters["Spielsekunden_je_Sekunde"] = benchmark::Counter(sekunden, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(ZehnMinuten, Headless, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(ZehnMinuten, MitSpielbild, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
