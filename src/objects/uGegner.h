#pragma once
#include "uLebende.h"

class TFigur;

// An enemy: "gegner1…" chases the player, "gegner2…" shoots, any other kind stands still.
class TGegner : public TLebende {
 public:
  TGegner(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe, std::int32_t tempoX,
          std::int32_t tempoY, const std::string& bildName);

  std::string Art;
  std::string BildName;
  bool Schussbereit = true;

  void Agiere();
  void BeruehreFigur(TFigur& figur);

 private:
  void Jage();
  void Schiesse();
};
