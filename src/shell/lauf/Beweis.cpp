#include "Beweis.h"

#include <sstream>

#include "../../level/Pruefsumme.h"
#include "../../platform/headless/Headless.h"
#include "../uMain.h"
#include "Sitzung.h"
#include "Wiedergabe.h"

std::filesystem::path BeweisPfad(const std::filesystem::path& level) {
  std::filesystem::path p = level;
  if (p.extension() == ".txt") p.replace_extension();
  return p.string() + ".gewinn.txt";
}

Nachspiel SpieleNach(const std::string& levelpfad, const std::string& aufzeichnung,
                     const std::filesystem::path& exeOrdner, bool bisZumEnde, Sprache sprache) {
  Nachspiel n;
  Optionen o;
  o.level = levelpfad;
  o.wiedergabe = aufzeichnung;
  o.headless = true;
  std::ostringstream meldungen, ausgabe;
  Sitzung sitzung(o, meldungen, ausgabe, sprache);
  if (!sitzung.Bereit()) {
    n.meldungen = meldungen.str();
    return n;
  }
  HeadlessPlattform hp(exeOrdner);
  hp.p.SetzeSprache(sprache);
  // Boxes of the game (a failed level start) are kept, not shown.
  hp.p.uhr.BeiFehler = [&hp](const std::exception& e) { hp.p.dialoge->FehlerBox(e.what()); };
  TForm1 form(hp.p);
  form.SpielbildZeichnen = false;
  sitzung.Verbinde(form);
  form.ProgrammStart();
  if (!form.S.LevelUnvollstaendig && form.S.Figur) {
    sitzung.Gestartet();
    while ((bisZumEnde || !n.gewonnen) && sitzung.Schritt()) n.gewonnen = n.gewonnen || form.S.Gewonnen;
    n.gewonnen = n.gewonnen || form.S.Gewonnen;
  }
  if (const Abspieler* a = sitzung.Abspielend()) {
    n.mitStaenden = a->HatStaende();
    n.abweichenderTakt = a->AbweichenderTakt();
    n.teilung = a->Teilung();
  }
  sitzung.Beende(0);
  n.meldungen = meldungen.str();
  for (const auto& f : hp.dialoge.fehler) n.meldungen += f + "\n";
  return n;
}

bool GewinntAufzeichnung(const std::string& levelpfad, const std::string& aufzeichnung,
                         const std::filesystem::path& exeOrdner, std::string* meldung, Sprache sprache) {
  Nachspiel n = SpieleNach(levelpfad, aufzeichnung, exeOrdner, false, sprache);
  if (meldung) *meldung = std::move(n.meldungen);
  return n.gewonnen;
}

Beweispruefung PruefeBeweis(const std::string& levelpfad, const std::string& leveltext,
                            const std::filesystem::path& exeOrdner, Sprache sp) {
  Beweispruefung b;
  const std::filesystem::path pfad = BeweisPfad(levelpfad);
  std::error_code ec;
  if (!std::filesystem::exists(pfad, ec)) return b;
  const std::string name = pfad.filename().string();
  Wiedergabe w;
  try {
    w = LeseWiedergabedatei(pfad.string(), sp);
  } catch (const Fehler& e) {
    b.stand = Beweisstand::Unlesbar;
    b.text = Text(sp, "Fehler: Beweis %1 ist nicht lesbar: %2", {name, e.what()});
    return b;
  }
  const std::string summe = LevelPruefsumme(leveltext);
  if (!w.levelPruefsumme) {
    b.stand = Beweisstand::Unlesbar;
    b.text = Text(sp, "Fehler: Beweis %1 nennt keine Prüfsumme des Levels (Zeile \"level NAME PRUEFSUMME\").", {name});
    return b;
  }
  if (*w.levelPruefsumme != summe) {
    b.stand = Beweisstand::Veraltet;
    b.text = Text(
        sp, "Warnung: der Level wurde seit dem Beweis %1 geändert (Prüfsumme %2, jetzt %3); im Editor neu beweisen.",
        {name, *w.levelPruefsumme, summe});
    return b;
  }
  std::string meldung;
  if (GewinntAufzeichnung(levelpfad, pfad.string(), exeOrdner, &meldung, sp)) {
    b.stand = Beweisstand::Gewinnt;
    b.text = Text(sp, "gewinnbar (Beweis: %1)", {name});
  } else {
    b.stand = Beweisstand::GewinntNicht;
    b.text = Text(sp, "Fehler: der Beweis %1 gewinnt den Level nicht mehr.", {name});
    if (!meldung.empty()) {
      while (!meldung.empty() && meldung.back() == '\n') meldung.pop_back();
      b.text += " (" + meldung + ")";
    }
  }
  return b;
}

std::string Beweistext(const std::string& aufzeichnung, const std::string& levelname, const std::string& leveltext) {
  Wiedergabe w = LeseWiedergabe(aufzeichnung, levelname);
  w.level = levelname;
  w.levelPruefsumme = LevelPruefsumme(leveltext);
  return SchreibeWiedergabe(w, {"Beweis, dass " + levelname + " gewonnen werden kann (aufgenommen im Editor)."});
}
