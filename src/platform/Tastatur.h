#pragma once
#include <array>
#include <functional>

// Windows virtual-key codes of the keys the game polls.
namespace VK {
constexpr int SPACE = 0x20, LEFT = 0x25, UP = 0x26, RIGHT = 0x27, ESCAPE = 0x1B, CONTROL = 0x11;
constexpr int T = 0x54, K1 = 0x31, K2 = 0x32, K3 = 0x33;
// The menu's keys beyond the game's: move down, move on, choose.
constexpr int DOWN = 0x28, TAB = 0x09, RETURN = 0x0D;
}  // namespace VK

// Key state as GetAsyncKeyState reports it: true while the key is down, or once when it was
// pressed since the previous query of that key.
class Tastatur {
 public:
  void Druecken(int vk);
  void Loslassen(int vk);
  void AllesLoslassen();
  bool GetAsyncKeyState(int vk);
  bool IstUnten(int vk) const { return Gueltig(vk) && unten_[vk]; }
  // A press that no query has seen yet.
  bool NeuGedrueckt(int vk) const { return Gueltig(vk) && gedrueckt_[vk]; }
  // Told of every real change (a press of a key that was up, a release of one that was down);
  // the recorder of replays listens here.
  std::function<void(int vk, bool unten)> BeiAenderung;

 private:
  static bool Gueltig(int vk) { return vk >= 0 && vk < 256; }
  std::array<bool, 256> unten_{};
  std::array<bool, 256> gedrueckt_{};
};
