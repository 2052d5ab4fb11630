/*
 * Connects the campaign list, the progress file and the ghost recordings to what a finished run
 * yields. Progress is read from disk once and kept in stand_, which a win updates in memory,
 * merges with the file and writes back. The campaign file is read anew at each ask. Messages for
 * the player collect in meldungen_ until Meldungen hands them out, and a win takes them along in
 * its summary.
 */
#include "Durchspiel.h"

#include <system_error>
#include <utility>

#include "../objects/Welt.h"
#include "../platform/Datei.h"
#include "../platform/Druckbar.h"
#include "../platform/Fehler.h"
#include "lauf/Levellauf.h"

namespace fs = std::filesystem;

Durchspiel::Durchspiel(fs::path exeOrdner, fs::path datenOrdner, Sprache sprache)
    : exe_(std::move(exeOrdner)), daten_(std::move(datenOrdner)), sprache_(sprache) {}

// A missing campaign file gives an empty list and leaves fehler untouched; only a file that exists
// but fails to read fills it.
std::vector<Kampagneneintrag> Durchspiel::Kampagne(std::string* fehler) const {
  const fs::path datei = exe_ / "kampagne.txt";
  std::error_code ec;
  if (!fs::exists(datei, ec)) return {};
  try {
    return LeseKampagnendatei(datei, "kampagne.txt", sprache_).eintraege;
  } catch (const std::exception& e) {
    if (fehler) *fehler = e.what();
    return {};
  }
}

Fortschritt& Durchspiel::Stand() {
  if (!stand_) {
    GeleseneFortschritt gelesen = LeseFortschritt(Fortschrittsdatei(), sprache_);
    stand_ = std::move(gelesen.fortschritt);
    if (gelesen.meldung) meldungen_.push_back(std::move(*gelesen.meldung));
  }
  return *stand_;
}

// Taking the messages empties the store, so none is handed out twice.
std::vector<std::string> Durchspiel::Meldungen() { return std::exchange(meldungen_, {}); }

std::optional<std::string> Durchspiel::Startlevel() const {
  std::vector<std::string> kampagne;
  for (const Kampagneneintrag& e : Kampagne()) kampagne.push_back(e.datei);
  Fortschritt f;
  std::error_code ec;
  if (fs::exists(Fortschrittsdatei(), ec)) {
    try {
      f = LeseFortschrittText(LeseDatei(Fortschrittsdatei()), "fortschritt.txt");
    } catch (const std::exception&) {
      f = {};  // begins at the start; the window reports the file
    }
  }
  // With every level won this is the campaign's first again; it is empty only when the campaign
  // is.
  std::string naechstes = NaechsterLevel(kampagne, f);
  if (naechstes.empty()) return std::nullopt;
  return naechstes;
}

std::string Durchspiel::Titel(const std::string& level) const {
  const std::string name = fs::path(level).filename().string();
  fs::path pfad = level;
  // A bare file name counts from the game's folder, so its parent is exe_ and the check below
  // holds.
  if (pfad.is_relative()) pfad = exe_ / pfad;
  std::error_code ec;
  // Only a level of the game's folder is the campaign's.
  if (fs::equivalent(pfad.parent_path(), exe_, ec))
    for (const Kampagneneintrag& e : Kampagne())
      if (e.datei == name) return e.Titel(sprache_);
  return Druckbar(name);
}

fs::path Durchspiel::Geisterdatei(const std::string& level) const {
  return daten_ / "geister" / fs::path(level).filename();
}

Zusammenfassung Durchspiel::Sieg(const Laufergebnis& e) {
  Zusammenfassung z;
  // The bare file name is the key for progress, ghost and campaign entry alike; the folder plays
  // no part.
  z.level = fs::path(e.level).filename().string();
  z.zeitMs = e.zeitMs;
  z.mb = e.mb;
  z.lebenVerloren = e.lebenVerloren;
  Fortschritt& f = Stand();
  z.neueBestzeit = f.TrageEin(z.level, e.zeitMs);
  try {
    // Another window on the same data folder may have won meanwhile: its wins and better times join.
    GeleseneFortschritt zusammen = SchreibeFortschritt(Fortschrittsdatei(), f, sprache_);
    // f refers to stand_, so the merged progress replaces the one in memory. If writing throws,
    // stand_ keeps this win.
    f = std::move(zusammen.fortschritt);
    // Best in memory 60000, this run 50000, but the file already holds 45000: the merge keeps
    // 45000, so this is no best time and no ghost is written.
    z.neueBestzeit = z.neueBestzeit && f.Bestzeit(z.level) == e.zeitMs;
    if (zusammen.meldung) meldungen_.push_back(std::move(*zusammen.meldung));
  } catch (const std::exception& x) {
    // The progress stays in memory; the next win tries again.
    if (!std::exchange(schreibfehlerGesagt_, true))
      meldungen_.push_back(Text(sprache_,
                                "Der Fortschritt konnte nicht gespeichert werden:\n%1\nDas Spiel merkt ihn sich weiter "
                                "und versucht es beim nächsten Sieg wieder.",
                                {x.what()}));
  }
  // The merged best, which can be below this run's time.
  z.bestzeitMs = f.Bestzeit(z.level).value_or(e.zeitMs);
  // The best run's recording becomes the level's ghost; written whole or not at all.
  if (z.neueBestzeit && !e.aufzeichnung.empty()) {
    const fs::path datei = Geisterdatei(e.level);
    std::error_code ec;
    fs::create_directories(datei.parent_path(), ec);
    try {
      SchreibeDateiGanz(datei, e.aufzeichnung, sprache_);
    } catch (const Fehler& x) {
      z.geistFehler =
          Text(sprache_, "Der Geist von \"%1\" kann nicht gespeichert werden: %2", {Druckbar(z.level), x.what()});
    }
  }
  const auto kampagne = Kampagne();
  for (std::size_t i = 0; i < kampagne.size(); ++i)
    if (kampagne[i].datei == z.level) {
      z.parzeit = kampagne[i].parzeit;
      // The last level leaves naechstes empty.
      if (i + 1 < kampagne.size()) z.naechstes = kampagne[i + 1].datei;
      break;
    }
  // With a par of 60 seconds, up to 60000 ms is gold, up to 90000 silver; without a par it is
  // bronze.
  z.medaille = z.parzeit > 0 ? MedailleFuer(e.zeitMs, z.parzeit) : Medaille::Bronze;
  z.meldungen = Meldungen();
  return z;
}

bool Durchspiel::UhrSteht(const Welt& s, bool boxOffen, bool pausiert) {
  return pausiert || boxOffen || s.MenueAktiv;
}
