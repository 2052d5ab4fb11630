#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../platform/Fehler.h"
#include "../platform/Sprache.h"

// The campaign: which levels are played in which order, under which title and par time. One text
// file beside the levels (kampagne.txt); a level chooser and --check read it alike.

// One level of the campaign, in playing order.
struct Kampagneneintrag {
  std::string datei;          // a plain file name beside the campaign file
  std::string titel;          // what the player reads (German)
  std::string titelEnglisch;  // the English title; empty when the file gives none
  // The title in the player's language; the German one where no English one is given.
  const std::string& Titel(Sprache sp) const {
    return sp == Sprache::Englisch && !titelEnglisch.empty() ? titelEnglisch : titel;
  }
  std::int32_t parzeit = 0;  // seconds a fast player needs
  std::size_t zeile = 0;     // line in the file, from 1
};

struct Kampagne {
  std::vector<Kampagneneintrag> eintraege;
};

// A fault of a campaign file; the text reads "NAME:ZEILE: ..." (with "Feld N (...)" where a field
// is wrong). zeile is 0 when the fault has no line.
struct KampagnenFehler : Fehler {
  KampagnenFehler(const std::string& text, std::size_t z) : Fehler(text), zeile(z) {}
  std::size_t zeile = 0;
};

// Reads the text of a campaign reported under name; throws KampagnenFehler at the first bad line.
Kampagne LeseKampagne(const std::string& text, const std::string& name, Sprache sprache = Sprache::Deutsch);
// Reads the file (size limit of Grenzen.h first); a file that cannot be read is a Fehler naming it.
Kampagne LeseKampagnendatei(const std::filesystem::path& pfad, const std::string& name,
                            Sprache sprache = Sprache::Deutsch);
// True when text begins as a campaign file does (a byte-order mark allowed).
bool IstKampagnentext(const std::string& text);
