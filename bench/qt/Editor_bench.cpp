// The level editor at scale, in its real window offscreen: opening a large level, Ctrl+A and one
// arrow key on it (until the canvas has painted again), the live check that follows a change, and
// 500 pastes of a copied group one after the other, as a level maker presses Ctrl+V. The large
// level is Map1 repeated side by side.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QStandardPaths>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "editor/Editor.h"
#include "editor/Leinwand.h"
#include "level/Arten.h"
#include "level/Levelsatz.h"
#include "platform/headless/Headless.h"
#include "shell/lauf/Pruefung.h"

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

std::string Lies(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Map1's records (its start marker once) repeated until the level has n records, each copy 157
// pixels right of the one before: the copies overlap, but stay inside the bounds the checker
// expects (X within ±1,000,000) and seldom lie exactly on each other. Written to a file of its
// own, as the editor opens it.
fs::path GrosserLevel(std::size_t n) {
  const fs::path pfad = fs::temp_directory_path() / ("plimm-editorbench-" + std::to_string(n) + "-dicht.txt");
  if (fs::exists(pfad)) return pfad;
  const Levelsatz vorlage = LeseLevelsatz(Lies(fs::path(PLIMM_BUILD_DIR) / "Map1.txt"));
  Levelsatz l = vorlage;
  for (int kopie = 1; l.eintraege.size() < n; ++kopie)
    for (const Eintrag& e : vorlage.eintraege) {
      if (e.Art() == 1) continue;
      Eintrag neu = e;
      const std::int64_t dx = 157 * kopie, dy = 0;
      const auto schiebe = [&](int feld, std::int64_t d) {
        if (const auto z = neu.Zahl(feld)) neu.Setze(feld, static_cast<std::int32_t>(*z + d));
      };
      schiebe(2, dx);
      schiebe(3, dy);
      if (const Artinfo* a = ArtInfo(e.Art())) {
        for (int f : a->mitX) schiebe(f, dx);
        for (int f : a->mitY) schiebe(f, dy);
      }
      l.eintraege.push_back(std::move(neu));
      if (l.eintraege.size() == n) break;
    }
  NummeriereBloecke(l);
  l.anzahl = std::to_string(l.eintraege.size());
  std::ofstream(pfad, std::ios::binary) << SchreibeLevelsatz(l);
  return pfad;
}

QAction* Aktion(QWidget& fenster, const QKeySequence& taste) {
  for (QAction* a : fenster.findChildren<QAction*>())
    if (a->shortcuts().contains(taste)) return a;
  return nullptr;
}

void Oeffnen(benchmark::State& state) {
  const fs::path level = GrosserLevel(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const auto a = Uhr::now();
    Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
    fenster.Oeffne(QString::fromStdString(level.string()));
    fenster.show();
    fenster.Flaeche().repaint();
    QCoreApplication::processEvents();
    state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
  }
}
BENCHMARK(Oeffnen)->Arg(17'000)->Arg(250'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Ctrl+A, then Right on the canvas: the level, the object list, the properties and the canvas
// follow before the next key could come.
void AllesWaehlenUndSchieben(benchmark::State& state) {
  const fs::path level = GrosserLevel(static_cast<std::size_t>(state.range(0)));
  Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
  fenster.Oeffne(QString::fromStdString(level.string()));
  fenster.show();
  QCoreApplication::processEvents();
  QAction* alles = Aktion(fenster, QKeySequence(Qt::CTRL | Qt::Key_A));
  if (!alles) {
    state.SkipWithError("keine Aktion für Strg+A");
    return;
  }
  for (auto _ : state) {
    fenster.Modell().Waehle({});
    QCoreApplication::processEvents();
    const auto a = Uhr::now();
    alles->trigger();
    QKeyEvent rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&fenster.Flaeche(), &rechts);
    QCoreApplication::processEvents();
    fenster.Flaeche().repaint();
    state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
    if (fenster.Modell().Auswahl().size() != fenster.Modell().Satz().eintraege.size()) {
      state.SkipWithError("nicht alles ausgewählt");
      return;
    }
  }
  // No recovery file is left to ask about at the next opening.
  fenster.Modell().Stapel().setClean();
}
BENCHMARK(AllesWaehlenUndSchieben)
    ->Arg(17'000)
    ->Arg(250'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The live check the editor runs 150 ms after a change: --check's reader and level start on the
// text, on the editor's thread.
void Pruefung(benchmark::State& state) {
  const std::string text = Lies(GrosserLevel(static_cast<std::size_t>(state.range(0))));
  HeadlessPlattform hp(PLIMM_BUILD_DIR);
  for (auto _ : state) {
    const Pruefbericht b = PruefeLeveltext(text, "gross.txt", hp.p);
    if (!b.laedt) {
      state.SkipWithError("der große Level lädt nicht");
      return;
    }
  }
}
BENCHMARK(Pruefung)->Arg(17'000)->Arg(250'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Map1's first 20 records copied, then Ctrl+V 500 times with the mouse away from the canvas.
void Einfuegen500(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Editorfenster fenster(PLIMM_BUILD_DIR, nullptr);
    fenster.Oeffne(QString::fromStdString((fs::path(PLIMM_BUILD_DIR) / "Map1.txt").string()));
    fenster.show();
    QCoreApplication::processEvents();
    QAction* kopieren = Aktion(fenster, QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* einfuegen = Aktion(fenster, QKeySequence(Qt::CTRL | Qt::Key_V));
    if (!kopieren || !einfuegen) {
      state.SkipWithError("keine Aktion für Strg+C oder Strg+V");
      return;
    }
    std::vector<int> gruppe;
    for (int i = 1; i <= 20; ++i) gruppe.push_back(i);
    fenster.Modell().Waehle(gruppe);
    kopieren->trigger();
    const std::size_t vorher = fenster.Modell().Satz().eintraege.size();
    state.ResumeTiming();
    const auto a = Uhr::now();
    for (int i = 0; i < 500; ++i) {
      einfuegen->trigger();
      QCoreApplication::processEvents();
    }
    fenster.Flaeche().repaint();
    state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
    if (fenster.Modell().Satz().eintraege.size() != vorher + 500 * gruppe.size()) {
      state.SkipWithError("nicht alle Kopien eingefügt");
      return;
    }
    fenster.Modell().Stapel().setClean();
  }
}
BENCHMARK(Einfuegen500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  // A run stopped half-way leaves recovery files, whose question would stop the next opening.
  QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/wiederherstellung"))
      .removeRecursively();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
