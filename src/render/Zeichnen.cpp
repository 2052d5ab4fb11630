// Game frame and menu frame: composed in Puffer, shown in Image1 with one copy.
#include "Zeichnen.h"

#include <algorithm>

#include "../objects/Fensterdienste.h"
#include "../objects/Spielmasse.h"
#include "../objects/Spielzustand.h"
#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uMap.h"
#include "../objects/uNichtLebende.h"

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

void ZeichneSzene(Spielzustand& S, const Bitmap& Image1, bool mitGegnern, bool waffeImmerRechts) {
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
  ZeichneMaskiert(puffer, kSpielerSpalte,
                  static_cast<int>(std::clamp<std::int64_t>(obenFigur, INT32_MIN / 2, INT32_MAX / 2)), figur.Breite,
                  figur.Hoehe, figur.Maske, figur.Bild);
  if (const TWaffe* w = figur.AktuelleWaffe) {
    const int links = (waffeImmerRechts || figur.Richtung == 2) ? 255 : 205;
    ZeichneMaskiert(puffer, links,
                    static_cast<int>(std::clamp<std::int64_t>(obenFigur + 30, INT32_MIN / 2, INT32_MAX / 2)), w->Breite,
                    w->Hoehe, w->Maske, w->Bild);
  }
}

void Praesentiere(const Spielzustand& S, Bitmap& Image1) {
  BitBlt(Image1, 0, 0, Image1.Width, Image1.Height, *S.Puffer, 0, 0, SRCCOPY);
}

}  // namespace

void ZeichneSpielbild(Spielzustand& S, Bitmap& Image1) {
  ZeichneSzene(S, Image1, true, false);
  Praesentiere(S, Image1);
}

void ZeichneMenuebild(Spielzustand& S, Bitmap& Image1, Fensterdienste& d) {
  ZeichneSzene(S, Image1, false, true);
  Bitmap& puffer = *S.Puffer;
  auto knopf = [&](int x, int y, const BildPtr& maske, const BildPtr& bild) {
    if (!bild) return;
    // The mask is copied at the size of the picture shown, not at its own.
    if (maske) BitBlt(puffer, x, y, bild->Width, bild->Height, *maske, 0, 0, SRCAND);
    BitBlt(puffer, x, y, bild->Width, bild->Height, *bild, 0, 0, SRCINVERT);
  };
  knopf(kInfoKnopf.x, kInfoKnopf.y, S.InfoMaske, S.InfoAnzeige);
  knopf(kExitKnopf.x, kExitKnopf.y, S.ExitMaske, S.ExitAnzeige);
  knopf(kKarteKnopf.x, kKarteKnopf.y, S.MapMaske, S.MapAnzeige);
  if (S.Figur && S.Figur->AnzLeben < 1) {
    knopf(kErgebnisX, kErgebnisY, S.GameOverMaske, S.GameOverBild);
    S.ObjektListe.clear();
    S.GegnerListe.clear();
    S.Neustart = true;
  }
  if (S.Gewonnen) {
    d.Sleep(kSiegPause);
    knopf(kErgebnisX, kErgebnisY, S.WinMaske, S.WinBild);
    S.ObjektListe.clear();
    S.GegnerListe.clear();
    S.Neustart = true;
  }
  Praesentiere(S, Image1);
}
