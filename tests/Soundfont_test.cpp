// Where the music finds a synthesizer: --soundfont, SDL_SOUNDFONTS, the system folders of the
// common distributions, Timidity's configuration; and the one line when there is none.
#include "platform/Soundfont.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each fixture its own folder (parameterised test names hold a '/').
std::atomic<int> zaehler{0};

// One row of the search table: what lies on disk, what was asked for, and what the search must
// answer. Paths are relative because the root differs for each fixture; they must not begin with
// '/', since joining an absolute path with fs::path drops the root. An optional left empty keeps
// its field of Suchorte as a fresh object has it.
struct Suchfall {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  std::vector<std::string> soundfonts;  // real soundfonts under the fake root
  std::vector<std::string> andere;      // other files (not a soundfont, whatever the name says)
  std::optional<std::string> option;    // --soundfont, relative to the root
  std::optional<std::string> umgebung;  // SDL_SOUNDFONTS; "@" stands for the root
  std::optional<std::string> timidity;  // TIMIDITY_CFG, relative to the root
  std::string soundfont;                // expected, relative to the root; empty: none
  std::string timidityCfg;              // expected, relative to the root; empty: none
  std::vector<std::string> verworfen;   // parts of the passed-over lines, in order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Suchfall. Without it a failing case would be shown as raw bytes.
void PrintTo(const Suchfall& f, std::ostream* os) { *os << f.name; }

// Gives each case an empty root folder of its own, which stands in for "/" during the search. The
// helpers fill it and the destructor removes it with all that was laid in it, so no case sees
// another's files.
class SoundfontLookup : public ::testing::TestWithParam<Suchfall> {
 protected:
  // The process id keeps test processes running side by side apart, as each starts its counter at
  // 0; the counter keeps the fixtures within one process apart. Process 4711 gets
  // plimm-wurzel-4711-0, then plimm-wurzel-4711-1.
  SoundfontLookup()
      : wurzel(fs::temp_directory_path() /
               ("plimm-wurzel-" + std::to_string(getpid()) + "-" + std::to_string(zaehler++))) {
    // Process ids come round again, so an aborted run may have left a folder of this name. A
    // soundfont still lying in it would be found by cases that expect none.
    fs::remove_all(wurzel);
    fs::create_directories(wurzel);
  }
  ~SoundfontLookup() override {
    // The overload with an error code does not throw. An exception leaving a destructor would end
    // the whole test program, while a folder that stays behind spoils no result.
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  // Lays one file below the root. An ofstream creates no folders, so the parents come first. The
  // stream is a temporary and closes at the end of its statement, so the content is on disk before
  // the search starts.
  void Lege(const std::string& pfad, const std::string& inhalt) const {
    fs::create_directories((wurzel / pfad).parent_path());
    std::ofstream(wurzel / pfad, std::ios::binary) << inhalt;
  }
  // Puts the root in place of each '@', so a list such as "@/a.sf2;@/b.sf2" gets two full paths.
  // The search starts again at the front after each replacement and ends when no '@' is left,
  // which relies on a root path without one.
  std::string Ersetze(std::string s) const {
    for (std::size_t at; (at = s.find('@')) != std::string::npos;) s.replace(at, 1, wurzel.string());
    return s;
  }
  fs::path wurzel;
};

// The smallest content these tests count as a soundfont: "RIFF", four size bytes, "sfbk" and
// "LIST", 16 bytes in all. The length is given because a string built from the bare literal would
// end at the first zero byte, after five characters.
const std::string kSoundfont = std::string("RIFF\x10\0\0\0sfbkLIST", 16);

TEST_P(SoundfontLookup, FindsTheFirstRealSoundfontInOrder) {
  // Order: --soundfont, SDL_SOUNDFONTS, sf2, sf3, soundfonts folders; a file is a soundfont by its content.
  const Suchfall& f = GetParam();
  for (const auto& p : f.soundfonts) Lege(p, kSoundfont);
  // Also 16 bytes and also starting with "RIFF", but with "WAVE" where a soundfont has "sfbk". A
  // check of the extension or of the first four bytes alone would take it for a soundfont. The
  // Timidity cases use the same content for their configuration files, which are expected to be
  // found all the same.
  for (const auto& p : f.andere) Lege(p, "RIFF....WAVEfmt ");
  Suchorte orte;
  orte.wurzel = wurzel;
  if (f.option) orte.option = wurzel / *f.option;
  // Handed over as text, not as a path, because the variable may hold a list of several files.
  if (f.umgebung) orte.sdlSoundfonts = Ersetze(*f.umgebung);
  if (f.timidity) orte.timidityCfg = (wurzel / *f.timidity).string();
  const Synthesizer s = SucheSynthesizer(orte);
  // None has to be compared with an empty path: joining the root with "" gives the root folder,
  // not an empty path.
  EXPECT_EQ(s.soundfont, f.soundfont.empty() ? fs::path() : wurzel / f.soundfont);
  EXPECT_EQ(s.timidityCfg, f.timidityCfg.empty() ? fs::path() : wurzel / f.timidityCfg);
  // Must stop the test on a mismatch, because the loop below uses one index for both lists.
  ASSERT_EQ(s.verworfen.size(), f.verworfen.size());
  for (std::size_t i = 0; i < f.verworfen.size(); ++i)
    EXPECT_NE(s.verworfen[i].find(f.verworfen[i]), std::string::npos) << s.verworfen[i];
}

// Something asked for by option or variable and not usable leaves a line; an unfit file in a
// system folder is passed over silently. The folder counts before the name: sf2/z.sf2 wins over
// soundfonts/a.sf2. Within a folder the default file wins, even over A.sf2, which sorts before it.
// The list with ":;" in its middle expects one line in total, for the missing file, so the
// separators must not add another.
INSTANTIATE_TEST_SUITE_P(Soundfont, SoundfontLookup,
                         ::testing::Values(Suchfall{"NothingAnywhere", {}, {}, {}, {}, {}, "", "", {}},
                                           Suchfall{"OptionFirst",
                                                    {"eigen/mein.sf2", "usr/share/sounds/sf2/default-GM.sf2"},
                                                    {},
                                                    "eigen/mein.sf2",
                                                    "@/usr/share/sounds/sf2/default-GM.sf2",
                                                    {},
                                                    "eigen/mein.sf2",
                                                    "",
                                                    {}},
                                           Suchfall{"BadOptionFallsBackToTheEnvironment",
                                                    {"env.sf3"},
                                                    {"kaputt.sf2"},
                                                    "kaputt.sf2",
                                                    "@/env.sf3",
                                                    {},
                                                    "env.sf3",
                                                    "",
                                                    {"--soundfont \""}},
                                           Suchfall{"EnvironmentListSkipsMissingEntries",
                                                    {"zwei.sf2"},
                                                    {},
                                                    {},
                                                    "@/gibtsnicht.sf2:;@/zwei.sf2",
                                                    {},
                                                    "zwei.sf2",
                                                    "",
                                                    {"SDL_SOUNDFONTS \""}},
                                           Suchfall{"EnvironmentPointingToNothingFallsBackToTheSystem",
                                                    {"usr/share/soundfonts/FluidR3_GM.sf2"},
                                                    {},
                                                    {},
                                                    "/gibtsnicht",
                                                    {},
                                                    "usr/share/soundfonts/FluidR3_GM.sf2",
                                                    "",
                                                    {"SDL_SOUNDFONTS \"/gibtsnicht\""}},
                                           Suchfall{"DebianFolderBeforeFedoraFolder",
                                                    {"usr/share/soundfonts/a.sf2", "usr/share/sounds/sf2/z.sf2"},
                                                    {},
                                                    {},
                                                    {},
                                                    {},
                                                    "usr/share/sounds/sf2/z.sf2",
                                                    "",
                                                    {}},
                                           Suchfall{
                                               "DefaultBeforeOthersInAFolder",
                                               {"usr/share/sounds/sf2/A.sf2", "usr/share/sounds/sf2/default-GM.sf2"},
                                               {},
                                               {},
                                               {},
                                               {},
                                               "usr/share/sounds/sf2/default-GM.sf2",
                                               "",
                                               {}},
                                           Suchfall{"SfThreeOnly",
                                                    {"usr/share/sounds/sf3/MuseScore_General.sf3"},
                                                    {"usr/share/sounds/sf3/liesmich.txt"},
                                                    {},
                                                    {},
                                                    {},
                                                    "usr/share/sounds/sf3/MuseScore_General.sf3",
                                                    "",
                                                    {}},
                                           Suchfall{"ANamedFileThatIsNoSoundfontIsSkipped",
                                                    {"usr/share/soundfonts/b.sf2"},
                                                    {"usr/share/sounds/sf2/a.sf2", "usr/share/soundfonts/a.sf2"},
                                                    {},
                                                    {},
                                                    {},
                                                    "usr/share/soundfonts/b.sf2",
                                                    "",
                                                    {}},
                                           Suchfall{"TimidityConfigurationOnly",
                                                    {},
                                                    {"etc/timidity/freepats.cfg"},
                                                    {},
                                                    {},
                                                    {},
                                                    "",
                                                    "etc/timidity/freepats.cfg",
                                                    {}},
                                           Suchfall{"TimidityFromTheEnvironmentFirst",
                                                    {},
                                                    {"etc/timidity.cfg", "meine/timidity.cfg"},
                                                    {},
                                                    {},
                                                    "meine/timidity.cfg",
                                                    "",
                                                    "meine/timidity.cfg",
                                                    {}},
                                           Suchfall{"TimidityEnvironmentMissing",
                                                    {},
                                                    {"etc/timidity.cfg"},
                                                    {},
                                                    {},
                                                    "gibtsnicht.cfg",
                                                    "",
                                                    "etc/timidity.cfg",
                                                    {"TIMIDITY_CFG \""}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Soundfont, WithoutAnySynthesizerOneLineSaysWhyAndHowToGetMusic) {
  // The line names what was asked for, says the music is silent and names packages and the option.
  Synthesizer s;
  // Both paths of s stay empty, which is how a search without any result looks; only the
  // passed-over line is filled in.
  s.verworfen = {"SDL_SOUNDFONTS \"/x.sf2\" ist keine lesbare Soundfont"};
  const std::string zeile = SynthesizerMeldung(s);
  // Not even a line break at the end is allowed.
  EXPECT_EQ(zeile.find('\n'), std::string::npos);
  for (const char* teil : {"/x.sf2", "stumm", "timgm6mb-soundfont", "fluid-soundfont-gm", "--soundfont"})
    EXPECT_NE(zeile.find(teil), std::string::npos) << teil << " fehlt in: " << zeile;
}

TEST(Soundfont, AFoundSoundfontNeedsNoLineUnlessOneAskedForWasPassedOver) {
  // Silence when all went as asked; a passed-over --soundfont is named with the one used instead.
  Synthesizer s;
  // The test lays no such file; the message has to come from the fields alone.
  s.soundfont = "/usr/share/sounds/sf2/default-GM.sf2";
  EXPECT_EQ(SynthesizerMeldung(s), "");
  // The soundfont stays set, so this is the state after a fallback: one file refused, another in
  // use.
  s.verworfen = {"--soundfont \"/x.sf2\" ist keine lesbare Soundfont"};
  const std::string zeile = SynthesizerMeldung(s);
  EXPECT_NE(zeile.find("/x.sf2"), std::string::npos) << zeile;
  EXPECT_NE(zeile.find("default-GM.sf2"), std::string::npos) << zeile;
  // The word the message without a synthesizer must contain is wrong here, since music does play.
  EXPECT_EQ(zeile.find("stumm"), std::string::npos) << zeile;
}

// Only paths are compared, so /falsch need not exist. With position 0, rfind can match at the very
// start alone, which makes it a prefix test; the closing '/' also rules out the root itself and
// names such as /falsch2. A system folder joined as an absolute path would replace the root and
// fail here.
TEST(Soundfont, SystemFoldersLieUnderTheRoot) {
  // A fake root moves every system folder and configuration below it, so tests never see the machine's.
  for (const auto& p : SoundfontOrdner("/falsch")) EXPECT_EQ(p.string().rfind("/falsch/", 0), 0u) << p;
  for (const auto& p : TimidityDateien("/falsch")) EXPECT_EQ(p.string().rfind("/falsch/", 0), 0u) << p;
}

}  // namespace
