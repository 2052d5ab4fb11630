#include "Fortschritt.h"

#include <sstream>
#include <vector>

#include "../platform/Datei.h"
#include "../platform/Druckbar.h"
#include "../platform/Fehler.h"
#include "../platform/Woerter.h"
#include "../platform/Zahlen.h"

namespace {

constexpr const char* kKopf = "plimmjagd-fortschritt 1";
// A progress file lists levels; more than this is not one.
constexpr std::uintmax_t kGroesste = 1u << 20;

}  // namespace

std::optional<std::int64_t> Fortschritt::Bestzeit(const std::string& level) const {
  const auto it = gewonnen.find(level);
  if (it == gewonnen.end()) return std::nullopt;
  return it->second.bestzeitMs;
}

bool Fortschritt::TrageEin(const std::string& level, std::int64_t zeitMs) {
  const auto [it, neu] = gewonnen.try_emplace(level, Levelstand{zeitMs});
  if (neu) return true;
  if (zeitMs >= it->second.bestzeitMs) return false;
  it->second.bestzeitMs = zeitMs;
  return true;
}

std::string FortschrittText(const Fortschritt& f) {
  std::string s = std::string(kKopf) + "\n";
  for (const auto& [level, stand] : f.gewonnen)
    s += "gewonnen " + level + " " + std::to_string(stand.bestzeitMs) + "\n";
  return s;
}

Fortschritt LeseFortschrittText(const std::string& text, const std::string& name, Sprache sp) {
  Fortschritt f;
  std::istringstream s(text);
  std::string zeile;
  std::size_t nr = 0;
  auto fehler = [&](const std::string& was) { return Fehler(name + ":" + std::to_string(nr) + ": " + Druckbar(was)); };
  while (std::getline(s, zeile)) {
    ++nr;
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (nr == 1) {
      if (zeile != kKopf) throw fehler(Text(sp, "die erste Zeile muss \"%1\" lauten.", {kKopf}));
      continue;
    }
    const auto w = Woerter(zeile);
    if (w.empty() || w[0][0] == '#') continue;
    if (w[0] != "gewonnen" || w.size() != 3) throw fehler(Text(sp, "erwartet \"gewonnen NAME BESTZEIT_MS\"."));
    if (auto warum = KeinSchlichterName(w[1], sp)) throw fehler("\"" + w[1] + "\": " + *warum);
    const auto ms = Ganzzahl<std::int64_t>(w[2]);
    if (!ms || *ms < 0) throw fehler(Text(sp, "Bestzeit \"%1\" ist keine Zahl von Millisekunden.", {w[2]}));
    f.TrageEin(w[1], *ms);
  }
  if (nr == 0) throw fehler(Text(sp, "die Datei ist leer, erwartet wird \"%1\".", {kKopf}));
  return f;
}

GeleseneFortschritt LeseFortschritt(const std::filesystem::path& datei, Sprache sp) {
  GeleseneFortschritt g;
  std::error_code ec;
  if (std::filesystem::symlink_status(datei, ec).type() == std::filesystem::file_type::not_found) return g;
  try {
    g.fortschritt = LeseFortschrittText(LeseDatei(datei, "Fortschritt", {}, kGroesste, sp), datei.string(), sp);
    return g;
  } catch (const Fehler& e) {
    g.meldung = e.what();
  }
  // Put aside, never overwritten: the player may want it back.
  for (int n = 1; n < 1000; ++n) {
    const std::filesystem::path beiseite = datei.string() + ".kaputt" + (n > 1 ? std::to_string(n) : "");
    if (std::filesystem::symlink_status(beiseite, ec).type() != std::filesystem::file_type::not_found) continue;
    std::filesystem::rename(datei, beiseite, ec);
    *g.meldung +=
        " " + (ec ? Text(sp, "Die Datei bleibt, wie sie ist; der Fortschritt beginnt neu.")
                  : Text(sp, "Sie liegt jetzt als \"%1\" daneben; der Fortschritt beginnt neu.", {beiseite.string()}));
    return g;
  }
  *g.meldung += " " + Text(sp, "Der Fortschritt beginnt neu.");
  return g;
}

void SchreibeFortschritt(const std::filesystem::path& datei, const Fortschritt& f, Sprache sp) {
  std::error_code ec;
  std::filesystem::create_directories(datei.parent_path(), ec);
  SchreibeDateiGanz(datei, FortschrittText(f), sp);
}

Medaille MedailleFuer(std::int64_t zeitMs, std::int64_t parSekunden) {
  const std::int64_t par = parSekunden * 1000;
  if (zeitMs <= par) return Medaille::Gold;
  if (2 * zeitMs <= 3 * par) return Medaille::Silber;
  return Medaille::Bronze;
}

const char* MedaillenName(Medaille m) {
  switch (m) {
    case Medaille::Gold:
      return "Gold";
    case Medaille::Silber:
      return "Silber";
    case Medaille::Bronze:
      return "Bronze";
    case Medaille::Keine:
      break;
  }
  return "";
}

std::string Zeittext(std::int64_t ms) {
  if (ms < 0) ms = 0;
  const std::int64_t hundertstel = ms / 10;
  const std::int64_t sekunden = hundertstel / 100, minuten = sekunden / 60;
  std::string s = std::to_string(minuten) + ":";
  const auto zwei = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return s + zwei(sekunden % 60) + "," + zwei(hundertstel % 100);
}

std::string Zehntelzeittext(std::int64_t ms) {
  const std::string s = Zeittext(ms);
  return s.substr(0, s.size() - 1);
}
