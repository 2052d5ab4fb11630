#pragma once
#include <cstddef>
#include <cstdint>

// What one file from a stranger may ask of the game, in one place. Every reader checks its limit
// before it takes the memory or the time, and stops with a German message naming file and line.
// The shipped content stays far inside (levels of 7 KB, recordings of 70 s, pictures well under a
// megapixel); the values are listed for players in docs/LEVELFORMAT.md.
namespace Grenzen {

#ifndef PLIMM_KLEINE_GRENZEN

// File sizes, refused from the file's size before anything is read.
constexpr std::uintmax_t kLeveldatei = 16u << 20;
constexpr std::uintmax_t kAufzeichnung = 32u << 20;  // proofs are recordings
// The largest picture LeseBmp takes, 32 bits per pixel, and room for its headers.
constexpr std::uintmax_t kBilddatei = 72u << 20;

// Lines of a level or recording, and the length of one line.
constexpr std::size_t kZeilen = 2'000'000;
constexpr std::size_t kZeilenlaenge = 4096;

// Records one level may hold.
constexpr std::int32_t kDatensaetze = 250'000;

// Pixels of all pictures one level build loads together (each counted once): 256 MB decoded.
constexpr std::int64_t kBildpunkteJeLevel = std::int64_t{1} << 26;
// Bytes of decoded pictures the process keeps: the level played, the one a level switch builds
// beside it, and the menu's; pictures nothing holds any more are dropped first.
constexpr std::int64_t kBildcacheBytes = std::int64_t{3} * 4 * kBildpunkteJeLevel;

// A campaign file: its size, its lines, and the length of a level's title in it.
constexpr std::uintmax_t kKampagnendatei = 64u << 10;
constexpr std::size_t kKampagnenzeilen = 1000;
constexpr std::size_t kTitellaenge = 80;

// Game time a recording or proof may ask for, in ms: six hours.
constexpr std::int64_t kSpielzeit = 6LL * 60 * 60 * 1000;

// Work one check or replay may cost in all (a campaign check: all its levels and proofs), in
// units of one object in one tick (about 10 ns of CPU here). A tick costs its objects and enemies and
// kArbeitJeTakt; every ms of game time kArbeitJeMs (the menu's timer runs each ms); a level
// built costs kArbeitJeLevel and kArbeitJeDatensatz per record, and its pictures' decoded
// pixels over kBildpunkteJeArbeit. A shipped proof costs under 1/300 of it, the shipped
// campaign check all in all about 1/20.
constexpr std::int64_t kArbeit = 500'000'000;
// The level chooser draws a preview only of a level file up to this size (building one at the
// record budget would hold the window for seconds); larger ones get an empty square.
constexpr std::uintmax_t kVorschauLeveldatei = 1u << 20;
constexpr std::int64_t kArbeitJeTakt = 100;
constexpr std::int64_t kArbeitJeMs = 5;
constexpr std::int64_t kArbeitJeLevel = 20'000;
constexpr std::int64_t kArbeitJeDatensatz = 600;
constexpr std::int64_t kBildpunkteJeArbeit = 1;

#else
// The fuzzers' build: the same checks at sizes a fuzzer reaches in a few steps.
constexpr std::uintmax_t kLeveldatei = 64u << 10;
constexpr std::uintmax_t kAufzeichnung = 64u << 10;
constexpr std::uintmax_t kBilddatei = 4u << 20;
constexpr std::size_t kZeilen = 2'000;
constexpr std::size_t kZeilenlaenge = 4096;
constexpr std::int32_t kDatensaetze = 500;
constexpr std::int64_t kBildpunkteJeLevel = std::int64_t{1} << 20;
constexpr std::int64_t kBildcacheBytes = std::int64_t{3} * 4 * kBildpunkteJeLevel;
constexpr std::int64_t kSpielzeit = 20 * 1000;
constexpr std::int64_t kArbeit = 2'000'000;
constexpr std::uintmax_t kVorschauLeveldatei = 16u << 10;
constexpr std::int64_t kArbeitJeTakt = 100;
constexpr std::int64_t kArbeitJeMs = 5;
constexpr std::int64_t kArbeitJeLevel = 20'000;
constexpr std::int64_t kArbeitJeDatensatz = 600;
constexpr std::int64_t kBildpunkteJeArbeit = 1;
constexpr std::uintmax_t kKampagnendatei = 8u << 10;
constexpr std::size_t kKampagnenzeilen = 100;
constexpr std::size_t kTitellaenge = 80;
#endif

}  // namespace Grenzen
