// Game frame and menu frame: composed in Puffer, or straight in Image1 for the part it shows.
#include "Zeichnen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "../objects/Fensterdienste.h"
#include "../objects/Spielmasse.h"
#include "../objects/Welt.h"
#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uMap.h"
#include "../objects/uNichtLebende.h"

namespace {

// Where a frame's pixels go: parts of Puffer's area, each kept in a bitmap. Every copy of the frame
// is applied to each part, cut to it. A copy sets a pixel from that pixel and its source alone, so
// the parts end up exactly as the whole would.
class Ziel {
 public:
  // Puffer whole.
  explicit Ziel(Bitmap& puffer) : teile_{{&puffer, {0, 0, puffer.Width, puffer.Height}}}, n_(1) {}
  // Only the columns [x0, x1) of a bitmap.
  Ziel(Bitmap& bild, int x0, int x1) : teile_{{&bild, {x0, 0, x1, bild.Height}}}, n_(1) {}
  // The part Image1 shows in Image1 itself (Puffer covers it), the rest in Puffer; with rand, the
  // copies into the rest are kept there instead of carried out (see HoleRandNach).
  Ziel(Bitmap& image1, Bitmap& puffer, std::vector<Welt::Randkopie>* rand = nullptr)
      : teile_{{&image1, {0, 0, image1.Width, image1.Height}},
               {&puffer, {image1.Width, 0, puffer.Width, puffer.Height}},
               {&puffer, {0, image1.Height, image1.Width, puffer.Height}}},
        imBild_(true),
        n_(rand ? 1 : 3),
        rand_(rand) {}

  void Kopie(int x, int y, int b, int h, const Bitmap& quelle, int qx, int qy, RasterOp op) const {
    for (int i = 0; i < n_; ++i) BitBlt(*teile_[i].bild, teile_[i].nur, x, y, b, h, quelle, qx, qy, op);
  }
  // A plain copy of a shared picture. Only this and Maskiert keep their copies in the rand.
  // verdeckt: a later sprite hides all of Image1's part, so the copy goes only to the rest.
  void Kopie(int x, int y, int b, int h, const BildPtr& quelle, int qx, int qy, bool verdeckt = false) const {
    for (int i = verdeckt ? 1 : 0; i < n_; ++i)
      BitBlt(*teile_[i].bild, teile_[i].nur, x, y, b, h, *quelle, qx, qy, SRCCOPY);
    if (rand_) rand_->push_back({x, y, b, h, quelle, nullptr, qx, qy, false});
  }
  // A sprite: mask and picture scaled from their whole bitmaps into b × h.
  void Maskiert(int x, int y, int b, int h, const BildPtr& maske, const BildPtr& bild, bool verdeckt = false) const {
    for (int i = verdeckt ? 1 : 0; i < n_; ++i)
      MaskiertBlt(*teile_[i].bild, teile_[i].nur, x, y, b, h, maske.get(), bild.get());
    if (rand_) rand_->push_back({x, y, b, h, bild, maske, 0, 0, true});
  }
  // A frame dicke pixels wide along the inside of the rectangle x, y, b, h.
  void Rahmen(int x, int y, int b, int h, int dicke, std::uint32_t farbe) const {
    for (int i = 0; i < n_; ++i) {
      const auto& [bild, nur] = teile_[i];
      for (int py = std::max({y, nur.y0, 0}); py < std::min({y + h, nur.y1, bild->Height}); ++py)
        for (int px = std::max({x, nur.x0, 0}); px < std::min({x + b, nur.x1, bild->Width}); ++px)
          if (px < x + dicke || px >= x + b - dicke || py < y + dicke || py >= y + h - dicke)
            bild->Pixel(px, py) = farbe;
    }
  }
  void Fuelle(std::uint32_t farbe) const {
    for (int i = 0; i < n_; ++i) {
      const auto& [bild, nur] = teile_[i];
      for (int y = std::max(nur.y0, 0); y < std::min(nur.y1, bild->Height); ++y)
        for (int x = std::max(nur.x0, 0); x < std::min(nur.x1, bild->Width); ++x) bild->Pixel(x, y) = farbe;
    }
  }

  // Composing straight in Image1 (the first part) beside Puffer's rest.
  bool ImBild() const { return imBild_; }
  // Of Image1 only this rectangle: the frame draws nothing of Image1 elsewhere.
  void NurImBild(const Schnitt& nur) { teile_[0].nur = nur; }

 private:
  struct Teil {
    Bitmap* bild;
    Schnitt nur;
  };
  Teil teile_[3];
  bool imBild_ = false;
  int n_;
  std::vector<Welt::Randkopie>* rand_ = nullptr;
};

// Carries out the copies that wait for Puffer's part outside Image1, in their order.
void HoleRandNach(Welt& S, const Bitmap& Image1) {
  if (S.PufferRand.empty()) return;
  if (Bitmap* puffer = S.Puffer.get()) {
    const Schnitt teile[] = {{Image1.Width, 0, puffer->Width, puffer->Height},
                             {0, Image1.Height, Image1.Width, puffer->Height}};
    for (const Welt::Randkopie& k : S.PufferRand)
      for (const Schnitt& nur : teile) {
        if (k.sprite)
          MaskiertBlt(*puffer, nur, k.x, k.y, k.b, k.h, k.maske.get(), k.quelle.get());
        else
          BitBlt(*puffer, nur, k.x, k.y, k.b, k.h, *k.quelle, k.qx, k.qy, SRCCOPY);
      }
  }
  S.PufferRand.clear();
}

// Mask with AND, then picture with XOR, both scaled from their whole bitmaps.
void ZeichneMaskiert(const Ziel& ziel, int x, int y, int b, int h, const BildPtr& maske, const BildPtr& bild) {
  ziel.Maskiert(x, y, b, h, maske, bild);
}

// The part of the world a frame shows: columns from world X links, rows from world Y oben down.
struct Ausschnitt {
  std::int64_t links, oben;
  int breite, hoehe;
};

bool Sichtbar(const TMap& o, const Ausschnitt& a) {
  const std::int64_t x = o.X, y = o.Y;
  return x + o.Breite > a.links && x < a.links + a.breite && y > a.oben - a.hoehe && y - o.Hoehe < a.oben;
}

// A sprite with world X links at column 0 and world Y oben at row 0.
void ZeichneSprite(const Ziel& ziel, const TMap& o, std::int64_t links, std::int64_t oben) {
  links = o.X - links;
  oben = oben - o.Y;
  ZeichneMaskiert(ziel, static_cast<int>(links), static_cast<int>(oben), o.Breite, o.Hoehe, o.Maske, o.Bild);
}

// The background as a frame at view fx shows it: the picture repeated with period B, scrolled to
// fx, its top row at row oben of the target; pufferBreite is the width of the frame's buffer.
// Its two copies: target column and source column, each only where the arithmetic stays in range.
struct Hintergrundkopien {
  std::optional<int> quelle1, ziel2;
};
Hintergrundkopien Hintergrundspalten(const TMap& map, std::int32_t fx, int pufferBreite) {
  const std::int64_t b = map.Breite;
  if (b <= 0 || !map.Bild) return {};
  const std::int64_t k = (static_cast<std::int64_t>(fx) + 500) / b;
  const std::int64_t quelle1 = fx - (k - 1) * b;
  const std::int64_t ziel2 = k * b - fx;
  // Source columns outside the picture copy nothing; keep the arithmetic in range.
  Hintergrundkopien h;
  if (quelle1 > -b && quelle1 < b) h.quelle1 = static_cast<int>(quelle1);
  if (ziel2 > -b && ziel2 < pufferBreite) h.ziel2 = static_cast<int>(ziel2);
  return h;
}

void ZeichneHintergrund(const Ziel& ziel, const TMap& map, std::int32_t fx, int oben, int pufferBreite,
                        bool verdeckt = false) {
  const Hintergrundkopien h = Hintergrundspalten(map, fx, pufferBreite);
  if (h.quelle1) ziel.Kopie(0, oben, map.Breite, map.Hoehe, map.Bild, *h.quelle1, 0, verdeckt);
  if (h.ziel2) ziel.Kopie(*h.ziel2, oben, map.Breite, map.Hoehe, map.Bild, 0, 0, verdeckt);
}

// The last sprite that hides all of the rectangle nur: its mask is black all over (AND leaves 0,
// XOR then sets the picture's pixel whatever lay beneath) and it covers nur. What is drawn before
// it there cannot show; 0 when there is none.
std::size_t ErsterSichtbarer(const std::vector<Welt::Spritezug>& zuege, const Schnitt& nur) {
  if (nur.x0 >= nur.x1 || nur.y0 >= nur.y1) return 0;
  for (std::size_t i = zuege.size(); i-- > 0;) {
    const Welt::Spritezug& z = zuege[i];
    if (!z.maske || !z.maske->GanzSchwarz || z.b <= 0 || z.h <= 0) continue;
    if (z.x <= nur.x0 && z.y <= nur.y0 && static_cast<std::int64_t>(z.x) + z.b >= nur.x1 &&
        static_cast<std::int64_t>(z.y) + z.h >= nur.y1)
      return i;
  }
  return 0;
}

// Whether the background at fx sets every pixel of rows [0, zeilen) in columns [von, bis) of a
// target as wide as Puffer.
bool HintergrundDeckt(const TMap& map, std::int32_t fx, int pufferBreite, int zeilen, int von, int bis) {
  if (!map.Bild || std::min(map.Hoehe, map.Bild->Height) < zeilen) return false;
  const Hintergrundkopien h = Hintergrundspalten(map, fx, pufferBreite);
  // Target columns each copy sets: [x, x + Breite) where the source column is inside the picture.
  std::pair<std::int64_t, std::int64_t> spalten[2];
  int n = 0;
  auto kopie = [&](std::int64_t x, std::int64_t qx) {
    spalten[n++] = {x + std::max<std::int64_t>(0, -qx), x + std::min<std::int64_t>(map.Breite, map.Bild->Width - qx)};
  };
  if (h.quelle1) kopie(0, *h.quelle1);
  if (h.ziel2) kopie(*h.ziel2, 0);
  // At most two copies: ordered by hand, since std::sort over a possibly short array makes GCC
  // warn about bounds it cannot prove.
  if (n == 2 && spalten[1] < spalten[0]) std::swap(spalten[0], spalten[1]);
  std::int64_t gedeckt = von;
  for (int i = 0; i < n; ++i)
    if (spalten[i].first <= gedeckt) gedeckt = std::max(gedeckt, spalten[i].second);
  return gedeckt >= bis;
}

// Whether a game frame's background at fx sets every pixel of Puffer outside Image1 (Puffer covers
// Image1): then what earlier frames left there no longer shows anywhere.
bool HintergrundDecktRand(const Welt& S, const Bitmap& Image1, std::int32_t fx) {
  const Bitmap& puffer = *S.Puffer;
  // Below Image1 the whole width is outside, else only the columns right of it.
  return HintergrundDeckt(*S.Map, fx, puffer.Width, puffer.Height, puffer.Height > Image1.Height ? 0 : Image1.Width,
                          puffer.Width);
}

// Presenting a finished frame copies Puffer's part that Image1 shows into Image1. When Puffer covers
// Image1 and nothing can show Image1 while the frame is composed (no pause inside it), that part
// is composed straight in Image1 instead, and PufferImBild records that Puffer's own pixels there
// are stale; they are copied back before the frame that needs Puffer whole. This holds as long as
// only the frames write Image1.
//
// A game frame whose background covers all of Puffer outside Image1 keeps its copies there in
// PufferRand instead (see Welt); every other frame carries out what waits first.
Ziel Waehle(Welt& S, Bitmap& Image1, bool mitPause, std::optional<std::int32_t> spielbildBei = std::nullopt) {
  if (!S.Puffer) S.Puffer = std::make_unique<Bitmap>(Image1.Width, Image1.Height);
  Bitmap& puffer = *S.Puffer;
  if (mitPause || puffer.Width < Image1.Width || puffer.Height < Image1.Height) {
    GleichePufferAb(S, Image1);
    return Ziel(puffer);
  }
  if (!S.PufferImBild) {
    BitBlt(Image1, 0, 0, Image1.Width, Image1.Height, puffer, 0, 0, SRCCOPY);
    S.PufferImBild = true;
    S.LetztesSpielbild.gueltig = false;
  }
  if (spielbildBei && S.Map && S.Figur && HintergrundDecktRand(S, Image1, *spielbildBei)) {
    S.PufferRand.clear();
    return Ziel(Image1, puffer, &S.PufferRand);
  }
  HoleRandNach(S, Image1);
  return Ziel(Image1, puffer);
}

bool Gleich(const Welt::Spritezug& a, const Welt::Spritezug& b) {
  return a.x == b.x && a.y == b.y && a.b == b.b && a.h == b.h && a.maske == b.maske && a.bild == b.bild;
}

// The rectangle of Image1 where a game frame drawn from zuege can differ from the last one, whose
// pixels Image1 still holds: a pixel no changed sprite touches gets the same background and the
// same sprites in the same order. Empty: nothing differs. None: the whole frame is drawn.
std::optional<Schnitt> Aenderung(const Welt& S, const Bitmap& Image1, std::int32_t fx,
                                 const std::vector<Welt::Spritezug>& zuege) {
  const Welt::Spielbildstand& alt = S.LetztesSpielbild;
  const TMap& map = *S.Map;
  if (!alt.gueltig || alt.image1 != &Image1 || alt.bildBreite != Image1.Width || alt.bildHoehe != Image1.Height ||
      alt.map != &map || alt.hintergrund != map.Bild || alt.fx != fx || alt.mapBreite != map.Breite ||
      alt.mapHoehe != map.Hoehe)
    return std::nullopt;
  // Where the background leaves columns out, they keep the frame before and sprites pile up there.
  if (!HintergrundDeckt(map, fx, S.Puffer->Width, Image1.Height, 0, Image1.Width)) return std::nullopt;
  std::int64_t x0 = Image1.Width, y0 = Image1.Height, x1 = 0, y1 = 0;
  auto nimm = [&](const Welt::Spritezug& z) {
    x0 = std::min<std::int64_t>(x0, z.x);
    y0 = std::min<std::int64_t>(y0, z.y);
    x1 = std::max<std::int64_t>(x1, static_cast<std::int64_t>(z.x) + z.b);
    y1 = std::max<std::int64_t>(y1, static_cast<std::int64_t>(z.y) + z.h);
  };
  for (std::size_t i = 0; i < std::max(alt.sprites.size(), zuege.size()); ++i) {
    const bool inAlt = i < alt.sprites.size(), inNeu = i < zuege.size();
    if (inAlt && inNeu && Gleich(alt.sprites[i], zuege[i])) continue;
    if (inAlt) nimm(alt.sprites[i]);
    if (inNeu) nimm(zuege[i]);
  }
  const auto schnitt = [](std::int64_t v, int grenze) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, grenze));
  };
  return Schnitt{schnitt(x0, Image1.Width), schnitt(y0, Image1.Height), schnitt(x1, Image1.Width),
                 schnitt(y1, Image1.Height)};
}

// The scene: background, objects, enemies (if asked), player, weapon. A game frame composed in
// Image1 (image1 given) draws there only where it differs from the last one and is remembered.
// Returns the part of image1 drawn: all of it unless only a part differs.
Schnitt ZeichneSzene(Welt& S, Ziel& ziel, int hoehe, bool mitGegnern, bool waffeImmerRechts,
                     const Bitmap* image1 = nullptr) {
  const Schnitt ganz{0, 0, image1 ? image1->Width : 0, image1 ? image1->Height : 0};
  if (!S.Map || !S.Figur) {
    // No level yet (its start failed): a black play area.
    S.LetztesSpielbild.gueltig = false;
    ziel.Fuelle(0u);
    return ganz;
  }
  const TFigur& figur = *S.Figur;
  const std::int32_t fx = figur.X;
  // The view is fixed at 500 × 500 whatever the height of the picture drawn into.
  const Ausschnitt a{fx, 500, 500, 500};

  std::vector<Welt::Spritezug> zuege;
  zuege.reserve(S.ObjektListe.size() + (mitGegnern ? S.GegnerListe.size() : 0) + 2);
  // A sprite with world X fx at column 0 and world Y hoehe at row 0.
  auto sprite = [&](const TMap& o) {
    zuege.push_back({static_cast<int>(o.X - static_cast<std::int64_t>(fx)),
                     static_cast<int>(static_cast<std::int64_t>(hoehe) - o.Y), o.Breite, o.Hoehe, o.Maske, o.Bild});
  };
  for (const auto& o : S.ObjektListe)
    if (Sichtbar(*o, a)) sprite(*o);
  if (mitGegnern)
    for (const auto& g : S.GegnerListe)
      if (Sichtbar(*g, a)) sprite(*g);
  const std::int64_t obenFigur = static_cast<std::int64_t>(hoehe) - figur.Y;
  zuege.push_back({kSpielerSpalte, static_cast<int>(std::clamp<std::int64_t>(obenFigur, INT32_MIN / 2, INT32_MAX / 2)),
                   figur.Breite, figur.Hoehe, figur.Maske, figur.Bild});
  if (const TWaffe* w = figur.AktuelleWaffe) {
    const int links = (waffeImmerRechts || figur.Richtung == 2) ? 255 : 205;
    zuege.push_back({links, static_cast<int>(std::clamp<std::int64_t>(obenFigur + 30, INT32_MIN / 2, INT32_MAX / 2)),
                     w->Breite, w->Hoehe, w->Maske, w->Bild});
  }

  Schnitt gezeichnet = ganz;
  if (image1)
    if (const std::optional<Schnitt> teil = Aenderung(S, *image1, fx, zuege)) {
      ziel.NurImBild(*teil);
      gezeichnet = *teil;
    }
  // In Image1 a frame of many sprites draws only from the last one that hides all of the part
  // drawn; the same pixels, without the work nobody sees. Puffer's rest still gets everything.
  const std::size_t erster = image1 ? ErsterSichtbarer(zuege, gezeichnet) : 0;
  ZeichneHintergrund(ziel, *S.Map, fx, 0, S.Puffer->Width, erster > 0);
  for (std::size_t i = 0; i < zuege.size(); ++i) {
    const Welt::Spritezug& z = zuege[i];
    ziel.Maskiert(z.x, z.y, z.b, z.h, z.maske, z.bild, i < erster);
  }

  Welt::Spielbildstand& stand = S.LetztesSpielbild;
  stand.gueltig = image1 != nullptr;
  if (!image1) return ganz;
  stand.image1 = image1;
  stand.bildBreite = image1->Width;
  stand.bildHoehe = image1->Height;
  stand.map = S.Map.get();
  stand.hintergrund = S.Map->Bild;
  stand.fx = fx;
  stand.mapBreite = S.Map->Breite;
  stand.mapHoehe = S.Map->Hoehe;
  stand.sprites = std::move(zuege);
  return gezeichnet;
}

void Praesentiere(Welt& S, Bitmap& Image1) {
  if (!S.PufferImBild) BitBlt(Image1, 0, 0, Image1.Width, Image1.Height, *S.Puffer, 0, 0, SRCCOPY);
}

}  // namespace

void ZeichneLevelteil(Bitmap& ziel, std::int64_t links, std::int64_t oben, int zoom, const TMap* hintergrund,
                      const std::vector<const TMap*>& sprites) {
  zoom = std::max(zoom, 1);
  const int breite = ziel.Width / zoom + (ziel.Width % zoom ? 1 : 0);
  const int hoehe = ziel.Height / zoom + (ziel.Height % zoom ? 1 : 0);
  Bitmap eins(zoom == 1 ? 0 : breite, zoom == 1 ? 0 : hoehe, 0u);
  if (zoom > 1) StretchBlt(eins, 0, 0, breite, hoehe, ziel, 0, 0, breite * zoom, hoehe * zoom, SRCCOPY);
  Bitmap& flaeche = zoom == 1 ? ziel : eins;
  const Ausschnitt a{links, oben, breite, hoehe};
  if (hintergrund && hintergrund->Breite > 0) {
    // The background in the strips of 500 columns a frame shows, each as that frame draws it.
    const std::int64_t erste = links >= 0 ? links / 500 : -((-links + 499) / 500);
    for (std::int64_t streifen = erste * 500; streifen < links + breite; streifen += 500) {
      if (streifen < INT32_MIN || streifen > INT32_MAX - 500) continue;
      const int x0 = static_cast<int>(streifen - links);
      // Pixels no background copy reaches keep what the target had.
      Bitmap ansicht(500, flaeche.Height, 0u);
      BitBlt(ansicht, 0, 0, 500, flaeche.Height, flaeche, x0, 0, SRCCOPY);
      ZeichneHintergrund(Ziel(ansicht), *hintergrund, static_cast<std::int32_t>(streifen),
                         static_cast<int>(std::clamp<std::int64_t>(oben - 500, INT32_MIN / 2, INT32_MAX / 2)),
                         hintergrund->Breite);
      Ziel(flaeche, std::max(x0, 0), std::min(x0 + 500, flaeche.Width))
          .Kopie(x0, 0, 500, flaeche.Height, ansicht, 0, 0, SRCCOPY);
    }
  }
  const Ziel z(flaeche);
  for (const TMap* o : sprites)
    if (o && Sichtbar(*o, a)) ZeichneSprite(z, *o, links, oben);
  if (zoom > 1) StretchBlt(ziel, 0, 0, breite * zoom, hoehe * zoom, eins, 0, 0, breite, hoehe, SRCCOPY);
}

std::vector<std::int64_t> MenuebildStand(const Welt& S, const Bitmap& Image1) {
  const Bitmap* puffer = S.Puffer.get();
  if (S.Gewonnen || !puffer || !S.PufferImBild || puffer->Width < Image1.Width || puffer->Height < Image1.Height)
    return {};
  std::vector<std::int64_t> stand;
  stand.reserve(48 + 7 * S.ObjektListe.size());
  auto zeiger = [&](const void* p) { stand.push_back(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p))); };
  auto sprite = [&](const TMap& o) {
    zeiger(&o);
    stand.insert(stand.end(), {o.X, o.Y, o.Breite, o.Hoehe});
    zeiger(o.Bild.get());
    zeiger(o.Maske.get());
  };
  stand.insert(stand.end(), {Image1.Width, Image1.Height, puffer->Width, puffer->Height, S.MenueFokus});
  zeiger(puffer);
  zeiger(S.Map.get());
  zeiger(S.Figur.get());
  if (S.Map) sprite(*S.Map);
  if (const TFigur* f = S.Figur.get()) {
    sprite(*f);
    stand.insert(stand.end(), {f->Richtung, f->AnzLeben < 1 ? 1 : 0});
    zeiger(f->AktuelleWaffe);
    if (const TWaffe* w = f->AktuelleWaffe) {
      stand.insert(stand.end(), {w->Breite, w->Hoehe});
      zeiger(w->Bild.get());
      zeiger(w->Maske.get());
    }
  }
  for (const BildPtr* b : {&S.InfoAnzeige, &S.InfoHover, &S.InfoMaske, &S.ExitAnzeige, &S.ExitHover, &S.ExitMaske,
                           &S.MapAnzeige, &S.MapHover, &S.MapMaske, &S.GameOverBild, &S.GameOverMaske})
    zeiger(b->get());
  // The menu shows no enemies.
  stand.push_back(static_cast<std::int64_t>(S.ObjektListe.size()));
  for (const auto& o : S.ObjektListe) sprite(*o);
  return stand;
}

void GleichePufferAb(Welt& S, const Bitmap& Image1) {
  HoleRandNach(S, Image1);
  if (!S.PufferImBild) return;
  if (S.Puffer) BitBlt(*S.Puffer, 0, 0, Image1.Width, Image1.Height, Image1, 0, 0, SRCCOPY);
  S.PufferImBild = false;
}

Schnitt ZeichneSpielbild(Welt& S, Bitmap& Image1) {
  Ziel ziel = Waehle(S, Image1, false, S.Figur ? std::optional<std::int32_t>(S.Figur->X) : std::nullopt);
  if (!ziel.ImBild()) {
    ZeichneSzene(S, ziel, Image1.Height, true, false);
    Praesentiere(S, Image1);
    return {0, 0, Image1.Width, Image1.Height};
  }
  return ZeichneSzene(S, ziel, Image1.Height, true, false, &Image1);
}

void ZeichneMenuebild(Welt& S, Bitmap& Image1) {
  Fensterdienste& d = *S.Dienste;
  // A won game's frame pauses half-drawn; Image1 keeps the last frame meanwhile.
  Ziel ziel = Waehle(S, Image1, S.Gewonnen);
  ZeichneSzene(S, ziel, Image1.Height, false, true);
  auto knopf = [&](int x, int y, const BildPtr& maske, const BildPtr& bild) {
    if (!bild) return;
    // The mask is copied at the size of the picture shown, not at its own.
    if (maske) ziel.Kopie(x, y, bild->Width, bild->Height, *maske, 0, 0, SRCAND);
    ziel.Kopie(x, y, bild->Width, bild->Height, *bild, 0, 0, SRCINVERT);
  };
  // The button the keys chose looks as under the mouse, and framed.
  auto anzeige = [&](int fokus, const BildPtr& hover, const BildPtr& sonst) {
    return S.MenueFokus == fokus && hover ? hover : sonst;
  };
  knopf(kInfoKnopf.x, kInfoKnopf.y, S.InfoMaske, anzeige(0, S.InfoHover, S.InfoAnzeige));
  knopf(kExitKnopf.x, kExitKnopf.y, S.ExitMaske, anzeige(2, S.ExitHover, S.ExitAnzeige));
  knopf(kKarteKnopf.x, kKarteKnopf.y, S.MapMaske, anzeige(1, S.MapHover, S.MapAnzeige));
  constexpr Knopfrechteck kFokusKnoepfe[] = {kInfoKnopf, kKarteKnopf, kExitKnopf};
  if (S.MenueFokus >= 0 && S.MenueFokus < 3) {
    const Knopfrechteck& k = kFokusKnoepfe[S.MenueFokus];
    ziel.Rahmen(k.x, k.y, k.breite + 1, k.hoehe + 1, kFokusRahmen, kFokusFarbe);
  }
  if (S.Figur && S.Figur->AnzLeben < 1) knopf(kErgebnisX, kErgebnisY, S.GameOverMaske, S.GameOverBild);
  if (S.Gewonnen) {
    d.Sleep(kSiegPause);
    knopf(kErgebnisX, kErgebnisY, S.WinMaske, S.WinBild);
  }
  Praesentiere(S, Image1);
}
