// Level start (FormCreate) with the picture cache already filled, as for a restart from the menu:
// the shipped default level, and a generated level of about 150 objects beside it.
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>

#include "Benchwelt.h"
#include "objects/uGegner.h"
#include "objects/uNichtLebende.h"

using namespace benchwelt;

namespace {

namespace fs = std::filesystem;

// A level of every kind: blocks, moving blocks, items, weapons, keys and doors, teleporters,
// checkpoints, the goal and 20 enemies; 150 records.
std::string GemischtesLevel() {
  std::vector<std::string> d;
  const auto& namen = Spritenamen();
  auto satz = [&](std::vector<std::string> felder) { d.push_back(Zeile(felder)); };
  auto z = [](int v) { return std::to_string(v); };
  // Counts the object records so far, which is the index the next one will get. Blocks and moving
  // blocks write it into their own record.
  std::size_t slot = 0;
  // The field list is built before slot goes up, so a record carries its own index: the start
  // marker is 0, the 80 blocks are 1 to 80 and the moving blocks 81 to 85.
  auto objekt = [&](std::vector<std::string> felder) {
    satz(std::move(felder));
    ++slot;
  };
  objekt({"1", "300", "139", "40", "1", "80", "1", "0", "false", "start"});
  int x = 200;
  // Blocks stand 70 apart from x = 200 to 5730, in five heights from 40 to 160. The flag is "true"
  // only for i = 16, 33, 50 and 67.
  for (int i = 0; i < 80; ++i, x += 70)
    objekt({"7", z(x), z(40 + (i % 5) * 30), "60", "1", "40", "1", "0", i % 17 == 16 ? "true" : "false",
            namen[static_cast<std::size_t>(i) % 6], z(static_cast<int>(slot))});
  // The two x values after the slot lie 100 left and 200 right of the block's own: 600 goes with
  // 500 and 800.
  for (int i = 0; i < 5; ++i)
    objekt({"2", z(600 + i * 1000), "220", "120", "1", "20", "1", "0", "false", "brett", z(static_cast<int>(slot)),
            z(500 + i * 1000), z(800 + i * 1000), "200", "260", "2", "1"});
  for (int i = 0; i < 25; ++i) objekt({"3", z(250 + i * 220), "200", "30", "1", "30", "1", "1", "false", "plimm"});
  for (int i = 0; i < 4; ++i) objekt({"6", z(900 + i * 1300), "180", "30", "1", "30", "1", "0", "false", "trank"});
  objekt({"4", "700", "150", "40", "1", "20", "1", "0", "false", "x"});
  objekt({"5", "2700", "150", "40", "1", "20", "1", "0", "false", "x"});
  for (int i = 0; i < 3; ++i) objekt({"8", z(1500 + i * 1500), "150", "30", "1", "20", "1", "20", "false", "mg"});
  // The key and the door record after it carry the same number, 7; change them together.
  objekt({"11", "1800", "150", "30", "1", "30", "1", "7", "false", "schluessel"});
  objekt({"17", "2400", "200", "40", "1", "160", "1", "7", "false", "tuer", "0"});
  objekt({"11", "3800", "150", "30", "1", "30", "1", "5", "false", "schluessel"});
  objekt({"14", "4400", "200", "40", "1", "160", "1", "0", "false", "tuer", "0"});
  // Destination and sender belong together through their shared number, here 1.
  objekt({"13", "3000", "120", "40", "1", "80", "1", "1", "false", "tele"});
  objekt({"12", "2000", "120", "40", "1", "80", "1", "1", "false", "tele"});
  for (int i = 0; i < 3; ++i) objekt({"10", z(1600 + i * 1600), "120", "20", "1", "80", "1", "0", "false", "respawn"});
  for (int i = 0; i < 2; ++i) objekt({"9", z(2200 + i * 2000), "200", "30", "1", "30", "1", "0", "false", "leben"});
  objekt({"15", "5600", "160", "40", "1", "120", "1", "0", "false", "ziel"});
  for (int i = 0; i < 20; ++i)
    satz({"16", z(1000 + i * 230), "120", "48", "1", "48", "1", "", "x", i % 2 ? "gegner2" : "gegner1", "3", "2"});
  return Level(d);
}

// The lists are empty before every level start (the menu empties them); the old objects go
// outside the timing.
void Neustarts(benchmark::State& state, Benchwelt& welt) {
  // This untimed start fills the picture cache, so the loop measures warm starts only. It also
  // turns an exception from a level that cannot be loaded into a skipped benchmark.
  try {
    welt.form->FormCreate();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    welt.S().ObjektListe.clear();
    welt.S().GegnerListe.clear();
    welt.hp->klang.gespielt.clear();
    state.ResumeTiming();
    welt.form->FormCreate();
  }
  // The lists are emptied before each start, so these counts describe a single start, not the sum
  // over the iterations.
  state.counters["Objekte"] = static_cast<double>(welt.S().ObjektListe.size());
  state.counters["Gegner"] = static_cast<double>(welt.S().GegnerListe.size());
  state.counters["Bilder"] = static_cast<double>(welt.hp->p.bilder.Anzahl());
}

void BM_LevelStart_Map101(benchmark::State& state) {
  const fs::path ordner = PLIMM_BUILD_DIR;
  // This world runs directly in the build directory and generates nothing, so the level and its
  // pictures must both be there already.
  if (!fs::is_regular_file(ordner / "Map101.txt") || !fs::is_directory(ordner / "bilder")) {
    state.SkipWithError("kein mitgeliefertes Level: Map101.txt oder bilder/ fehlt im Build-Ordner");
    return;
  }
  // The argument's type picks the constructor: a path is used as a finished directory, while a
  // string, as in the generated cases, is level text to be written into a new one.
  Benchwelt welt(ordner);
  Neustarts(state, welt);
}
BENCHMARK(BM_LevelStart_Map101)->Unit(benchmark::kMillisecond);

void BM_LevelStart_Erzeugt150(benchmark::State& state) {
  Benchwelt welt(GemischtesLevel());
  Neustarts(state, welt);
}
BENCHMARK(BM_LevelStart_Erzeugt150)->Unit(benchmark::kMillisecond);

// For comparison: a first start with an empty cache, every picture read from disk.
void BM_LevelStart_Erzeugt150_Kalt(benchmark::State& state) {
  // Neustarts is not used here because its first start would fill the cache.
  Benchwelt welt(GemischtesLevel());
  for (auto _ : state) {
    state.PauseTiming();
    welt.S().ObjektListe.clear();
    welt.S().GegnerListe.clear();
    // Emptied in every iteration, otherwise only the first start would be cold. The operating
    // system's file cache stays as it is, so the files may still come from memory.
    welt.hp->p.bilder.Leeren();
    state.ResumeTiming();
    welt.form->FormCreate();
  }
  state.counters["Objekte"] = static_cast<double>(welt.S().ObjektListe.size());
}
BENCHMARK(BM_LevelStart_Erzeugt150_Kalt)->Unit(benchmark::kMillisecond);

}  // namespace
