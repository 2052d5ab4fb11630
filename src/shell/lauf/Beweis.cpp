/*
 * Replays a recording without a window on a level file and judges whether it proves that the level
 * can be won. SpieleNach does the playing and gathers win, ticks, divergence and messages in a
 * Nachspiel; GewinntAufzeichnung and BeurteileBeweis both call it in proof mode and turn the
 * result into a yes or no, or into a report. Beweistext writes the level's checksum into a proof,
 * and BeurteileBeweis later compares it with the current one to tell an outdated proof from a
 * current one.
 */
#include "Beweis.h"

#include <sstream>

#include "../../level/Pruefsumme.h"
#include "../../platform/headless/Headless.h"
#include "../uMain.h"
#include "Abspieler.h"
#include "Sitzung.h"
#include "Wiedergabe.h"

// Only the exact ending ".txt" is dropped, so Map1.txt and Map1.lvl get different proofs:
// Map1.gewinn.txt and Map1.lvl.gewinn.txt. The comparison is case-sensitive, and the disk is not
// touched.
std::filesystem::path BeweisPfad(const std::filesystem::path& level) {
  std::filesystem::path p = level;
  if (p.extension() == ".txt") p.replace_extension();
  return p.string() + ".gewinn.txt";
}

Nachspiel SpieleNach(const std::string& levelpfad, const std::string& aufzeichnung,
                     const std::filesystem::path& exeOrdner, Nachspielart art, Sprache sprache,
                     Arbeitskonto* konto) {
  Nachspiel n;
  Optionen o;
  o.level = levelpfad;
  o.wiedergabe = aufzeichnung;
  o.headless = true;
  std::ostringstream meldungen, ausgabe;
  // The streams are declared before the session, and the platform before the form, so each
  // outlives what was built on it.
  Sitzung sitzung(o, meldungen, ausgabe, sprache);
  if (!sitzung.Bereit()) {
    n.meldungen = meldungen.str();
    return n;
  }
  // Clears gewonnen as well: a run that switched the level does not count as won, even if the goal
  // was reached.
  auto wechsel = [&] {
    if (!sitzung.Wechsel()) return false;
    n.wechselZeile = sitzung.Wechsel()->zeile;
    n.wechselDurchKarte = sitzung.Wechsel()->karte;
    n.gewonnen = false;
    return true;
  };
  if (art == Nachspielart::AlsBeweis) {
    sitzung.AlsBeweis();
    // A karte line anywhere: nothing to play.
    if (wechsel()) return n;
  }
  const bool bisZumEnde = art == Nachspielart::BisZumEnde;
  HeadlessPlattform hp(exeOrdner);
  hp.p.SetzeSprache(sprache);
  // Boxes of the game (a failed level start) are kept, not shown.
  hp.p.uhr.BeiFehler = [&hp](const std::exception& e) { hp.p.dialoge->FehlerBox(e.what()); };
  TForm1 form(hp.p);
  form.SpielbildZeichnen = false;
  // The session has to be connected before ProgrammStart, so that it is already attached while the
  // level starts.
  sitzung.Verbinde(form);
  // Without a shared account the player keeps the budget it has of its own.
  if (Abspieler* a = sitzung.Abspielend(); a && konto) a->Konto(*konto);
  form.ProgrammStart();
  // When the level did not load or has no figure, no step is played; the reasons still reach the
  // caller through the messages collected below.
  if (!form.S.LevelUnvollstaendig && form.S.Figur) {
    sitzung.Gestartet();
    while ((bisZumEnde || !n.gewonnen) && sitzung.Schritt()) n.gewonnen = n.gewonnen || form.S.Gewonnen;
    // A step that returns false ends the loop without running its body, so a goal reached in that
    // last step is picked up here. The "or" keeps an earlier win even if the game has cleared its
    // flag since.
    n.gewonnen = n.gewonnen || form.S.Gewonnen;
  }
  n.takte = sitzung.Ticks();
  if (const Abspieler* a = sitzung.Abspielend()) {
    n.mitStaenden = a->HatStaende();
    n.abweichenderTakt = a->AbweichenderTakt();
    n.gleichBis = a->GleichBis();
    n.teilung = a->Teilung();
    n.abweichung = a->Abweichung();
    n.zuTeuer = a->ZuTeuer();
  }
  // The first call looked before play; this one catches a switch noted while playing and takes the
  // win back.
  wechsel();
  // The session is ended before its messages are read, so that whatever it still reports is
  // included.
  sitzung.Beende(0);
  n.meldungen = meldungen.str();
  // Box texts follow the session's messages, each with its own line break; BeurteileBeweis trims
  // the trailing ones before quoting them.
  for (const auto& f : hp.dialoge.fehler) n.meldungen += f + "\n";
  return n;
}

namespace {

// Why the proof named name is none: the line that switches the level.
std::string Wechseltext(const Nachspiel& n, const std::string& name, Sprache sp) {
  const std::string zeile = std::to_string(n.wechselZeile);
  return n.wechselDurchKarte
             ? Text(sp, "%1 ist kein Beweis: Zeile %2 wechselt den Level (\"karte\"); ein Beweis bleibt in seinem Level.",
                    {name, zeile})
             : Text(sp,
                    "%1 ist kein Beweis: Zeile %2 öffnet das Kartenfenster, das einen Level lädt; ein Beweis bleibt in "
                    "seinem Level.",
                    {name, zeile});
}

// Where a proof that does not win parts from the run it was made with.
std::string Teilungstext(const Nachspiel& n, Sprache sp) {
  std::string t;
  // Tick 0 stands for "never differed". Checksums are recorded only every 50 ticks, so a
  // difference at 150 after a match at 100 means that the worlds parted somewhere after 100 and by
  // 150.
  if (n.abweichenderTakt > 0)
    t = n.gleichBis > 0 ? Text(sp, "er weicht bei Takt %1 von seinem Lauf ab, bei Takt %2 stimmte er noch",
                               {std::to_string(n.abweichenderTakt), std::to_string(n.gleichBis)})
                        : Text(sp, "er weicht bei Takt %1 von seinem Lauf ab", {std::to_string(n.abweichenderTakt)});
  else if (n.mitStaenden)
    t = Text(sp, "er weicht bis Takt %1 nicht von seinem Lauf ab und endet nach Takt %2, ohne das Ziel zu erreichen",
             {std::to_string(n.gleichBis), std::to_string(n.takte)});
  else
    t = Text(sp,
             "er enthält keine Stände der Welt, wo er abweicht, ist unbekannt; er endet nach Takt %1, ohne das Ziel "
             "zu erreichen",
             {std::to_string(n.takte)});
  return t;
}

}  // namespace

bool GewinntAufzeichnung(const std::string& levelpfad, const std::string& aufzeichnung,
                         const std::filesystem::path& exeOrdner, std::string* meldung, Sprache sprache,
                         Arbeitskonto* konto) {
  Nachspiel n = SpieleNach(levelpfad, aufzeichnung, exeOrdner, Nachspielart::AlsBeweis, sprache, konto);
  if (meldung) {
    *meldung = std::move(n.meldungen);
    if (n.wechselZeile) *meldung = Wechseltext(n, aufzeichnung, sprache) + "\n" + *meldung;
  }
  return n.gewonnen;
}

// Reads the header first, then replays, then picks the verdict. The checksum is taken from
// leveltext but the run loads levelpfad, so both must hold the same text for the report to be
// right.
Beweispruefung BeurteileBeweis(const std::string& levelpfad, const std::string& leveltext,
                               const std::filesystem::path& beweis, const std::filesystem::path& exeOrdner,
                               Sprache sp, Arbeitskonto* konto) {
  Beweispruefung b;
  const std::string name = beweis.filename().string();
  Wiedergabe w;
  try {
    w = LeseWiedergabedatei(beweis.string(), sp);
  } catch (const Fehler& e) {
    b.stand = Beweisstand::Unlesbar;
    b.text = Text(sp, "Fehler: Beweis %1 ist nicht lesbar: %2", {name, e.what()});
    return b;
  }
  const std::string summe = LevelPruefsumme(leveltext);
  // Has to come before the comparison below, which reads the optional without asking again.
  if (!w.levelPruefsumme) {
    b.stand = Beweisstand::Unlesbar;
    b.text = Text(sp, "Fehler: Beweis %1 nennt keine Prüfsumme des Levels (Zeile \"level NAME PRUEFSUMME\").", {name});
    return b;
  }
  // A changed level is played all the same: a harmless edit and a broken proof are told apart.
  const bool veraltet = *w.levelPruefsumme != summe;
  Nachspiel n = SpieleNach(levelpfad, beweis.string(), exeOrdner, Nachspielart::AlsBeweis, sp, konto);
  // Tested before the win, because a switch has already cleared gewonnen and would otherwise be
  // reported as a proof that merely fails.
  if (n.wechselZeile) {
    b.stand = Beweisstand::KeinBeweis;
    b.text = Text(sp, "Fehler: %1", {Wechseltext(n, name, sp)});
  } else if (n.gewonnen) {
    // A win with equal checksums is Gewinnt; with different ones it is Veraltet, which Falsch()
    // does not count as an error.
    b.stand = veraltet ? Beweisstand::Veraltet : Beweisstand::Gewinnt;
    b.text = veraltet ? Text(sp,
                             "Warnung: noch gewinnbar durch seinen Beweis %1 (der Level wurde seitdem geändert, "
                             "Prüfsumme %2, jetzt %3); im Editor neu beweisen.",
                             {name, *w.levelPruefsumme, summe})
                      : Text(sp, "gewinnbar (Beweis: %1)", {name});
  } else if (veraltet) {
    b.stand = Beweisstand::GewinntNicht;
    b.text = Text(sp,
                  "Fehler: der Beweis %1 gewinnt den Level nicht mehr (%2); der Level wurde seit dem Beweis geändert "
                  "(Prüfsumme %3, jetzt %4).",
                  {name, Teilungstext(n, sp), *w.levelPruefsumme, summe});
    if (!n.abweichung.empty()) b.text += " " + n.abweichung;
    // Stopped by the work budget: that is the reason, not the change.
    if (n.zuTeuer) {
      std::string meldung = std::move(n.meldungen);
      while (!meldung.empty() && meldung.back() == '\n') meldung.pop_back();
      b.text += " (" + meldung + ")";
    }
  } else {
    b.stand = Beweisstand::GewinntNicht;
    b.text = Text(sp, "Fehler: der Beweis %1 gewinnt den Level nicht mehr.", {name});
    std::string meldung = std::move(n.meldungen);
    // Without messages the brackets are left out rather than added empty.
    if (!meldung.empty()) {
      while (!meldung.empty() && meldung.back() == '\n') meldung.pop_back();
      b.text += " (" + meldung + ")";
    }
  }
  return b;
}

Beweispruefung PruefeBeweis(const std::string& levelpfad, const std::string& leveltext,
                            const std::filesystem::path& exeOrdner, Sprache sp, Arbeitskonto* konto) {
  const std::filesystem::path pfad = BeweisPfad(levelpfad);
  std::error_code ec;
  // The error code overload does not throw: a path that cannot be examined counts as having no
  // proof, and the default result is Keiner with an empty text.
  if (!std::filesystem::exists(pfad, ec)) return {};
  return BeurteileBeweis(levelpfad, leveltext, pfad, exeOrdner, sp, konto);
}

std::string Beweistext(const std::string& aufzeichnung, const std::string& levelname, const std::string& leveltext) {
  Wiedergabe w = LeseWiedergabe(aufzeichnung, levelname);
  // Name and checksum replace whatever the recording's header said, which ties the proof to this
  // very leveltext.
  w.level = levelname;
  w.levelPruefsumme = LevelPruefsumme(leveltext);
  return SchreibeWiedergabe(w, {"Beweis, dass " + levelname + " gewonnen werden kann (aufgenommen im Editor)."});
}
