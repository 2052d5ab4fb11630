#include "Fortschritt.h"

#include <sstream>
#include <utility>
#include <vector>

#include "../platform/Datei.h"
#include "../platform/Druckbar.h"
#include "../platform/Fehler.h"
#include "../platform/Woerter.h"
#include "../platform/Zahlen.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKopf = "plimmjagd-fortschritt 1";
// A progress file lists levels; more than this is not one.
constexpr std::uintmax_t kGroesste = 1u << 20;
// The damaged lines a message names; the rest are counted.
constexpr std::size_t kGezeigt = 3;
// Another window saving its win takes a blink.
constexpr int kWarteMs = 3000;

// Kept as it is in a name; every other byte is written %XX.
bool Roh(unsigned char c) { return c > 0x20 && c < 0x7F && c != '%' && c != '#'; }

int Hexziffer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Verpackt(const std::string& name) {
  static constexpr char kZiffern[] = "0123456789ABCDEF";
  std::string s;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (Roh(b)) {
      s += c;
    } else {
      s += '%';
      s += kZiffern[b >> 4];
      s += kZiffern[b & 15];
    }
  }
  return s;
}

std::optional<std::string> Entpackt(const std::string& wort) {
  std::string s;
  for (std::size_t i = 0; i < wort.size(); ++i) {
    if (wort[i] != '%') {
      s += wort[i];
      continue;
    }
    const int hoch = i + 1 < wort.size() ? Hexziffer(wort[i + 1]) : -1;
    const int tief = i + 2 < wort.size() ? Hexziffer(wort[i + 2]) : -1;
    if (hoch < 0 || tief < 0) return std::nullopt;
    s += static_cast<char>(hoch * 16 + tief);
    i += 2;
  }
  return s;
}

// Why a name read back is no level's file name. Names are only compared, never opened, so a
// ".." inside a name is fine; a folder is not.
std::optional<std::string> KeinLevelname(const std::string& name, Sprache sp) {
  if (name == "." || name == "..") return KeinSchlichterName("..", sp);
  if (name.empty() || name.find_first_of(std::string("/\0", 2)) != std::string::npos)
    return KeinSchlichterName(name, sp);
  return std::nullopt;
}

// What a text says: the readable lines, and a message for each one that is not. A text that is
// not a progress file at all (nothing, or another first line) is one message and nothing read.
struct Lesung {
  Fortschritt fortschritt;
  std::vector<std::string> fehler;
  bool gar = false;
};

Lesung Lies(const std::string& text, const std::string& name, Sprache sp) {
  Lesung l;
  std::istringstream s(text);
  std::string zeile;
  std::size_t nr = 0;
  auto fehler = [&](const std::string& was) {
    l.fehler.push_back(name + ":" + std::to_string(nr) + ": " + Druckbar(was));
  };
  while (std::getline(s, zeile)) {
    ++nr;
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (nr == 1) {
      if (zeile != kKopf) {
        fehler(Text(sp, "die erste Zeile muss \"%1\" lauten.", {kKopf}));
        l.gar = true;
        return l;
      }
      continue;
    }
    const auto w = Woerter(zeile);
    if (w.empty() || w[0][0] == '#') continue;
    if (w[0] != "gewonnen" || w.size() != 3) {
      fehler(Text(sp, "erwartet \"gewonnen NAME BESTZEIT_MS\"."));
      continue;
    }
    const std::optional<std::string> level = Entpackt(w[1]);
    if (!level) {
      fehler("\"" + w[1] + "\": " + Text(sp, "nach einem Prozentzeichen werden zwei Hexadezimalziffern erwartet."));
      continue;
    }
    if (auto warum = KeinLevelname(*level, sp)) {
      fehler("\"" + *level + "\": " + *warum);
      continue;
    }
    const auto ms = Ganzzahl<std::int64_t>(w[2]);
    if (!ms || *ms < 0) {
      fehler(Text(sp, "Bestzeit \"%1\" ist keine Zahl von Millisekunden.", {w[2]}));
      continue;
    }
    l.fortschritt.TrageEin(*level, *ms);
  }
  if (nr == 0) {
    fehler(Text(sp, "die Datei ist leer, erwartet wird \"%1\".", {kKopf}));
    l.gar = true;
  }
  return l;
}

bool GibtEs(const fs::path& datei) {
  std::error_code ec;
  return fs::symlink_status(datei, ec).type() != fs::file_type::not_found;
}

// The file read whole; a file that cannot be read at all is one message.
Lesung LiesDatei(const fs::path& datei, Sprache sp) {
  try {
    return Lies(LeseDatei(datei, "Fortschritt", {}, kGroesste, sp), datei.string(), sp);
  } catch (const Fehler& e) {
    Lesung l;
    l.fehler.push_back(e.what());
    l.gar = true;
    return l;
  }
}

std::string Meldung(const std::vector<std::string>& fehler, Sprache sp) {
  std::string s;
  for (std::size_t i = 0; i < fehler.size() && i < kGezeigt; ++i) s += (i ? " " : "") + fehler[i];
  if (fehler.size() > kGezeigt)
    s += " " + Text(sp, "(und %1 weitere Zeilen)", {std::to_string(fehler.size() - kGezeigt)});
  return s;
}

// Puts a damaged file aside as DATEI.kaputt (or .kaputt2, …), never over another; where it went.
std::optional<fs::path> LegeBeiseite(const fs::path& datei) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    const fs::path beiseite = datei.string() + ".kaputt" + (n > 1 ? std::to_string(n) : "");
    if (GibtEs(beiseite)) continue;
    fs::rename(datei, beiseite, ec);
    return ec ? std::nullopt : std::optional(beiseite);
  }
  return std::nullopt;
}

// Under the lock of aus: what the file holds now joins f; damaged lines put the file aside
// first, so what they held is not lost. A message when that happened.
std::optional<std::string> NimmDazu(const Ausgabedatei& aus, Fortschritt& f, Sprache sp) {
  if (!GibtEs(aus.Ziel())) return std::nullopt;
  const Lesung l = LiesDatei(aus.Ziel(), sp);
  for (const auto& [level, stand] : l.fortschritt.gewonnen) f.TrageEin(level, stand.bestzeitMs);
  if (l.fehler.empty()) return std::nullopt;
  const auto beiseite = LegeBeiseite(aus.Ziel());
  // Written over, the damaged lines would be gone.
  if (!beiseite)
    throw Fehler(Meldung(l.fehler, sp) + " " +
                 Text(sp, "Die Datei bleibt, wie sie ist; die übrigen Zeilen gelten weiter."));
  return Meldung(l.fehler, sp) + " " +
         Text(sp, "Sie liegt jetzt als \"%1\" daneben; die übrigen Zeilen gelten weiter.", {beiseite->string()});
}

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
    // What the reader would refuse (no file is named so) is not written.
    if (!KeinLevelname(level, Sprache::Deutsch))
      s += "gewonnen " + Verpackt(level) + " " + std::to_string(stand.bestzeitMs) + "\n";
  return s;
}

Fortschritt LeseFortschrittText(const std::string& text, const std::string& name, Sprache sp) {
  Lesung l = Lies(text, name, sp);
  if (!l.fehler.empty()) throw Fehler(l.fehler.front());
  return std::move(l.fortschritt);
}

GeleseneFortschritt LeseFortschritt(const fs::path& datei, Sprache sp) {
  GeleseneFortschritt g;
  if (!GibtEs(datei)) return g;
  const Lesung l = LiesDatei(datei, sp);
  g.fortschritt = l.fortschritt;
  if (l.fehler.empty()) return g;
  g.meldung = Meldung(l.fehler, sp);
  if (l.gar) {
    // Not a progress file at all: put aside, never overwritten, the player may want it back.
    const auto beiseite = LegeBeiseite(datei);
    *g.meldung += " " + (beiseite ? Text(sp, "Sie liegt jetzt als \"%1\" daneben; der Fortschritt beginnt neu.",
                                         {beiseite->string()})
                                  : Text(sp, "Die Datei bleibt, wie sie ist; der Fortschritt beginnt neu."));
    return g;
  }
  // Some lines damaged: those cost themselves. The file as it was goes aside and the rest is
  // written back at once, so the message comes once.
  try {
    Ausgabedatei aus(datei, sp, kWarteMs, "Fortschritt");
    if (auto meldung = NimmDazu(aus, g.fortschritt, sp)) g.meldung = *meldung;
    aus.Schreibe(FortschrittText(g.fortschritt));
    aus.Uebernimm();
  } catch (const Fehler& e) {
    *g.meldung +=
        " " + Text(sp, "Die Datei bleibt, wie sie ist; die übrigen Zeilen gelten weiter.") + " (" + e.what() + ")";
  }
  return g;
}

GeleseneFortschritt SchreibeFortschritt(const fs::path& datei, const Fortschritt& f, Sprache sp) {
  std::error_code ec;
  fs::create_directories(datei.parent_path(), ec);
  GeleseneFortschritt g;
  g.fortschritt = f;
  Ausgabedatei aus(datei, sp, kWarteMs, "Fortschritt");
  g.meldung = NimmDazu(aus, g.fortschritt, sp);
  aus.Schreibe(FortschrittText(g.fortschritt));
  aus.Uebernimm();
  return g;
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

std::string Zeittext(std::int64_t ms, Sprache sp) {
  if (ms < 0) ms = 0;
  const std::int64_t hundertstel = ms / 10;
  const std::int64_t sekunden = hundertstel / 100, minuten = sekunden / 60;
  std::string s = std::to_string(minuten) + ":";
  const auto zwei = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return s + zwei(sekunden % 60) + (sp == Sprache::Englisch ? "." : ",") + zwei(hundertstel % 100);
}

std::string Zehntelzeittext(std::int64_t ms, Sprache sp) {
  const std::string s = Zeittext(ms, sp);
  return s.substr(0, s.size() - 1);
}

std::string NaechsterLevel(const std::vector<std::string>& kampagne, const Fortschritt& f) {
  for (const std::string& level : kampagne)
    if (!f.Gewonnen(level)) return level;
  return kampagne.empty() ? std::string() : kampagne.front();
}
