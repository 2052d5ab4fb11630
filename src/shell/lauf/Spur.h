#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../../platform/Plattform.h"

class TForm1;

// Passes every cue on and, while mitschreiben is set, notes its file's base name ("sieg3").
class KlangMitschnitt : public Klangspieler {
 public:
  explicit KlangMitschnitt(Klangspieler* innen) : innen_(innen) {}
  void SpieleWav(const std::filesystem::path& datei) override;
  bool mitschreiben = false;
  std::vector<std::string> namen;

 private:
  Klangspieler* innen_;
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

// The shortest decimal text that reads back as the same double (JSON null when not finite).
std::string KurzeZahl(double wert);
