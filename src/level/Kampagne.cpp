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
  const std::size_t anfang = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  return text.compare(anfang, std::char_traits<char>::length(kKopf), kKopf) == 0;
}

Kampagne LeseKampagne(const std::string& text, const std::string& name) {
  std::size_t nr = 0;
  auto fehler = [&](const std::string& was) {
    return KampagnenFehler(Druckbar(name) + (nr > 0 ? ":" + std::to_string(nr) : std::string()) + ": " + Druckbar(was),
                           nr);
  };
  if (text.size() > Grenzen::kKampagnendatei)
    throw fehler("die Kampagne ist zu groß (" + std::to_string(text.size()) + " Bytes, erlaubt sind höchstens " +
                 std::to_string(Grenzen::kKampagnendatei) + ").");
  if (auto f = UeberZeilengrenzen(text)) {
    nr = f->zeile;
    throw fehler(f->grund);
  }
  const std::vector<std::string> zeilen = TeileZeilen(text);
  if (zeilen.size() > Grenzen::kKampagnenzeilen) {
    nr = Grenzen::kKampagnenzeilen + 1;
    throw fehler("die Kampagne hat mehr als " + std::to_string(Grenzen::kKampagnenzeilen) + " Zeilen.");
  }

  nr = 1;
  const auto kopf = Woerter(zeilen.empty() ? std::string() : OhneBom(zeilen[0]));
  if (kopf.size() != 2 || kopf[0].text != kKopf) throw fehler("die erste Zeile muss \"plimmjagd-kampagne 1\" lauten.");
  if (kopf[1].text != "1")
    throw fehler("Version \"" + kopf[1].text + "\" ist unbekannt, dieses Programm liest Version 1.");

  Kampagne k;
  std::map<std::string, std::size_t> gesehen;  // file name -> line
  for (nr = 2; nr <= zeilen.size(); ++nr) {
    const std::string& zeile = zeilen[nr - 1];
    const auto w = Woerter(zeile);
    if (w.empty() || w[0].text[0] == '#') continue;
    if (w.size() < 3) throw fehler("erwartet \"LEVELDATEI PARZEIT TITEL\".");
    Kampagneneintrag e;
    e.zeile = nr;
    e.datei = w[0].text;
    if (auto grund = KeinSchlichterName(e.datei))
      throw fehler("Feld 1 (Leveldatei): \"" + e.datei + "\" ist kein bloßer Dateiname neben der Kampagne: " + *grund +
                   ".");
    const auto par = Ganzzahl<std::int32_t>(w[1].text);
    if (!par) throw fehler("Feld 2 (Parzeit): \"" + w[1].text + "\" ist keine ganze Zahl von Sekunden.");
    const std::int64_t hoechstens = Grenzen::kSpielzeit / 1000;
    if (*par < 1 || *par > hoechstens)
      throw fehler("Feld 2 (Parzeit): " + w[1].text + " Sekunden liegen nicht zwischen 1 und " +
                   std::to_string(hoechstens) + ".");
    e.parzeit = *par;
    // The title is the rest of the line: it may hold blanks.
    e.titel = zeile.substr(w[2].anfang);
    while (Leer(e.titel.back())) e.titel.pop_back();
    std::size_t zeichen = 0;  // UTF-8: bytes that begin a character
    for (const char c : e.titel) {
      const auto b = static_cast<unsigned char>(c);
      if ((b < 0x20 && b != '\t') || b == 0x7F) throw fehler("Feld 3 (Titel): der Titel enthält ein Steuerzeichen.");
      if ((b & 0xC0) != 0x80) ++zeichen;
    }
    if (zeichen > Grenzen::kTitellaenge)
      throw fehler("Feld 3 (Titel): der Titel ist länger als " + std::to_string(Grenzen::kTitellaenge) + " Zeichen.");
    if (auto [alt, neu] = gesehen.emplace(e.datei, nr); !neu)
      throw fehler("Feld 1 (Leveldatei): \"" + e.datei + "\" steht schon in Zeile " + std::to_string(alt->second) +
                   ".");
    k.eintraege.push_back(std::move(e));
  }
  if (k.eintraege.empty()) {
    nr = 0;
    throw fehler("die Kampagne nennt keinen Level.");
  }
  return k;
}

Kampagne LeseKampagnendatei(const std::filesystem::path& pfad, const std::string& name) {
  return LeseKampagne(LeseDatei(pfad, "Kampagne", name, Grenzen::kKampagnendatei), name.empty() ? pfad.string() : name);
}
