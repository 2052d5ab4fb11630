#pragma once
#include "uMap.h"

class TFigur;
class TGegner;
struct Welt;

// What kind of object a slot of ObjektListe holds; the world step asks this often.
enum class Klasse {
  PlusEinLeben,
  Respawn,
  Schluessel,
  Start,
  Teleporter,
  Plimm,
  Heiltrank,
  Schuss,
  HandWaffe,
  Ziel,
  Munition,
  Hinderniss,
  BewegtesHinderniss,
  Tuer
};
const char* KlassenName(Klasse k);

// Everything in ObjektListe. The player touching it calls Beruehrt, a shot hitting an enemy Trifft.
class TNichtLebende : public TMap {
 public:
  virtual void Beruehrt(TFigur&, Welt&) {}
  virtual void Trifft(TGegner&, Welt&) {}

  Klasse Art() const { return art_; }
  // THinderniss and its subclasses
  bool IstBlock() const {
    return art_ == Klasse::Hinderniss || art_ == Klasse::BewegtesHinderniss || art_ == Klasse::Tuer;
  }

 protected:
  TNichtLebende(const Bildquelle& q, Klasse art, std::int32_t x, std::int32_t y, std::int32_t breite,
                std::int32_t hoehe, const std::string& bildName)
      : TMap(x, y, breite, hoehe), art_(art) {
    LadeBilder(q, bildName);
  }

 private:
  Klasse art_;
};
