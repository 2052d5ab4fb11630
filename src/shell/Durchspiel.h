#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../level/Kampagne.h"
#include "../platform/Sprache.h"
#include "Fortschritt.h"

struct Laufergebnis;
struct Welt;

// What the summary after a won level shows, all of it decided here.
struct Zusammenfassung {
  std::string level;  // the level's file name
  std::int64_t zeitMs = 0;
  bool neueBestzeit = false;
  std::int64_t bestzeitMs = 0;
  std::int32_t mb = 0;
  int lebenVerloren = 0;
  std::int32_t parzeit = 0;  // seconds; 0 outside the campaign
  Medaille medaille = Medaille::Keine;
  std::optional<std::string> naechstes;  // the campaign's next level
  // Said once to the player in a box: a damaged progress file set aside, a failed write.
  std::vector<std::string> meldungen;
  // The ghost could not be saved: said on the error output, the win counts all the same.
  std::optional<std::string> geistFehler;
};

// The play-through of the campaign, below any window: which levels there are and under which
// titles, the player's progress and where it is kept, where a start goes on, what a win gives
// (best time, medal, the ghost of the best run, the next level) and when the run clock stands.
// The desktop window and the browser page drive it; neither decides any of this itself.
class Durchspiel {
 public:
  // exeOrdner: the game's folder (levels, kampagne.txt); datenOrdner: the player's own (progress,
  // ghosts).
  Durchspiel(std::filesystem::path exeOrdner, std::filesystem::path datenOrdner, Sprache sprache);

  // The campaign's levels in order; empty without a readable campaign (Fehler names why).
  std::vector<Kampagneneintrag> Kampagne(std::string* fehler = nullptr) const;
  // The progress, read at the first ask; a damaged file is set aside and said once (Meldungen).
  Fortschritt& Stand();
  // Where a start without a level goes: the campaign's next level not won yet, never a locked one.
  // Only reads the progress file: a damaged one is the window's to report.
  std::optional<std::string> Startlevel() const;
  // The level's title as the player reads it: the campaign's, in the player's language, for a
  // level of the game's folder; else its file name.
  std::string Titel(const std::string& level) const;
  // A won run: progress merged and written under its lock, the best run kept as the ghost.
  Zusammenfassung Sieg(const Laufergebnis& e);
  // The recording of a level's best run, its ghost.
  std::filesystem::path Geisterdatei(const std::string& level) const;
  std::filesystem::path Fortschrittsdatei() const { return daten_ / "fortschritt.txt"; }
  // Messages gathered since the last look (damaged progress), for the window to show once.
  std::vector<std::string> Meldungen();

  // The run clock stands whenever no tick runs for the player: the game's menu, a box, the
  // chooser or another pause of the window, away from the window (when that pauses the game).
  static bool UhrSteht(const Welt& s, bool boxOffen, bool pausiert);

 private:
  std::filesystem::path exe_, daten_;
  Sprache sprache_;
  std::optional<Fortschritt> stand_;
  std::vector<std::string> meldungen_;
  bool schreibfehlerGesagt_ = false;
};
