#include "Pruefung.h"

#include <memory>

#include "../../level/LevelStart.h"
#include "../../objects/Spielzustand.h"
#include "../../objects/uGegner.h"
#include "../../objects/uMap.h"
#include "../../objects/uNichtLebende.h"
#include "../../platform/headless/Headless.h"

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

  bool fehlerfrei = true;
  try {
    std::error_code ec;
    const auto absolut = std::filesystem::absolute(pfad, ec);
    const Leveldatei datei = LeseLeveldatei(ec ? std::filesystem::path(pfad) : absolut, pfad);
    Baubericht bericht;
    // A missing background stops level start; the records are still worth checking.
    auto hintergrund = [&] {
      if (!bericht.hintergrundFehler) return;
      problem(static_cast<std::size_t>(LeseAnzahl(datei)) + 2, 0, *bericht.hintergrundFehler);
      fehlerfrei = false;
    };
    try {
      BaueLevel(datei, s, &bericht);
    } catch (const LevelFehler&) {
      hintergrund();
      b.zeilen.insert(b.zeilen.end(), bericht.warnungen.begin(), bericht.warnungen.end());
      throw;
    }
    hintergrund();
    if (bericht.ohneStart) {
      problem(0, 0,
              "kein Objekt, an dessen Platz die Spielfigur beginnen kann (der erste Datensatz sollte die "
              "Startmarke sein, Art 1).");
      fehlerfrei = false;
    }
    b.zeilen.insert(b.zeilen.end(), bericht.warnungen.begin(), bericht.warnungen.end());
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
