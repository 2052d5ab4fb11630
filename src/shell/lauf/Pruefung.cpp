#include "Pruefung.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "../../level/Leveldatei.h"
#include "../../objects/uGegner.h"
#include "../../objects/uMap.h"
#include "../../objects/uNichtLebende.h"
#include "../../platform/headless/Headless.h"
#include "../Spielzustand.h"
#include "Beweis.h"

namespace {

std::string Zeile(const std::string& name, const Befund& b) {
  std::string z = name + ":";
  if (b.zeile > 0) z += std::to_string(b.zeile) + ":";
  if (b.feld > 0) z += " Feld " + std::to_string(b.feld) + ":";
  return z + " " + b.text;
}

// The loader's warnings read "NAME:ZEILE: Warnung: ...".
Befund AlsBefund(const std::string& warnung, const std::string& name) {
  Befund b;
  b.fehler = false;
  b.text = warnung;
  if (warnung.rfind(name + ":", 0) != 0) return b;
  std::size_t i = name.size() + 1, zeile = 0;
  while (i < warnung.size() && warnung[i] >= '0' && warnung[i] <= '9') zeile = zeile * 10 + (warnung[i++] - '0');
  b.zeile = zeile;
  if (warnung.compare(i, 2, ": ") == 0) b.text = warnung.substr(i + 2);
  if (b.text.rfind("Feld ", 0) == 0) b.feld = std::atoi(b.text.c_str() + 5);
  return b;
}

}  // namespace

Pruefbericht PruefeLeveltext(const std::string& text, const std::string& name, Plattform& p) {
  Pruefbericht b;
  Spielzustand s;
  s.P = &p;
  SetzeSpiel(&s);
  auto problem = [&](std::size_t zeile, int feld, const std::string& was) {
    b.befunde.push_back(Befund{zeile, feld, true, was});
    b.zeilen.push_back(Zeile(name, b.befunde.back()));
  };
  auto warne = [&](const std::vector<std::string>& warnungen) {
    for (const auto& w : warnungen) {
      b.befunde.push_back(AlsBefund(w, name));
      b.zeilen.push_back(w);
    }
  };

  std::vector<std::string> warnungen;
  bool fehlerfrei = true;
  try {
    const Leveldatei datei{name, TeileZeilen(text)};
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
      warne(warnungen);
      warnungen.clear();
      throw;
    }
    if (s.ObjektListe.empty()) {
      problem(0, 0,
              "kein Objekt, an dessen Platz die Spielfigur beginnen kann (der erste Datensatz sollte die "
              "Startmarke sein, Art 1).");
      fehlerfrei = false;
    }
    warne(warnungen);
    b.laedt = fehlerfrei;
  } catch (const LevelFehler& e) {
    if (e.Zeile > 0)
      problem(e.Zeile, e.Feld, e.Grund);
    else
      problem(0, 0, e.what());
  } catch (const Fehler& e) {
    problem(0, 0, e.what());
  }
  if (b.laedt)
    b.zeilen.push_back(name + ": in Ordnung (" + std::to_string(s.ObjektListe.size()) + " Objekte, " +
                       std::to_string(s.GegnerListe.size()) + " Gegner)");
  // The objects reach the state while they are destroyed; release them while it is still there.
  s.ObjektListe.clear();
  s.GegnerListe.clear();
  return b;
}

Pruefbericht PruefeLevel(const std::string& pfad, const std::filesystem::path& exeOrdner) {
  HeadlessPlattform hp(exeOrdner);
  std::string text;
  try {
    std::error_code ec;
    const auto absolut = std::filesystem::absolute(pfad, ec);
    const Leveldatei datei = LeseLeveldatei(ec ? std::filesystem::path(pfad) : absolut, pfad);
    std::ifstream f(ec ? std::filesystem::path(pfad) : absolut, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  } catch (const Fehler& e) {
    Pruefbericht b;
    b.befunde.push_back(Befund{0, 0, true, e.what()});
    b.zeilen.push_back(pfad + ": " + e.what());
    return b;
  }
  Pruefbericht b = PruefeLeveltext(text, pfad, hp.p);
  if (!b.laedt) return b;
  const Beweispruefung beweis = PruefeBeweis(pfad, text, exeOrdner);
  if (beweis.stand == Beweisstand::Keiner) return b;
  b.zeilen.push_back(pfad + ": " + beweis.text);
  b.beweisFalsch = beweis.stand == Beweisstand::GewinntNicht || beweis.stand == Beweisstand::Unlesbar;
  return b;
}

int PruefeLevels(const std::vector<std::string>& pfade, const std::filesystem::path& exeOrdner, std::ostream& aus) {
  int status = 0;
  for (const auto& pfad : pfade) {
    const Pruefbericht b = PruefeLevel(pfad, exeOrdner);
    for (const auto& z : b.zeilen) aus << z << "\n";
    if (!b.laedt || b.beweisFalsch) status = 1;
  }
  aus.flush();
  return status;
}
