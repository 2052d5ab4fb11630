// The command line: options, replays (reading, recording, playing), traces, screenshots, --check
// and the soak run, driven through the core's entry points as the executable calls them.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <sstream>

#include "Laufhilfe.h"
#include "Sprungkurve.h"
#include "Testwelt.h"
#include "level/Pruefsumme.h"
#include "platform/headless/Headless.h"
#include "shell/lauf/Aufnahme.h"
#include "shell/lauf/Hauptprogramm.h"
#include "shell/lauf/HeadlessLauf.h"
#include "shell/lauf/Png.h"
#include "shell/lauf/Pruefung.h"
#include "shell/lauf/Sitzung.h"
#include "shell/lauf/Spur.h"
#include "shell/lauf/Wiedergabe.h"

using namespace testwelt;
using laufhilfe::NimmImFensterAuf;
using laufhilfe::Spielordner;
namespace fs = std::filesystem;

namespace {

struct Ausgang {
  int status = -1;
  std::string aus, fehler;
};

// The program as the executable runs it; the window must never be asked for.
Ausgang Starte(const Spielordner& o, const std::vector<std::string>& argumente) {
  Ausgang a;
  std::ostringstream aus, fehler;
  a.status = Hauptprogramm(
      argumente, o.ordner, "9.8.7",
      [](Sitzung&) {
        ADD_FAILURE() << "das Fenster wurde geöffnet";
        return 99;
      },
      aus, fehler);
  a.aus = aus.str();
  a.fehler = fehler.str();
  return a;
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream s(text);
  for (std::string zeile; std::getline(s, zeile);) z.push_back(zeile);
  return z;
}

// The first number after "name": in a trace line; the player's fields come before any object's.
std::int64_t Zahl(const std::string& zeile, const std::string& name) {
  const auto pos = zeile.find("\"" + name + "\":");
  if (pos == std::string::npos) {
    ADD_FAILURE() << name << " fehlt in " << zeile.substr(0, 200);
    return 0;
  }
  return std::stoll(zeile.substr(pos + name.size() + 3));
}

const std::string kStart = Startmarke(300, 119, 40, 80);

}  // namespace

// --- the command line ---

struct OptionenFall {
  std::vector<std::string> argumente;
  bool gueltig;
};

class CommandLineOptions : public testing::TestWithParam<OptionenFall> {};

TEST_P(CommandLineOptions, AcceptsWellFormedCommandLinesAndRejectsTheRestWithStatusTwo) {
  // Malformed or contradictory arguments end with status 2 and the short usage on stderr.
  Spielordner o;
  const OptionenFall& f = GetParam();
  const Aufruf a = LeseOptionen(f.argumente);
  EXPECT_EQ(a.Gueltig(), f.gueltig) << a.fehler;
  if (!f.gueltig) {
    const Ausgang aus = Starte(o, f.argumente);
    EXPECT_EQ(aus.status, 2);
    EXPECT_NE(aus.fehler.find("Aufruf: plimmjagd"), std::string::npos) << aus.fehler;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CommandLineOptions,
    testing::Values(
        OptionenFall{{}, true}, OptionenFall{{"--level", "a.txt"}, true},
        OptionenFall{{"--level=a.txt", "--seed", "18446744073709551615"}, true},
        OptionenFall{{"--headless", "--ticks", "5", "--trace", "-"}, true},
        OptionenFall{{"--headless", "--replay", "r.txt", "--screenshot", "x.PNG"}, true},
        OptionenFall{{"--record", "r.txt", "--replay", "s.txt"}, true},
        OptionenFall{{"--check", "a.txt", "b.txt"}, true}, OptionenFall{{"--help"}, true},
        OptionenFall{{"--bunt"}, false}, OptionenFall{{"-x"}, false}, OptionenFall{{"Map1.txt"}, false},
        OptionenFall{{"--level"}, false}, OptionenFall{{"--level="}, false}, OptionenFall{{"--headless"}, false},
        OptionenFall{{"--ticks", "0"}, false}, OptionenFall{{"--ticks", "zehn"}, false},
        OptionenFall{{"--ticks", "-3"}, false}, OptionenFall{{"--ticks", "0", "--headless"}, false},
        OptionenFall{{"--seed", "-1"}, false}, OptionenFall{{"--seed", "18446744073709551616"}, false},
        OptionenFall{{"--seed", "minus"}, false}, OptionenFall{{"--screenshot", "bild.bmp"}, false},
        OptionenFall{{"--screenshot", "bild.jpg"}, false}, OptionenFall{{"--trace", "a", "--trace", "b"}, false},
        OptionenFall{{"--check"}, false}, OptionenFall{{"--check", "a.txt", "--headless"}, false},
        OptionenFall{{"--help=ja"}, false}, OptionenFall{{"--soak", "5", "--replay", "r.txt"}, false},
        OptionenFall{{"--zoom", "4", "--fullscreen", "--reset-settings"}, true}, OptionenFall{{"--all-levels"}, true},
        OptionenFall{{"--all-levels", "--all-levels"}, false}, OptionenFall{{"--zoom=1", "--replay", "r.txt"}, true},
        OptionenFall{{"--zoom", "5"}, false}, OptionenFall{{"--zoom", "0"}, false},
        OptionenFall{{"--zoom", "1.5"}, false}, OptionenFall{{"--zoom", "2", "--zoom", "2"}, false},
        OptionenFall{{"--fullscreen=ja"}, false}, OptionenFall{{"--headless", "--ticks", "5", "--zoom", "2"}, false},
        OptionenFall{{"--check", "a.txt", "--fullscreen"}, false}));

// The old German spellings mean the same as the English names.
struct Schreibweisen {
  std::vector<std::string> alt, neu;
};

class OldSpellings : public testing::TestWithParam<Schreibweisen> {};

TEST_P(OldSpellings, ReadLikeTheEnglishNames) {
  const Aufruf alt = LeseOptionen(GetParam().alt);
  const Aufruf neu = LeseOptionen(GetParam().neu);
  ASSERT_TRUE(alt.Gueltig()) << alt.fehler;
  ASSERT_TRUE(neu.Gueltig()) << neu.fehler;
  EXPECT_EQ(alt.optionen.zuruecksetzen, neu.optionen.zuruecksetzen);
  EXPECT_EQ(alt.optionen.dauerlauf, neu.optionen.dauerlauf);
  EXPECT_EQ(alt.optionen.zoom, neu.optionen.zoom);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, OldSpellings,
    testing::Values(Schreibweisen{{"--zuruecksetzen", "--zoom", "2"}, {"--reset-settings", "--zoom", "2"}},
                    Schreibweisen{{"--dauerlauf", "7", "--seed", "1"}, {"--soak", "7", "--seed", "1"}},
                    Schreibweisen{{"--dauerlauf=7"}, {"--soak=7"}}));

// A message names the option as the user typed it, old spelling or new.
struct Optionsfehler {
  std::vector<std::string> argumente;
  std::string meldung;
};

class OptionMessages : public testing::TestWithParam<Optionsfehler> {};

TEST_P(OptionMessages, NameTheOptionAsTyped) {
  const Aufruf a = LeseOptionen(GetParam().argumente);
  EXPECT_EQ(a.fehler, GetParam().meldung);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, OptionMessages,
    testing::Values(
        Optionsfehler{{"--zuruecksetzen=ja"}, "--zuruecksetzen nimmt keinen Wert."},
        Optionsfehler{{"--reset-settings=ja"}, "--reset-settings nimmt keinen Wert."},
        Optionsfehler{{"--dauerlauf", "3", "--soak", "3"}, "--soak ist mehrfach angegeben."},
        Optionsfehler{{"--dauerlauf"}, "--dauerlauf braucht eine Zahl."},
        Optionsfehler{{"--dauerlauf", "0"}, "--dauerlauf: \"0\" ist keine ganze Zahl größer als 0."},
        Optionsfehler{{"--soak", "-2"}, "--soak: \"-2\" ist keine ganze Zahl größer als 0."},
        Optionsfehler{{"--dauerlauf", "5", "--ticks", "3"},
                      "--dauerlauf lässt sich nur mit --seed und --level verbinden."},
        Optionsfehler{{"--soak", "5", "--trace", "-"}, "--soak lässt sich nur mit --seed und --level verbinden."},
        Optionsfehler{{"--headless", "--ticks", "5", "--zuruecksetzen"}, "--zuruecksetzen gilt nur für das Fenster."},
        Optionsfehler{{"--soak", "5", "--reset-settings"}, "--reset-settings gilt nur für das Fenster."},
        Optionsfehler{{"--all-levels=ja"}, "--all-levels nimmt keinen Wert."},
        Optionsfehler{{"--headless", "--ticks", "5", "--all-levels"}, "--all-levels gilt nur für das Fenster."},
        Optionsfehler{{"--check", "a.txt", "--zoom", "2", "--fullscreen", "--zuruecksetzen"},
                      "--zoom, --fullscreen und --zuruecksetzen gelten nur für das Fenster."},
        Optionsfehler{{"--zuruecksetzten"}, "unbekannte Option \"--zuruecksetzten\"."}));

TEST(Runs, WithoutArgumentsTheWindowPlaysAPlainSession) {
  // No arguments: straight to the window, which gets a session that asks for nothing.
  Spielordner o;
  std::ostringstream aus, fehler;
  bool geoeffnet = false;
  const int status = Hauptprogramm(
      {}, o.ordner, "1",
      [&](Sitzung& s) {
        geoeffnet = true;
        EXPECT_TRUE(s.EingabeVomFenster());
        EXPECT_EQ(s.Schrittweite(30), 30);
        return 7;
      },
      aus, fehler);
  EXPECT_TRUE(geoeffnet);
  EXPECT_EQ(status, 7);
  EXPECT_EQ(aus.str() + fehler.str(), "");
}

TEST(Runs, HelpAndVersionAnswerOnStandardOutput) {
  // --help describes every option in German; --version names the program and its version.
  Spielordner o;
  const Ausgang hilfe = Starte(o, {"--help"});
  EXPECT_EQ(hilfe.status, 0);
  for (const char* option : {"--level", "--check", "--record", "--replay", "--headless", "--trace", "--screenshot",
                             "--seed", "--ticks", "--zoom", "--fullscreen", "--reset-settings", "plimmjagd-replay 1"})
    EXPECT_NE(hilfe.aus.find(option), std::string::npos) << option;
  // The old spellings still work but are not taught.
  for (const char* alt : {"--zuruecksetzen", "--dauerlauf"}) {
    EXPECT_EQ(hilfe.aus.find(alt), std::string::npos) << alt;
    EXPECT_EQ(Kurzhilfe().find(alt), std::string::npos) << alt;
  }
  const Ausgang version = Starte(o, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.aus, "plimmjagd 9.8.7\n");
}

// --- replay files ---

struct KaputteWiedergabe {
  std::string text;
  std::size_t zeile;
  std::string worum;
};

class BrokenReplays : public testing::TestWithParam<KaputteWiedergabe> {};

TEST_P(BrokenReplays, IsRejectedNamingFileAndLine) {
  // Unknown keys and malformed lines stop the run before it starts, naming file and line.
  const auto& f = GetParam();
  try {
    LeseWiedergabe(f.text, "lauf.txt");
    ADD_FAILURE() << "angenommen: " << f.text;
  } catch (const WiedergabeFehler& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind("lauf.txt:" + std::to_string(f.zeile) + ": ", 0), 0u) << text;
    EXPECT_NE(text.find(f.worum), std::string::npos) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BrokenReplays,
    testing::Values(KaputteWiedergabe{"", 1, "plimmjagd-replay 1"},
                    KaputteWiedergabe{"20 Space\n", 1, "plimmjagd-replay 1"},
                    KaputteWiedergabe{"plimmjagd-replay 2\n", 1, "Version"},
                    KaputteWiedergabe{"plimmjagd-replay 1\n20 Space\n20 Jump\n", 3, "\"Jump\""},
                    KaputteWiedergabe{"plimmjagd-replay 1\n# Kommentar\n\n15 Right\n", 4, "Vielfaches von 10"},
                    KaputteWiedergabe{"plimmjagd-replay 1\n-10 Right\n", 2, "negativ"},
                    KaputteWiedergabe{"plimmjagd-replay 1\n10x Right\n", 2, "keine ganze Zahl"},
                    KaputteWiedergabe{"plimmjagd-replay 1\nRight 20\n", 2, "unbekannte Zeile"},
                    KaputteWiedergabe{"plimmjagd-replay 1\n20\nok\n", 3, "ok"},
                    KaputteWiedergabe{"plimmjagd-replay 1\nmeldung\nantwort 5\n", 3, "Eingabefenster"},
                    KaputteWiedergabe{"plimmjagd-replay 1\nuhr 5\n", 2, "Uhrschritt"},
                    KaputteWiedergabe{"plimmjagd-replay 1\nmaus 3\n", 2, "maus X Y"},
                    KaputteWiedergabe{"plimmjagd-replay 1\nklick 3 y\n", 2, "ganze Zahlen"},
                    KaputteWiedergabe{"plimmjagd-replay 1\n20\nsaat 4\n", 3, "Anfang"},
                    KaputteWiedergabe{"plimmjagd-replay 1\nkarte\n", 2, "karte NAME"},
                    KaputteWiedergabe{"plimmjagd-replay 1\neingabe\nkarte Map2.txt\n", 3, "offenen Fenster"}));

TEST(Runs, AMalformedReplayEndsAHeadlessRunWithStatusOneAndItsLine) {
  // The same check guards the real run: nothing is played, the message names the line.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart}));
  const auto pfad = o.Schreibe("lauf.txt", "plimmjagd-replay 1\n100 Right\n20 Rechts\n");
  const Ausgang a = Starte(o, {"--headless", "--replay", pfad, "--trace", o.Pfad("spur.txt")});
  EXPECT_EQ(a.status, 1);
  EXPECT_NE(a.fehler.find(pfad + ":3: "), std::string::npos) << a.fehler;
}

TEST(Runs, AReplayFileReadsBackToTheSameText) {
  // What the recorder writes is read back event for event (zero-length lines, boxes, seed).
  const std::string text =
      "plimmjagd-replay 1\n"
      "saat 42\n"
      "30\n"
      "0 Right\n"
      "20 Space Right\n"
      "uhr 30\n"
      "30 Right Ctrl\n"
      "maus 200 175\n"
      "klick 200 175\n"
      "karte Meine Karte.txt\n"
      "meldung\n"
      "20\n"
      "ok\n"
      "eingabe\n"
      "10 Escape\n"
      "antwort  zwei Wörter \n"
      "eingabe\n"
      "abbruch\n"
      "fehlermeldung\n"
      "ok\n"
      "40 T Up Left Escape 1 2 3\n";
  EXPECT_EQ(SchreibeWiedergabe(LeseWiedergabe(text, "x")), text);
}

// --- headless runs and traces ---

TEST(Runs, AJumpFromRestInAReplayLaunchesAtItsLineAndLandsAgain) {
  // A hand-written replay presses Space at 200 ms: the trace shows the tick at 200 ms launching
  // the jump, the player in the air after it and on the floor again at the end. The curve itself
  // is the world step's test.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart}));
  const auto lauf = o.Schreibe("sprung.txt", "plimmjagd-replay 1\n# stehen, springen, landen\n200\n20 Space\n780\n");
  const Ausgang a = Starte(o, {"--headless", "--replay", lauf, "--trace", "-"});
  ASSERT_EQ(a.status, 0) << a.fehler;
  const auto spur = Zeilen(a.aus);
  ASSERT_EQ(spur.size(), 50u);  // 1000 ms of ticks every 20 ms

  std::size_t erster = spur.size();
  for (std::size_t i = 0; i < spur.size(); ++i)
    if (Zahl(spur[i], "Y") != 119 && erster == spur.size()) erster = i;
  ASSERT_LT(erster, spur.size());
  EXPECT_EQ(Zahl(spur[erster], "t"), 200);
  EXPECT_EQ(Zahl(spur[erster], "Y"), 119 + 1 + sprungkurve::kSprung[0].anstieg);
  EXPECT_EQ(Zahl(spur.back(), "Y"), 119);  // landed again
}

struct Tastenfall {
  std::string zeilen;
  std::vector<std::int64_t> schritteRechts;  // Right seen by the ticks at 20, 40 and 60 ms
};

class ReplayKeyLines : public testing::TestWithParam<Tastenfall> {};

TEST_P(ReplayKeyLines, EachTickSeesTheLineThatCoversItsTimeAndEveryPressSinceTheLastTick) {
  // A key held in a line is pressed at the line's start; a press is seen even when released
  // before the next tick.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart}));
  const auto lauf = o.Schreibe("lauf.txt", "plimmjagd-replay 1\n" + GetParam().zeilen);
  const Ausgang a = Starte(o, {"--headless", "--replay", lauf, "--trace", "-"});
  ASSERT_EQ(a.status, 0) << a.fehler;
  const auto spur = Zeilen(a.aus);
  ASSERT_EQ(spur.size(), 3u);
  std::vector<std::int64_t> schritte;
  std::int64_t x = 50;  // Figur.X of a start marker at 300
  for (const auto& z : spur) {
    schritte.push_back((Zahl(z, "X") - x) / 10);
    x = Zahl(z, "X");
  }
  EXPECT_EQ(schritte, GetParam().schritteRechts);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ReplayKeyLines,
    testing::Values(Tastenfall{"20\n20 Right\n20\n", {1, 0, 0}}, Tastenfall{"10 Right\n50\n", {1, 0, 0}},
                    Tastenfall{"40 Right\n20\n", {1, 0, 0}}, Tastenfall{"50 Right\n10\n", {1, 1, 0}},
                    Tastenfall{"20\n0 Right\n40\n", {1, 0, 0}}, Tastenfall{"60 right\n", {1, 1, 1}}));

// --- keys pressed while a handler sleeps ---

// Start marker and goal on one spot: the first tick wins, the menu's win frames sleep 300 ms.
const std::string kSofortGewonnen =
    Level({kStart, Zeile({"15", "300", "119", "40", "1", "80", "1", "0", "false", "ziel"})});

struct Schlaffall {
  const char* name;
  std::string zeilen;
  std::vector<std::int64_t> takte;  // the times of the ticks in the trace
};

class KeysDuringASleep : public testing::TestWithParam<Schlaffall> {};

TEST_P(KeysDuringASleep, AKeyPressedDuringASleepIsSeenByTheFirstQueryAfterIt) {
  // The key state is asynchronous: Escape pressed while a win frame sleeps is seen by that
  // handler's query right after the pause, which restarts the level there.
  Spielordner o;
  o.Schreibe("Map101.txt", kSofortGewonnen);
  const auto lauf = o.Schreibe("lauf.txt", "plimmjagd-replay 1\n" + GetParam().zeilen);
  const Ausgang a = Starte(o, {"--headless", "--replay", lauf, "--trace", "-"});
  ASSERT_EQ(a.status, 0) << a.fehler;
  std::vector<std::int64_t> takte;
  for (const auto& z : Zeilen(a.aus)) takte.push_back(Zahl(z, "t"));
  EXPECT_EQ(takte, GetParam().takte);
}

// The model: win frames at 30 (sleeps to 330), 340 (to 640), 650 (to 950), one every 310 ms; the
// frame that sees Escape starts the level, sleeps 250 ms on leaving, the first tick follows 10 ms
// later and wins again.
INSTANTIATE_TEST_SUITE_P(Runs, KeysDuringASleep,
                         testing::Values(Schlaffall{"InTheSecondWinSleep", "500\n20 Escape\n600\n", {20, 900}},
                                         Schlaffall{"InTheFirstWinSleep", "100\n20 Escape\n800\n", {20, 590}},
                                         Schlaffall{"PressedAndReleasedInASleep", "600\n0 Escape\n400\n", {20, 900}},
                                         Schlaffall{"BeforeTheThirdFrame", "650\n20 Escape\n600\n", {20, 1210}},
                                         Schlaffall{"NeverInTheMenu", "1000\n", {20}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Runs, AKeyPressedDuringASleepIsRecordedWhereTheGameSawIt) {
  // In the window the keys pressed during a pause arrive before it ends (the platform fetches
  // them); the recording keeps them there, so its replay restarts the level at the same tick.
  Spielordner o;
  o.Schreibe("Map101.txt", kSofortGewonnen);
  Optionen optionen;
  optionen.aufnahme = o.Pfad("lauf.txt");
  optionen.spur = o.Pfad("aufgenommen.spur");
  std::ostringstream aus, meldungen;
  {
    Sitzung sitzung(optionen, meldungen, aus);
    ASSERT_TRUE(sitzung.Bereit()) << meldungen.str();
    HeadlessPlattform hp(o.ordner);
    int pausen = 0;
    hp.p.echtesWarten = [&](int) {
      // The second win frame's pause: Escape goes down and up again before it ends.
      if (++pausen == 2) {
        hp.p.tastatur.Druecken(VK::ESCAPE);
        hp.p.tastatur.Loslassen(VK::ESCAPE);
      }
    };
    TForm1 form(hp.p);
    sitzung.Verbinde(form);
    ASSERT_TRUE(form.ProgrammStart());
    sitzung.Gestartet();
    for (int i = 0; i < 120; ++i) hp.p.uhr.Schritt(10);
    EXPECT_EQ(sitzung.Beende(0), 0) << meldungen.str();
  }
  const std::string aufgenommen = o.Lies("aufgenommen.spur");
  ASSERT_GE(Zeilen(aufgenommen).size(), 2u);
  EXPECT_EQ(Zahl(Zeilen(aufgenommen)[1], "t"), 900) << "the tick after the restart at the second frame";

  const Ausgang a = Starte(o, {"--headless", "--replay", o.Pfad("lauf.txt"), "--trace", o.Pfad("abgespielt.spur")});
  ASSERT_EQ(a.status, 0) << a.fehler;
  EXPECT_EQ(o.Lies("abgespielt.spur"), aufgenommen);
}

TEST(Runs, TicksEndAHeadlessRunAndNumberTheTraceLines) {
  // --ticks N: exactly N lines, numbered from 1, each with the clock at the tick's start.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart}));
  const Ausgang a = Starte(o, {"--headless", "--ticks", "7", "--trace", o.Pfad("spur.txt")});
  ASSERT_EQ(a.status, 0) << a.fehler;
  const auto spur = Zeilen(o.Lies("spur.txt"));
  ASSERT_EQ(spur.size(), 7u);
  for (std::size_t i = 0; i < spur.size(); ++i) {
    EXPECT_EQ(Zahl(spur[i], "tick"), static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(Zahl(spur[i], "t"), static_cast<std::int64_t>(20 * (i + 1)));
  }
}

TEST(Runs, ATraceLineHoldsEveryFieldInOrderWithTheObjectsAndTheCuesOfItsTick) {
  // Walking into the goal: the tick of the touch lists the "sieg" cue and shows Gewonnen.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart, Zeile({"7", "600", "60", "40", "1", "20", "1", "0", "false", "kiste", "1"}),
                                  Zeile({"17", "800", "200", "40", "1", "80", "1", "3", "false", "tuer", "0"}),
                                  Zeile({"10", "900", "300", "40", "1", "40", "1", "0", "false", "respawn"}),
                                  Zeile({"15", "360", "119", "40", "1", "80", "1", "0", "false", "ziel"}),
                                  Zeile({"16", "700", "120", "50", "1", "50", "1", "", "x", "gegner2", "0", "0"})}));
  const auto lauf = o.Schreibe("lauf.txt", "plimmjagd-replay 1\n100 Right\n");
  const Ausgang a = Starte(o, {"--headless", "--replay", lauf, "--trace", "-", "--seed", "5"});
  ASSERT_EQ(a.status, 0) << a.fehler;
  const auto spur = Zeilen(a.aus);
  ASSERT_FALSE(spur.empty());

  std::size_t vorher = 0;
  for (const std::string_view f : kSpurfelder) {
    const auto pos = spur[0].find("\"" + std::string(f) + "\":");
    ASSERT_NE(pos, std::string::npos) << f;
    EXPECT_GE(pos, vorher) << f;
    vorher = pos;
  }
  EXPECT_NE(spur[0].find("{\"Klasse\":\"THinderniss\",\"X\":600,\"Y\":60,\"Breite\":40,\"Hoehe\":20,\"Nummer\":1}"),
            std::string::npos);
  EXPECT_NE(
      spur[0].find("\"Klasse\":\"TTuer\",\"X\":800,\"Y\":200,\"Breite\":40,\"Hoehe\":80,\"Nummer\":0,\"Offen\":false}"),
      std::string::npos);
  EXPECT_NE(spur[0].find("{\"Klasse\":\"TRespawn\",\"X\":900,\"Y\":300,\"Breite\":40,\"Hoehe\":40,\"Aktiv\":false}"),
            std::string::npos);
  EXPECT_NE(spur[0].find("\"GegnerListe\":[{\"Art\":\"gegner2\",\"X\":700,\"Y\":120,\"Lebenspunkte\":2,"
                         "\"Schussbereit\":true}]"),
            std::string::npos);
  EXPECT_NE(spur[0].find("\"AktuelleWaffe\":null,\"Waffen\":[]"), std::string::npos);

  std::size_t sieg = spur.size();
  for (std::size_t i = 0; i < spur.size(); ++i)
    if (spur[i].find("\"Gewonnen\":true") != std::string::npos) {
      sieg = i;
      break;
    }
  ASSERT_LT(sieg, spur.size());
  EXPECT_NE(spur[sieg].find("\"Klaenge\":[\"sieg"), std::string::npos) << spur[sieg];
  EXPECT_NE(spur[sieg - 1].find("\"Klaenge\":[]"), std::string::npos);
}

TEST(Runs, TheSameSeedGivesTheSameCues) {
  // --seed fixes the generator at every level start, so two runs draw the same variants.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart, Zeile({"15", "360", "119", "40", "1", "80", "1", "0", "false", "ziel"})}));
  const auto lauf = o.Schreibe("lauf.txt", "plimmjagd-replay 1\n200 Right\n500\n0 Escape\n300 Right\n");
  const Ausgang a = Starte(o, {"--headless", "--replay", lauf, "--trace", "-", "--seed", "77"});
  const Ausgang b = Starte(o, {"--headless", "--replay", lauf, "--trace", "-", "--seed", "77"});
  ASSERT_EQ(a.status, 0) << a.fehler;
  EXPECT_NE(a.aus.find("\"Klaenge\":[\"sieg"), std::string::npos);
  EXPECT_EQ(a.aus, b.aus);
}

TEST(Runs, LevelTakesAPathFromTheCurrentDirectory) {
  // A relative --level path is read from the current directory, not from the executable's folder.
  Spielordner o;
  Spielordner arbeit;
  arbeit.Schreibe("eigen.txt", Level({Zeile({"1", "1000", "119", "40", "1", "80", "1", "0", "false", "start"})}));
  const fs::path vorher = fs::current_path();
  fs::current_path(arbeit.ordner);
  const Ausgang a = Starte(o, {"--headless", "--ticks", "1", "--level", "eigen.txt", "--trace", "-"});
  fs::current_path(vorher);
  ASSERT_EQ(a.status, 0) << a.fehler;
  EXPECT_EQ(Zahl(a.aus, "X"), 750);
}

// --- screenshots ---

namespace {

// An independent reader for what the game writes: chunks with their CRCs, stored deflate blocks.
std::uint32_t Bitweise(const std::vector<unsigned char>& d, std::size_t von, std::size_t n) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = von; i < von + n; ++i) {
    crc ^= d[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::uint32_t Gross(const std::vector<unsigned char>& d, std::size_t i) {
  return (std::uint32_t{d[i]} << 24) | (std::uint32_t{d[i + 1]} << 16) | (std::uint32_t{d[i + 2]} << 8) | d[i + 3];
}

Bitmap LiesPng(const std::vector<unsigned char>& d) {
  const unsigned char signatur[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(d.size() > 8 && std::equal(signatur, signatur + 8, d.begin()));
  std::size_t i = 8;
  int w = 0, h = 0;
  std::vector<unsigned char> idat;
  while (i + 12 <= d.size()) {
    const std::uint32_t n = Gross(d, i);
    const std::string typ(d.begin() + static_cast<long>(i) + 4, d.begin() + static_cast<long>(i) + 8);
    EXPECT_EQ(Gross(d, i + 8 + n), Bitweise(d, i + 4, n + 4)) << typ;
    if (typ == "IHDR") {
      w = static_cast<int>(Gross(d, i + 8));
      h = static_cast<int>(Gross(d, i + 12));
      EXPECT_EQ(d[i + 16], 8);
      EXPECT_EQ(d[i + 17], 2);
    }
    if (typ == "IDAT")
      idat.insert(idat.end(), d.begin() + static_cast<long>(i) + 8, d.begin() + static_cast<long>(i + 8 + n));
    i += 12 + n;
  }
  // zlib checks the stream's own Adler-32 as it inflates.
  std::vector<unsigned char> roh(static_cast<std::size_t>(w * 3 + 1) * static_cast<std::size_t>(h));
  uLongf laenge = roh.size();
  EXPECT_EQ(uncompress(roh.data(), &laenge, idat.data(), static_cast<uLong>(idat.size())), Z_OK);
  roh.resize(laenge);
  Bitmap bild(w, h);
  EXPECT_EQ(roh.size(), static_cast<std::size_t>(w * 3 + 1) * static_cast<std::size_t>(h));
  for (int y = 0; y < h && roh.size() >= static_cast<std::size_t>(w * 3 + 1) * static_cast<std::size_t>(h); ++y) {
    const unsigned char* z = &roh[static_cast<std::size_t>(y) * (w * 3 + 1)];
    EXPECT_EQ(z[0], 0);
    for (int x = 0; x < w; ++x)
      bild.Pixel(x, y) = (std::uint32_t{z[1 + 3 * x]} << 16) | (z[2 + 3 * x] << 8) | z[3 + 3 * x];
  }
  return bild;
}

}  // namespace

TEST(Runs, APngHoldsEveryPixelOfTheBitmap) {
  // Odd sizes and no two neighbours alike: every pixel comes back, checksums included.
  Bitmap bild(301, 77);
  for (int y = 0; y < bild.Height; ++y)
    for (int x = 0; x < bild.Width; ++x)
      bild.Pixel(x, y) = static_cast<std::uint32_t>(x * 7919 + y * 104729) & 0xFFFFFF;
  const Bitmap zurueck = LiesPng(KodierePng(bild));
  EXPECT_EQ(zurueck.Width, bild.Width);
  EXPECT_EQ(zurueck.Height, bild.Height);
  EXPECT_EQ(zurueck.Pixels, bild.Pixels);
}

TEST(Runs, AScreenshotOfLargeFlatAreasIsCompressed) {
  // A play-area frame is mostly background: stored raw it would take 750 KB.
  Bitmap bild(500, 500, 0x203040);
  for (int y = 100; y < 180; ++y)
    for (int x = 250; x < 290; ++x) bild.Pixel(x, y) = 0xC08020;
  const auto png = KodierePng(bild);
  EXPECT_LT(png.size(), 20000u);
  EXPECT_EQ(LiesPng(png).Pixels, bild.Pixels);
}

TEST(Runs, ChecksumsMatchTheirPublishedCheckValues) {
  // CRC-32 and Adler-32 as PNG and zlib define them.
  const std::string ziffern = "123456789", wiki = "Wikipedia";
  EXPECT_EQ(Crc32(reinterpret_cast<const unsigned char*>(ziffern.data()), ziffern.size()), 0xCBF43926u);
  EXPECT_EQ(Adler32(reinterpret_cast<const unsigned char*>(wiki.data()), wiki.size()), 0x11E60398u);
}

TEST(Runs, AScreenshotShowsTheLastFrameOfTheRun) {
  // The player stands at screen column 250 with its top at 500 − Y: its picture is there.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart}));
  const Ausgang a = Starte(o, {"--headless", "--ticks", "3", "--screenshot", o.Pfad("bild.png")});
  ASSERT_EQ(a.status, 0) << a.fehler;
  const std::string daten = o.Lies("bild.png");
  const Bitmap bild = LiesPng(std::vector<unsigned char>(daten.begin(), daten.end()));
  ASSERT_EQ(bild.Width, 500);
  ASSERT_EQ(bild.Height, 500);
  EXPECT_EQ(bild.Pixel(260, 500 - 119 + 40), Farbe("spieler"));
  EXPECT_EQ(bild.Pixel(10, 10), 0x00203040u);  // the background
}

// --- recording ---

TEST(Runs, ARecordedRunReplaysHeadlessToTheSameTrace) {
  // Keys, late steps, mouse, boxes with their answers and the time they stayed open, error
  // boxes and the seed: the replay retraces the recorded run tick for tick.
  Spielordner o;
  NimmImFensterAuf(o);

  const Ausgang a = Starte(o, {"--headless", "--replay", o.Pfad("lauf.txt"), "--trace", o.Pfad("abgespielt.spur")});
  ASSERT_EQ(a.status, 0) << a.fehler;
  const std::string aufgenommen = o.Lies("aufgenommen.spur"), abgespielt = o.Lies("abgespielt.spur");
  EXPECT_GT(Zeilen(aufgenommen).size(), 50u);
  EXPECT_NE(aufgenommen.find("\"Gewonnen\":true"), std::string::npos);
  EXPECT_NE(aufgenommen.find("\"Klaenge\":[\"sieg"), std::string::npos);
  EXPECT_EQ(abgespielt, aufgenommen);
  const std::string datei = o.Lies("lauf.txt");
  for (const char* zeile : {"\nsaat ", "\nuhr 30\n", "\nmaus 200 175\n", "\nklick 200 225\n", "\nantwort Map2.txt\n",
                            "\nfehlermeldung\n", "\n0 Left\n"})
    EXPECT_NE(datei.find(zeile), std::string::npos) << zeile;
}

TEST(Runs, AReplayThatDoesNotFitTheGameIsReportedWithItsLine) {
  // A box the recording opens but the game does not: status 1 and the line of the box.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart}));
  const auto lauf = o.Schreibe("lauf.txt", "plimmjagd-replay 1\n100\nmeldung\n20\nok\n100\n");
  const Ausgang a = Starte(o, {"--headless", "--replay", lauf});
  EXPECT_EQ(a.status, 1);
  EXPECT_NE(a.fehler.find(lauf + ":3: "), std::string::npos) << a.fehler;
}

// --- --check ---

struct Prueffall {
  std::string name;
  std::string inhalt;               // empty: the file is missing
  std::vector<std::string> zeilen;  // the start of each report line, after "PATH"
  bool laedt;
};

class LevelCheck : public testing::TestWithParam<Prueffall> {};

TEST_P(LevelCheck, ReportsEachProblemWithLineAndField) {
  // --check reads the level as level start does and names line and field of what is wrong.
  Spielordner o;
  const auto& f = GetParam();
  const std::string pfad = f.inhalt.empty() ? o.Pfad(f.name) : o.Schreibe(f.name, f.inhalt);
  std::ostringstream aus;
  const int status = PruefeLevels({pfad}, o.ordner, aus);
  EXPECT_EQ(status, f.laedt ? 0 : 1);
  const auto zeilen = Zeilen(aus.str());
  ASSERT_EQ(zeilen.size(), f.zeilen.size()) << aus.str();
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    EXPECT_EQ(zeilen[i].rfind(pfad + f.zeilen[i], 0), 0u) << zeilen[i] << "\nerwartet: " << pfad << f.zeilen[i];
}

const std::string kBlock = Zeile({"7", "0", "60", "40", "1", "20", "1", "0", "false", "kiste", "1"});

// A moving block (slot 1, after the start) with its bounds and steps.
std::string Brett(const std::string& minX, const std::string& maxX, const std::string& minY, const std::string& maxY,
                  const std::string& schrittX, const std::string& schrittY) {
  return Zeile(
      {"2", "0", "60", "40", "1", "20", "1", "0", "false", "brett", "1", minX, maxX, minY, maxY, schrittX, schrittY});
}
std::string Ding(const std::string& art, const std::string& x, const std::string& y, const std::string& feld8) {
  return Zeile({art, x, y, "30", "1", "30", "1", feld8, "false", "kiste", "0"});
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LevelCheck,
    testing::Values(
        Prueffall{
            "good.txt",
            Level({kStart, kBlock, Zeile({"16", "900", "120", "50", "1", "50", "1", "", "x", "gegner1", "3", "2"})}),
            {": in Ordnung (2 Objekte, 1 Gegner)"},
            true},
        Prueffall{"missing.txt", "", {": Leveldatei"}, false},
        Prueffall{"count.txt", "zwei\nhg\n", {":1: Anzahl"}, false},
        Prueffall{"short.txt", "3\n" + kStart + "\nhg\n", {":3: zu wenige Zeilen"}, false},
        Prueffall{"divisor.txt",
                  Level({kStart, Zeile({"7", "0", "60", "40", "0", "20", "1", "0", "false", "kiste", "1"})}),
                  {":3: Feld 5: Teiler"},
                  false},
        Prueffall{"kind.txt",
                  Level({Zeile({"18", "0", "0", "1", "1", "1", "1", "0", "false", "start"})}),
                  {":2: Feld 1: "},
                  false},
        Prueffall{"number.txt",
                  Level({kStart, Zeile({"3", "0", "0", "1", "1", "1", "1", "viel", "false", "plimm"})}),
                  {":3: Feld 8: ganze Zahl"},
                  false},
        Prueffall{"comma.txt", Level({kStart, "7,0,60,40,1,20,1,0,false,kiste"}), {":3: Feld 10: "}, false},
        Prueffall{"picture.txt",
                  Level({kStart, kBlock, Zeile({"6", "0", "0", "1", "1", "1", "1", "0", "false", "gibtsnicht"})}),
                  {":4: Feld 10: Bilddatei"},
                  false},
        Prueffall{"background.txt", Level({kStart}, "gibtsnicht"), {":3: Hintergrundbild: "}, false},
        Prueffall{"too_few_records.txt",
                  "1\n" + kStart + "\n" + kBlock + "\nhg\n",
                  {":3: Hintergrundbild: \"7,0,60,"},
                  false},
        Prueffall{"bom.txt",
                  "\xEF\xBB\xBF" + Level({kStart}),
                  {":1: Warnung: die Datei beginnt mit einer UTF-8-Byte-Reihenfolge-Marke", ": in Ordnung"},
                  true},
        Prueffall{"teleporter.txt",
                  Level({kStart, Zeile({"13", "0", "60", "1", "1", "1", "1", "4", "false", "tele"}),
                         Zeile({"12", "0", "60", "1", "1", "1", "1", "5", "false", "tele"})}),
                  {":4: Feld 8: kein früherer Teleporter"},
                  false},
        Prueffall{"warning.txt",
                  Level({kBlock, kStart,
                         Zeile({"2", "0", "60", "40", "1", "20", "1", "0", "false", "brett", "7", "0", "100", "0",
                                "100", "1", "0"})}),
                  {":2: Warnung: der erste Datensatz", ":2: Warnung: Feld 11: Nummer 1",
                   ":4: Warnung: Feld 11: Nummer 7", ": in Ordnung (3 Objekte, 0 Gegner)"},
                  true},
        // Loads, but cannot be meant: each a warning with its place.
        Prueffall{"min_over_max.txt",
                  Level({kStart, Brett("100", "0", "60", "60", "1", "0")}),
                  {":3: Warnung: Feld 12: MinX (100) ist größer als MaxX (0)", ": in Ordnung"},
                  true},
        Prueffall{"min_over_max_y.txt",
                  Level({kStart, Brett("0", "100", "80", "40", "1", "0")}),
                  {":3: Warnung: Feld 14: MinY (80) ist größer als MaxY (40)", ": in Ordnung"},
                  true},
        Prueffall{"step_over_range.txt",
                  Level({kStart, Brett("0", "950", "60", "60", "2147483647", "0")}),
                  {":3: Warnung: Feld 16: SchrittX (2147483647) ist größer als der Weg", ": in Ordnung"},
                  true},
        Prueffall{"step_over_range_y.txt",
                  Level({kStart, Brett("0", "100", "60", "70", "1", "-11")}),
                  {":3: Warnung: Feld 17: SchrittY (-11) ist größer als der Weg", ": in Ordnung"},
                  true},
        Prueffall{
            "step_equal_range.txt", Level({kStart, Brett("0", "100", "60", "60", "100", "0")}), {": in Ordnung"}, true},
        Prueffall{"far_y.txt",
                  Level({kStart, Ding("3", "0", "2147483647", "1")}),
                  {":3: Warnung: Feld 3: Y 2147483647 liegt außerhalb von ±1.000.000",
                   ":3: Warnung: Feld 3: Y 2147483647 liegt außerhalb des gezeichneten Bereichs", ": in Ordnung"},
                  true},
        Prueffall{"far_edge.txt", Level({kStart, Ding("3", "-1000000", "500", "1")}), {": in Ordnung"}, true},
        // Objects nobody ever sees: no size, or rows a frame never draws.
        Prueffall{"zero_width.txt",
                  Level({kStart, Zeile({"3", "0", "60", "0", "1", "30", "1", "1", "false", "kiste", "0"})}),
                  {":3: Warnung: Feld 4: die Breite 0 ist nicht größer als 0", ": in Ordnung"},
                  true},
        Prueffall{"negative_height.txt",
                  Level({kStart, Zeile({"3", "0", "60", "30", "1", "40", "-1", "1", "false", "kiste", "0"})}),
                  {":3: Warnung: Feld 6: die Höhe -40 ist nicht größer als 0", ": in Ordnung"},
                  true},
        Prueffall{"below_view.txt",
                  Level({kStart, Ding("3", "0", "0", "1")}),
                  {":3: Warnung: Feld 3: Y 0 liegt außerhalb des gezeichneten Bereichs", ": in Ordnung"},
                  true},
        Prueffall{"above_view.txt",
                  Level({kStart, Ding("3", "0", "530", "1")}),
                  {":3: Warnung: Feld 3: Y 530 liegt außerhalb des gezeichneten Bereichs", ": in Ordnung"},
                  true},
        // A block whose way passes through the view is seen on the way; a chaser walks to the player.
        Prueffall{"block_rising_into_view.txt",
                  Level({kStart, Zeile({"2", "0", "-100", "40", "1", "20", "1", "0", "false", "brett", "1", "0", "0",
                                        "-100", "100", "0", "1"})}),
                  {": in Ordnung"},
                  true},
        Prueffall{"enemy_below.txt",
                  Level({kStart, Zeile({"16", "0", "-50", "50", "1", "50", "1", "", "x", "gegner1", "1", "1"})}),
                  {": in Ordnung"},
                  true},
        Prueffall{"far_x.txt",
                  Level({kStart, Ding("3", "-1000001", "60", "1")}),
                  {":3: Warnung: Feld 2: X -1000001", ": in Ordnung"},
                  true},
        Prueffall{"wide.txt",
                  Level({kStart, Zeile({"7", "0", "60", "4000000", "2", "20", "1", "0", "false", "kiste", "1"})}),
                  {":3: Warnung: Feld 4: die Breite 2000000", ": in Ordnung"},
                  true},
        Prueffall{"far_bound.txt",
                  Level({kStart, Brett("0", "100", "-5000000", "60", "1", "1")}),
                  {":3: Warnung: Feld 14: MinY -5000000", ": in Ordnung"},
                  true},
        Prueffall{"door_without_key.txt",
                  Level({kStart, Ding("11", "0", "60", "2"), Ding("17", "100", "60", "3")}),
                  {":4: Warnung: Feld 8: die Tür öffnet nur der Schlüssel mit der Nummer 3", ": in Ordnung"},
                  true},
        Prueffall{"door_with_key.txt",
                  Level({kStart, Ding("17", "100", "60", "3"), Ding("11", "0", "60", "3")}),
                  {": in Ordnung"},
                  true},
        Prueffall{"gate_without_key.txt",
                  Level({kStart, Ding("11", "0", "60", "4"), Ding("14", "100", "60", "0")}),
                  {":4: Warnung: das Tor öffnet nur der Schlüssel mit der Nummer 5", ": in Ordnung"},
                  true},
        Prueffall{"gate_with_key.txt",
                  Level({kStart, Ding("14", "100", "60", "0"), Ding("11", "0", "60", "5")}),
                  {": in Ordnung"},
                  true},
        Prueffall{
            "receiver_alone.txt",
            Level({kStart, Ding("13", "0", "60", "4"), Ding("13", "100", "60", "5"), Ding("12", "200", "60", "5")}),
            {":3: Warnung: Feld 8: kein Teleporter (sendet, Art 12) führt zu diesem Ziel mit der Nummer 4",
             ": in Ordnung"},
            true},
        Prueffall{
            "receiver_shadowed.txt",
            // The sender goes to the later receiver of its number; the earlier one is never reached.
            Level({kStart, Ding("13", "0", "60", "4"), Ding("13", "100", "60", "4"), Ding("12", "200", "60", "4")}),
            {":3: Warnung: Feld 8: kein Teleporter", ": in Ordnung"},
            true},
        Prueffall{"stacked.txt",
                  Level({kStart, Ding("3", "10", "20", "1"), Ding("6", "10", "20", "0"), Ding("3", "10", "20", "5")}),
                  {":5: Warnung: liegt genau auf dem Objekt aus Zeile 3 (Plimm an derselben Stelle X 10, Y 20)",
                   ": in Ordnung"},
                  true},
        // A deadly stretch is jumped from its start, where the view shows 210 pixels ahead of the
        // player's front edge: safe ground further on than that is a landing nobody sees.
        Prueffall{
            "pit_beyond_view.txt",
            Level({kStart, Block(0, 38, 1000, 40, 1), Block(1000, 18, 211, 20, 2, true), Block(1211, 38, 800, 40, 3)}),
            {":4: Warnung: Feld 2: die tödliche Strecke von X 1000 bis X 1211 ist 211 Pixel breit; beim "
             "Absprung zeigt die Ansicht nur 210 Pixel voraus, der sichere Boden dahinter ist nicht zu sehen.",
             ": in Ordnung"},
            true},
        Prueffall{
            "pit_in_view.txt",
            Level({kStart, Block(0, 38, 1000, 40, 1), Block(1000, 18, 210, 20, 2, true), Block(1210, 38, 800, 40, 3)}),
            {": in Ordnung"},
            true},
        // Each stretch for itself: the narrow one is fine, the wide one is named by the deadly block
        // at its start, which here begins beneath the end of the floor before it.
        Prueffall{
            "second_pit_beyond_view.txt",
            Level({kStart, Block(0, 38, 1000, 40, 1), Block(1000, 18, 100, 20, 2, true), Block(1100, 38, 900, 40, 3),
                   Block(2150, 18, 150, 20, 4, true), Block(1990, 18, 170, 20, 5, true), Block(2300, 38, 700, 40, 6)}),
            {":7: Warnung: Feld 2: die tödliche Strecke von X 2000 bis X 2300 ist 300 Pixel breit", ": in Ordnung"},
            true},
        // Spikes lying on a floor that goes on beneath them: the floor is no place to stand there.
        Prueffall{
            "spikes_on_floor.txt",
            Level({kStart, Block(0, 38, 3000, 40, 1), Block(1300, 58, 100, 20, 2, true),
                   Block(1000, 58, 300, 20, 3, true)}),
            {":5: Warnung: Feld 2: die tödliche Strecke von X 1000 bis X 1400 ist 400 Pixel breit", ": in Ordnung"},
            true},
        // Falling is harmless: the world's floor holds the player in the hole behind the spikes.
        Prueffall{
            "hole_behind_spikes.txt",
            Level({kStart, Block(0, 38, 1000, 40, 1), Block(1000, 18, 150, 20, 2, true), Block(1400, 38, 800, 40, 3)}),
            {": in Ordnung"},
            true},
        // Deadly only where a player would touch it: above the head or below the feet is no stretch.
        Prueffall{"deadly_above_and_below.txt",
                  Level({kStart, Block(0, 38, 3000, 40, 1), Block(1000, 300, 400, 40, 2, true),
                         Block(1500, 30, 400, 40, 3, true)}),
                  {": in Ordnung"},
                  true},
        Prueffall{"walkway_over_spikes.txt",
                  Level({kStart, Block(0, 38, 1000, 40, 1), Block(1000, 18, 600, 20, 2, true),
                         Block(1600, 38, 800, 40, 3), Block(950, 158, 700, 20, 4)}),
                  {": in Ordnung"},
                  true},
        Prueffall{"island_in_spikes.txt",
                  Level({kStart, Block(0, 38, 1000, 40, 1), Block(1000, 18, 500, 20, 2, true),
                         Block(1500, 38, 800, 40, 3), Block(1200, 58, 100, 80, 4)}),
                  {": in Ordnung"},
                  true},
        Prueffall{
            "board_over_lava.txt",
            Level({kStart, Block(0, 38, 1000, 40, 1), Block(1000, 28, 600, 40, 2, true), Block(1600, 38, 800, 40, 3),
                   Satz(2, 1000, 38, 100, 20, "0", false, "brett", {"4", "1000", "1500", "38", "38", "2", "0"})}),
            {": in Ordnung"},
            true},
        Prueffall{
            "deadly_board_over_lava.txt",
            Level({kStart, Block(0, 38, 1000, 40, 1), Block(1000, 28, 600, 40, 2, true), Block(1600, 38, 800, 40, 3),
                   Satz(2, 1000, 38, 100, 20, "0", true, "brett", {"4", "1000", "1500", "38", "38", "2", "0"})}),
            {":4: Warnung: Feld 2: die tödliche Strecke von X 1000 bis X 1600 ist 600 Pixel breit", ": in Ordnung"},
            true},
        // A teleporter before the stretch that sends past it; one that sends back carries nobody over.
        Prueffall{"teleporter_past_spikes.txt",
                  Level({kStart, Block(0, 38, 1000, 40, 1), Block(1000, 18, 600, 20, 2, true),
                         Block(1600, 38, 800, 40, 3), Ding("13", "1700", "119", "7"), Ding("12", "700", "119", "7")}),
                  {": in Ordnung"},
                  true},
        Prueffall{
            "teleporter_back.txt",
            Level({kStart, Block(0, 38, 1000, 40, 1), Block(1000, 18, 600, 20, 2, true), Block(1600, 38, 800, 40, 3),
                   Ding("13", "500", "119", "7"), Ding("12", "1800", "119", "7")}),
            {":4: Warnung: Feld 2: die tödliche Strecke von X 1000 bis X 1600 ist 600 Pixel breit", ": in Ordnung"},
            true},
        Prueffall{"control_bytes.txt",
                  "\x1b]0;Titel\x07\n" + kStart + "\nhg\n",
                  {":1: Anzahl der Datensätze als ganze Zahl erwartet, gefunden \"\\x1b]0;Titel\\x07\"."},
                  false},
        Prueffall{"warning_then_error.txt",
                  Level({kBlock, Zeile({"6", "0", "0", "1", "1", "1", "1", "0", "false", "gibtsnicht"})}),
                  {":2: Warnung: der erste Datensatz", ":2: Warnung: Feld 11: Nummer 1", ":3: Feld 10: Bilddatei"},
                  false}),
    [](const testing::TestParamInfo<Prueffall>& i) {
      std::string n = i.param.name.substr(0, i.param.name.find('.'));
      n.erase(std::remove(n.begin(), n.end(), '_'), n.end());
      return n;
    });

TEST(Runs, CheckGoesThroughEveryFileAndFailsWhenOneDoesNotLoad) {
  // Several files in one call: a report for each, status 1 when any one fails.
  Spielordner o;
  const auto gut = o.Schreibe("gut.txt", Level({kStart}));
  const Ausgang a = Starte(o, {"--check", gut, o.Pfad("fehlt.txt"), gut});
  EXPECT_EQ(a.status, 1);
  const auto zeilen = Zeilen(a.aus);
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[0], gut + ": in Ordnung (1 Objekte, 0 Gegner)");
  EXPECT_EQ(zeilen[1].rfind(o.Pfad("fehlt.txt") + ": ", 0), 0u);
  EXPECT_EQ(zeilen[2], zeilen[0]);
  EXPECT_EQ(Starte(o, {"--check", gut}).status, 0);
}

// --- the soak run ---

TEST(Runs, TheSoakRunPlaysAndSaysHowMuchGameTimeRan) {
  // Random key play on every level beside the executable; nothing breaks on a sound level.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart, Zeile({"4", "500", "119", "40", "1", "40", "1", "0", "false", "mg"}),
                                  Zeile({"16", "1200", "119", "50", "1", "50", "1", "", "x", "gegner2", "0", "0"}),
                                  Zeile({"16", "1500", "119", "50", "1", "50", "1", "", "x", "gegner1", "2", "2"})}));
  o.Schreibe("Map2.txt", laufhilfe::ZweitesLevel());
  const Ausgang a = Starte(o, {"--soak", "30", "--seed", "4"});
  EXPECT_EQ(a.status, 0) << a.aus << a.fehler;
  const auto zeilen = Zeilen(a.aus);
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen.back().rfind("Dauerlauf: 30 s Spielzeit auf 2 Leveln (", 0), 0u) << zeilen.back();
  EXPECT_NE(zeilen.back().find("nichts kaputt"), std::string::npos);
}

TEST(Runs, TheSoakRunReportsABlockWhoseNummerIsNotItsSlot) {
  // The check after every tick can fail: a level with a wrongly numbered block is caught.
  Spielordner o;
  const auto level = o.Schreibe(
      "schief.txt", Level({kStart, Zeile({"7", "0", "60", "40", "1", "20", "1", "0", "false", "kiste", "5"})}));
  const Ausgang a = Starte(o, {"--soak", "1", "--level", level});
  EXPECT_EQ(a.status, 1);
  EXPECT_NE(a.aus.find("schief.txt, Takt 1 (t = 20 ms): der Block auf Platz 1 hat die Nummer 5"), std::string::npos)
      << a.aus;
  EXPECT_NE(Zeilen(a.aus).back().find("Verstöße"), std::string::npos);
}

// --- the game's borders: outputs, recordings and their levels ---

struct Grenzfall {
  const char* name;
  std::vector<std::string> argumente;  // "ORDNER/" is replaced by the test folder
  const char* meldung;                 // part of the German message
};

class BadPaths : public testing::TestWithParam<Grenzfall> {};

TEST_P(BadPaths, ABadPathEndsTheRunWithAGermanMessageAndWritesNothing) {
  // Folders, missing files and missing folders where the game reads or writes: a message naming
  // the file and status 1 or 2, never an abort, and no file left written half.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart}));
  o.Schreibe("lauf.txt", "plimmjagd-replay 1\n200 Right\n");
  fs::create_directories(o.ordner / "ein_ordner.png");
  std::vector<std::string> argumente;
  for (std::string a : GetParam().argumente) {
    if (a.rfind("ORDNER/", 0) == 0) a = (o.ordner / a.substr(7)).string();
    argumente.push_back(a);
  }
  const auto vorher = std::distance(fs::directory_iterator(o.ordner), fs::directory_iterator());
  const Ausgang a = Starte(o, argumente);
  EXPECT_TRUE(a.status == 1 || a.status == 2) << a.status;
  EXPECT_NE(a.fehler.find(GetParam().meldung), std::string::npos) << a.fehler;
  EXPECT_EQ(std::distance(fs::directory_iterator(o.ordner), fs::directory_iterator()), vorher) << "a file was written";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BadPaths,
    testing::Values(
        Grenzfall{"ReplayIsAFolder", {"--headless", "--replay", "ORDNER/ein_ordner.png"}, "ein Ordner"},
        Grenzfall{"ReplayIsMissing", {"--headless", "--replay", "ORDNER/fehlt.txt"}, "nicht gefunden"},
        Grenzfall{"LevelIsAFolder", {"--headless", "--ticks", "5", "--level", "ORDNER/ein_ordner.png"}, "ein Ordner"},
        Grenzfall{"LevelIsMissing",
                  {"--headless", "--ticks", "5", "--level", "ORDNER/fehlt.txt", "--trace", "ORDNER/spur.txt"},
                  "nicht gefunden"},
        Grenzfall{"TraceIsAFolder",
                  {"--headless", "--replay", "ORDNER/lauf.txt", "--trace", "ORDNER/ein_ordner.png"},
                  "ein Ordner"},
        Grenzfall{"TraceInAMissingFolder",
                  {"--headless", "--replay", "ORDNER/lauf.txt", "--trace", "ORDNER/nichtda/spur.txt"},
                  "gibt es nicht"},
        Grenzfall{"ScreenshotIsAFolder",
                  {"--headless", "--replay", "ORDNER/lauf.txt", "--screenshot", "ORDNER/ein_ordner.png"},
                  "ein Ordner"},
        Grenzfall{"RecordingIsAFolder", {"--record", "ORDNER/ein_ordner.png"}, "ein Ordner"},
        Grenzfall{"RecordingInAMissingFolder", {"--record", "ORDNER/nichtda/lauf.txt"}, "gibt es nicht"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Runs, ARecordingNamesItsLevelAndTheCheckSaysWhetherItStillMatches) {
  // The header names the level and its checksum; --check of the recording says which level it
  // belongs to, whether it still matches, and a replay without --level starts that level.
  Spielordner o;
  NimmImFensterAuf(o);
  const std::string datei = o.Lies("lauf.txt");
  const std::string kopf = "\nlevel Map101.txt " + LevelPruefsumme(o.Lies("Map101.txt")) + "\n";
  EXPECT_NE(datei.find(kopf), std::string::npos) << datei.substr(0, 300);

  std::ostringstream aus;
  EXPECT_EQ(PruefeLevels({o.Pfad("lauf.txt")}, o.ordner, aus), 0);
  EXPECT_NE(aus.str().find("Aufzeichnung für den Level \"Map101.txt\"; der Level passt"), std::string::npos)
      << aus.str();

  const Ausgang ohneLevel = Starte(o, {"--headless", "--replay", o.Pfad("lauf.txt"), "--trace", o.Pfad("x.spur")});
  EXPECT_EQ(ohneLevel.status, 0) << ohneLevel.fehler;
  EXPECT_EQ(o.Lies("x.spur"), o.Lies("aufgenommen.spur"));

  o.Schreibe("Map101.txt", Level({kStart}));
  std::ostringstream geaendert;
  EXPECT_EQ(PruefeLevels({o.Pfad("lauf.txt")}, o.ordner, geaendert), 0);
  EXPECT_NE(geaendert.str().find("Warnung: der Level hat sich seit der Aufnahme geändert"), std::string::npos)
      << geaendert.str();
}

TEST(Runs, ARecordingCarriesTheWorldsChecksumsAndAReplayNamesWhereItParts) {
  // Every 50th tick the recording stores the world's checksum; a replay compares them and names
  // the ticks between which it parted, once, and plays on; --check of the recording says the same.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart}));
  const auto tasten = o.Schreibe("tasten.txt", "plimmjagd-replay 1\n1000 Right\n2000\n1000 Left\n");
  const Ausgang aufnahme = Starte(
      o, {"--headless", "--replay", tasten, "--record", o.Pfad("lauf.txt"), "--trace", o.Pfad("aufgenommen.spur")});
  ASSERT_EQ(aufnahme.status, 0) << aufnahme.fehler;
  const std::string datei = o.Lies("lauf.txt");
  for (const char* stand : {"\nstand 50 ", "\nstand 100 ", "\nstand 150 "})
    EXPECT_NE(datei.find(stand), std::string::npos) << datei;
  const Ausgang gleich = Starte(o, {"--headless", "--replay", o.Pfad("lauf.txt")});
  EXPECT_EQ(gleich.status, 0) << gleich.fehler;
  EXPECT_EQ(gleich.fehler, "");
  std::ostringstream geprueft;
  EXPECT_EQ(PruefeLevels({o.Pfad("lauf.txt")}, o.ordner, geprueft), 0);
  EXPECT_NE(geprueft.str().find("der Lauf geht bis zum Ende wie bei der Aufnahme"), std::string::npos)
      << geprueft.str();

  // A stored checksum that does not fit: the replay names its line and ticks 101 to 150, and
  // plays on as before.
  std::vector<std::string> zeilen = Zeilen(datei);
  std::size_t zeile = 0;
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    if (zeilen[i].rfind("stand 150 ", 0) == 0) zeile = i;
  ASSERT_NE(zeile, 0u);
  zeilen[zeile] = "stand 150 0123456789abcdef";
  std::string falsch;
  for (const auto& z : zeilen) falsch += z + "\n";
  const auto lauf = o.Schreibe("falsch.txt", falsch);
  const Ausgang a = Starte(o, {"--headless", "--replay", lauf, "--trace", o.Pfad("falsch.spur")});
  EXPECT_EQ(a.status, 0) << a.fehler;
  EXPECT_EQ(a.fehler, "plimmjagd: " + lauf + ":" + std::to_string(zeile + 1) +
                          ": zwischen Takt 101 und Takt 150 weicht der Lauf von der Aufnahme ab (die Welt ist eine "
                          "andere); der Level oder das Programm hat sich seit der Aufnahme geändert.\n");
  EXPECT_EQ(o.Lies("falsch.spur"), o.Lies("aufgenommen.spur"));

  // An edited level: a goal where the run never goes still parts at the first comparison (it is
  // part of the world), and --check of the recording says so.
  o.Schreibe("Map101.txt", Level({kStart, Satz(15, 5000, 119, 40, 80, "0", false, "ziel")}));
  std::ostringstream geaendert;
  EXPECT_EQ(PruefeLevels({o.Pfad("lauf.txt")}, o.ordner, geaendert), 0);
  EXPECT_NE(geaendert.str().find("zwischen Takt 1 und Takt 50 weicht der Lauf von der Aufnahme ab"), std::string::npos)
      << geaendert.str();
}

TEST(Runs, AReplayOnAnotherLevelSaysSoNamingBothLevels) {
  // Recorded on Map101, played on Map2: the run goes on, with one German line naming both.
  Spielordner o;
  const std::string map101 = Level({kStart});
  o.Schreibe("Map101.txt", map101);
  o.Schreibe("Map2.txt", laufhilfe::ZweitesLevel());
  const auto lauf =
      o.Schreibe("lauf.txt", "plimmjagd-replay 1\nlevel Map101.txt " + LevelPruefsumme(map101) + "\n100 Right\n");
  const Ausgang a = Starte(o, {"--headless", "--level", o.Pfad("Map2.txt"), "--replay", lauf});
  EXPECT_EQ(a.status, 0) << a.fehler;
  EXPECT_NE(a.fehler.find("\"Map101.txt\" aufgenommen"), std::string::npos) << a.fehler;
  EXPECT_NE(a.fehler.find("Map2.txt"), std::string::npos) << a.fehler;

  const Ausgang gleich = Starte(o, {"--headless", "--replay", lauf});
  EXPECT_EQ(gleich.status, 0) << gleich.fehler;
  EXPECT_EQ(gleich.fehler, "");
}

TEST(Runs, ClicksOnTheMusicBoxAreRecordedAndReplayed) {
  // The check box is input like the mouse: its clicks go into the recording and come back.
  Spielordner o;
  o.Schreibe("Map101.txt", Level({kStart}));
  Optionen aufnahme;
  aufnahme.aufnahme = o.Pfad("lauf.txt");
  std::ostringstream aus, meldungen;
  {
    Sitzung sitzung(aufnahme, meldungen, aus);
    HeadlessPlattform hp(o.ordner);
    TForm1 form(hp.p);
    sitzung.Verbinde(form);
    ASSERT_TRUE(form.ProgrammStart());
    sitzung.Gestartet();
    for (int i = 0; i < 10; ++i) hp.p.uhr.Schritt(10);
    form.chMusikChecked = false;
    form.chMusikClick();
    for (int i = 0; i < 10; ++i) hp.p.uhr.Schritt(10);
    EXPECT_EQ(sitzung.Beende(0), 0) << meldungen.str();
  }
  EXPECT_NE(o.Lies("lauf.txt").find("\nmusik aus\n"), std::string::npos) << o.Lies("lauf.txt");

  Optionen wiedergabe;
  wiedergabe.wiedergabe = o.Pfad("lauf.txt");
  Sitzung sitzung(wiedergabe, meldungen, aus);
  HeadlessPlattform hp(o.ordner);
  TForm1 form(hp.p);
  sitzung.Verbinde(form);
  ASSERT_TRUE(form.ProgrammStart());
  sitzung.Gestartet();
  EXPECT_TRUE(form.chMusikChecked);
  while (sitzung.Schritt()) {
  }
  EXPECT_FALSE(form.chMusikChecked);
  EXPECT_EQ(sitzung.Beende(0), 0) << meldungen.str();
}

// --- names in recordings ---

namespace {

// A recording in a folder of its own inside the game's, beside it a level, a link to a level of
// the game and a link to a file outside both folders, whose content must never be shown.
struct Fremdordner {
  Spielordner o;
  fs::path neben = o.ordner / "fremd";
  fs::path draussen = fs::temp_directory_path() / ("plimm-draussen-" + std::to_string(getpid()));
  const std::string geheim = "GEHEIMNIS-4711 " + Level({kStart});
  Fremdordner() {
    o.Schreibe("Map101.txt", Level({kStart}));
    o.Schreibe("Map2.txt", laufhilfe::ZweitesLevel());
    fs::create_directories(neben);
    fs::create_directories(draussen);
    o.Schreibe("fremd/neben.txt", laufhilfe::ZweitesLevel());
    std::ofstream(draussen / "geheim.txt", std::ios::binary) << geheim;
    fs::create_symlink(draussen / "geheim.txt", neben / "link.txt");
    fs::create_symlink(o.ordner / "Map2.txt", neben / "spiel.txt");
    fs::create_symlink("fehlt-ganz.txt", neben / "tot.txt");
  }
  ~Fremdordner() {
    std::error_code ec;
    fs::remove_all(draussen, ec);
  }
  // Nothing of the file outside, neither its text nor its checksum.
  void NichtsVonDraussen(const std::string& text) const {
    EXPECT_EQ(text.find("GEHEIMNIS"), std::string::npos) << text;
    EXPECT_EQ(text.find(LevelPruefsumme(geheim)), std::string::npos) << text;
  }
};

struct Namensfall {
  const char* name;
  std::string karte;  // the name on the karte line
  int status;
  std::string erwartet;  // in the messages; empty: none at all
};
class KarteNames : public testing::TestWithParam<Namensfall> {};

}  // namespace

TEST_P(KarteNames, OpenOnlyPlainNamesInTheGamesFolderOrBesideTheRecording) {
  const Namensfall& f = GetParam();
  Fremdordner d;
  const std::string lauf =
      d.o.Schreibe("fremd/r.txt", "plimmjagd-replay 1\nlevel Map101.txt " + LevelPruefsumme(d.o.Lies("Map101.txt")) +
                                      "\n100 Right\nkarte " + f.karte + "\n200 Right\n");
  const Ausgang a = Starte(d.o, {"--headless", "--replay", lauf});
  EXPECT_EQ(a.status, f.status) << a.fehler;
  if (f.erwartet.empty())
    EXPECT_EQ(a.fehler, "");
  else
    EXPECT_NE(a.fehler.find("plimmjagd: " + lauf + ":4: der Level \"" + f.karte + "\" wird nicht geöffnet: " + f.erwartet),
              std::string::npos)
        << a.fehler;
  d.NichtsVonDraussen(a.aus + a.fehler);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, KarteNames,
    testing::Values(Namensfall{"InTheGamesFolder", "Map2.txt", 0, ""},
                    Namensfall{"BesideTheRecording", "neben.txt", 0, ""},
                    Namensfall{"ALinkToALevelOfTheGame", "spiel.txt", 0, ""},
                    Namensfall{"AbsolutePath", "/etc/passwd", 1, "ein Name ohne Ordner wird erwartet"},
                    Namensfall{"UpAndOut", "../../etc/passwd", 1, "ein Name ohne Ordner wird erwartet"},
                    Namensfall{"ProcFile", "/proc/self/environ", 1, "ein Name ohne Ordner wird erwartet"},
                    Namensfall{"DotDot", "..", 1, "\"..\" ist in einem Namen nicht erlaubt"},
                    Namensfall{"ALinkOutside", "link.txt", 1, "er führt über eine Verknüpfung"},
                    Namensfall{"ADanglingLink", "tot.txt", 1, "er führt über eine Verknüpfung"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Runs, AnAnswerToTheMapBoxFromARecordingOpensOnlyPlainNames) {
  // The map box's answer comes from the file as a karte line does: the same rule, its line named.
  Fremdordner d;
  const std::string lauf = d.o.Schreibe(
      "fremd/r.txt", "plimmjagd-replay 1\nlevel Map101.txt " + LevelPruefsumme(d.o.Lies("Map101.txt")) +
                         "\n100\n20 Escape\n500\nklick 200 225\neingabe\nantwort link.txt\n200 Right\n");
  const Ausgang a = Starte(d.o, {"--headless", "--replay", lauf});
  EXPECT_EQ(a.status, 1) << a.fehler;
  EXPECT_NE(a.fehler.find(lauf + ":8: der Level \"link.txt\" wird nicht geöffnet"), std::string::npos) << a.fehler;
  d.NichtsVonDraussen(a.aus + a.fehler);
}

TEST(Runs, AHeaderNamingALinkThatLeadsOutsideIsRefusedWithoutReadingIt) {
  Fremdordner d;
  const std::string lauf =
      d.o.Schreibe("fremd/r.txt", "plimmjagd-replay 1\nsaat 1\nlevel link.txt " + LevelPruefsumme(d.geheim) +
                                      "\n100 Right\n");
  const Ausgang a = Starte(d.o, {"--headless", "--replay", lauf});
  EXPECT_EQ(a.status, 1) << a.fehler;
  EXPECT_NE(a.fehler.find(lauf + ":3: der Level \"link.txt\" wird nicht geöffnet: er führt über eine Verknüpfung"),
            std::string::npos)
      << a.fehler;
  // The header's own checksum is the recording's; the file's is never computed or shown.
  EXPECT_EQ(a.fehler.find("GEHEIMNIS"), std::string::npos) << a.fehler;
  std::ostringstream aus;
  EXPECT_EQ(PruefeLevels({lauf}, d.o.ordner, aus), 1) << aus.str();
  EXPECT_NE(aus.str().find("wird nicht geöffnet"), std::string::npos) << aus.str();
  EXPECT_EQ(aus.str().find("GEHEIMNIS"), std::string::npos) << aus.str();

  // A header with a path counts by its file name, as the recorder writes levels outside the game's
  // folder: beside the recording, that one is played.
  const std::string mitPfad = d.o.Schreibe(
      "fremd/p.txt", "plimmjagd-replay 1\nlevel /irgendwo/anders/neben.txt " +
                         LevelPruefsumme(laufhilfe::ZweitesLevel()) + "\n100 Right\n");
  const Ausgang b = Starte(d.o, {"--headless", "--replay", mitPfad});
  EXPECT_EQ(b.status, 0) << b.fehler;
  EXPECT_EQ(b.fehler, "");
}
