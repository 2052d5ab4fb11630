/*
 * Checks levels, recordings and campaigns without a window and gathers the results as report lines
 * and findings. PruefeLevels goes through the paths; PruefeLevel reads a file and picks the check
 * by its content, not by its name. A level is built into a throwaway world and, if it loads, its
 * proof is replayed; a campaign does the same for its levels on one shared account of work. The
 * flags laedt and beweisFalsch decide the exit status, while gewinnbar counts towards a campaign's
 * result.
 */
#include "Pruefung.h"

#include <algorithm>
#include <memory>

#include "../../level/Kampagne.h"
#include "../../level/LevelStart.h"
#include "../../level/Pruefsumme.h"
#include "../../objects/Welt.h"
#include "../../objects/uGegner.h"
#include "../../objects/uMap.h"
#include "../../objects/uNichtLebende.h"
#include "../../platform/Datei.h"
#include "../../platform/Druckbar.h"
#include "../../platform/Grenzen.h"
#include "../../platform/headless/Headless.h"
#include "Abspieler.h"
#include "Beweis.h"
#include "Wiedergabe.h"

namespace {

std::string Zeile(const std::string& name, const Befund& b, Sprache sprache) {
  std::string z = name + ":";
  if (b.zeile > 0) z += std::to_string(b.zeile) + ":";
  if (b.feld > 0) z += Text(sprache, " Feld %1:", {std::to_string(b.feld)});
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
  // Records a fault twice, as a finding with its place and as a finished report line. It does not
  // touch laedt; callers that go on afterwards must clear fehlerfrei themselves.
  auto problem = [&](std::size_t zeile, int feld, const std::string& was) {
    b.befunde.push_back(Befund{zeile, feld, true, Druckbar(was)});
    b.zeilen.push_back(Zeile(Druckbar(name), b.befunde.back(), p.sprache));
  };
  // Warnings carry their place already, so the line is taken over as it is. The name goes through
  // Druckbar like the warning, because AlsBefund compares the two.
  auto warne = [&](const std::vector<std::string>& warnungen) {
    for (const auto& w : warnungen) {
      b.befunde.push_back(AlsBefund(Druckbar(w), Druckbar(name)));
      b.zeilen.push_back(Druckbar(w));
    }
  };

  bool fehlerfrei = true;
  try {
    // Throws when the text cannot be read as a level; the outer handlers then report it and laedt
    // stays false.
    const Leveldatei datei = LeveldateiAusText(text, name, p.sprache);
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
      // bericht ends with the outer try block, so what the build noted before failing is reported
      // here; the error itself is passed on and becomes the last finding.
      hintergrund();
      warne(bericht.warnungen);
      throw;
    }
    hintergrund();
    // The level was built, but without a place for the player; no single record is to blame, hence
    // line and field 0.
    if (bericht.ohneStart) {
      problem(0, 0,
              Text(p.sprache,
                   "kein Objekt, an dessen Platz die Spielfigur beginnen kann (der erste Datensatz sollte die "
                   "Startmarke sein, Art 1)."));
      fehlerfrei = false;
    }
    warne(bericht.warnungen);
    // Reached only when nothing was thrown. Warnings do not hold it back; a missing background or
    // start does.
    b.laedt = fehlerfrei;
  } catch (const LevelFehler& e) {
    // With a line known, place and reason are reported apart, so that Zeile puts them together;
    // otherwise the full message has to do.
    if (e.Zeile > 0)
      problem(e.Zeile, e.Feld, e.Grund);
    else
      problem(0, 0, e.what());
  } catch (const Fehler& e) {
    problem(0, 0, e.what());
  }
  // The counts come from the world's lists, so this line must be made before they are emptied.
  if (b.laedt)
    b.zeilen.push_back(Text(
        p.sprache, "%1: in Ordnung (%2, %3)",
        {name, Anzahl(p.sprache, s.ObjektListe.size(), "Objekte"), Anzahl(p.sprache, s.GegnerListe.size(), "Gegner")}));
  // The objects reach the state while they are destroyed; release them while it is still there.
  s.ObjektListe.clear();
  s.GegnerListe.clear();
  return b;
}

Pruefbericht PruefeAufzeichnung(const std::string& pfad, const std::string& text,
                                const std::filesystem::path& exeOrdner, Sprache sp) {
  Pruefbericht b;
  Wiedergabe w;
  try {
    // A recording that cannot be parsed ends the check with laedt still false. This function fills
    // only the report lines, never befunde.
    w = LeseWiedergabe(text, pfad, sp);
  } catch (const Fehler& e) {
    b.zeilen.push_back(e.what());
    return b;
  }
  b.laedt = true;
  // Without a level and its checksum there is nothing to compare. The recording itself was
  // readable, so laedt stays true.
  if (!w.level || !w.levelPruefsumme) {
    b.zeilen.push_back(Text(sp, "%1: Aufzeichnung ohne Levelangabe; abspielen mit --level DATEI --replay %1.", {pfad}));
    return b;
  }
  // A proof belongs to the level beside it; a recording is played as a replay opens it, the game's
  // own level first.
  const std::filesystem::path name = std::filesystem::path(pfad).filename();
  // ".gewinn.txt" has 11 characters, so something must stand before it: "a.gewinn.txt" is a proof,
  // the bare ending is not.
  const bool beweis = name.string().size() > 11 && name.string().ends_with(".gewinn.txt");
  std::string level;
  try {
    level = LevelDerAufzeichnung(w, exeOrdner, beweis, sp);
  } catch (const Fehler& e) {
    // Refused: nothing of the file it leads to is read or shown.
    b.laedt = false;
    b.zeilen.push_back(e.what());
    return b;
  }
  // Joining keeps an absolute level path as it is; a relative one is taken from the executable's
  // folder.
  const std::string levelpfad = (exeOrdner / level).string();
  std::optional<std::string> leveltext;
  try {
    // A failure is not reported here: leveltext stays empty, so summe does too, and the line below
    // names the path.
    leveltext = LeseDatei(levelpfad, "Leveldatei", {}, Grenzen::kLeveldatei, sp);
  } catch (const Fehler&) {
  }
  const std::optional<std::string> summe =
      leveltext ? std::optional<std::string>(LevelPruefsumme(*leveltext)) : std::nullopt;
  std::string z = beweis ? Text(sp, "%1: Beweis für den Level \"%2\"", {pfad, *w.level})
                         : Text(sp, "%1: Aufzeichnung für den Level \"%2\"", {pfad, *w.level});
  // The order matters: the branches that read *summe come after the one for a missing checksum. An
  // unreadable level takes laedt back, a changed one only adds a warning.
  if (beweis && summe) {
    // Its checksum is the verdict's business: a changed level is played all the same.
    z += " (" + levelpfad + ").";
  } else if (!summe) {
    b.laedt = false;
    z += Text(sp, ", der nicht gelesen werden kann (%1).", {levelpfad});
  } else if (*summe == *w.levelPruefsumme) {
    z += Text(sp, "; der Level passt zu ihr (Prüfsumme %1).", {*summe});
  } else {
    z += Text(sp,
              "; Warnung: der Level hat sich seit der Aufnahme geändert (Prüfsumme jetzt %1, bei der Aufnahme %2), "
              "der Lauf kann anders ausgehen.",
              {*summe, *w.levelPruefsumme});
  }
  b.zeilen.push_back(z);
  if (!summe) return b;
  if (beweis) {
    // Judged as --check of its level judges it.
    const Beweispruefung bp = BeurteileBeweis(levelpfad, *leveltext, pfad, exeOrdner, sp);
    b.zeilen.push_back(levelpfad + ": " + bp.text);
    // A failed proof leaves laedt true; this flag is what makes PruefeLevels return 1.
    b.beweisFalsch = bp.Falsch();
    b.gewinnbar = bp.stand == Beweisstand::Gewinnt;
    return b;
  }
  // Without recorded checksums of the world a replay would have nothing to be compared with, so it
  // is skipped.
  const bool mitStaenden = std::any_of(w.ereignisse.begin(), w.ereignisse.end(),
                                       [](const Ereignis& e) { return e.art == Ereignis::Art::Stand; });
  if (mitStaenden) {
    // The world's checksums say whether the run still goes as recorded, and where it parts.
    const Nachspiel n = SpieleNach(levelpfad, pfad, exeOrdner, Nachspielart::BisZumEnde, sp);
    // A run that parts from the recording is reported but changes no flag, so it does not affect
    // the exit status.
    b.zeilen.push_back(n.abweichenderTakt ? n.teilung
                                          : Text(sp, "%1: der Lauf geht bis zum Ende wie bei der Aufnahme.", {pfad}));
  }
  return b;
}

namespace {

// A level's text checked as level start reads it, then its proof beside it.
Pruefbericht PruefeLevelMitBeweis(const std::string& pfad, const std::string& text,
                                  const std::filesystem::path& exeOrdner, Sprache sp, Arbeitskonto& konto) {
  // Lesbar reads with the larger of two limits because the kind is not known yet; the level's own
  // limit is applied here, before anything is parsed.
  if (text.size() > Grenzen::kLeveldatei) {
    Pruefbericht b;
    const std::string was = Text(sp, "Leveldatei \"%1\" ist zu groß (%2 Bytes, erlaubt sind höchstens %3).",
                                 {pfad, std::to_string(text.size()), std::to_string(Grenzen::kLeveldatei)});
    b.befunde.push_back(Befund{0, 0, true, was});
    b.zeilen.push_back(pfad + ": " + was);
    return b;
  }
  HeadlessPlattform hp(exeOrdner);
  hp.p.SetzeSprache(sp);
  Pruefbericht b = PruefeLeveltext(text, pfad, hp.p);
  // Its lines stand for its records: what building it cost.
  konto.verbraucht +=
      Arbeitskonto::Levelkosten(std::count(text.begin(), text.end(), '\n'), hp.p.bilder.DekodiertePunkte());
  // A level that does not load gets no replay, but the cost of trying to build it is already on
  // the account.
  if (!b.laedt) return b;
  const Beweispruefung beweis = PruefeBeweis(pfad, text, exeOrdner, sp, &konto);
  // No proof is no fault for a level checked alone: both proof flags stay false. PruefeKampagne is
  // stricter.
  if (beweis.stand == Beweisstand::Keiner) return b;
  b.zeilen.push_back(pfad + ": " + beweis.text);
  b.beweisFalsch = beweis.Falsch();
  b.gewinnbar = beweis.stand == Beweisstand::Gewinnt;
  return b;
}

// Reads the file into text; the reason when it cannot be read.
std::string Lesbar(const std::string& pfad, std::string& text, Sprache sp) {
  // An empty return means success. On failure text keeps what it held, since it is assigned only
  // after the read succeeds.
  try {
    std::error_code ec;
    const auto absolut = std::filesystem::absolute(pfad, ec);
    // A level, a recording or a campaign: the larger limit here, the kind's once it is known.
    text = LeseDatei(ec ? std::filesystem::path(pfad) : absolut, "Leveldatei", pfad,
                     std::max(Grenzen::kLeveldatei, Grenzen::kAufzeichnung), sp);
  } catch (const Fehler& e) {
    return e.what();
  }
  return {};
}

bool IstAufzeichnungstext(const std::string& text) {
  // Skips a UTF-8 byte order mark, 3 bytes, so that a file saved with one is still recognised. A
  // text shorter than the mark simply compares unequal.
  const std::size_t anfang = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  return text.compare(anfang, 16, "plimmjagd-replay") == 0;
}

}  // namespace

Pruefbericht PruefeKampagne(const std::string& pfad, const std::string& text, const std::filesystem::path& exeOrdner,
                            Sprache sp) {
  Pruefbericht b;
  Kampagne k;
  try {
    // A campaign that cannot be parsed yields this one finding, and none of its levels is opened.
    k = LeseKampagne(text, pfad, sp);
  } catch (const KampagnenFehler& e) {
    b.befunde.push_back(Befund{e.zeile, 0, true, e.what()});
    b.zeilen.push_back(e.what());
    return b;
  }
  // Levels lie beside the campaign; the names are plain, so nothing else is opened.
  const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
  std::size_t gut = 0;
  // One budget of work for the whole campaign, not one per level.
  Arbeitskonto konto;
  for (std::size_t i = 0; i < k.eintraege.size(); ++i) {
    const Kampagneneintrag& e = k.eintraege[i];
    const std::string ort = pfad + ":" + std::to_string(e.zeile) + ": ";
    // Looked at before a level begins, so the account may end above the limit. Stopping here
    // leaves the remaining levels out of gut, which keeps laedt false.
    if (konto.Erschoepft()) {
      const std::string was = Text(sp,
                                   "die Prüfung der Kampagne kostet mehr als erlaubt (%1 Arbeitseinheiten für alle "
                                   "Level und Beweise zusammen); Level %2 und die folgenden werden nicht geprüft.",
                                   {std::to_string(Grenzen::kArbeit), std::to_string(i + 1)});
      b.befunde.push_back(Befund{e.zeile, 0, true, was});
      b.zeilen.push_back(ort + Text(sp, "Fehler: %1", {was}));
      break;
    }
    const std::string levelpfad = (ordner / e.datei).string();
    b.zeilen.push_back(ort + Text(sp, "Level %1 \"%2\": %3, Parzeit %4 s",
                                  {std::to_string(i + 1), e.Titel(sp), e.datei, std::to_string(e.parzeit)}));
    // Puts the fault on the campaign's own line, field 1, rather than inside the level file.
    auto fehler = [&](const std::string& was) {
      b.befunde.push_back(Befund{e.zeile, 1, true, was});
      b.zeilen.push_back(ort + Text(sp, "Fehler: %1", {was}));
    };
    std::string leveltext;
    const std::string nichtLesbar = Lesbar(levelpfad, leveltext, sp);
    // A quarter unit per byte: 400 bytes cost 100. It is charged before the content is judged, so
    // files that turn out not to be levels count too.
    konto.verbraucht += static_cast<std::int64_t>(leveltext.size()) / 4;  // reading it
    if (!nichtLesbar.empty()) {
      fehler(Text(sp, "der Level %1 fehlt oder ist nicht lesbar (%2)", {e.datei, nichtLesbar}));
      continue;
    }
    // Refused here because PruefeLevelMitBeweis would take the text for a level; this also keeps
    // campaigns from nesting.
    if (IstAufzeichnungstext(leveltext) || IstKampagnentext(leveltext)) {
      fehler(Text(sp, "%1 ist keine Leveldatei.", {e.datei}));
      continue;
    }
    const Pruefbericht level = PruefeLevelMitBeweis(levelpfad, leveltext, exeOrdner, sp, konto);
    // Only the lines are taken over. The level's findings count lines in the level file, while
    // those in b.befunde refer to the campaign.
    b.zeilen.insert(b.zeilen.end(), level.zeilen.begin(), level.zeilen.end());
    // Asks in order whether it loads, whether it is won, whether a proof exists at all, so the
    // message names the first thing lacking. Only a proven level raises gut.
    if (!level.laedt)
      fehler(Text(sp, "der Level %1 lädt nicht.", {e.datei}));
    else if (level.gewinnbar)
      ++gut;
    else if (!std::filesystem::exists(BeweisPfad(levelpfad)))
      fehler(Text(sp, "der Level %1 hat keinen Beweis (%2 fehlt), er gilt nicht als gewinnbar.",
                  {e.datei, BeweisPfad(e.datei).string()}));
    else
      fehler(Text(sp, "der Level %1 ist nicht als gewinnbar bewiesen.", {e.datei}));
  }
  // Levels skipped for lack of budget count as faulty as well: 5 entries with 3 proven are
  // reported as 2 with faults.
  b.laedt = gut == k.eintraege.size();
  const std::string anzahl = Anzahl(sp, k.eintraege.size(), "Leveln");
  b.zeilen.push_back(b.laedt ? Text(sp, "%1: Kampagne mit %2, alle gewinnbar", {pfad, anzahl})
                             : Text(sp, "%1: Kampagne mit %2, %3 davon mit Fehlern",
                                    {pfad, anzahl, std::to_string(k.eintraege.size() - gut)}));
  return b;
}

Pruefbericht PruefeLevel(const std::string& pfad, const std::filesystem::path& exeOrdner, Sprache sp) {
  std::string text;
  // An empty reason means the file was read; otherwise the reason becomes the only finding.
  if (std::string grund = Lesbar(pfad, text, sp); !grund.empty()) {
    Pruefbericht b;
    b.befunde.push_back(Befund{0, 0, true, grund});
    b.zeilen.push_back(pfad + ": " + grund);
    return b;
  }
  if (IstAufzeichnungstext(text)) return PruefeAufzeichnung(pfad, text, exeOrdner, sp);
  if (IstKampagnentext(text)) return PruefeKampagne(pfad, text, exeOrdner, sp);
  // A level checked alone gets an account of its own; within a campaign the caller's is passed on.
  Arbeitskonto konto;
  return PruefeLevelMitBeweis(pfad, text, exeOrdner, sp, konto);
}

int PruefeLevels(const std::vector<std::string>& pfade, const std::filesystem::path& exeOrdner, std::ostream& aus,
                 Sprache sp) {
  int status = 0;
  for (const auto& pfad : pfade) {
    const Pruefbericht b = PruefeLevel(pfad, exeOrdner, sp);
    // Names and texts come from files and the command line; a terminal must not obey them.
    for (const auto& z : b.zeilen) aus << Druckbar(z) << "\n";
    // Once set, 1 stays, and the remaining files are still checked. An empty list gives 0.
    if (!b.laedt || b.beweisFalsch) status = 1;
  }
  aus.flush();
  return status;
}
