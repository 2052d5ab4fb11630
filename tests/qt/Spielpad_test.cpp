// Game pads through SDL's virtual joystick: the same presses on a pad and on the keyboard give
// the same key changes and the same game.
#include "platform/qt/Spielpad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Testwelt.h"
#include "shell/lauf/Spur.h"

using namespace testwelt;

namespace {

// What a player does, on the pad or with the key it stands for (-1: no key).
struct Geste {
  // A gesture uses either a button or an axis: Spiele takes the button branch when knopf is 0 or
  // more, otherwise it moves achse.
  int knopf = -1;  // SDL_GameControllerButton
  int achse = -1;  // SDL_GameControllerAxis, moved to wert on press and back to 0 on release
  int wert = 0;
  int vk = -1;
};
const Geste kLinksKreuz{SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, VK::LEFT};
const Geste kRechtsStick{-1, SDL_CONTROLLER_AXIS_LEFTX, 20000, VK::RIGHT};
const Geste kLinksStick{-1, SDL_CONTROLLER_AXIS_LEFTX, -20000, VK::LEFT};
const Geste kHochStick{-1, SDL_CONTROLLER_AXIS_LEFTY, -32768, VK::UP};
// Moves the stick a little without any key behind it. The keyboard run skips the entry, so the two
// lists of key changes match only if the pad run gives no key for it either.
const Geste kStickInTotzone{-1, SDL_CONTROLLER_AXIS_LEFTY, -5000, -1};
const Geste kSprung{SDL_CONTROLLER_BUTTON_A, -1, 0, VK::SPACE};
const Geste kFeuerX{SDL_CONTROLLER_BUTTON_X, -1, 0, VK::CONTROL};
const Geste kFeuerB{SDL_CONTROLLER_BUTTON_B, -1, 0, VK::CONTROL};
const Geste kStart{SDL_CONTROLLER_BUTTON_START, -1, 0, VK::ESCAPE};

struct Schritt {
  std::int64_t ms;
  Geste geste;
  bool unten;
  // 0 means that the gesture's own vk counts.
  int vk = 0;  // a shoulder button: the weapon key the keyboard presses instead
};

// A virtual pad with SDL's game controller layout.
class VirtuellesPad {
 public:
  // The second test passes SDL_JOYSTICK_TYPE_UNKNOWN here to get a device that SDL does not treat
  // as a game controller.
  explicit VirtuellesPad(SDL_JoystickType art = SDL_JOYSTICK_TYPE_GAMECONTROLLER, const char* name = "Testpad") {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = static_cast<Uint16>(art);
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = name;
    index_ = SDL_JoystickAttachVirtualEx(&d);
    EXPECT_GE(index_, 0) << SDL_GetError();
    joy_ = SDL_JoystickOpen(index_);
    EXPECT_NE(joy_, nullptr) << SDL_GetError();
  }
  ~VirtuellesPad() { Ab(); }
  // Only the virtual device changes here; the keys follow when the test calls Pumpe on its
  // Spielpad.
  void Knopf(int knopf, bool unten) { SDL_JoystickSetVirtualButton(joy_, knopf, unten ? 1 : 0); }
  void Achse(int achse, int wert) { SDL_JoystickSetVirtualAxis(joy_, achse, static_cast<Sint16>(wert)); }
  // Unplugged.
  void Ab() {
    // The test may unplug the pad by hand; the destructor then calls Ab again and must find
    // nothing to do.
    if (!joy_) return;
    // The id has to be read before the joystick is closed. It stays with the device, while device
    // indices can shift as others come and go, so the loop below looks for the id and not for
    // index_.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joy_);
    SDL_JoystickClose(joy_);
    joy_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joy_ = nullptr;
};

struct Lauf {
  std::vector<std::string> spur;
  std::vector<std::string> tasten;  // every key change with its time
};

const std::string kLevel = Level({Zeile({"1", "300", "119", "40", "1", "80", "1", "0", "false", "start"})});

// Plays the script in a fresh world, with the keyboard or with a virtual pad.
Lauf Spiele(const std::vector<Schritt>& skript, bool mitPad, std::int64_t dauer) {
  Testwelt w(kLevel);
  GibWaffe(w, "mg");
  GibWaffe(w, "laser");
  Plattform& p = w.hp.p;
  Lauf lauf;
  p.tastatur.BeiAenderung = [&](int vk, bool unten) {
    lauf.tasten.push_back(std::to_string(p.uhr.Jetzt()) + (unten ? " +" : " -") + std::to_string(vk));
  };
  std::int64_t ticks = 0;
  // The capture copies the old handler before the assignment replaces it. Calling
  // timer_run.OnTimer from inside the new one would call itself without end.
  w.form->timer_run.OnTimer = [&, tick = w.form->timer_run.OnTimer] {
    // Taken before the tick runs, so the line carries the time at which the tick began.
    const std::int64_t t = p.uhr.Jetzt();
    tick();
    lauf.spur.push_back(Spurzeile(*w.form, ++ticks, t, {}));
  };

  std::ostringstream meldungen;
  // Built in the keyboard run too, but pumped only with mitPad. Its callback makes the same calls
  // as the keyboard branch below, so BeiAenderung logs both runs alike.
  Spielpad pad(
      [&](int vk, bool unten) {
        if (unten)
          p.tastatur.Druecken(vk);
        else
          p.tastatur.Loslassen(vk);
      },
      meldungen);
  EXPECT_TRUE(pad.Bereit());
  std::unique_ptr<VirtuellesPad> vp;
  if (mitPad) {
    vp = std::make_unique<VirtuellesPad>();
    // The pad is plugged in after Spielpad was built; this call lets it notice the new device
    // before the script starts.
    pad.Pumpe();
    EXPECT_EQ(pad.Angeschlossen(), 1);
  }
  std::size_t naechster = 0;
  for (std::int64_t t = 0; t < dauer; t += 10) {
    // Entries must be in order of time, at multiples of 10 below dauer: one at 105 would never
    // match and would hold up all that follow. Entries with the same time, such as the two at 700,
    // are carried out in the order of the script.
    for (; naechster < skript.size() && skript[naechster].ms == t; ++naechster) {
      const Schritt& s = skript[naechster];
      if (!mitPad) {
        // For a shoulder button the entry names the key: {800, kSchulterRechts, true, VK::K2}
        // presses K2 on the keyboard.
        const int vk = s.vk ? s.vk : s.geste.vk;
        if (vk < 0) continue;
        if (s.unten)
          p.tastatur.Druecken(vk);
        else
          p.tastatur.Loslassen(vk);
      } else if (s.geste.knopf >= 0) {
        vp->Knopf(s.geste.knopf, s.unten);
      } else {
        vp->Achse(s.geste.achse, s.unten ? s.geste.wert : 0);
      }
    }
    // Pumped after the entries and before the clock moves, so the pad's key changes get the same
    // time as the keyboard's.
    if (mitPad) pad.Pumpe();
    p.uhr.Schritt(10);
  }
  EXPECT_EQ(meldungen.str(), "");
  return lauf;
}

// No fixed key: the same button stands for K2 at 800 and for K3 at 940, so the script names the
// key in each entry.
const Geste kSchulterRechts{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, -1, 0, -1};
const Geste kSchulterLinks{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, -1, 0, -1};

}  // namespace

TEST(Gamepad, JumpWalkFireWeaponsAndEscapeOnAPadPlayAsTheSameKeys) {
  // Pressed and released between two ticks, a button is still seen, as a key is.
  const std::vector<Schritt> skript = {
      {100, kRechtsStick, true},
      {200, kStickInTotzone, true},
      {250, kStickInTotzone, false},
      {300, kRechtsStick, false},
      {320, kSprung, true},
      {330, kSprung, false},
      {400, kLinksKreuz, true},
      {500, kFeuerX, true},
      {520, kFeuerX, false},
      {540, kFeuerB, true},
      {560, kFeuerB, false},
      {600, kLinksKreuz, false},
      {620, kLinksStick, true},
      {700, kLinksStick, false},
      {700, kHochStick, true},
      {740, kHochStick, false},
      {800, kSchulterRechts, true, VK::K2},
      {820, kSchulterRechts, false, VK::K2},
      {860, kFeuerX, true},
      {900, kFeuerX, false},
      {940, kSchulterRechts, true, VK::K3},
      {960, kSchulterRechts, false, VK::K3},
      {1000, kSchulterLinks, true, VK::K2},
      {1010, kSchulterLinks, false, VK::K2},
      {1100, kStart, true},
      {1150, kStart, false},
  };
  const Lauf tasten = Spiele(skript, false, 1400);
  const Lauf pad = Spiele(skript, true, 1400);
  EXPECT_EQ(pad.tasten, tasten.tasten);
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(pad.spur.size(), tasten.spur.size());
  for (std::size_t i = 0; i < pad.spur.size(); ++i) ASSERT_EQ(pad.spur[i], tasten.spur[i]) << "Takt " << i + 1;
  // The script does something: walked, jumped, and Escape opened the menu.
  ASSERT_FALSE(tasten.spur.empty());
  EXPECT_NE(tasten.spur.front(), tasten.spur.back());
  EXPECT_NE(tasten.spur.back().find("\"MenueAktiv\":true"), std::string::npos);
  for (int vk : {VK::LEFT, VK::RIGHT, VK::UP, VK::SPACE, VK::CONTROL, VK::K2, VK::K3, VK::ESCAPE})
    EXPECT_TRUE(std::any_of(tasten.tasten.begin(), tasten.tasten.end(), [vk](const std::string& z) {
      // The \" +\" belongs to the pattern so that the whole number is compared: 7 does not match
      // an entry ending in \" +17\".
      return z.ends_with(" +" + std::to_string(vk));
    })) << vk;
}

TEST(Gamepad, APadUnpluggedWhileHoldingReleasesItsKeysAndOneWithoutMappingIsNamedOnce) {
  std::ostringstream meldungen;
  std::vector<std::string> aenderungen;
  Spielpad pad([&](int vk, bool unten) { aenderungen.push_back((unten ? "+" : "-") + std::to_string(vk)); }, meldungen);
  ASSERT_TRUE(pad.Bereit());
  {
    VirtuellesPad vp;
    pad.Pumpe();
    ASSERT_EQ(pad.Angeschlossen(), 1);
    vp.Knopf(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pad.Pumpe();
    vp.Knopf(SDL_CONTROLLER_BUTTON_A, true);
    pad.Pumpe();
    vp.Ab();
    // Both buttons are still down when the pad goes; this call has to give the two releases and
    // drop the pad from the count.
    pad.Pumpe();
    EXPECT_EQ(pad.Angeschlossen(), 0);
  }
  // The whole list is compared, so the order of the releases counts as well: the space key first,
  // then right.
  const std::vector<std::string> erwartet = {"+" + std::to_string(VK::RIGHT), "+" + std::to_string(VK::SPACE),
                                             "-" + std::to_string(VK::SPACE), "-" + std::to_string(VK::RIGHT)};
  EXPECT_EQ(aenderungen, erwartet);

  VirtuellesPad ohne1(SDL_JOYSTICK_TYPE_UNKNOWN, "Bastelpad");
  VirtuellesPad ohne2(SDL_JOYSTICK_TYPE_UNKNOWN, "Bastelpad");
  pad.Pumpe();
  EXPECT_EQ(pad.Angeschlossen(), 0);
  const std::string text = meldungen.str();
  EXPECT_NE(text.find("\"Bastelpad\""), std::string::npos) << text;
  // The same first and last position means the name stands there once, though two such devices are
  // plugged in. Without the check above, a text lacking the name would pass too.
  EXPECT_EQ(text.find("Bastelpad"), text.rfind("Bastelpad")) << text;
}
