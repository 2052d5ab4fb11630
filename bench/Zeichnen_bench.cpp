// The game frame with 200 sprites in view, beside a frame that only copies the bytes it must touch.
// Two worlds: "Eigengroesse" draws nine sprites in ten at their picture's own size, as the shipped
// levels do; "Skaliert" draws every sprite at another size than its picture's (the worst case).
#include <benchmark/benchmark.h>

#include <chrono>

#include "Benchwelt.h"
#include "objects/uFigur.h"
#include "objects/uGegner.h"
#include "objects/uMap.h"
#include "objects/uNichtLebende.h"

using namespace benchwelt;

namespace {

constexpr int kSprites = 200;
constexpr int kGegner = 20;
// Figur.X 600 on the 800 wide background: both background copies are drawn (200 + 600 columns).
constexpr int kFigurX = 600;

// Start marker, blocks and a few enemies, all fully inside the view, 40 × 40 to 80 × 80 where they
// are scaled, at the picture's size (32 × 16 to 64 × 64, enemies 48 × 48) where they are not.
std::string SpriteLevel(bool eigeneGroesse) {
  std::vector<std::string> d;
  d.push_back(Startmarke(kFigurX + 250, 139, 40, 80));
  const auto& namen = Spritenamen();
  for (int i = 1; i < kSprites; ++i) {
    int w = 40 + (i * 7) % 41, h = 40 + (i * 13) % 41;
    if (eigeneGroesse && i % 10 != 0) {
      const Groesse g =
          i > kSprites - 1 - kGegner ? Groesse{48, 48} : Spritegroesse(static_cast<std::size_t>(i) % namen.size());
      w = g.w;
      h = g.h;
    }
    const int x = kFigurX + (i * 37) % (500 - w);
    const int y = h + 1 + (i * 53) % (500 - h);
    if (i > kSprites - 1 - kGegner) {
      d.push_back(Gegner(x, y, w, h, "gegner3"));
    } else {
      const auto slot = d.size();
      d.push_back(Block(x, y, w, h, static_cast<int>(slot), false, namen[static_cast<std::size_t>(i) % namen.size()]));
    }
  }
  return Level(d);
}

struct Zeichenwelt {
  Benchwelt welt;
  bool ok;
  int skaliert = 0;  // sprites drawn at another size than their picture's
  explicit Zeichenwelt(bool eigeneGroesse) : welt(SpriteLevel(eigeneGroesse)) {
    welt.form->FormCreate();
    ok = welt.S().ObjektListe.size() + welt.S().GegnerListe.size() == kSprites && welt.S().Figur->X == kFigurX;
    auto zaehle = [&](const TMap& o) {
      skaliert += o.Bild && (o.Bild->Width != o.Breite || o.Bild->Height != o.Hoehe);
    };
    for (const auto& o : welt.S().ObjektListe) zaehle(*o);
    for (const auto& g : welt.S().GegnerListe) zaehle(*g);
  }
};

// The bytes one frame must write, once: the two background copies over the whole frame buffer's
// area and each sprite's destination twice (mask and picture), as plain unscaled copies (row-wise
// memcpy) into the same bitmaps as the frame: the part Image1 shows in Image1, the rest in Puffer.
// The frame needs no further copy to show itself, so the baseline has none either.
void Grundlinie(TForm1& form) {
  Welt& s = form.S;
  Bitmap& bild = form.Image1;
  Bitmap& puffer = *s.Puffer;
  const Schnitt imBild{0, 0, bild.Width, bild.Height}, rechts{bild.Width, 0, puffer.Width, puffer.Height},
      unten{0, bild.Height, bild.Width, puffer.Height};
  auto kopie = [&](int x, int y, int w, int h, const Bitmap& q, int qx) {
    BitBlt(bild, imBild, x, y, w, h, q, qx, 0, SRCCOPY);
    BitBlt(puffer, rechts, x, y, w, h, q, qx, 0, SRCCOPY);
    BitBlt(puffer, unten, x, y, w, h, q, qx, 0, SRCCOPY);
  };
  const Bitmap& hg = *s.Map->Bild;
  const std::int32_t fx = s.Figur->X;
  const std::int64_t b = s.Map->Breite;
  const std::int64_t k = (static_cast<std::int64_t>(fx) + 500) / b;
  kopie(0, 0, hg.Width, hg.Height, hg, static_cast<int>(fx - (k - 1) * b));
  kopie(static_cast<int>(k * b - fx), 0, hg.Width, hg.Height, hg, 0);
  static const Bitmap flaeche(500, 500, 0x00FF00FF);
  auto sprite = [&](const TMap& o) {
    const int links = o.X - fx, oben = bild.Height - o.Y;
    for (int pass = 0; pass < 2; ++pass) kopie(links, oben, o.Breite, o.Hoehe, flaeche, 0);
  };
  for (const auto& o : s.ObjektListe) sprite(*o);
  for (const auto& g : s.GegnerListe) sprite(*g);
  benchmark::ClobberMemory();
}

void BM_ZeichneSpiel(benchmark::State& state, bool eigeneGroesse) {
  Zeichenwelt z(eigeneGroesse);
  if (!z.ok) return state.SkipWithError("Zeichenwelt: unerwarteter Aufbau");
  for (auto _ : state) {
    z.welt.form->ZeichneSpiel();
    benchmark::ClobberMemory();
  }
  state.counters["Sprites"] = kSprites;
  state.counters["skaliert"] = z.skaliert;
}
BENCHMARK_CAPTURE(BM_ZeichneSpiel, Eigengroesse, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ZeichneSpiel, Skaliert, false)->Unit(benchmark::kMicrosecond);

void BM_ZeichneSpiel_Grundlinie(benchmark::State& state, bool eigeneGroesse) {
  Zeichenwelt z(eigeneGroesse);
  if (!z.ok) return state.SkipWithError("Zeichenwelt: unerwarteter Aufbau");
  for (auto _ : state) Grundlinie(*z.welt.form);
  state.counters["Sprites"] = kSprites;
}
BENCHMARK_CAPTURE(BM_ZeichneSpiel_Grundlinie, Eigengroesse, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ZeichneSpiel_Grundlinie, Skaliert, false)->Unit(benchmark::kMicrosecond);

// Frame and baseline in turn, so both see the same load of a shared machine. The time shown is
// the frame's; Verhaeltnis is frame time over baseline time (at most 2).
void BM_ZeichneSpiel_Verhaeltnis(benchmark::State& state, bool eigeneGroesse) {
  using Uhr = std::chrono::steady_clock;
  Zeichenwelt z(eigeneGroesse);
  if (!z.ok) return state.SkipWithError("Zeichenwelt: unerwarteter Aufbau");
  double bild = 0, grund = 0;
  for (auto _ : state) {
    const auto t0 = Uhr::now();
    z.welt.form->ZeichneSpiel();
    benchmark::ClobberMemory();
    const auto t1 = Uhr::now();
    Grundlinie(*z.welt.form);
    const auto t2 = Uhr::now();
    const double b = std::chrono::duration<double>(t1 - t0).count();
    bild += b;
    grund += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(b);
  }
  state.counters["Verhaeltnis"] = grund > 0 ? bild / grund : 0;
  state.counters["Grundlinie_us"] = benchmark::Counter(grund * 1e6 / static_cast<double>(state.iterations()));
  state.counters["skaliert"] = z.skaliert;
}
BENCHMARK_CAPTURE(BM_ZeichneSpiel_Verhaeltnis, Eigengroesse, true)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ZeichneSpiel_Verhaeltnis, Skaliert, false)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
