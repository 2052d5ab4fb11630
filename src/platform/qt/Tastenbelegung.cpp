/*
 * Turns Qt key codes into the virtual keys the game polls, and answers which action a key does.
 * Waehle stores at most one chosen key per action; Tasten, Belegt and Spieltaste go by that choice
 * and fall back on the keys from Originale while there is none. The tables of keys and names are
 * indexed by the value of Spielaktion, so a new or moved action must change the enum and both
 * tables together.
 */
#include "Tastenbelegung.h"

#include <Qt>
#include <algorithm>

#include "../Tastatur.h"

namespace {

constexpr Originaltaste kFest[] = {{Qt::Key_Escape, VK::ESCAPE},
                                   {Qt::Key_Down, VK::DOWN},
                                   {Qt::Key_Tab, VK::TAB},
                                   {Qt::Key_Return, VK::RETURN},
                                   {Qt::Key_Enter, VK::RETURN}};

int Nr(Spielaktion a) { return static_cast<int>(a); }

}  // namespace

const std::vector<Originaltaste>& Tastenbelegung::Originale(Spielaktion a) {
  static const std::array<std::vector<Originaltaste>, kSpielaktionen> kOriginale = {{
      {{Qt::Key_Space, VK::SPACE}, {Qt::Key_T, VK::T}, {Qt::Key_Up, VK::UP}},
      {{Qt::Key_Left, VK::LEFT}},
      {{Qt::Key_Right, VK::RIGHT}},
      {{Qt::Key_Control, VK::CONTROL}},
      {{Qt::Key_1, VK::K1}},
      {{Qt::Key_2, VK::K2}},
      {{Qt::Key_3, VK::K3}},
      {{Qt::Key_Escape, VK::ESCAPE}},
  }};
  return kOriginale[Nr(a)];
}

const char* Tastenbelegung::Schluessel(Spielaktion a) {
  constexpr const char* kNamen[kSpielaktionen] = {"springen", "links",  "rechts", "feuern",
                                                  "waffe1",   "waffe2", "waffe3", "menue"};
  return kNamen[Nr(a)];
}

bool Tastenbelegung::Fest(int taste) {
  return std::any_of(std::begin(kFest), std::end(kFest), [taste](const Originaltaste& f) { return f.taste == taste; });
}

void Tastenbelegung::Waehle(Spielaktion a, std::optional<int> taste) {
  const auto& original = Originale(a);
  // Links set to Left stores nothing and so compares equal to an untouched one. Springen set to
  // Space is stored: it has three original keys, and the choice drops T and Up.
  if (taste && original.size() == 1 && original.front().taste == *taste) taste.reset();
  gewaehlt_[Nr(a)] = taste;
}

std::vector<int> Tastenbelegung::Tasten(Spielaktion a) const {
  if (const auto g = Gewaehlt(a)) return {*g};
  std::vector<int> tasten;
  for (const Originaltaste& o : Originale(a)) tasten.push_back(o.taste);
  return tasten;
}

std::optional<Spielaktion> Tastenbelegung::Belegt(int taste, std::optional<Spielaktion> ausser) const {
  for (const Spielaktion a : kAlleSpielaktionen) {
    // An empty ausser equals no action, so nothing is skipped then.
    if (a == ausser) continue;
    const std::vector<int> t = Tasten(a);
    if (std::find(t.begin(), t.end(), taste) != t.end()) return a;
  }
  // Escape belongs to the menu also beside a key of its own.
  if (taste == Qt::Key_Escape && ausser != Spielaktion::Menue) return Spielaktion::Menue;
  return std::nullopt;
}

int Tastenbelegung::Spieltaste(int taste) const {
  // Looked up first, so no choice can redirect a fixed key.
  for (const Originaltaste& f : kFest)
    if (f.taste == taste) return f.vk;
  for (const Spielaktion a : kAlleSpielaktionen) {
    const auto& original = Originale(a);
    const auto g = Gewaehlt(a);
    if (g && *g == taste) {
      // A key of the original's own for the action keeps its own virtual key (Up moves in the menu).
      for (const Originaltaste& o : original)
        if (o.taste == taste) return o.vk;
      // The first original key stands for the action: with Springen on J, J gives VK::SPACE, and
      // Space itself gives -1 unless another action has chosen it.
      return original.front().vk;
    }
    if (!g)
      for (const Originaltaste& o : original)
        if (o.taste == taste) return o.vk;
  }
  return -1;
}
