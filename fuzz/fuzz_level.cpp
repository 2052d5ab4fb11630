// Level files come from users: whatever the bytes, reading one ends in a level or in a Fehler,
// never in a crash, undefined behaviour or a leak. A level that loads is also drawn and played a
// few steps, so odd sizes and places reach the raster copies and the world step.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Fuzzordner.h"
#include "level/LevelStart.h"
#include "objects/uFigur.h"
#include "objects/uGegner.h"
#include "objects/uMap.h"
#include "objects/uNichtLebende.h"
#include "platform/Fehler.h"
#include "platform/headless/Headless.h"
#include "shell/uMain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  HeadlessPlattform hp(FuzzOrdner());
  TForm1 form(hp.p);
  Welt& s = form.S;
  const Leveldatei datei{"fuzz.txt", TeileZeilen(std::string(reinterpret_cast<const char*>(daten), groesse))};
  // Only Fehler may end a level start; anything else escapes and is reported.
  try {
    BaueLevel(datei, s);
  } catch (const Fehler&) {
    return 0;
  }

  // The rest of level start, then a few world steps with a drawn frame each.
  s.Puffer = std::make_unique<Bitmap>(s.Map->Breite, s.Map->Hoehe);
  s.Sprungzeit = 1.0;
  s.PlattformHoehe = kStartPlattformHoehe;
  s.PlattformRechts = kStartPlattformRechts;
  s.LevelUnvollstaendig = false;
  try {
    for (int i = 0; i < 4 && s.Figur->AnzLeben > 0; ++i) {
      form.Spielschritt();
      s.AltX = s.Figur->X;
      s.AltY = s.Figur->Y;
    }
  } catch (const Fehler&) {
  }
  return 0;
}
