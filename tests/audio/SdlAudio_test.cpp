// The window's sound back end on SDL's dummy driver: the default cue for missing cue files, and
// music that stays silent (with one line) when no synthesizer is found.
#include "platform/qt/SdlAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/Fehler.h"

namespace fs = std::filesystem;

namespace {

std::atomic<int> zaehler{0};

// What the back end says on std::cerr while it lives.
class Mitschrift {
 public:
  Mitschrift() : alt_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~Mitschrift() { std::cerr.rdbuf(alt_); }
  std::string Text() const { return text_.str(); }
  int Zeilen() const {
    const std::string t = text_.str();
    return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
  }

 private:
  std::ostringstream text_;
  std::streambuf* alt_;
};

class SdlAudio : public ::testing::Test {
 protected:
  SdlAudio()
      : ordner(fs::temp_directory_path() /
               ("plimm-audio-" + std::to_string(getpid()) + "-" + std::to_string(zaehler++))) {
    fs::create_directories(ordner / "sounds");
    fs::create_directories(ordner / "wurzel");
    fs::copy_file(fs::path(PLIMM_BUILD_DIR) / "sounds" / "standard.wav", ordner / "sounds" / "standard.wav");
    // The machine's soundfonts and Timidity stay out of sight unless a test names one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("PLIMMJAGD_WURZEL", (ordner / "wurzel").c_str(), 1);
    unsetenv("SDL_SOUNDFONTS");
    unsetenv("TIMIDITY_CFG");
  }
  ~SdlAudio() override {
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
  fs::path ordner;
};

TEST_F(SdlAudio, AMissingCuePlaysTheDefaultCueAndIsNamedOncePerFile) {
  // Each missing file is named the first time it is asked for; the default cue plays every time.
  Mitschrift mit;
  SdlAudiogeraet geraet;
  ASSERT_TRUE(geraet.Bereit());
  SdlKlang klang(geraet, ordner / "sounds" / "standard.wav");
  const int vorher = mit.Zeilen();  // the device's own line about the silent music
  for (int i = 0; i < 3; ++i) {
    klang.SpieleWav(ordner / "sounds" / "start3.wav");
    EXPECT_TRUE(Mix_Playing(0)) << i;
    klang.SpieleWav(ordner / "sounds" / "sieg1.wav");
    EXPECT_TRUE(Mix_Playing(0)) << i;
  }
  EXPECT_EQ(mit.Zeilen() - vorher, 2) << mit.Text();
  EXPECT_NE(mit.Text().find("start3.wav"), std::string::npos) << mit.Text();
  EXPECT_NE(mit.Text().find("sieg1.wav"), std::string::npos) << mit.Text();
  EXPECT_NE(mit.Text().find("Ersatzklang"), std::string::npos) << mit.Text();
}

TEST_F(SdlAudio, ABrokenCueFileIsTreatedLikeAMissingOne) {
  // A file that is no WAV is named with the reason and replaced by the default cue.
  std::ofstream(ordner / "sounds" / "kaputt.wav") << "RIFF und sonst nichts";
  Mitschrift mit;
  SdlAudiogeraet geraet;
  SdlKlang klang(geraet, ordner / "sounds" / "standard.wav");
  klang.SpieleWav(ordner / "sounds" / "kaputt.wav");
  EXPECT_TRUE(Mix_Playing(0));
  EXPECT_NE(mit.Text().find("kaputt.wav"), std::string::npos) << mit.Text();
}

TEST_F(SdlAudio, WithoutTheDefaultCueNothingPlaysAndBothFilesAreNamed) {
  // No default cue either: silence, no crash, each file named once.
  fs::remove(ordner / "sounds" / "standard.wav");
  Mitschrift mit;
  SdlAudiogeraet geraet;
  SdlKlang klang(geraet, ordner / "sounds" / "standard.wav");
  const int vorher = mit.Zeilen();
  klang.SpieleWav(ordner / "sounds" / "start1.wav");
  klang.SpieleWav(ordner / "sounds" / "start1.wav");
  EXPECT_FALSE(Mix_Playing(0));
  EXPECT_EQ(mit.Zeilen() - vorher, 2) << mit.Text();
  EXPECT_NE(mit.Text().find("standard.wav"), std::string::npos) << mit.Text();
}

TEST_F(SdlAudio, WithoutASynthesizerMusicIsSilentAndSaidSoOnce) {
  // No soundfont, no Timidity: one line; a real piece opens silently, a missing or broken one still fails.
  Mitschrift mit;
  SdlAudiogeraet geraet;
  ASSERT_TRUE(geraet.Bereit());
  EXPECT_FALSE(geraet.MitMusik());
  EXPECT_EQ(mit.Zeilen(), 1) << mit.Text();
  EXPECT_NE(mit.Text().find("stumm"), std::string::npos) << mit.Text();
  SdlMusik musik(geraet);
  EXPECT_NO_THROW(musik.Oeffne(fs::path(PLIMM_BUILD_DIR) / "sounds" / "HG1.mid"));
  musik.Play();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_THROW(musik.Oeffne(ordner / "sounds" / "HG9.mid"), Fehler);
  std::ofstream(ordner / "sounds" / "HG2.mid") << "keine Noten";
  EXPECT_THROW(musik.Oeffne(ordner / "sounds" / "HG2.mid"), Fehler);
  EXPECT_EQ(mit.Zeilen(), 1) << mit.Text();
}

TEST_F(SdlAudio, ASoundfontNamedByTheOptionPlaysTheMusic) {
  // With a real soundfont of this machine the piece loads and plays, and nothing is said.
  fs::path echte;
  for (const char* p : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                        "/usr/share/soundfonts/default.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
    if (fs::is_regular_file(p)) {
      echte = p;
      break;
    }
  if (echte.empty()) GTEST_SKIP() << "keine Soundfont auf dieser Maschine";
  Mitschrift mit;
  SdlAudiogeraet geraet(echte);
  EXPECT_TRUE(geraet.MitMusik());
  SdlMusik musik(geraet);
  musik.Oeffne(fs::path(PLIMM_BUILD_DIR) / "sounds" / "HG1.mid");
  musik.Play();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(mit.Text(), "");
}

}  // namespace
