// The run's outputs: the recording is on disk while it grows, and an output that cannot be put
// in its place at the end fails the run with its name and leaves no .teil behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Testwelt.h"
#include "shell/lauf/Sitzung.h"
#include "shell/lauf/Wiedergabe.h"

using namespace testwelt;
namespace fs = std::filesystem;

namespace {

// One start record is all these runs need: ProgrammStart succeeds with it, and the keys come from
// the tests themselves.
const std::string kLevel = Level({Zeile({"1", "300", "119", "40", "1", "80", "1", "0", "false", "start"})});

// Looks at the last extension only and does not descend into subfolders: "lauf.txt.teil" is
// listed, "lauf.txt" is not. The iteration order is unspecified, so callers should not rely on the
// order of the names.
std::vector<std::string> Teile(const fs::path& ordner) {
  std::vector<std::string> t;
  for (const auto& e : fs::directory_iterator(ordner))
    if (e.path().extension() == ".teil") t.push_back(e.path().filename().string());
  return t;
}

}  // namespace

TEST(Outputs, TheRecordingsSideFileIsAWholeRecordingWhileTheRunGoesOn) {
  Testwelt w(kLevel, false);
  const fs::path datei = w.ordner / "lauf.txt";
  Optionen o;
  o.aufnahme = datei.string();
  o.saat = 3;
  std::ostringstream meldungen, aus;
  Sitzung sitzung(o, meldungen, aus);
  ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
  // Neither Verbinde nor Gestartet has been called yet, so the side file must come from
  // constructing the Sitzung.
  EXPECT_TRUE(fs::exists(datei.string() + ".teil")) << "created at the start";
  EXPECT_FALSE(fs::exists(datei)) << "the target is untouched until the end";
  sitzung.Verbinde(*w.form);
  ASSERT_TRUE(w.form->ProgrammStart());
  sitzung.Gestartet();

  Tastatur& t = w.hp.p.tastatur;
  // Starting at -1, the first pass asks for a dauer above 499. After a reading of 1400, say, the
  // next must exceed 1900, which leaves room for output not yet flushed.
  std::int64_t vorher = -1;
  // Keys held across several flushes: each time the file reads back up to about now.
  for (const int vk : {VK::RIGHT, VK::LEFT, VK::RIGHT}) {
    t.Druecken(vk);
    w.Laufe(1500);
    // No clock step runs between this release and the read below, so the last key line must still
    // show vk as held.
    t.Loslassen(vk);
    const Wiedergabe teil = LeseWiedergabedatei(datei.string() + ".teil");
    EXPECT_EQ(teil.saat, std::optional<std::uint64_t>(3));
    EXPECT_GT(teil.dauer, vorher + 500) << "the side file keeps up with the run";
    // Searched from the back, because events of other kinds may follow the last key line.
    const auto letzte = std::find_if(teil.ereignisse.rbegin(), teil.ereignisse.rend(),
                                     [](const Ereignis& e) { return e.art == Ereignis::Art::Tasten; });
    ASSERT_NE(letzte, teil.ereignisse.rend());
    EXPECT_EQ(letzte->tasten, TastenBit(vk)) << "its last key line is the keys held now";
    vorher = teil.dauer;
  }
  EXPECT_EQ(sitzung.Beende(0), 0) << meldungen.str();
  EXPECT_TRUE(Teile(w.ordner).empty());
  EXPECT_GE(LeseWiedergabedatei(datei.string()).dauer, vorher);
}

TEST(Outputs, ATargetThatBecameAFolderFailsTheRunNamingItAndLeavesNoSideFile) {
  struct Fall {
    const char* name;
    // A pointer to member lets one loop body fill a different option per case; o.*fall.ausgabe
    // reads as o.*(fall.ausgabe).
    std::optional<std::string> Optionen::*ausgabe;
  };
  for (const Fall& fall : {Fall{"aufnahme", &Optionen::aufnahme}, Fall{"spur", &Optionen::spur},
                           Fall{"bildschirmfoto", &Optionen::bildschirmfoto}}) {
    Testwelt w(kLevel, false);
    const fs::path datei = w.ordner / (std::string(fall.name) + ".out");
    Optionen o;
    o.*fall.ausgabe = datei.string();
    o.saat = 3;
    std::ostringstream meldungen, aus;
    Sitzung sitzung(o, meldungen, aus);
    ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
    sitzung.Verbinde(*w.form);
    ASSERT_TRUE(w.form->ProgrammStart());
    sitzung.Gestartet();
    w.Laufe(300);
    // Made only after the run has started, so that the start accepts the target and the failure
    // falls to Beende, which cannot put a regular file in a folder's place.
    fs::create_directory(datei);
    // Beende is handed 0, the status of a good run, and must turn it into 1 because of the lost
    // output.
    EXPECT_EQ(sitzung.Beende(0), 1) << fall.name;
    EXPECT_NE(meldungen.str().find("\"" + datei.string() + "\""), std::string::npos) << meldungen.str();
    EXPECT_TRUE(Teile(w.ordner).empty()) << fall.name;
    EXPECT_TRUE(fs::is_directory(datei)) << fall.name;
  }
}

namespace {

// One short run writing one output, as the command line asks for it.
struct Ausgabefall {
  const char* name;
  std::optional<std::string> Optionen::*ausgabe;
};
constexpr Ausgabefall kAusgaben[] = {{"aufnahme", &Optionen::aufnahme},
                                     {"spur", &Optionen::spur},
                                     {"bildschirmfoto", &Optionen::bildschirmfoto}};

// Expects a Sitzung whose Bereit was true. The -1 for a failed start differs from both the 0 and
// the 1 that Beende gives in these tests.
int Lauf(Testwelt& w, Sitzung& sitzung) {
  sitzung.Verbinde(*w.form);
  if (!w.form->ProgrammStart()) return -1;
  sitzung.Gestartet();
  w.Laufe(300);
  return sitzung.Beende(0);
}

// A file that cannot be opened gives an empty string, so comparing with "geheim" or "alt" also
// fails when the file is gone. The path parameter keeps it apart from testwelt's Inhalt().
std::string Inhalt(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

TEST(Outputs, ALinkPlantedBesideAnOutputIsNeverWrittenThrough) {
  for (const Ausgabefall& fall : kAusgaben) {
    Testwelt w(kLevel, false);
    const fs::path datei = w.ordner / (std::string(fall.name) + ".out"), opfer = w.ordner / "opfer";
    std::ofstream(opfer) << "geheim";
    // The owner may write here, so file permissions would not stop a write through the link and
    // the content check below means something.
    fs::permissions(opfer, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(opfer, datei.string() + ".teil");
    Optionen o;
    o.*fall.ausgabe = datei.string();
    o.saat = 3;
    std::ostringstream meldungen, aus;
    Sitzung sitzung(o, meldungen, aus);
    ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
    EXPECT_EQ(Lauf(w, sitzung), 0) << fall.name << ": " << meldungen.str();
    EXPECT_EQ(Inhalt(opfer), "geheim") << fall.name;
    // The link must also survive as it is, neither replaced nor removed by the cleanup in Beende.
    EXPECT_EQ(fs::read_symlink(datei.string() + ".teil"), opfer) << fall.name;
    EXPECT_GT(fs::file_size(datei), 0u) << fall.name;
  }
}

TEST(Outputs, AReadOnlyTargetIsRefusedAtTheStartAndStaysAsItWas) {
  for (const Ausgabefall& fall : kAusgaben) {
    Testwelt w(kLevel, false);
    const fs::path datei = w.ordner / (std::string(fall.name) + ".out");
    std::ofstream(datei) << "alt";
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read);
    Optionen o;
    o.*fall.ausgabe = datei.string();
    std::ostringstream meldungen, aus;
    {
      Sitzung sitzung(o, meldungen, aus, Sprache::Englisch);
      EXPECT_FALSE(sitzung.Bereit()) << fall.name;
    }
    EXPECT_NE(meldungen.str().find("\"" + datei.string() + "\" cannot be written: the file is write-protected"),
              std::string::npos)
        << meldungen.str();
    // Checked after the inner block, so whatever the refused Sitzung does in its destructor is
    // covered too.
    EXPECT_EQ(Inhalt(datei), "alt") << fall.name;
    // The exact bits matter: a newly created file in its place would probably carry other
    // permissions even with the same text.
    EXPECT_EQ(fs::status(datei).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(Teile(w.ordner).empty()) << fall.name;
  }
}

TEST(Outputs, ASecondRunOntoTheSameOutputIsRefusedAtItsStartAndTheFirstIsWritten) {
  for (const Ausgabefall& fall : kAusgaben) {
    Testwelt w(kLevel, false);
    const fs::path datei = w.ordner / (std::string(fall.name) + ".out");
    Optionen o;
    o.*fall.ausgabe = datei.string();
    o.saat = 3;
    std::ostringstream meldungen, aus, meldungen2, aus2;
    Sitzung erste(o, meldungen, aus);
    ASSERT_TRUE(erste.Bereit()) << meldungen.str();
    {
      // Built while erste is alive but not yet running, so the refusal depends on erste's
      // construction alone. It is destroyed before erste runs, and its end must not take away what
      // erste still needs.
      Sitzung zweite(o, meldungen2, aus2);
      EXPECT_FALSE(zweite.Bereit()) << fall.name;
    }
    EXPECT_NE(meldungen2.str().find("\"" + datei.string() + "\" kann nicht geschrieben werden: ein anderer Lauf"),
              std::string::npos)
        << meldungen2.str();
    EXPECT_EQ(Lauf(w, erste), 0) << meldungen.str();
    EXPECT_GT(fs::file_size(datei), 0u) << fall.name;
    // No side file, no lock left.
    EXPECT_FALSE(fs::exists(w.ordner / ("." + datei.filename().string() + ".lock"))) << fall.name;
    // erste is still in scope, so the cleanup has to be done by Beende and not by the destructor.
    EXPECT_TRUE(Teile(w.ordner).empty()) << fall.name;
  }
}
