#pragma once
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../Plattform.h"

// Cues are recorded, not played.
class AufnehmenderKlang : public Klangspieler {
 public:
  void SpieleWav(const std::filesystem::path& datei) override { gespielt.push_back(datei); }
  std::vector<std::filesystem::path> gespielt;
};

// Checks that the piece exists, as opening the real device would, and remembers its state.
class StummeMusik : public Musikgeraet {
 public:
  void Oeffne(const std::filesystem::path& datei) override;
  void Play() override { spielt = !offen.empty(); }
  void Stop() override { spielt = false; }
  std::filesystem::path offen;
  bool spielt = false;
  int geoeffnet = 0;
};

// Boxes answered from a script: each input box takes the next answer (nullopt = cancelled);
// with no answer left it is cancelled. Every text shown is recorded.
class SkriptDialoge : public Dialoge {
 public:
  void Nachricht(const std::string& text) override { nachrichten.push_back(text); }
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& frage,
                                     const std::string& vorgabe) override;
  void FehlerBox(const std::string& text) override { fehler.push_back(text); }

  std::deque<std::optional<std::string>> antworten;
  std::vector<std::string> nachrichten;
  std::vector<std::string> eingaben;  // captions of the input boxes shown
  std::vector<std::string> fehler;
};

// A headless platform: virtual time, recorded sound, scripted boxes.
struct HeadlessPlattform {
  HeadlessPlattform(const std::filesystem::path& exeOrdner);
  Plattform p;
  AufnehmenderKlang klang;
  StummeMusik musik;
  SkriptDialoge dialoge;
};
