#include "Pruefung.h"

#include <memory>

#include "../../level/Leveldatei.h"
#include "../../objects/uGegner.h"
#include "../../objects/uMap.h"
#include "../../objects/uNichtLebende.h"
#include "../../platform/headless/Headless.h"
#include "../Spielzustand.h"

Pruefbericht PruefeLevel(const std::string& pfad, const std::filesystem::path& exeOrdner) {
  Pruefbericht b;
  HeadlessPlattform hp(exeOrdner);
  Spielzustand s;
  s.P = &hp.p;
  SetzeSpiel(&s);
  auto problem = [&](std::size_t zeile, int feld, const std::string& was) {
    std::string z = pfad + ":";
    if (zeile > 0) z += std::to_string(zeile) + ":";
    if (feld > 0) z += " Feld " + std::to_string(feld) + ":";
    b.zeilen.push_back(z + " " + was);
  };

  std::vector<std::string> warnungen;
  bool fehlerfrei = true;
  try {
    std::error_code ec;
    const auto absolut = std::filesystem::absolute(pfad, ec);
    const Leveldatei datei = LeseLeveldatei(ec ? std::filesystem::path(pfad) : absolut, pfad);
    const std::int32_t n = LeseAnzahl(datei);
    // A missing background stops level start; the records are still worth checking.
    try {
      s.Map = std::make_unique<TMap>(HintergrundName(datei, n), "Level1", 0, 0);
    } catch (const Fehler& e) {
      problem(static_cast<std::size_t>(n) + 2, 0, std::string("Hintergrundbild: ") + e.what());
      fehlerfrei = false;
    }
    try {
      BaueDatensaetze(datei, n, s, &warnungen);
    } catch (const LevelFehler&) {
      b.zeilen.insert(b.zeilen.end(), warnungen.begin(), warnungen.end());
      warnungen.clear();
      throw;
    }
    if (s.ObjektListe.empty()) {
      problem(0, 0,
              "kein Objekt, an dessen Platz die Spielfigur beginnen kann (der erste Datensatz sollte die "
              "Startmarke sein, Art 1).");
      fehlerfrei = false;
    }
    b.zeilen.insert(b.zeilen.end(), warnungen.begin(), warnungen.end());
    b.laedt = fehlerfrei;
    if (b.laedt)
      b.zeilen.push_back(pfad + ": in Ordnung (" + std::to_string(s.ObjektListe.size()) + " Objekte, " +
                         std::to_string(s.GegnerListe.size()) + " Gegner)");
  } catch (const LevelFehler& e) {
    if (e.Zeile > 0)
      problem(e.Zeile, e.Feld, e.Grund);
    else
      problem(0, 0, e.what());
  } catch (const Fehler& e) {
    problem(0, 0, e.what());
  }
  // The objects reach the state while they are destroyed; release them while it is still there.
  s.ObjektListe.clear();
  s.GegnerListe.clear();
  return b;
}

int PruefeLevels(const std::vector<std::string>& pfade, const std::filesystem::path& exeOrdner, std::ostream& aus) {
  int status = 0;
  for (const auto& pfad : pfade) {
    const Pruefbericht b = PruefeLevel(pfad, exeOrdner);
    for (const auto& z : b.zeilen) aus << z << "\n";
    if (!b.laedt) status = 1;
  }
  aus.flush();
  return status;
}
