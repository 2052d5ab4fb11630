// Game frame and menu frame: composed in Puffer, shown in Image1 with one copy.
#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uMap.h"
#include "../objects/uNichtLebende.h"
#include "../shell/uMain.h"

namespace {

// Mask with AND, then picture with XOR, both scaled from their whole bitmaps.
void ZeichneMaskiert(Bitmap& ziel, int x, int y, int b, int h, const BildPtr& maske, const BildPtr& bild) {
  if (maske) StretchBlt(ziel, x, y, b, h, *maske, 0, 0, maske->Width, maske->Height, SRCAND);
  if (bild) StretchBlt(ziel, x, y, b, h, *bild, 0, 0, bild->Width, bild->Height, SRCINVERT);
}

bool Sichtbar(const TMap& o, std::int32_t fx) {
  const std::int64_t x = o.X, y = o.Y;
  return x + o.Breite > fx && x < static_cast<std::int64_t>(fx) + 500 && y > 0 && y - o.Hoehe < 500;
}

void ZeichneSprite(Bitmap& ziel, const TMap& o, std::int32_t fx, int hoehe) {
  const std::int64_t links = static_cast<std::int64_t>(o.X) - fx;
  const std::int64_t oben = static_cast<std::int64_t>(hoehe) - o.Y;
  ZeichneMaskiert(ziel, static_cast<int>(links), static_cast<int>(oben), o.Breite, o.Hoehe, o.Maske, o.Bild);
}

}  // namespace

void TForm1::ZeichneSzene(bool mitGegnern, bool waffeImmerRechts) {
  if (!S.Puffer) S.Puffer = std::make_unique<Bitmap>(Image1.Width, Image1.Height);
  Bitmap& puffer = *S.Puffer;
  if (!S.Map || !S.Figur) {
    // No level yet (its start failed): a black play area.
    std::fill(puffer.Pixels.begin(), puffer.Pixels.end(), 0u);
    return;
  }
  const TMap& map = *S.Map;
  const TFigur& figur = *S.Figur;
  const int hoehe = Image1.Height;
  const std::int32_t fx = figur.X;

  // Background, repeated with period B and scrolled to the player.
  const std::int64_t b = map.Breite;
  if (b > 0) {
    const std::int64_t k = (static_cast<std::int64_t>(fx) + 500) / b;
    const std::int64_t quelle1 = fx - (k - 1) * b;
    const std::int64_t ziel2 = k * b - fx;
    // Source columns outside the picture copy nothing; keep the arithmetic in range.
    if (quelle1 > -b && quelle1 < b)
      BitBlt(puffer, 0, 0, map.Breite, map.Hoehe, *map.Bild, static_cast<int>(quelle1), 0, SRCCOPY);
    if (ziel2 > -b && ziel2 < puffer.Width)
      BitBlt(puffer, static_cast<int>(ziel2), 0, map.Breite, map.Hoehe, *map.Bild, 0, 0, SRCCOPY);
  }
  for (const auto& o : S.ObjektListe)
    if (Sichtbar(*o, fx)) ZeichneSprite(puffer, *o, fx, hoehe);
  if (mitGegnern)
    for (const auto& g : S.GegnerListe)
      if (Sichtbar(*g, fx)) ZeichneSprite(puffer, *g, fx, hoehe);

  const std::int64_t obenFigur = static_cast<std::int64_t>(hoehe) - figur.Y;
  ZeichneMaskiert(puffer, 250, static_cast<int>(std::clamp<std::int64_t>(obenFigur, INT32_MIN / 2, INT32_MAX / 2)),
                  figur.Breite, figur.Hoehe, figur.Maske, figur.Bild);
  if (const TWaffe* w = figur.AktuelleWaffe) {
    const int links = (waffeImmerRechts || figur.Richtung == 2) ? 255 : 205;
    ZeichneMaskiert(puffer, links,
                    static_cast<int>(std::clamp<std::int64_t>(obenFigur + 30, INT32_MIN / 2, INT32_MAX / 2)), w->Breite,
                    w->Hoehe, w->Maske, w->Bild);
  }
}

void TForm1::Praesentiere() {
  BitBlt(Image1, 0, 0, Image1.Width, Image1.Height, *S.Puffer, 0, 0, SRCCOPY);
  if (Repaint) Repaint();
}

void TForm1::ZeichneSpiel() {
  if (!SpielbildZeichnen) return;
  ZeichneSzene(true, false);
  Praesentiere();
}

void TForm1::ZeichneMenue() {
  ZeichneSzene(false, true);
  Bitmap& puffer = *S.Puffer;
  auto knopf = [&](int x, int y, const BildPtr& maske, const BildPtr& bild) {
    if (!bild) return;
    // The mask is copied at the size of the picture shown, not at its own.
    if (maske) BitBlt(puffer, x, y, bild->Width, bild->Height, *maske, 0, 0, SRCAND);
    BitBlt(puffer, x, y, bild->Width, bild->Height, *bild, 0, 0, SRCINVERT);
  };
  knopf(150, 150, S.InfoMaske, S.InfoAnzeige);
  knopf(150, 250, S.ExitMaske, S.ExitAnzeige);
  knopf(150, 200, S.MapMaske, S.MapAnzeige);
  if (S.Figur && S.Figur->AnzLeben < 1) {
    knopf(150, 10, S.GameOverMaske, S.GameOverBild);
    S.ObjektListe.clear();
    S.GegnerListe.clear();
    S.Neustart = true;
  }
  if (S.Gewonnen) {
    P.Sleep(300);
    knopf(150, 10, S.WinMaske, S.WinBild);
    S.ObjektListe.clear();
    S.GegnerListe.clear();
    S.Neustart = true;
  }
  Praesentiere();
}
