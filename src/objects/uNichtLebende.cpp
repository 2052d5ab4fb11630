/*
 * Maps a kind to its class name. The results are string literals, so they stay valid for the whole
 * run and must not be freed.
 */
#include "uNichtLebende.h"

const char* KlassenName(Klasse k) {
  switch (k) {
    case Klasse::PlusEinLeben:
      return "TPlusEinLeben";
    case Klasse::Respawn:
      return "TRespawn";
    case Klasse::Schluessel:
      return "TSchluessel";
    case Klasse::Start:
      return "TStart";
    case Klasse::Teleporter:
      return "TTeleporter";
    case Klasse::Plimm:
      return "TPlimm";
    case Klasse::Heiltrank:
      return "THeiltrank";
    case Klasse::Schuss:
      return "TSchuss";
    case Klasse::HandWaffe:
      return "THandWaffe";
    case Klasse::Ziel:
      return "TZiel";
    case Klasse::Munition:
      return "TMunition";
    case Klasse::Hinderniss:
      return "THinderniss";
    case Klasse::BewegtesHinderniss:
      return "TBewegtesHinderniss";
    case Klasse::Tuer:
      return "TTuer";
  }
  // Reached only by a value outside the enum. As the switch has no default, a compiler can warn
  // when a new kind gets no name here.
  return "?";
}
