// The play area painted by the real window offscreen, beside one plain QPainter::drawImage of
// the same picture at the same size. "Verhaeltnis" is the window's time over the plain one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>

#include "app/Fenster.h"
#include "app/Testspiel.h"
#include "platform/headless/Headless.h"

namespace {

struct Welt {
  Welt() : hp(PLIMM_BUILD_DIR), form(hp.p) {
    if (!form.ProgrammStart()) std::abort();
    form.ZeichneSpiel();
  }
  HeadlessPlattform hp;
  TForm1 form;
};

void Malen(benchmark::State& state) {
  static Welt welt;
  const int zoom = static_cast<int>(state.range(0));
  Formular formular(welt.hp.p, welt.form, false);
  formular.SetzeZoom(zoom);
  QWidget& flaeche = *formular.Flaeche();
  QImage ziel(flaeche.size(), QImage::Format_RGB32);
  const Bitmap& b = welt.form.Image1;
  const QImage bild(reinterpret_cast<const uchar*>(b.Pixels.data()), b.Width, b.Height, b.Width * 4,
                    QImage::Format_RGB32);
  using Uhr = std::chrono::steady_clock;
  double fenster = 0, schlicht = 0;
  for (auto _ : state) {
    const auto a = Uhr::now();
    flaeche.render(&ziel, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto m = Uhr::now();
    {
      QPainter maler(&ziel);
      maler.drawImage(QRect(QPoint(0, 0), ziel.size()), bild);
    }
    const auto e = Uhr::now();
    fenster += std::chrono::duration<double>(m - a).count();
    schlicht += std::chrono::duration<double>(e - m).count();
    state.SetIterationTime(std::chrono::duration<double>(m - a).count());
    benchmark::DoNotOptimize(ziel.constBits());
  }
  state.counters["Verhaeltnis"] = schlicht > 0 ? fenster / schlicht : 0;
  state.counters["schlicht_us"] = benchmark::Counter(schlicht * 1e6 / static_cast<double>(state.iterations()));
}
BENCHMARK(Malen)->Arg(1)->Arg(4)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The editor's F5: from the key to a game window showing the level, in the editor's process
// (level start, music and start cue, the window shown and painted once).
void Testlauf(benchmark::State& state) {
  Fensterspiel spiel(PLIMM_BUILD_DIR);
  const std::string level = std::string(PLIMM_BUILD_DIR) + "/Map101.txt";
  using Uhr = std::chrono::steady_clock;
  for (auto _ : state) {
    bool fertig = false;
    const auto a = Uhr::now();
    if (!spiel.Starte(level, "", [&fertig] { fertig = true; })) {
      state.SkipWithError("Testlauf startet nicht");
      return;
    }
    ::Fenster* fenster = spiel.LaufendesFenster();
    fenster->repaint();
    QCoreApplication::processEvents();
    state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
    fenster->close();
    QCoreApplication::processEvents();
    if (!fertig) {
      state.SkipWithError("Testlauf endet nicht");
      return;
    }
  }
}
BENCHMARK(Testlauf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
