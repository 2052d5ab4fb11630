// The editor opens level files from strangers with its lenient reader: whatever the bytes, it
// reads them, writes them back to text that reads to the same records, and its teleporter and
// block tools keep their promises on what it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "level/Levelsatz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  Levelsatz l = LeseLevelsatz(text);
  const std::string geschrieben = SchreibeLevelsatz(l);
  // What was written reads back to itself.
  if (SchreibeLevelsatz(LeseLevelsatz(geschrieben)) != geschrieben) std::abort();
  (void)Plaetze(l);

  // Setting the links that are already there keeps them, wherever the records move.
  const std::vector<int> partner = Teleporterpartner(l);
  Levelsatz neu = l;
  const std::vector<int> wohin = SetzeTeleporterpartner(neu, partner);
  if (wohin.size() != l.eintraege.size() || neu.eintraege.size() != l.eintraege.size()) std::abort();
  const std::vector<int> danach = Teleporterpartner(neu);
  for (std::size_t i = 0; i < partner.size(); ++i) {
    const int erwartet = partner[i] < 0 ? -1 : wohin[static_cast<std::size_t>(partner[i])];
    if (danach[static_cast<std::size_t>(wohin[i])] != erwartet) std::abort();
  }

  NummeriereBloecke(l);
  NummeriereBloecke(l);
  if (LeseLevelsatz(SchreibeLevelsatz(l)).eintraege.size() != l.eintraege.size()) std::abort();
  return 0;
}
