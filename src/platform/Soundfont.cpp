/*
 * Picks the instruments for MIDI music by looking at files alone. AusUmgebung gathers the wishes
 * of the user, SucheSynthesizer tries them before the system folders, and SynthesizerMeldung turns
 * the result into one line of text. Wishes that fail are noted in verworfen and the search goes
 * on, so a bad path costs a notice, not the music.
 */
#include "Soundfont.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

Suchorte Suchorte::AusUmgebung(std::optional<fs::path> option) {
  Suchorte o;
  o.option = std::move(option);
  if (const char* s = std::getenv("SDL_SOUNDFONTS")) o.sdlSoundfonts = s;
  if (const char* s = std::getenv("TIMIDITY_CFG")) o.timidityCfg = s;
  // An empty value is ignored here, so wurzel keeps its "/".
  if (const char* s = std::getenv("PLIMMJAGD_WURZEL"); s && *s) o.wurzel = s;
  return o;
}

namespace {

// relative_path drops the leading '/', since appending an absolute path would replace wurzel:
// "/tmp/x" and "/etc/timidity.cfg" give "/tmp/x/etc/timidity.cfg".
fs::path UnterWurzel(const fs::path& wurzel, const char* pfad) { return wurzel / fs::path(pfad).relative_path(); }

bool IstDatei(const fs::path& p) {
  // With ec a missing or unreachable path yields false instead of an exception.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// Empty parts are dropped: "a.sf2:;b.sf2" gives two paths, an empty list none.
std::vector<std::string> Teile(const std::string& liste) {
  std::vector<std::string> teile;
  std::string teil;
  for (char c : liste) {
    if (c == ':' || c == ';') {
      if (!teil.empty()) teile.push_back(teil);
      teil.clear();
    } else {
      teil += c;
    }
  }
  if (!teil.empty()) teile.push_back(teil);
  return teile;
}

// The soundfonts of one folder: "default*" first (Debian and Fedora link their choice there).
std::vector<fs::path> ImOrdner(const fs::path& ordner) {
  std::vector<fs::path> dateien;
  std::error_code ec;
  // A missing folder sets ec and gives an empty list; an error on the way ends the loop with the
  // files gathered so far.
  for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    const std::string endung = it->path().extension().string();
    if (endung == ".sf2" || endung == ".sf3" || endung == ".SF2" || endung == ".SF3") dateien.push_back(it->path());
  }
  // A directory is read in no fixed order; sorting makes the choice repeatable.
  std::sort(dateien.begin(), dateien.end(), [](const fs::path& a, const fs::path& b) {
    const bool da = a.filename().string().rfind("default", 0) == 0;
    const bool db = b.filename().string().rfind("default", 0) == 0;
    return da != db ? da : a.filename() < b.filename();
  });
  return dateien;
}

}  // namespace

std::vector<fs::path> SoundfontOrdner(const fs::path& wurzel) {
  return {UnterWurzel(wurzel, "/usr/share/sounds/sf2"), UnterWurzel(wurzel, "/usr/share/sounds/sf3"),
          UnterWurzel(wurzel, "/usr/share/soundfonts"), UnterWurzel(wurzel, "/usr/local/share/soundfonts")};
}

std::vector<fs::path> TimidityDateien(const fs::path& wurzel) {
  return {UnterWurzel(wurzel, "/etc/timidity.cfg"), UnterWurzel(wurzel, "/etc/timidity/timidity.cfg"),
          UnterWurzel(wurzel, "/etc/timidity/freepats.cfg"), UnterWurzel(wurzel, "/usr/share/timidity/timidity.cfg"),
          UnterWurzel(wurzel, "/usr/local/lib/timidity/timidity.cfg")};
}

bool IstSoundfont(const fs::path& pfad) {
  if (!IstDatei(pfad)) return false;
  std::ifstream f(pfad, std::ios::binary);
  char kopf[12] = {};
  // A file shorter than the 12 bytes fails here.
  if (!f.read(kopf, sizeof kopf)) return false;
  // Bytes 4 to 7 hold the RIFF size and are not checked.
  return std::string(kopf, 4) == "RIFF" && std::string(kopf + 8, 4) == "sfbk";
}

Synthesizer SucheSynthesizer(const Suchorte& orte) {
  Synthesizer s;
  // Only for places the user named: a failure is recorded. The system folders below call
  // IstSoundfont directly, so other files there are passed over silently.
  auto pruefe = [&](const fs::path& p, const std::string& woher) {
    if (IstSoundfont(p)) {
      s.soundfont = p;
      return true;
    }
    s.verworfen.push_back(woher + " \"" + p.string() + "\" ist keine lesbare Soundfont");
    return false;
  };
  bool gefunden = orte.option && pruefe(*orte.option, "--soundfont");
  if (!gefunden && orte.sdlSoundfonts)
    for (const auto& p : Teile(*orte.sdlSoundfonts))
      if ((gefunden = pruefe(p, "SDL_SOUNDFONTS"))) break;
  for (const auto& ordner : SoundfontOrdner(orte.wurzel)) {
    if (gefunden) break;
    for (const auto& p : ImOrdner(ordner))
      if ((gefunden = IstSoundfont(p))) {
        s.soundfont = p;
        break;
      }
  }
  // Looked up even when a soundfont was found; both results can be set.
  if (orte.timidityCfg && !orte.timidityCfg->empty()) {
    if (IstDatei(*orte.timidityCfg))
      s.timidityCfg = *orte.timidityCfg;
    else
      s.verworfen.push_back("TIMIDITY_CFG \"" + *orte.timidityCfg + "\" gibt es nicht");
  }
  // The first existing file wins, and one from TIMIDITY_CFG is kept.
  for (const auto& p : TimidityDateien(orte.wurzel))
    if (s.timidityCfg.empty() && IstDatei(p)) s.timidityCfg = p;
  return s;
}

std::string SynthesizerMeldung(const Synthesizer& s) {
  std::string verworfen;
  for (const auto& v : s.verworfen) verworfen += (verworfen.empty() ? "" : "; ") + v;
  // With something found, a line appears only if a wish was passed over; a soundfont is named
  // ahead of a Timidity configuration.
  if (s.Gefunden()) {
    if (verworfen.empty()) return {};
    return "Hinweis: " + verworfen + ", die Musik spielt mit " +
           (s.soundfont.empty() ? "der Timidity-Konfiguration \"" + s.timidityCfg.string()
                                : "der Soundfont \"" + s.soundfont.string()) +
           "\".";
  }
  return "Hinweis: keine Soundfont und keine Timidity-Konfiguration gefunden" +
         (verworfen.empty() ? std::string() : " (" + verworfen + ")") +
         ", die Musik bleibt stumm. Für Musik eine Soundfont installieren (z. B. das Paket "
         "timgm6mb-soundfont oder fluid-soundfont-gm) oder mit --soundfont DATEI.sf2 angeben.";
}
