/*
 * Lets each enemy act once per world step, by the kind its picture name begins with: gegner1
 * chases the player, gegner2 shoots at him. Shots go into the shared ObjektListe and are counted
 * in Schuesse, so the contact and hit passes later in the same step already see them.
 */
#include "uGegner.h"

#include "Spielmasse.h"
#include "Welt.h"
#include "uFigur.h"
#include "uSchuss.h"

TGegner::TGegner(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
                 std::int32_t tempoX, std::int32_t tempoY, const std::string& bildName)
    : TLebende(x, y, breite, hoehe), Art(bildName.substr(0, 7)), BildName(bildName) {
  TempoX = tempoX;
  TempoY = tempoY;
  Lebenspunkte = 2;
  LadeBilder(q, bildName);
}

void TGegner::Agiere(Welt& welt) {
  if (Art == "gegner1")
    Jage(*welt.Figur);
  else if (Art == "gegner2")
    Schiesse(welt);
}

void TGegner::Jage(const TFigur& f) {
  const std::int64_t p = static_cast<std::int64_t>(f.X) + kSpielerSpalte;
  // X must lie within 500 of the player's world X, ends included; farther away the enemy stands
  // still.
  if (!(static_cast<std::int64_t>(f.X) - 250 <= X && X <= static_cast<std::int64_t>(f.X) + 750)) return;
  // Both tests in turn: the second sees what the first did.
  if (p >= X) X = Trunc32(static_cast<double>(X) + TempoX);
  // Near the player the steps can cancel: p 100, X 98 and TempoX 5 give 103, then 98 again.
  if (p < X) X = Trunc32(static_cast<double>(X) - TempoX);
  if (f.Y >= Y) Y = Trunc32(static_cast<double>(Y) + TempoY);
  if (f.Y < Y) Y = Trunc32(static_cast<double>(Y) - TempoY);
}

void TGegner::Schiesse(Welt& welt) {
  auto& s = welt;
  const Bildquelle bilder = s.Bilder();
  const TFigur& f = *s.Figur;
  const std::int64_t p = static_cast<std::int64_t>(f.X) + kSpielerSpalte;
  if (!(p - 300 <= X && X <= p + 300) || !Schussbereit) return;
  std::int32_t spalte;
  double tempo;
  // Shoots left only when the player's right edge lies left of the enemy; an overlap counts as
  // right.
  if (p + f.Breite < X) {
    LadeBilder(bilder, BildName);
    spalte = Minus32(X, 21);
    tempo = -15.0;
  } else {
    LadeBilder(bilder, BildName + "_o");
    spalte = Plus32(X, Breite);
    tempo = 15.0;
  }
  auto schuss = std::make_unique<TSchuss>(bilder, spalte, Minus32(Y, 20), 20, 5, 1, tempo, "heiltrank");
  // Counted only once the shot is built, so an error while loading its picture leaves Schuesse
  // right.
  s.Schuesse = Plus32(s.Schuesse, 1);
  s.ObjektListe.push_back(std::move(schuss));
  Schussbereit = false;
}

// Runs in every step the two overlap; Unverwundbar in Verletze keeps a long contact from draining
// points each time.
void TGegner::BeruehreFigur(TFigur& figur, Welt& welt) { figur.Verletze(1, welt); }
