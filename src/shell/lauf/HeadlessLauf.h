#pragma once
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "Optionen.h"

// --headless: the game without window and sound, its clock moved as fast as the machine goes,
// fed by the replay. Game frames are drawn only for --screenshot. 0 on success; 1 when the
// level cannot be loaded or a file fails.
// The level's messages in sprache; what is drawn and traced is the same in every language.
int LaufeHeadless(const Optionen& o, const std::filesystem::path& exeOrdner, std::ostream& aus, std::ostream& fehler,
                  Sprache sprache = Sprache::Deutsch);

// --soak: random key play on every shipped level (Map*.txt beside the executable, or the
// one of --level) for o.dauerlauf seconds of game time in all, split evenly. After every tick
// it checks that Schuesse counts the shots in ObjektListe and that every block's Nummer is its
// slot. Game frames are left out, as in every headless run. The last line says how much game
// time ran and whether anything broke; 1 if it did.
int Dauerlauf(const Optionen& o, const std::filesystem::path& exeOrdner, std::ostream& aus, std::ostream& fehler);

// What random play on one level did.
struct Zufallslauf {
  bool geladen = true;
  std::int64_t spielzeit = 0;  // ms
  std::int64_t ticks = 0;
  std::int64_t neustarts = 0;
  std::int64_t verstoesse = 0;
};

// Random key play on one level for ms of game time, headless, with the checks of the soak run
// (violations are reported on aus). In the menu it presses Escape after a short look, so a lost
// or won game starts again. bilder: draw the game frames too.
Zufallslauf SpieleZufaellig(const std::string& level, std::int64_t ms, std::uint64_t saat,
                            const std::filesystem::path& exeOrdner, bool bilder, std::ostream& aus,
                            std::ostream& fehler);
