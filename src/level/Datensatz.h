#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Leveldatei.h"

// One record line cut into its comma-terminated fields, converted as the level reader converts
// them; a field that does not convert is a LevelFehler naming file, line and field.
class Datensatz {
 public:
  Datensatz(const Leveldatei& d, std::size_t zeile) : d_(d), zeile_(zeile), text_(d.zeilen[zeile]) {}

  // Cuts fields up to number bis; each must be closed by its comma.
  void Schneide(int bis);
  const std::string& Text(int feld) const { return felder_[static_cast<std::size_t>(feld - 1)]; }
  std::int32_t Zahl(int feld) const;
  std::int32_t Quotient(int zaehler, int nenner) const;
  bool Flag(int feld) const { return Text(feld) == "true"; }
  [[noreturn]] void Fehlerhaft(int feld, const std::string& was) const;
  // The language the faults are written in.
  Sprache SpracheDerDatei() const { return d_.sprache; }

 private:
  const Leveldatei& d_;
  std::size_t zeile_;
  const std::string& text_;
  std::size_t pos_ = 0;
  std::vector<std::string> felder_;
};
