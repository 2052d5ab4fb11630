/*
 * Carries out what the keys and contacts ask of the player: turning, taking damage, respawning,
 * choosing a weapon and firing. Damage runs from Verletze into VerliereLeben, which moves the
 * figure to a marker from ObjektListe. Feuere appends shots to that same list and counts them in
 * Schuesse, which the world step lowers again.
 */
#include "uFigur.h"

#include "Fensterdienste.h"
#include "Spielmasse.h"
#include "Welt.h"
#include "uNichtLebende.h"
#include "uRespawn.h"
#include "uSchuss.h"

TFigur::TFigur(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
               double tempoY)
    : TLebende(x, y, breite, hoehe) {
  TempoY = tempoY;
  Lebenspunkte = 2;
  LadeBilder(q, "spieler");
}

std::int32_t TFigur::WeltX() const { return Plus32(X, kSpielerSpalte); }

void TFigur::Drehe(std::int32_t d, Welt& welt) {
  const Bildquelle bilder = welt.Bilder();
  // Pictures are reloaded only on a real change of direction, as the tick calls this for as long
  // as a key is held.
  if (d == 1 && Richtung != 1) {
    LadeBilder(bilder, "spieler_o");
    Richtung = 1;
    if (AktuelleWaffe) RichteWaffe(AktuelleWaffe, 1, bilder);
  }
  if (d == 2 && Richtung != 2) {
    LadeBilder(bilder, "spieler");
    Richtung = 2;
    if (AktuelleWaffe) RichteWaffe(AktuelleWaffe, 2, bilder);
  }
}

void TFigur::Verletze(std::int32_t n, Welt& welt) {
  if (!Unverwundbar) Lebenspunkte = Minus32(Lebenspunkte, n);
  // From 2 points, a hit of 1 leaves 1 and starts the invulnerable time; a hit of 2 goes straight
  // to the lost life.
  if (Lebenspunkte == 1) {
    Unverwundbar = true;
    welt.Dienste->SchalteTimer(Zeitgeber::tmrUnverwundbar, true);
  }
  if (Lebenspunkte <= 0) VerliereLeben(welt);
}

void TFigur::VerliereLeben(Welt& welt) {
  AnzLeben = Minus32(AnzLeben, 1);
  Lebenspunkte = 2;
  if (AnzLeben < 0) return;
  auto& liste = welt.ObjektListe;
  const TNichtLebende* ziel = nullptr;
  // Searches from the back, so the last active checkpoint in the list wins; the start marker
  // counts only if there is none.
  for (auto i = liste.size(); i-- > 0 && !ziel;) {
    if (liste[i]->Art() == Klasse::Respawn && static_cast<const TRespawn&>(*liste[i]).Aktiv) ziel = liste[i].get();
  }
  for (auto i = liste.size(); i-- > 0 && !ziel;) {
    if (liste[i]->Art() == Klasse::Start) ziel = liste[i].get();
  }
  if (!ziel) return;
  // Markers stand in world coordinates, the figure 250 to the left of its own: a marker at 400
  // gives X 150.
  X = Minus32(ziel->X, kSpielerSpalte);
  Y = ziel->Y;
  TempoY = 0.0;
  welt.Sprungzeit = 0.0;
}

void TFigur::WaehleWaffe(const std::string& name, Welt& welt) {
  const Bildquelle bilder = welt.Bilder();
  for (auto& w : Waffen) {
    // A name the player does not own leaves the current weapon selected.
    if (w->Name == name) AktuelleWaffe = w.get();
    RichteWaffe(AktuelleWaffe, Richtung, bilder);
  }
}

void TFigur::Feuere(Welt& welt) {
  TWaffe* w = AktuelleWaffe;
  if (!w || !w->Bereit || w->Munition <= 0) return;
  auto& s = welt;
  const bool rechts = Richtung == 2;
  const double tempo = rechts ? 15.0 : -15.0;
  auto schiesse = [&](std::int32_t vorne, std::int32_t hoehe, const char* bild, Zeitgeber t) {
    // With X 100 the world X is 350, so an mg shot starts at 390 to the right or 280 to the left.
    const std::int32_t x = Plus32(WeltX(), rechts ? vorne : -70);
    // Built before it is counted, so a missing picture cannot leave the counter off by one.
    auto schuss = std::make_unique<TSchuss>(s.Bilder(), x, Minus32(Y, hoehe), 56, 6, w->Schaden, tempo, bild);
    s.Schuesse = Plus32(s.Schuesse, 1);
    s.ObjektListe.push_back(std::move(schuss));
    s.Dienste->SetzeIntervall(t, w->Nachladezeit);
    s.Dienste->SchalteTimer(t, true);
  };
  if (w->Name == "laser") schiesse(30, 35, "strahl", Zeitgeber::tmrLaser);
  if (w->Name == "mg") schiesse(40, 33, "schuss", Zeitgeber::tmrMG);
  w->Bereit = false;
  w->Munition = Minus32(w->Munition, 1);
}
