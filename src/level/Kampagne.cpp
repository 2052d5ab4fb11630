/*
 * Turns the text of a campaign file into a list of checked entries, or throws at the first fault
 * found. LeseKampagnendatei fetches the text and passes it to LeseKampagne, which tests the size
 * and line limits, then the header line, then cuts each further line into words and checks them
 * field by field. The error lambda reads the running line number nr by reference, so nr has to be
 * right before a throw. IstKampagnentext looks at the first bytes alone.
 */
#include "Kampagne.h"

#include <map>

#include "../platform/Datei.h"
#include "../platform/Druckbar.h"
#include "../platform/Grenzen.h"
#include "../platform/Zahlen.h"
#include "Leveldatei.h"

namespace {

constexpr const char* kKopf = "plimmjagd-kampagne";

bool Leer(char c) { return c == ' ' || c == '\t'; }

// The blank-separated words of a line with the place each begins, for the title's rest.
struct Wort {
  std::string text;
  std::size_t anfang;
};
std::vector<Wort> Woerter(const std::string& zeile) {
  std::vector<Wort> w;
  std::size_t i = 0;
  while (i < zeile.size()) {
    while (i < zeile.size() && Leer(zeile[i])) ++i;
    const std::size_t anfang = i;
    while (i < zeile.size() && !Leer(zeile[i])) ++i;
    // Blanks at the end of a line leave nothing after anfang; without this test they would add an
    // empty word and upset the word counts LeseKampagne checks.
    if (i > anfang) w.push_back({zeile.substr(anfang, i - anfang), anfang});
  }
  return w;
}

std::string OhneBom(std::string s) {
  if (s.rfind("\xEF\xBB\xBF", 0) == 0) s.erase(0, 3);
  return s;
}

}  // namespace

bool IstKampagnentext(const std::string& text) {
  // Only the beginning is compared, so a text with an unknown version number still counts as a
  // campaign and gets its exact error from LeseKampagne.
  const std::size_t anfang = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  return text.compare(anfang, std::char_traits<char>::length(kKopf), kKopf) == 0;
}

Kampagne LeseKampagne(const std::string& text, const std::string& name, Sprache sp) {
  std::size_t nr = 0;
  auto fehler = [&](const std::string& was) {
    return KampagnenFehler(Druckbar(name) + (nr > 0 ? ":" + std::to_string(nr) : std::string()) + ": " + Druckbar(was),
                           nr);
  };
  if (text.size() > Grenzen::kKampagnendatei)
    throw fehler(Text(sp, "die Kampagne ist zu groß (%1 Bytes, erlaubt sind höchstens %2).",
                      {std::to_string(text.size()), std::to_string(Grenzen::kKampagnendatei)}));
  if (auto f = UeberZeilengrenzen(text, sp)) {
    nr = f->zeile;
    throw fehler(f->grund);
  }
  const std::vector<std::string> zeilen = TeileZeilen(text);
  if (zeilen.size() > Grenzen::kKampagnenzeilen) {
    nr = Grenzen::kKampagnenzeilen + 1;
    throw fehler(Text(sp, "die Kampagne hat mehr als %1 Zeilen.", {std::to_string(Grenzen::kKampagnenzeilen)}));
  }

  nr = 1;
  // A text without lines is treated as one with an empty first line, so it fails with the header
  // message instead of reading past the vector.
  const auto kopf = Woerter(zeilen.empty() ? std::string() : OhneBom(zeilen[0]));
  if (kopf.size() != 2 || kopf[0].text != kKopf)
    throw fehler(Text(sp, "die erste Zeile muss \"plimmjagd-kampagne 1\" lauten."));
  if (kopf[1].text != "1")
    throw fehler(Text(sp, "Version \"%1\" ist unbekannt, dieses Programm liest Version 1.", {kopf[1].text}));

  Kampagne k;
  std::map<std::string, std::size_t> gesehen;  // file name -> line
  for (nr = 2; nr <= zeilen.size(); ++nr) {
    const std::string& zeile = zeilen[nr - 1];
    const auto w = Woerter(zeile);
    if (w.empty() || w[0].text[0] == '#') continue;
    if (w.size() < 3) throw fehler(Text(sp, "erwartet \"LEVELDATEI PARZEIT TITEL\"."));
    Kampagneneintrag e;
    e.zeile = nr;
    e.datei = w[0].text;
    if (auto grund = KeinSchlichterName(e.datei, sp))
      throw fehler(
          Text(sp, "Feld 1 (Leveldatei): \"%1\" ist kein bloßer Dateiname neben der Kampagne: %2.", {e.datei, *grund}));
    const auto par = Ganzzahl<std::int32_t>(w[1].text);
    if (!par) throw fehler(Text(sp, "Feld 2 (Parzeit): \"%1\" ist keine ganze Zahl von Sekunden.", {w[1].text}));
    const std::int64_t hoechstens = Grenzen::kSpielzeit / 1000;
    if (*par < 1 || *par > hoechstens)
      throw fehler(Text(sp, "Feld 2 (Parzeit): %1 Sekunden liegen nicht zwischen 1 und %2.",
                        {w[1].text, std::to_string(hoechstens)}));
    e.parzeit = *par;
    // The title is the rest of the line: it may hold blanks, and after " | " its English form.
    e.titel = zeile.substr(w[2].anfang);
    // The blank put in front lets a title beginning with "| " match too, which then fails below
    // for want of a German title. It shifts positions by one: for "Wald | Forest" strich is 5, so
    // the English part starts at 7 and the German one is cut at 4.
    if (const auto strich = (" " + e.titel).find(" | "); strich != std::string::npos) {
      e.titelEnglisch = e.titel.substr(strich + 2);
      e.titel.erase(strich == 0 ? 0 : strich - 1);
    }
    for (std::string* titel : {&e.titel, &e.titelEnglisch}) {
      while (!titel->empty() && Leer(titel->back())) titel->pop_back();
      while (!titel->empty() && Leer(titel->front())) titel->erase(0, 1);
    }
    if (e.titel.empty()) throw fehler(Text(sp, "Feld 3 (Titel): vor \" | \" steht kein deutscher Titel."));
    for (const std::string* titel : {&e.titel, &e.titelEnglisch}) {
      std::size_t zeichen = 0;  // UTF-8: bytes that begin a character
      for (const char c : *titel) {
        // Where char is signed, the bytes of an umlaut are negative and would pass for control
        // characters without this cast.
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t') || b == 0x7F)
          throw fehler(Text(sp, "Feld 3 (Titel): der Titel enthält ein Steuerzeichen."));
        // Continuation bytes have the form 10xxxxxx and are not counted: "Höhle" has six bytes but
        // counts as five characters.
        if ((b & 0xC0) != 0x80) ++zeichen;
      }
      if (zeichen > Grenzen::kTitellaenge)
        throw fehler(
            Text(sp, "Feld 3 (Titel): der Titel ist länger als %1 Zeichen.", {std::to_string(Grenzen::kTitellaenge)}));
    }
    // emplace leaves an existing entry alone, so alt still gives the line that named the file
    // first. This has to come before the entry is moved into the list.
    if (auto [alt, neu] = gesehen.emplace(e.datei, nr); !neu)
      throw fehler(
          Text(sp, "Feld 1 (Leveldatei): \"%1\" steht schon in Zeile %2.", {e.datei, std::to_string(alt->second)}));
    k.eintraege.push_back(std::move(e));
  }
  if (k.eintraege.empty()) {
    // No single line is at fault here, so nr goes back to 0 and the message carries the name
    // alone.
    nr = 0;
    throw fehler(Text(sp, "die Kampagne nennt keinen Level."));
  }
  return k;
}

Kampagne LeseKampagnendatei(const std::filesystem::path& pfad, const std::string& name, Sprache sp) {
  return LeseKampagne(LeseDatei(pfad, "Kampagne", name, Grenzen::kKampagnendatei, sp),
                      name.empty() ? pfad.string() : name, sp);
}
