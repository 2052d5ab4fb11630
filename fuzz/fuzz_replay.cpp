// libFuzzer target: the replay reader takes hand-written files. Every input either reads or is
// rejected with a Fehler naming file and line; what reads writes back to text that reads again
// to the same events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Fehler.h"
#include "shell/lauf/Wiedergabe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  Wiedergabe w;
  try {
    w = LeseWiedergabe(text, "fuzz.txt");
  } catch (const Fehler&) {
    return 0;
  }
  const std::string geschrieben = SchreibeWiedergabe(w);
  const Wiedergabe wieder = LeseWiedergabe(geschrieben, "fuzz.txt");
  if (wieder.dauer != w.dauer || SchreibeWiedergabe(wieder) != geschrieben) std::abort();
  return 0;
}
