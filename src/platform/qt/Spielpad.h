#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>

// Game controllers through SDL2's GameController: the D-pad and the left stick are Left, Right,
// Up and Down (the menu's), A jumps (Space), X and B fire (Ctrl), the shoulder buttons pick weapon 1, 2, 3 in
// turn, Start is Escape. The pads only press and release these keys, so the key latch,
// recordings and replays see a pad as a keyboard. Pads may come and go while the game runs.
class Spielpad {
 public:
  // taste: a key of the game goes down or up (the pads together: a key is down while any pad
  // holds it). meldungen: a pad that SDL cannot map is named there once.
  Spielpad(std::function<void(int vk, bool unten)> taste, std::ostream& meldungen);
  ~Spielpad();
  Spielpad(const Spielpad&) = delete;
  Spielpad& operator=(const Spielpad&) = delete;

  // Mappings beyond SDL's own and SDL_GAMECONTROLLERCONFIG, from a gamecontrollerdb.txt.
  void LadeBelegungen(const std::filesystem::path& datei);
  // Reads SDL's events: pads plugged in or out, buttons and sticks. Call often (a Qt timer).
  void Pumpe();
  bool Bereit() const { return bereit_; }
  int Angeschlossen() const { return static_cast<int>(pads_.size()); }

  // A stick counts beyond this part of its travel.
  static constexpr int kTotzone = 32767 / 5;

 private:
  struct Pad {
    void* controller = nullptr;  // SDL_GameController
    std::set<int> knoepfe;       // SDL_GameControllerButton held
    int x = 0, y = 0;            // left stick
    int waffenTaste = -1;        // the weapon key a held shoulder button presses
  };
  void Hinzu(int index);
  void Weg(std::int32_t id);
  void Knopf(Pad& pad, int knopf, bool unten);
  void Gleiche();

  std::function<void(int, bool)> taste_;
  std::ostream& meldungen_;
  bool bereit_ = false;
  std::map<std::int32_t, Pad> pads_;  // by SDL instance id
  std::set<std::string> gemeldet_;
  std::set<int> unten_;  // keys the pads hold now, as last reported
  int waffe_ = 0;        // 0, 1, 2: weapon 1, 2, 3 last chosen with a shoulder button
};
