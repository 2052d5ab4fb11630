#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Beobachter.h"

class TForm1;

// Writes a trace line after every tick of timer_run, with the base names ("sieg3") of the cues
// that tick started.
class Spurschreiber : public Laufbeobachter {
 public:
  Spurschreiber(const TForm1& form, std::ostream& aus) : form_(form), aus_(aus) {}
  void BeiTaktBeginn() override;
  void BeiTaktEnde() override;
  void BeiKlang(const std::filesystem::path& datei) override;

 private:
  const TForm1& form_;
  std::ostream& aus_;
  std::int64_t ticks_ = 0;
  std::int64_t taktZeit_ = 0;  // the clock at the start of the running tick
  bool imTakt_ = false;
  std::vector<std::string> klaenge_;
};

// The fields of a trace line, in the order Spurzeile writes them.
inline constexpr std::array<std::string_view, 27> kSpurfelder = {"tick",
                                                                 "t",
                                                                 "X",
                                                                 "Y",
                                                                 "TempoY",
                                                                 "Sprungzeit",
                                                                 "AnzLeben",
                                                                 "Lebenspunkte",
                                                                 "Unverwundbar",
                                                                 "MB",
                                                                 "Richtung",
                                                                 "Schluesselbund",
                                                                 "AktuelleWaffe",
                                                                 "Waffen",
                                                                 "Schuesse",
                                                                 "PlattformHoehe",
                                                                 "PlattformLinks",
                                                                 "PlattformRechts",
                                                                 "PlattformNr",
                                                                 "DeltaX",
                                                                 "DeltaY",
                                                                 "MenueAktiv",
                                                                 "Gewonnen",
                                                                 "Neustart",
                                                                 "ObjektListe",
                                                                 "GegnerListe",
                                                                 "Klaenge"};

// One trace line: the state after a tick as one JSON object (without the line end).
// t is the clock at the tick's start, klaenge the cues started during the tick.
std::string Spurzeile(const TForm1& form, std::int64_t tick, std::int64_t t, const std::vector<std::string>& klaenge);

// The world's state as a trace line shows it (without tick, time and cues), as one checksum.
std::uint64_t WeltPruefsumme(const TForm1& form);

// The shortest decimal text that reads back as the same double (JSON null when not finite).
std::string KurzeZahl(double wert);
// The same from printf and strtod, for a library without to_chars for double (the web build).
std::string KurzeZahlPerPrintf(double wert);
