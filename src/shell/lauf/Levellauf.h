#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Beobachter.h"

class Aufnahme;
class TForm1;

// What a won run of a level gives the player.
struct Laufergebnis {
  std::string level;        // the level file as the game opened it
  std::int64_t zeitMs = 0;  // game time from the level start to the win
  std::int32_t mb = 0;      // the figure's MB at the win
  int lebenVerloren = 0;
  // The run as a recording from its level start, for its ghost; empty when none was made.
  std::string aufzeichnung;
};

// Watches the run of the level being played, as the window shows it: its game time (20 ms for
// each tick since the level start), its ticks, the lives it cost and its win. It only reads the
// world; traces and recordings see no difference.
class Levellauf : private Laufbeobachter {
 public:
  // The level on the form now counts as started now. aufnehmen: each run from its level start
  // is recorded in memory beside whatever else records (its ghost when it is won); the level
  // already started is recorded when its seed is given.
  Levellauf(TForm1& form, bool aufnehmen, std::optional<std::uint64_t> saat = std::nullopt);
  ~Levellauf() override;
  Levellauf(const Levellauf&) = delete;
  Levellauf& operator=(const Levellauf&) = delete;

  // Milliseconds of game time since the level started; it stands still once the level is won.
  std::int64_t Zeit() const;
  static constexpr std::int64_t kMsProTakt = 20;
  // The ticks of timer_run since the level started.
  std::int64_t Takte() const { return takte_; }
  // Counts up at every level start.
  int Starts() const { return starts_; }
  // Once per level start, after the tick that won it.
  std::function<void(const Laufergebnis&)> BeiSieg;

 private:
  void Beginne();
  void NimmAuf();
  void BeiKlang(const std::filesystem::path& datei) override;
  void BeiTaktEnde() override;

  TForm1& form_;
  std::optional<std::int64_t> ende_;  // the ticks at the win
  std::int64_t takte_ = 0;
  std::optional<std::int32_t> leben_;
  int verloren_ = 0;
  int starts_ = 0;
  bool aufnehmen_;
  std::unique_ptr<Aufnahme> aufnahme_;
  // The seed of the last level start, as the platform gave it (a recording replays with it).
  std::function<std::uint64_t()> saatVorher_;
  std::optional<std::uint64_t> saat_;
};
