/*
 * Builds a carried weapon with its first pictures and later swaps them when the facing changes.
 * The swap goes by Name, not by the picture name given to the constructor.
 */
#include "uWaffe.h"

TWaffe::TWaffe(const Bildquelle& q, std::int32_t breite, std::int32_t hoehe, std::int32_t maxMunition,
               std::int32_t schaden, std::int32_t munition, std::int32_t nachladezeit, const std::string& bildName,
               std::string name)
    : Breite(breite),
      Hoehe(hoehe),
      MaxMunition(maxMunition),
      Schaden(schaden),
      Munition(munition),
      Nachladezeit(nachladezeit),
      Name(std::move(name)) {
  q.LadeBildpaar(bildName, Bild, Maske);
}

void RichteWaffe(TWaffe* w, std::int32_t f, const Bildquelle& q) {
  if (!w) return;
  // Only the two kinds the game knows have facing pictures.
  if (w->Name != "mg" && w->Name != "laser") return;
  // For the name "mg", facing 1 loads "mg_o" and facing 2 loads "mg"; the stats stay untouched.
  if (f == 1) {
    q.LadeBildpaar(w->Name + "_o", w->Bild, w->Maske);
  } else if (f == 2) {
    q.LadeBildpaar(w->Name, w->Bild, w->Maske);
  }
}
