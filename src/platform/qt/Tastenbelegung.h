#pragma once
#include <array>
#include <optional>
#include <vector>

// What the player's keys do. Keys go by Qt key code; a character key of the number pad carries
// Qt::KeypadModifier as well (its digits are other keys than the row's). The game only ever sees
// its own virtual keys: a key of the player's choice presses the key of the original it stands for.
enum class Spielaktion { Springen, Links, Rechts, Feuern, Waffe1, Waffe2, Waffe3, Menue };
constexpr int kSpielaktionen = 8;
constexpr std::array<Spielaktion, kSpielaktionen> kAlleSpielaktionen = {
    Spielaktion::Springen, Spielaktion::Links,  Spielaktion::Rechts, Spielaktion::Feuern,
    Spielaktion::Waffe1,   Spielaktion::Waffe2, Spielaktion::Waffe3, Spielaktion::Menue};

struct Originaltaste {
  int taste;  // Qt key code
  int vk;
};

// Each action has the original's keys (jump: Space, T and Up) until the player chooses one key
// for it, which then does the action alone. Escape opens the menu whatever the menu's key is, and
// Down, Tab and Enter always move and choose in the game's menu: nobody locks themselves out.
class Tastenbelegung {
 public:
  // The key chosen for a; none: the original's.
  std::optional<int> Gewaehlt(Spielaktion a) const { return gewaehlt_[static_cast<int>(a)]; }
  // none, or a's only original key: back to the original's.
  void Waehle(Spielaktion a, std::optional<int> taste);
  // The keys that do a now.
  std::vector<int> Tasten(Spielaktion a) const;
  // The action another than `ausser` that taste does now.
  std::optional<Spielaktion> Belegt(int taste, std::optional<Spielaktion> ausser = std::nullopt) const;
  // The virtual key the game sees for taste, or -1 for a key the game does not poll.
  int Spieltaste(int taste) const;

  static const std::vector<Originaltaste>& Originale(Spielaktion a);
  // Escape and the menu's Down, Tab and Enter (both Enters): never another action's.
  static bool Fest(int taste);
  // The settings' name of an action.
  static const char* Schluessel(Spielaktion a);

  bool operator==(const Tastenbelegung&) const = default;

 private:
  std::array<std::optional<int>, kSpielaktionen> gewaehlt_{};
};
