#include "Pruefung.h"

#include <algorithm>
#include <memory>

#include "../../level/Kampagne.h"
#include "../../level/LevelStart.h"
#include "../../objects/Welt.h"
#include "../../objects/uGegner.h"
#include "../../objects/uMap.h"
#include "../../objects/uNichtLebende.h"
#include "../../platform/Datei.h"
#include "../../platform/Druckbar.h"
#include "../../platform/Grenzen.h"
#include "../../platform/headless/Headless.h"
#include "Beweis.h"
#include "Wiedergabe.h"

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
  Welt s;
  s.P = &p;
  auto problem = [&](std::size_t zeile, int feld, const std::string& was) {
    b.befunde.push_back(Befund{zeile, feld, true, Druckbar(was)});
    b.zeilen.push_back(Zeile(Druckbar(name), b.befunde.back()));
  };
  auto warne = [&](const std::vector<std::string>& warnungen) {
    for (const auto& w : warnungen) {
      b.befunde.push_back(AlsBefund(Druckbar(w), Druckbar(name)));
      b.zeilen.push_back(Druckbar(w));
    }
  };

  bool fehlerfrei = true;
  try {
    const Leveldatei datei = LeveldateiAusText(text, name);
    Baubericht bericht;
    // A missing background stops level start; the records are still worth checking.
    auto hintergrund = [&] {
      if (!bericht.hintergrundFehler) return;
      problem(bericht.hintergrundZeile, 0, *bericht.hintergrundFehler);
      fehlerfrei = false;
    };
    try {
      BaueLevel(datei, s, &bericht);
    } catch (const LevelFehler&) {
      hintergrund();
      warne(bericht.warnungen);
      throw;
    }
    hintergrund();
    if (bericht.ohneStart) {
      problem(0, 0,
              "kein Objekt, an dessen Platz die Spielfigur beginnen kann (der erste Datensatz sollte die "
              "Startmarke sein, Art 1).");
      fehlerfrei = false;
    }
    warne(bericht.warnungen);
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

Pruefbericht PruefeAufzeichnung(const std::string& pfad, const std::string& text,
                                const std::filesystem::path& exeOrdner) {
  Pruefbericht b;
  Wiedergabe w;
  try {
    w = LeseWiedergabe(text, pfad);
  } catch (const Fehler& e) {
    b.zeilen.push_back(e.what());
    return b;
  }
  b.laedt = true;
  if (!w.level || !w.levelPruefsumme) {
    b.zeilen.push_back(pfad + ": Aufzeichnung ohne Levelangabe; abspielen mit --level DATEI --replay " + pfad + ".");
    return b;
  }
  const std::string level = LevelDerAufzeichnung(w, exeOrdner);
  const auto summe = PruefsummeDerLeveldatei(level, exeOrdner);
  std::string z = pfad + ": Aufzeichnung für den Level \"" + *w.level + "\"";
  if (!summe) {
    b.laedt = false;
    z += ", der nicht gelesen werden kann (" + (exeOrdner / level).string() + ").";
  } else if (*summe == *w.levelPruefsumme) {
    z += "; der Level passt zu ihr (Prüfsumme " + *summe + ").";
  } else {
    z += "; Warnung: der Level hat sich seit der Aufnahme geändert (Prüfsumme jetzt " + *summe + ", bei der Aufnahme " +
         *w.levelPruefsumme + "), der Lauf kann anders ausgehen.";
  }
  b.zeilen.push_back(z);
  const bool mitStaenden = std::any_of(w.ereignisse.begin(), w.ereignisse.end(),
                                       [](const Ereignis& e) { return e.art == Ereignis::Art::Stand; });
  if (summe && mitStaenden) {
    // The world's checksums say whether the run still goes as recorded, and where it parts.
    const Nachspiel n = SpieleNach((exeOrdner / level).string(), pfad, exeOrdner, true);
    b.zeilen.push_back(n.abweichenderTakt ? n.teilung : pfad + ": der Lauf geht bis zum Ende wie bei der Aufnahme.");
  }
  return b;
}

namespace {

// A level's text checked as level start reads it, then its proof beside it.
Pruefbericht PruefeLevelMitBeweis(const std::string& pfad, const std::string& text,
                                  const std::filesystem::path& exeOrdner) {
  if (text.size() > Grenzen::kLeveldatei) {
    Pruefbericht b;
    const std::string was = "Leveldatei \"" + pfad + "\" ist zu groß (" + std::to_string(text.size()) +
                            " Bytes, erlaubt sind höchstens " + std::to_string(Grenzen::kLeveldatei) + ").";
    b.befunde.push_back(Befund{0, 0, true, was});
    b.zeilen.push_back(pfad + ": " + was);
    return b;
  }
  HeadlessPlattform hp(exeOrdner);
  Pruefbericht b = PruefeLeveltext(text, pfad, hp.p);
  if (!b.laedt) return b;
  const Beweispruefung beweis = PruefeBeweis(pfad, text, exeOrdner);
  if (beweis.stand == Beweisstand::Keiner) return b;
  b.zeilen.push_back(pfad + ": " + beweis.text);
  b.beweisFalsch = beweis.stand == Beweisstand::GewinntNicht || beweis.stand == Beweisstand::Unlesbar;
  b.gewinnbar = beweis.stand == Beweisstand::Gewinnt;
  return b;
}

// Reads the file into text; the German reason when it cannot be read.
std::string Lesbar(const std::string& pfad, std::string& text) {
  try {
    std::error_code ec;
    const auto absolut = std::filesystem::absolute(pfad, ec);
    // A level, a recording or a campaign: the larger limit here, the kind's once it is known.
    text = LeseDatei(ec ? std::filesystem::path(pfad) : absolut, "Leveldatei", pfad,
                     std::max(Grenzen::kLeveldatei, Grenzen::kAufzeichnung));
  } catch (const Fehler& e) {
    return e.what();
  }
  return {};
}

bool IstAufzeichnungstext(const std::string& text) {
  const std::size_t anfang = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  return text.compare(anfang, 16, "plimmjagd-replay") == 0;
}

}  // namespace

Pruefbericht PruefeKampagne(const std::string& pfad, const std::string& text, const std::filesystem::path& exeOrdner) {
  Pruefbericht b;
  Kampagne k;
  try {
    k = LeseKampagne(text, pfad);
  } catch (const KampagnenFehler& e) {
    b.befunde.push_back(Befund{e.zeile, 0, true, e.what()});
    b.zeilen.push_back(e.what());
    return b;
  }
  // Levels lie beside the campaign; the names are plain, so nothing else is opened.
  const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
  std::size_t gut = 0;
  for (std::size_t i = 0; i < k.eintraege.size(); ++i) {
    const Kampagneneintrag& e = k.eintraege[i];
    const std::string ort = pfad + ":" + std::to_string(e.zeile) + ": ";
    const std::string levelpfad = (ordner / e.datei).string();
    b.zeilen.push_back(ort + "Level " + std::to_string(i + 1) + " \"" + e.titel + "\": " + e.datei + ", Parzeit " +
                       std::to_string(e.parzeit) + " s");
    auto fehler = [&](const std::string& was) {
      b.befunde.push_back(Befund{e.zeile, 1, true, was});
      b.zeilen.push_back(ort + "Fehler: " + was);
    };
    std::string leveltext;
    const std::string nichtLesbar = Lesbar(levelpfad, leveltext);
    if (!nichtLesbar.empty()) {
      fehler("der Level " + e.datei + " fehlt oder ist nicht lesbar (" + nichtLesbar + ")");
      continue;
    }
    if (IstAufzeichnungstext(leveltext) || IstKampagnentext(leveltext)) {
      fehler(e.datei + " ist keine Leveldatei.");
      continue;
    }
    const Pruefbericht level = PruefeLevelMitBeweis(levelpfad, leveltext, exeOrdner);
    b.zeilen.insert(b.zeilen.end(), level.zeilen.begin(), level.zeilen.end());
    if (!level.laedt)
      fehler("der Level " + e.datei + " lädt nicht.");
    else if (level.gewinnbar)
      ++gut;
    else if (!std::filesystem::exists(BeweisPfad(levelpfad)))
      fehler("der Level " + e.datei + " hat keinen Beweis (" + BeweisPfad(e.datei).string() +
             " fehlt), er gilt nicht als gewinnbar.");
    else
      fehler("der Level " + e.datei + " ist nicht als gewinnbar bewiesen.");
  }
  b.laedt = gut == k.eintraege.size();
  b.zeilen.push_back(
      pfad + ": Kampagne mit " + std::to_string(k.eintraege.size()) + " Leveln, " +
      (b.laedt ? std::string("alle gewinnbar") : std::to_string(k.eintraege.size() - gut) + " davon mit Fehlern"));
  return b;
}

Pruefbericht PruefeLevel(const std::string& pfad, const std::filesystem::path& exeOrdner) {
  std::string text;
  if (std::string grund = Lesbar(pfad, text); !grund.empty()) {
    Pruefbericht b;
    b.befunde.push_back(Befund{0, 0, true, grund});
    b.zeilen.push_back(pfad + ": " + grund);
    return b;
  }
  if (IstAufzeichnungstext(text)) return PruefeAufzeichnung(pfad, text, exeOrdner);
  if (IstKampagnentext(text)) return PruefeKampagne(pfad, text, exeOrdner);
  return PruefeLevelMitBeweis(pfad, text, exeOrdner);
}

int PruefeLevels(const std::vector<std::string>& pfade, const std::filesystem::path& exeOrdner, std::ostream& aus) {
  int status = 0;
  for (const auto& pfad : pfade) {
    const Pruefbericht b = PruefeLevel(pfad, exeOrdner);
    // Names and texts come from files and the command line; a terminal must not obey them.
    for (const auto& z : b.zeilen) aus << Druckbar(z) << "\n";
    if (!b.laedt || b.beweisFalsch) status = 1;
  }
  aus.flush();
  return status;
}
