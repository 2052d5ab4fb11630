// The run's outputs: the recording is on disk while it grows, and an output that cannot be put
// in its place at the end fails the run with its name and leaves no .teil behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "Testwelt.h"
#include "shell/lauf/Sitzung.h"
#include "shell/lauf/Wiedergabe.h"

using namespace testwelt;
namespace fs = std::filesystem;

namespace {

const std::string kLevel = Level({Zeile({"1", "300", "119", "40", "1", "80", "1", "0", "false", "start"})});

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
  EXPECT_TRUE(fs::exists(datei.string() + ".teil")) << "created at the start";
  EXPECT_FALSE(fs::exists(datei)) << "the target is untouched until the end";
  sitzung.Verbinde(*w.form);
  ASSERT_TRUE(w.form->ProgrammStart());
  sitzung.Gestartet();

  Tastatur& t = w.hp.p.tastatur;
  std::int64_t vorher = -1;
  // Keys held across several flushes: each time the file reads back up to about now.
  for (const int vk : {VK::RIGHT, VK::LEFT, VK::RIGHT}) {
    t.Druecken(vk);
    w.Laufe(1500);
    t.Loslassen(vk);
    const Wiedergabe teil = LeseWiedergabedatei(datei.string() + ".teil");
    EXPECT_EQ(teil.saat, std::optional<std::uint64_t>(3));
    EXPECT_GT(teil.dauer, vorher + 500) << "the side file keeps up with the run";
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
    fs::create_directory(datei);
    EXPECT_EQ(sitzung.Beende(0), 1) << fall.name;
    EXPECT_NE(meldungen.str().find("\"" + datei.string() + "\""), std::string::npos) << meldungen.str();
    EXPECT_TRUE(Teile(w.ordner).empty()) << fall.name;
    EXPECT_TRUE(fs::is_directory(datei)) << fall.name;
  }
}
