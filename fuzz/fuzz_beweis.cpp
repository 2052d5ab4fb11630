// --check on a level and its proof, both from strangers: the input is the level's text, a line
// "====", and the proof's lines after its head (the head names the level with its right
// checksum, so the proof is played). Whatever the bytes, the check ends with a report, within the
// build's small budgets, never in a crash, a hang, undefined behaviour or a leak.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Fuzzordner.h"
#include "level/Pruefsumme.h"
#include "shell/lauf/Pruefung.h"

namespace {

void Schreibe(const std::filesystem::path& pfad, const std::string& text) {
  std::ofstream(pfad, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
  const std::string trenner = "\n====\n";
  const std::size_t t = eingabe.find(trenner);
  const std::string level = eingabe.substr(0, t);
  const std::string beweis = t == std::string::npos ? "" : eingabe.substr(t + trenner.size());
  const std::filesystem::path& o = FuzzOrdner();
  Schreibe(o / "f.txt", level);
  Schreibe(o / "f.gewinn.txt", "plimmjagd-replay 1\nlevel f.txt " + LevelPruefsumme(level) + "\n" + beweis);
  const Pruefbericht b = PruefeLevel((o / "f.txt").string(), o);
  // A report always says something about the file it was asked about.
  if (b.zeilen.empty()) __builtin_trap();
  return 0;
}
