#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "../Fehler.h"

namespace {
// Cues share this one channel, so the newest cue always wins.
constexpr int kKlangKanal = 0;
constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

bool IstDatei(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// SDL_mixer takes any file for MIDI and fails only when it plays; a real piece starts like this.
bool SiehtNachMidiAus(const std::filesystem::path& p) {
  char kopf[4] = {};
  std::ifstream datei(p, std::ios::binary);
  datei.read(kopf, sizeof kopf);
  const std::string anfang(kopf, static_cast<std::size_t>(datei.gcount()));
  return anfang == "MThd" || anfang == "RIFF";
}

void WarneStumm(const std::string& grund) {
  std::cerr << "Warnung: kein Audiogerät verfügbar (" << grund << "), das Spiel läuft ohne Ton.\n";
}

// ALSA reports every failed attempt on stderr, line by line; our one warning says it all.
class StillesStderr {
 public:
  StillesStderr() {
    std::fflush(stderr);
    alt_ = dup(STDERR_FILENO);
    const int nichts = open("/dev/null", O_WRONLY);
    if (nichts >= 0) {
      dup2(nichts, STDERR_FILENO);
      close(nichts);
    }
  }
  ~StillesStderr() {
    std::fflush(stderr);
    if (alt_ >= 0) {
      dup2(alt_, STDERR_FILENO);
      close(alt_);
    }
  }
  StillesStderr(const StillesStderr&) = delete;
  StillesStderr& operator=(const StillesStderr&) = delete;

 private:
  int alt_;
};
}  // namespace

SdlAudiogeraet::SdlAudiogeraet() {
  // FluidSynth reads the soundfont from here when the piece is loaded.
  if (!std::getenv("SDL_SOUNDFONTS") && IstDatei(kSoundfont)) setenv("SDL_SOUNDFONTS", kSoundfont, 0);
  // SDL would turn Ctrl+C into an event nobody here reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::string grund;
  {
    StillesStderr still;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      grund = SDL_GetError();
    } else {
      sdl_ = true;
      Mix_Init(MIX_INIT_MID);
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        grund = Mix_GetError();
      else
        bereit_ = true;
    }
  }
  if (!bereit_) {
    WarneStumm(grund);
    return;
  }
  Mix_AllocateChannels(kKlangKanal + 1);
}

SdlAudiogeraet::~SdlAudiogeraet() {
  if (bereit_) Mix_CloseAudio();
  if (sdl_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudiogeraet::SetzeLautstaerke(int musik, int klang) {
  if (!bereit_) return;
  auto stufe = [](int prozent) { return std::clamp(prozent, 0, 100) * MIX_MAX_VOLUME / 100; };
  Mix_VolumeMusic(stufe(musik));
  Mix_Volume(-1, stufe(klang));
}

void SdlKlang::Freigabe::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

SdlKlang::~SdlKlang() {
  if (geraet_.Bereit()) Mix_HaltChannel(kKlangKanal);
  klaenge_.clear();
}

void SdlKlang::SpieleWav(const std::filesystem::path& datei) {
  if (!geraet_.Bereit()) return;
  Mix_HaltChannel(kKlangKanal);
  auto [it, neu] = klaenge_.try_emplace(datei.lexically_normal().string());
  if (neu) {
    it->second.reset(Mix_LoadWAV(datei.c_str()));
    if (!it->second) std::cerr << "Klang fehlt oder ist nicht lesbar: " << datei.string() << "\n";
  }
  if (it->second) Mix_PlayChannel(kKlangKanal, it->second.get(), 0);
}

SdlMusik::~SdlMusik() { Schliesse(); }

void SdlMusik::Schliesse() {
  if (!stueck_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(stueck_);
  stueck_ = nullptr;
}

void SdlMusik::Oeffne(const std::filesystem::path& datei) {
  Schliesse();
  if (!IstDatei(datei)) throw Fehler("Musikstück kann nicht geöffnet werden: " + datei.string());
  if (!geraet_.Bereit()) return;
  if (!SiehtNachMidiAus(datei))
    throw Fehler("Musikstück kann nicht geöffnet werden: " + datei.string() + " ist keine MIDI-Datei");
  stueck_ = Mix_LoadMUS(datei.c_str());
  if (!stueck_) throw Fehler("Musikstück kann nicht geöffnet werden: " + datei.string() + " (" + Mix_GetError() + ")");
}

void SdlMusik::Play() {
  if (!stueck_) return;
  // Paused music counts as playing; music that has ended does not and starts again from the top.
  if (Mix_PlayingMusic()) {
    if (Mix_PausedMusic()) Mix_ResumeMusic();
    return;
  }
  Mix_PlayMusic(stueck_, 0);  // once, no repeat
}

void SdlMusik::Stop() {
  if (stueck_ && Mix_PlayingMusic()) Mix_PauseMusic();
}
