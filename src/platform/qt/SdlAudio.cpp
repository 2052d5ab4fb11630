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

#include "../Datei.h"
#include "../Fehler.h"
#include "../Soundfont.h"

namespace {
// Cues share this one channel, so the newest cue always wins.
constexpr int kKlangKanal = 0;

bool IstDatei(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// SDL_mixer takes any file for MIDI and fails only when it plays; a real piece starts like this.
bool SiehtNachMidiAus(const std::vector<unsigned char>& d) {
  const std::string anfang(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(d.size(), 4)));
  return anfang == "MThd" || anfang == "RIFF";
}

// One note, enough for the synthesizer to load its instruments: proof that pieces will play.
constexpr unsigned char kProbestueck[] = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6,  0, 0,    0,  1,  0,  96,                               // format 0, 1 track
    'M', 'T', 'r', 'k', 0, 0, 0, 12, 0, 0x90, 60, 64, 96, 0x80, 60, 64, 0, 0xFF, 0x2F, 0};  // C4, end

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

namespace {
// The mixer is one per process; each device opens it (SDL counts) and the last one quits it.
int offeneGeraete = 0;
}  // namespace

SdlAudiogeraet::SdlAudiogeraet(const std::optional<std::filesystem::path>& soundfont) {
  // Before the mixer opens: Timidity reads its configuration then.
  const Synthesizer synthesizer = SucheSynthesizer(Suchorte::AusUmgebung(soundfont));
  if (!synthesizer.timidityCfg.empty()) setenv("TIMIDITY_CFG", synthesizer.timidityCfg.c_str(), 1);
  // SDL would turn Ctrl+C into an event nobody here reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::string grund;
  {
    StillesStderr still;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      grund = SDL_GetError();
    } else {
      sdl_ = true;
      ++offeneGeraete;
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
  PruefeSynthesizer(synthesizer);
}

void SdlAudiogeraet::PruefeSynthesizer(const Synthesizer& s) {
  if (const std::string meldung = SynthesizerMeldung(s); !meldung.empty()) std::cerr << meldung << "\n";
  if (!s.Gefunden()) return;
  // FluidSynth reads the soundfont from here when a piece is loaded.
  if (!s.soundfont.empty()) Mix_SetSoundFonts(s.soundfont.c_str());
  Mix_Music* probe = nullptr;
  {
    StillesStderr still;  // FluidSynth and Timidity talk on stderr while they look around
    probe = Mix_LoadMUS_RW(SDL_RWFromConstMem(kProbestueck, sizeof kProbestueck), 1);
  }
  if (!probe) {
    std::cerr << "Hinweis: der MIDI-Synthesizer antwortet nicht (" << Mix_GetError()
              << "), die Musik bleibt stumm. Für Musik eine andere Soundfont mit --soundfont DATEI.sf2 angeben.\n";
    return;
  }
  Mix_FreeMusic(probe);
  musik_ = true;
}

SdlAudiogeraet::~SdlAudiogeraet() {
  if (bereit_) Mix_CloseAudio();
  if (sdl_) {
    if (--offeneGeraete == 0) Mix_Quit();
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
  Mix_Chunk* klang = Lade(datei);
  if (!klang && datei != ersatz_) klang = Lade(ersatz_);
  if (klang) Mix_PlayChannel(kKlangKanal, klang, 0);
}

Mix_Chunk* SdlKlang::Lade(const std::filesystem::path& datei) {
  auto [it, neu] = klaenge_.try_emplace(datei.lexically_normal().string());
  if (!neu) return it->second.get();
  try {
    const std::vector<unsigned char> daten = LeseBytes(datei, "Klang");
    it->second.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(daten.data(), static_cast<int>(daten.size())), 1));
    if (!it->second)
      throw Fehler("Klang \"" + datei.string() + "\" ist keine lesbare WAV-Datei (" + Mix_GetError() + ").");
  } catch (const Fehler& e) {
    std::cerr << e.what() << (datei == ersatz_ ? " Es spielt kein Klang.\n" : " Es spielt der Ersatzklang.\n");
  }
  return it->second.get();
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
  daten_ = LeseBytes(datei, "Musikstück");
  if (!SiehtNachMidiAus(daten_))
    throw Fehler("Musikstück kann nicht geöffnet werden: " + datei.string() + " ist keine MIDI-Datei");
  if (!geraet_.MitMusik()) return;  // said once when the device opened
  stueck_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(daten_.data(), static_cast<int>(daten_.size())), 1);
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
