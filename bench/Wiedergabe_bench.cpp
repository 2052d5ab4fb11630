// The replay that wins the default level, run headless through the session as --headless --replay
// runs it: game time over wall time, from the level start to the win. Without frames (as every
// headless run without a screenshot) and with every game frame drawn as the window draws it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "Benchwelt.h"
#include "platform/headless/Headless.h"
#include "shell/lauf/Sitzung.h"
#include "shell/uMain.h"

namespace {

namespace fs = std::filesystem;

struct Ergebnis {
  std::int64_t spielzeit = 0;  // ms
  std::string fehler;
};

Ergebnis SpieleWiedergabe(const fs::path& ordner, const fs::path& wiedergabe, bool bilder) {
  Ergebnis e;
  Optionen o;
  o.level = (ordner / "Map101.txt").string();
  o.wiedergabe = wiedergabe.string();
  o.saat = 7;
  std::ostringstream meldungen, ausgabe;
  Sitzung sitzung(o, meldungen, ausgabe);
  if (!sitzung.Bereit()) {
    e.fehler = meldungen.str();
    return e;
  }
  HeadlessPlattform hp(ordner);
  hp.p.uhr.BeiFehler = [&hp](const std::exception& x) { hp.dialoge.FehlerBox(x.what()); };
  TForm1 form(hp.p);
  form.SpielbildZeichnen = bilder;
  sitzung.Verbinde(form);
  form.ProgrammStart();
  if (form.S.LevelUnvollstaendig || !form.S.Figur) {
    e.fehler = "Map101.txt startet nicht";
    return e;
  }
  sitzung.Gestartet();
  const std::int64_t beginn = hp.p.uhr.Jetzt();
  while (sitzung.Schritt()) {
  }
  e.spielzeit = hp.p.uhr.Jetzt() - beginn;
  const bool gewonnen = form.S.Gewonnen;
  if (sitzung.Beende(0) != 0 || !hp.dialoge.fehler.empty())
    e.fehler = meldungen.str() + (hp.dialoge.fehler.empty() ? "" : hp.dialoge.fehler.front());
  else if (!gewonnen)
    e.fehler = "die Wiedergabe gewinnt Map101.txt nicht";
  return e;
}

void BM_Wiedergabe(benchmark::State& state, bool bilder) {
  const fs::path ordner = PLIMM_BUILD_DIR;
  const fs::path wiedergabe = fs::path(PLIMM_SOURCE_DIR) / "tests" / "replays" / "gewinnt_Map101.txt";
  if (!fs::exists(ordner / "Map101.txt") || !fs::exists(wiedergabe)) {
    state.SkipWithError("Map101.txt oder die Wiedergabe fehlt: die Inhalte sind nicht erzeugt");
    return;
  }
  double spiel = 0, echt = 0, cpu = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = benchwelt::CpuSekunden();
    const Ergebnis r = SpieleWiedergabe(ordner, wiedergabe, bilder);
    cpu += benchwelt::CpuSekunden() - c0;
    echt += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!r.fehler.empty()) {
      state.SkipWithError(r.fehler.c_str());
      return;
    }
    spiel += static_cast<double>(r.spielzeit) / 1000.0;
  }
  state.counters["Spielsekunden"] = spiel / static_cast<double>(state.iterations());
  // Multiple of real time: at least 1,500 without frames, 100 with them.
  state.counters["x_Echtzeit"] = echt > 0 ? spiel / echt : 0;
  state.counters["x_Echtzeit_CPU"] = cpu > 0 ? spiel / cpu : 0;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Wiedergabe, gewinnt_Map101_Headless, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Wiedergabe, gewinnt_Map101_MitSpielbild, true)->Unit(benchmark::kMillisecond)->UseRealTime();
