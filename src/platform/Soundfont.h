#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where MIDI music finds its instruments: a soundfont for FluidSynth, or a Timidity configuration.
// Plain file look-ups, no sound library involved.
struct Suchorte {
  std::optional<std::filesystem::path> option;  // --soundfont
  std::optional<std::string> sdlSoundfonts;     // SDL_SOUNDFONTS: paths separated by ':' or ';'
  std::optional<std::string> timidityCfg;       // TIMIDITY_CFG
  // Prefix of the system folders; "/" except in tests, which point it at a fake machine.
  std::filesystem::path wurzel = "/";

  // From the environment: SDL_SOUNDFONTS, TIMIDITY_CFG and PLIMMJAGD_WURZEL (tests only).
  static Suchorte AusUmgebung(std::optional<std::filesystem::path> option);
};

struct Synthesizer {
  std::filesystem::path soundfont;    // empty: none found
  std::filesystem::path timidityCfg;  // empty: none found
  // Places that were asked for but hold no soundfont (German, for the one line on stderr).
  std::vector<std::string> verworfen;

  bool Gefunden() const { return !soundfont.empty() || !timidityCfg.empty(); }
};

// The system folders searched for *.sf2 and *.sf3, in order (Debian/Ubuntu, openSUSE, Fedora, Arch).
std::vector<std::filesystem::path> SoundfontOrdner(const std::filesystem::path& wurzel);
// The Timidity configurations SDL_mixer would read, in order.
std::vector<std::filesystem::path> TimidityDateien(const std::filesystem::path& wurzel);
// A readable file that starts like a SoundFont 2 (RIFF … sfbk; .sf3 has the same frame).
bool IstSoundfont(const std::filesystem::path& pfad);

// --soundfont first, then SDL_SOUNDFONTS, then the system folders (in each folder "default*"
// first, then by name); Timidity's configuration is looked up as well.
Synthesizer SucheSynthesizer(const Suchorte& orte);

// The one line for stderr: why music stays silent and how to get it, or which asked-for soundfont
// was passed over for the one found; empty when there is nothing to say.
std::string SynthesizerMeldung(const Synthesizer& s);
