#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "../Plattform.h"

struct Mix_Chunk;
struct Synthesizer;
struct _Mix_Music;

// The sound card, opened once for cues and music. Without one the game runs silent and says
// so once on stderr. MIDI needs a synthesizer (a soundfont, or Timidity's configuration): it is
// looked for here (`soundfont` from --soundfont first) and tried once; without one the music
// is silent, also with one line on stderr.
class SdlAudiogeraet {
 public:
  explicit SdlAudiogeraet(const std::optional<std::filesystem::path>& soundfont = std::nullopt);
  ~SdlAudiogeraet();
  SdlAudiogeraet(const SdlAudiogeraet&) = delete;
  SdlAudiogeraet& operator=(const SdlAudiogeraet&) = delete;

  bool Bereit() const { return bereit_; }
  // Whether MIDI pieces can be played (a synthesizer was found and answered).
  bool MitMusik() const { return musik_; }
  // Volumes in percent (0 is silent), for the music and for the cues; kept for later pieces.
  void SetzeLautstaerke(int musik, int klang);

 private:
  void PruefeSynthesizer(const Synthesizer& s);
  bool sdl_ = false;
  bool bereit_ = false;
  bool musik_ = false;
};

// Cues on one mixer channel: a new cue halts the one that is playing. A cue whose file is missing
// or unreadable plays the default cue `ersatz` instead and is named once on stderr.
class SdlKlang : public Klangspieler {
 public:
  SdlKlang(SdlAudiogeraet& geraet, std::filesystem::path ersatz) : geraet_(geraet), ersatz_(std::move(ersatz)) {}
  ~SdlKlang() override;
  void SpieleWav(const std::filesystem::path& datei) override;

 private:
  struct Freigabe {
    void operator()(Mix_Chunk* c) const;
  };
  Mix_Chunk* Lade(const std::filesystem::path& datei);
  SdlAudiogeraet& geraet_;
  std::filesystem::path ersatz_;
  // By path; an empty entry is a file that could not be read (reported once).
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Freigabe>> klaenge_;
};

// One MIDI piece through FluidSynth. It plays once and does not repeat; Stop pauses, so the
// next Play continues where it stopped.
class SdlMusik : public Musikgeraet {
 public:
  explicit SdlMusik(SdlAudiogeraet& geraet) : geraet_(geraet) {}
  ~SdlMusik() override;
  void Oeffne(const std::filesystem::path& datei) override;
  void Play() override;
  void Stop() override;

 private:
  void Schliesse();
  SdlAudiogeraet& geraet_;
  _Mix_Music* stueck_ = nullptr;
  std::vector<unsigned char> daten_;  // the piece's bytes; SDL_mixer reads them while it plays
};
