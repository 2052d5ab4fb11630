#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "../Plattform.h"

struct Mix_Chunk;
struct _Mix_Music;

// The sound card, opened once for cues and music. Without one the game runs silent and says
// so once on stderr.
class SdlAudiogeraet {
 public:
  SdlAudiogeraet();
  ~SdlAudiogeraet();
  SdlAudiogeraet(const SdlAudiogeraet&) = delete;
  SdlAudiogeraet& operator=(const SdlAudiogeraet&) = delete;

  bool Bereit() const { return bereit_; }
  // Volumes in percent (0 is silent), for the music and for the cues; kept for later pieces.
  void SetzeLautstaerke(int musik, int klang);

 private:
  bool sdl_ = false;
  bool bereit_ = false;
};

// Cues on one mixer channel: a new cue halts the one that is playing.
class SdlKlang : public Klangspieler {
 public:
  explicit SdlKlang(SdlAudiogeraet& geraet) : geraet_(geraet) {}
  ~SdlKlang() override;
  void SpieleWav(const std::filesystem::path& datei) override;

 private:
  struct Freigabe {
    void operator()(Mix_Chunk* c) const;
  };
  SdlAudiogeraet& geraet_;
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
};
