#pragma once
#include "uLebende.h"

class TFigur;
struct Welt;

// An enemy: "gegner1…" chases the player, "gegner2…" shoots, any other kind stands still.
class TGegner : public TLebende {
 public:
  TGegner(const Bildquelle& q, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
          std::int32_t tempoX, std::int32_t tempoY, const std::string& bildName);

  std::string Art;
  std::string BildName;
  bool Schussbereit = true;

  void Agiere(Welt& welt);
  void BeruehreFigur(TFigur& figur, Welt& welt);

 private:
  void Jage(const TFigur& f);
  void Schiesse(Welt& welt);
};
