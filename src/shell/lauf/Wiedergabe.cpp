/*
 * Reads a replay text into a list of timed events, writes such a list back as text, and finds the
 * level file a recording names. In the text, lines of a duration and keys move the game time on,
 * and other events happen at the time reached so far; LeseWiedergabe and SchreibeWiedergabe
 * convert between these durations and the absolute times in the events. Input that breaks the
 * format ends the reading with an error that names the line.
 */
#include "Wiedergabe.h"

#include <charconv>

#include "../../level/Leveldatei.h"
#include "../../level/Pruefsumme.h"
#include "../../platform/Datei.h"
#include "../../platform/Druckbar.h"
#include "../../platform/Grenzen.h"
#include "../../platform/Woerter.h"
#include "../../platform/Zahlen.h"

// An entry's index is its bit in a key set: Space is 1, T is 2, Up is 4. A new key belongs at the
// end, since moving an entry changes the bits of others and the order of keys in written lines.
const std::array<Tastenname, 13> Tasten = {{{"Space", VK::SPACE},
                                            {"T", VK::T},
                                            {"Up", VK::UP},
                                            {"Right", VK::RIGHT},
                                            {"Left", VK::LEFT},
                                            {"Escape", VK::ESCAPE},
                                            {"1", VK::K1},
                                            {"2", VK::K2},
                                            {"3", VK::K3},
                                            {"Ctrl", VK::CONTROL},
                                            {"Down", VK::DOWN},
                                            {"Tab", VK::TAB},
                                            {"Enter", VK::RETURN}}};

Tastensatz TastenBit(int vk) {
  for (std::size_t i = 0; i < Tasten.size(); ++i)
    if (Tasten[i].vk == vk) return static_cast<Tastensatz>(1u << i);
  return 0;
}

namespace {

// Changes ASCII letters alone, whatever the locale; the bytes of a UTF-8 umlaut stay as they are.
std::string Klein(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

std::string Tastenliste() {
  std::string s;
  for (const auto& t : Tasten) s += (s.empty() ? "" : ", ") + std::string(t.name);
  return s;
}

}  // namespace

// The words are those LeseWiedergabe accepts for an opened box; both have to change together.
const char* Fensterwort(Ereignis::Fenster f) {
  switch (f) {
    case Ereignis::Fenster::Meldung:
      return "meldung";
    case Ereignis::Fenster::Fehlermeldung:
      return "fehlermeldung";
    case Ereignis::Fenster::Eingabe:
      return "eingabe";
  }
  return "?";
}

// One pass over the lines with two running states: zeit, the sum of the durations so far, and
// offen, the stack of open boxes. Boxes still open at the end of the text are accepted.
Wiedergabe LeseWiedergabe(const std::string& text, const std::string& name, Sprache sp) {
  Wiedergabe w;
  w.name = name;
  std::size_t nr = 1;
  // Holds nr by reference, so a message names the line being read when it is made.
  auto fehler = [&](const std::string& was) -> WiedergabeFehler {
    return WiedergabeFehler(name + ":" + std::to_string(nr) + ": " + Druckbar(was));
  };
  if (auto f = UeberZeilengrenzen(text, sp)) {
    nr = f->zeile;
    throw fehler(f->grund);
  }
  std::vector<std::string> zeilen = TeileZeilen(text);

  std::string kopf = zeilen.empty() ? std::string() : zeilen[0];
  if (kopf.rfind("\xEF\xBB\xBF", 0) == 0) kopf.erase(0, 3);
  const auto kopfWoerter = Woerter(kopf);
  if (kopfWoerter.size() != 2 || kopfWoerter[0] != "plimmjagd-replay")
    throw fehler(Text(sp, "die erste Zeile muss \"plimmjagd-replay 1\" lauten."));
  if (kopfWoerter[1] != "1")
    throw fehler(Text(sp, "Version \"%1\" ist unbekannt, dieses Programm liest Version 1.", {kopfWoerter[1]}));

  std::int64_t zeit = 0;
  bool begonnen = false;  // anything but the seed seen
  std::vector<Ereignis::Fenster> offen;
  for (nr = 2; nr <= zeilen.size(); ++nr) {
    const std::string& zeile = zeilen[nr - 1];
    const auto woerter = Woerter(zeile);
    if (woerter.empty() || woerter[0][0] == '#') continue;
    const std::string& erstes = woerter[0];
    Ereignis e;
    e.zeit = zeit;
    e.zeile = nr;
    // The form's keywords are the file's own; only its placeholders are translated.
    auto erwartet = [&](const char* form) { return fehler(Text(sp, "erwartet \"%1\".", {Text(sp, form)})); };
    auto genau = [&](std::size_t n, const char* form) {
      if (woerter.size() != n) throw erwartet(form);
    };

    // A leading minus comes in here too, so that -10 is reported as a negative duration and not as
    // an unknown line.
    if ((erstes[0] >= '0' && erstes[0] <= '9') || erstes[0] == '-') {
      const auto dauer = Ganzzahl<std::int64_t>(erstes);
      if (!dauer) throw fehler(Text(sp, "Dauer \"%1\" ist keine ganze Zahl.", {erstes}));
      if (*dauer < 0) throw fehler(Text(sp, "Dauer %1 ist negativ.", {erstes}));
      if (*dauer % 10 != 0) throw fehler(Text(sp, "Dauer %1 ist kein Vielfaches von 10 ms.", {erstes}));
      // Both sides stay below the limit, so the sum cannot overflow.
      if (*dauer > Grenzen::kSpielzeit || zeit + *dauer > Grenzen::kSpielzeit)
        throw fehler(Text(sp, "Dauer %1 ist zu lang: die Aufzeichnung dauerte damit länger als %2 Stunden Spielzeit.",
                          {erstes, std::to_string(Grenzen::kSpielzeit / 3'600'000)}));
      // Names compare without case, and a name given twice does no harm. "120 Right space" sets
      // bits 8 and 1, so tasten is 9.
      for (std::size_t i = 1; i < woerter.size(); ++i) {
        Tastensatz bit = 0;
        for (std::size_t k = 0; k < Tasten.size(); ++k)
          if (Klein(woerter[i]) == Klein(Tasten[k].name)) bit = static_cast<Tastensatz>(1u << k);
        if (!bit) throw fehler(Text(sp, "unbekannte Taste \"%1\" (bekannt sind %2).", {woerter[i], Tastenliste()}));
        e.tasten |= bit;
      }
      // The event keeps the time at which its keys begin; zeit then moves to the line's end, where
      // the following events take place.
      w.ereignisse.push_back(e);
      zeit += *dauer;
      begonnen = true;
      continue;
    }

    const std::string wort = Klein(erstes);
    if (wort == "saat") {
      genau(2, "saat ZAHL");
      // Neither saat nor level sets begonnen, so the two may come in either order, but before the
      // first event.
      if (begonnen || w.saat) throw fehler(Text(sp, "\"saat\" gehört einmal an den Anfang, vor alle anderen Zeilen."));
      const auto s = Ganzzahl<std::uint64_t>(woerter[1]);
      if (!s || woerter[1][0] == '-' || woerter[1][0] == '+')
        throw fehler(Text(sp, "\"%1\" ist keine Zahl ohne Vorzeichen.", {woerter[1]}));
      w.saat = *s;
      continue;
    }
    if (wort == "level") {
      if (woerter.size() < 3) throw erwartet("level NAME PRUEFSUMME");
      if (begonnen || w.level) throw fehler(Text(sp, "\"level\" gehört einmal an den Anfang, vor die Tasten."));
      const std::string& summe = woerter[2];
      if (summe.size() != 16 || summe.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw fehler(Text(sp, "Prüfsumme \"%1\" hat nicht 16 Hexziffern.", {summe}));
      // The name may hold blanks: everything between the word and the checksum.
      const std::size_t anfang = zeile.find(woerter[1], zeile.find(erstes) + erstes.size());
      const std::size_t ende = zeile.rfind(summe);
      w.level = zeile.substr(anfang, zeile.find_last_not_of(" \t", ende - 1) + 1 - anfang);
      w.levelPruefsumme = summe;
      w.levelZeile = nr;
      continue;
    }
    begonnen = true;
    if (wort == "uhr") {
      genau(2, "uhr MS");
      const auto ms = Ganzzahl<std::int64_t>(woerter[1]);
      if (!ms || *ms < 10 || *ms % 10 != 0 || *ms > Grenzen::kSpielzeit)
        throw fehler(Text(sp, "Uhrschritt \"%1\" ist kein Vielfaches von 10 ms ab 10.", {woerter[1]}));
      e.art = Ereignis::Art::Uhr;
      e.ms = *ms;
    } else if (wort == "maus" || wort == "klick") {
      genau(3, wort == "maus" ? "maus X Y" : "klick X Y");
      const auto x = Ganzzahl<std::int32_t>(woerter[1]), y = Ganzzahl<std::int32_t>(woerter[2]);
      if (!x || !y) throw fehler(Text(sp, "X und Y müssen ganze Zahlen sein."));
      e.art = wort == "maus" ? Ereignis::Art::Maus : Ereignis::Art::Klick;
      e.x = *x;
      e.y = *y;
    } else if (wort == "stand") {
      genau(3, "stand TAKT PRUEFSUMME");
      const auto takt = Ganzzahl<std::int64_t>(woerter[1]);
      if (!takt || *takt < 1) throw fehler(Text(sp, "Takt \"%1\" ist keine Zahl ab 1.", {woerter[1]}));
      if (woerter[2].size() != 16 || woerter[2].find_first_not_of("0123456789abcdef") != std::string::npos)
        throw fehler(Text(sp, "Prüfsumme \"%1\" hat nicht 16 Hexziffern.", {woerter[2]}));
      e.art = Ereignis::Art::Stand;
      e.takt = *takt;
      // Cannot throw: the check above leaves 16 hex digits, which fit 64 bits exactly.
      e.summe = std::stoull(woerter[2], nullptr, 16);
    } else if (wort == "musik") {
      genau(2, "musik an|aus");
      const std::string wie = Klein(woerter[1]);
      if (wie != "an" && wie != "aus") throw fehler(Text(sp, "erwartet \"musik an\" oder \"musik aus\"."));
      e.art = Ereignis::Art::Musik;
      e.musikAn = wie == "an";
    } else if (wort == "karte") {
      // The level is the rest of the line, as an answer is: a name may hold blanks.
      if (woerter.size() < 2) throw erwartet("karte NAME");
      if (!offen.empty())
        throw fehler(
            Text(sp, "\"karte\" steht hier in einem offenen Fenster; die Menüleiste ist dann nicht erreichbar."));
      e.art = Ereignis::Art::Karte;
      // A second word exists, so there is text after the keyword: in "karte Neu 2" the name starts
      // at 0 + 5 + 1 = 6 and is "Neu 2".
      e.antwort = zeile.substr(zeile.find_first_not_of(" \t") + erstes.size() + 1);
    } else if (wort == "meldung" || wort == "fehlermeldung" || wort == "eingabe") {
      genau(1, wort.c_str());
      e.art = Ereignis::Art::FensterAuf;
      e.fenster = wort == "meldung"         ? Ereignis::Fenster::Meldung
                  : wort == "fehlermeldung" ? Ereignis::Fenster::Fehlermeldung
                                            : Ereignis::Fenster::Eingabe;
      // Boxes can nest, and a closing line refers to the one opened last: after meldung and
      // eingabe, antwort or abbruch has to come before ok.
      offen.push_back(e.fenster);
    } else if (wort == "ok") {
      genau(1, "ok");
      if (offen.empty() || offen.back() == Ereignis::Fenster::Eingabe)
        throw fehler(
            Text(sp, "\"ok\" schließt hier kein offenes Meldungsfenster (\"meldung\" oder \"fehlermeldung\")."));
      e.art = Ereignis::Art::FensterZu;
      e.fenster = offen.back();
      offen.pop_back();
    } else if (wort == "antwort" || wort == "abbruch") {
      if (offen.empty() || offen.back() != Ereignis::Fenster::Eingabe)
        throw fehler(Text(sp, "\"%1\" schließt hier kein offenes Eingabefenster (\"eingabe\").", {wort}));
      e.art = Ereignis::Art::FensterZu;
      e.fenster = Ereignis::Fenster::Eingabe;
      // abbruch leaves antwort unset, which tells a cancelled box from one answered with an empty
      // text.
      if (wort == "abbruch") {
        genau(1, "abbruch");
      } else {
        // The answer is the rest of the line after one blank, blanks inside included.
        std::size_t i = zeile.find_first_not_of(" \t");
        i += erstes.size();
        // A bare "antwort" leaves i at the end of the line, where substr still gives an empty
        // text.
        if (i < zeile.size()) ++i;
        e.antwort = zeile.substr(i);
      }
      offen.pop_back();
    } else {
      throw fehler(Text(sp, "unbekannte Zeile \"%1\"; erwartet wird \"DAUER TASTE...\" mit DAUER in ms.", {zeile}));
    }
    w.ereignisse.push_back(e);
  }
  // The events hold start times, so the length of the last key line survives here alone.
  w.dauer = zeit;
  return w;
}

// The path becomes the replay's name, which messages show and from which LevelDerAufzeichnung
// takes the folder beside the recording.
Wiedergabe LeseWiedergabedatei(const std::string& pfad, Sprache sp) {
  return LeseWiedergabe(LeseDatei(pfad, "Aufzeichnung", {}, Grenzen::kAufzeichnung, sp), pfad, sp);
}

namespace {

// Whether the path, both made canonical, lies inside the folder.
bool Innerhalb(const std::filesystem::path& datei, const std::filesystem::path& ordner) {
  // Compares whole components, so /spiel2/a is not taken to lie in /spiel, as a comparison of the
  // texts would have it. The folder itself does not count as inside.
  auto d = datei.begin();
  for (auto o = ordner.begin(); o != ordner.end(); ++o, ++d) {
    if (o->empty()) continue;  // the trailing "" of a folder ending in '/'
    if (d == datei.end() || *d != *o) return false;
  }
  return d != datei.end();
}

}  // namespace

// The first folder that has an entry of this name decides: if that entry is refused, the second
// folder is not tried. danebenZuerst picks which of the two comes first.
std::string LevelAusAufzeichnung(const std::string& name, const std::filesystem::path& exeOrdner,
                                 const std::filesystem::path& aufzeichnung, bool danebenZuerst, Sprache sp) {
  namespace fs = std::filesystem;
  if (auto grund = KeinSchlichterName(name, sp))
    throw Fehler(Text(sp,
                      "der Level \"%1\" wird nicht geöffnet: %2; eine Aufzeichnung nennt Level nur mit ihrem "
                      "Dateinamen, im Ordner des Spiels oder neben sich.",
                      {Druckbar(name), *grund}));
  std::error_code ec;
  const fs::path spiel = fs::weakly_canonical(fs::absolute(exeOrdner, ec), ec);
  const fs::path neben = fs::weakly_canonical(fs::absolute(aufzeichnung, ec).parent_path(), ec);
  const fs::path ordner[2] = {danebenZuerst ? neben : spiel, danebenZuerst ? spiel : neben};
  for (const fs::path& o : ordner) {
    if (o.empty()) continue;
    const fs::path pfad = o / name;
    // A dangling link is refused as well: what it would lead to is nobody's business.
    if (!fs::exists(fs::symlink_status(pfad, ec))) continue;
    // canonical follows links and sets ec when the target is missing; on success it clears ec, so
    // an error left from an earlier step does not count.
    const fs::path ziel = fs::canonical(pfad, ec);
    if (ec || !(Innerhalb(ziel, spiel) || Innerhalb(ziel, neben)))
      throw Fehler(Text(sp,
                        "der Level \"%1\" wird nicht geöffnet: er führt über eine Verknüpfung aus dem Ordner des "
                        "Spiels und dem der Aufzeichnung hinaus.",
                        {Druckbar(name)}));
    // Level start joins a name to the game's folder, so a name there stays as the recording has it.
    return o == spiel && ziel.parent_path() == spiel ? name : ziel.string();
  }
  // Found in neither folder, which is no error here: the caller gets the name unchanged.
  return name;
}

std::string LevelDerAufzeichnung(const Wiedergabe& w, const std::filesystem::path& exeOrdner, bool danebenZuerst,
                                 Sprache sp) {
  if (!w.level) return {};
  // Just the last part counts: "maps/eins.map" is looked up as "eins.map". w.name has to be the
  // recording's path, because its folder is searched.
  const std::string name = std::filesystem::path(*w.level).filename().string();
  try {
    return LevelAusAufzeichnung(name, exeOrdner, w.name, danebenZuerst, sp);
  } catch (const Fehler& e) {
    throw WiedergabeFehler(w.name + ":" + std::to_string(w.levelZeile) + ": " + e.what());
  }
}

std::optional<std::string> PruefsummeDerLeveldatei(const std::string& mapDatei,
                                                   const std::filesystem::path& exeOrdner) {
  // An absolute mapDatei replaces exeOrdner in the join, so a bare name works as well as the full
  // path LevelAusAufzeichnung may return. A file that cannot be read gives nothing instead of an
  // error.
  try {
    return LevelPruefsumme(LeseDatei(exeOrdner / mapDatei, "Leveldatei", {}, Grenzen::kLeveldatei));
  } catch (const Fehler&) {
    return std::nullopt;
  }
}

// A key line needs its duration, so it is written once the next event shows where it ends; events
// must come in order of time. Right pressed at 0, a click on 5,6 at 30 ms and an end at 50 ms give
// "30 Right", "klick 5 6", "20 Right".
std::string SchreibeWiedergabe(const Wiedergabe& w, const std::vector<std::string>& kommentar, std::size_t* fest) {
  std::string aus = "plimmjagd-replay 1\n";
  for (const auto& k : kommentar) aus += "# " + k + "\n";
  if (w.saat) aus += "saat " + std::to_string(*w.saat) + "\n";
  if (w.level && w.levelPruefsumme) aus += "level " + *w.level + " " + *w.levelPruefsumme + "\n";

  std::int64_t beginn = 0;  // of the key line not yet written
  Tastensatz tasten = 0;
  bool neu = false;  // its keys came with an event and must be written even if it lasts 0 ms
  auto tastenzeile = [&](std::int64_t dauer) {
    aus += std::to_string(dauer);
    for (std::size_t i = 0; i < Tasten.size(); ++i)
      if (tasten & (1u << i)) aus += std::string(" ") + Tasten[i].name;
    aus += "\n";
  };
  auto bis = [&](std::int64_t zeit) {
    if (zeit > beginn) {
      tastenzeile(zeit - beginn);
      beginn = zeit;
      neu = false;
    } else if (neu) {
      // With two key changes at one time, the first becomes a line of 0 ms, so it is not lost, and
      // beginn stays.
      tastenzeile(0);
      neu = false;
    }
  };
  for (const Ereignis& e : w.ereignisse) {
    // Has to come before the switch, because the line it closes still shows the old tasten.
    bis(e.zeit);
    switch (e.art) {
      case Ereignis::Art::Tasten:
        tasten = e.tasten;
        neu = true;
        break;
      case Ereignis::Art::Uhr:
        aus += "uhr " + std::to_string(e.ms) + "\n";
        break;
      case Ereignis::Art::Maus:
        aus += "maus " + std::to_string(e.x) + " " + std::to_string(e.y) + "\n";
        break;
      case Ereignis::Art::Klick:
        aus += "klick " + std::to_string(e.x) + " " + std::to_string(e.y) + "\n";
        break;
      case Ereignis::Art::FensterAuf:
        aus += std::string(Fensterwort(e.fenster)) + "\n";
        break;
      case Ereignis::Art::Musik:
        aus += e.musikAn ? "musik an\n" : "musik aus\n";
        break;
      case Ereignis::Art::Karte:
        aus += "karte " + e.antwort.value_or("") + "\n";
        break;
      case Ereignis::Art::Stand:
        aus += "stand " + std::to_string(e.takt) + " " + Hex16(e.summe) + "\n";
        break;
      case Ereignis::Art::FensterZu:
        if (e.fenster != Ereignis::Fenster::Eingabe) {
          aus += "ok\n";
        } else if (!e.antwort) {
          aus += "abbruch\n";
        } else {
          std::string text = *e.antwort;
          for (char& c : text)
            if (c == '\r' || c == '\n') c = ' ';  // one line per answer
          aus += "antwort " + text + "\n";
        }
        break;
    }
  }
  // What follows is the last key line, whose duration still grows while a recording runs. The text
  // before this point stays the same when later events are added, so a caller can keep it and
  // rewrite the rest.
  if (fest) *fest = aus.size();
  bis(w.dauer);
  return aus;
}
