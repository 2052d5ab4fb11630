// The window's key mapping: which Qt keys reach the game, as which virtual keys.
#include "platform/qt/Tastenstand.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Tastatur.h"

namespace {

// One key as Qt reports it, with its modifiers kept apart from the key code, and the virtual key
// expected for it.
struct Tastenfall {
  const char* name;
  int taste;  // Qt::Key
  Qt::KeyboardModifiers zusatz;
  int vk;  // -1: the game does not see it
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const Tastenfall& f, std::ostream* os) { *os << f.name; }

class KeyMapping : public ::testing::TestWithParam<Tastenfall> {};

TEST_P(KeyMapping, GivesTheVirtualKeyTheGamePollsOrNone) {
  const Tastenfall& f = GetParam();
  // Press and release must give the same virtual key, so each case is checked with both event
  // types.
  for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
    const QKeyEvent e(art, f.taste, f.zusatz);
    EXPECT_EQ(VirtuelleTaste(e), f.vk) << (art == QEvent::KeyPress ? "press" : "release");
  }
}

// The keypad modifier matters by key: it hides the digits 1 and 3, but leaves the flagged Left
// arrow and Enter working. Shift does not change T. The lambda at the end turns each case's name
// into the test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Window, KeyMapping,
    ::testing::Values(
        Tastenfall{"Space", Qt::Key_Space, Qt::NoModifier, VK::SPACE},
        Tastenfall{"T", Qt::Key_T, Qt::NoModifier, VK::T}, Tastenfall{"ShiftT", Qt::Key_T, Qt::ShiftModifier, VK::T},
        Tastenfall{"Up", Qt::Key_Up, Qt::NoModifier, VK::UP},
        Tastenfall{"Right", Qt::Key_Right, Qt::NoModifier, VK::RIGHT},
        Tastenfall{"Left", Qt::Key_Left, Qt::NoModifier, VK::LEFT},
        // Some systems flag the arrow keys as keypad keys; they still move the player.
        Tastenfall{"LeftFlaggedAsKeypad", Qt::Key_Left, Qt::KeypadModifier, VK::LEFT},
        Tastenfall{"Escape", Qt::Key_Escape, Qt::NoModifier, VK::ESCAPE},
        Tastenfall{"One", Qt::Key_1, Qt::NoModifier, VK::K1}, Tastenfall{"Two", Qt::Key_2, Qt::NoModifier, VK::K2},
        Tastenfall{"Three", Qt::Key_3, Qt::NoModifier, VK::K3},
        Tastenfall{"Control", Qt::Key_Control, Qt::NoModifier, VK::CONTROL},
        Tastenfall{"ControlWithItsOwnModifier", Qt::Key_Control, Qt::ControlModifier, VK::CONTROL},
        Tastenfall{"OneOnTheNumberPad", Qt::Key_1, Qt::KeypadModifier, -1},
        Tastenfall{"ThreeOnTheNumberPad", Qt::Key_3, Qt::KeypadModifier, -1},
        Tastenfall{"Four", Qt::Key_4, Qt::NoModifier, -1}, Tastenfall{"Zero", Qt::Key_0, Qt::NoModifier, -1},
        // The menu's keys.
        Tastenfall{"Down", Qt::Key_Down, Qt::NoModifier, VK::DOWN},
        Tastenfall{"Tab", Qt::Key_Tab, Qt::NoModifier, VK::TAB},
        Tastenfall{"Return", Qt::Key_Return, Qt::NoModifier, VK::RETURN},
        Tastenfall{"EnterOnTheNumberPad", Qt::Key_Enter, Qt::KeypadModifier, VK::RETURN},
        Tastenfall{"Shift", Qt::Key_Shift, Qt::NoModifier, -1}, Tastenfall{"Alt", Qt::Key_Alt, Qt::NoModifier, -1},
        Tastenfall{"A", Qt::Key_A, Qt::NoModifier, -1}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace

// --- the player's keys ---

namespace {

// Starts from the default keys and applies the choices in list order. In the swap case jump first
// gets Control, which is fire's default key, and only then does fire get Space.
Tastenbelegung Belegung(std::initializer_list<std::pair<Spielaktion, int>> gewaehlt) {
  Tastenbelegung b;
  for (const auto& [a, taste] : gewaehlt) b.Waehle(a, taste);
  return b;
}

// A binding and the keys to try against it. An empty belegung means the default keys.
struct Belegungsfall {
  const char* name;
  Tastenbelegung belegung;
  std::vector<std::pair<int, int>> tasten;  // Qt key code, the virtual key the game sees (-1: none)
};

void PrintTo(const Belegungsfall& f, std::ostream* os) { *os << f.name; }

// Marks a number pad key inside a single int: Qt's modifier bits lie above its key codes, so both
// fit together and can be separated again with a mask.
constexpr int kBlock = static_cast<int>(Qt::KeypadModifier);

class PlayersKeys : public ::testing::TestWithParam<Belegungsfall> {};

TEST_P(PlayersKeys, PressTheOriginalsKeyTheyStandForAndTheReplacedOnesNothing) {
  for (const auto& [taste, vk] : GetParam().tasten) {
    // The same expectation is checked on two paths: here with the packed key code, and below with
    // a Qt event that carries key and modifier separately. Both must agree, or a key stored in a
    // binding would not match the one the window receives.
    EXPECT_EQ(GetParam().belegung.Spieltaste(taste), vk) << std::hex << taste;
    const bool block = taste & kBlock;
    // The keypad bit has to come out of the key code and go in as a modifier, as in a real event.
    // kBlock2 becomes Key_2 with KeypadModifier; Key_W passes through unchanged with no modifier.
    const QKeyEvent e(QEvent::KeyPress, taste & ~kBlock, block ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(VirtuelleTaste(e, GetParam().belegung), vk) << std::hex << taste;
  }
}

// The 2 on the number pad, a different key from the 2 in the top row: WeaponOnTheNumberPad binds
// this one and expects plain Key_2 to give nothing.
constexpr int kBlock2 = Qt::Key_2 | kBlock;

// A chosen key that is not one of the action's defaults sends a fixed virtual key for that action:
// W for jump gives SPACE, and so does Control, although Control is fire's default. An expected -1
// covers both a key that was never bound, such as W in the first case, and a default key that a
// choice has freed, such as Space in JumpOnW.
INSTANTIATE_TEST_SUITE_P(
    Window, PlayersKeys,
    ::testing::Values(
        Belegungsfall{"Originals",
                      {},
                      {{Qt::Key_Space, VK::SPACE},
                       {Qt::Key_T, VK::T},
                       {Qt::Key_Up, VK::UP},
                       {Qt::Key_Control, VK::CONTROL},
                       {Qt::Key_Escape, VK::ESCAPE},
                       {Qt::Key_W, -1},
                       {kBlock2, -1}}},
        // One key for jump: Space, T and Up are free; Escape and the menu's keys stay.
        Belegungsfall{"JumpOnW",
                      Belegung({{Spielaktion::Springen, Qt::Key_W}}),
                      {{Qt::Key_W, VK::SPACE},
                       {Qt::Key_Space, -1},
                       {Qt::Key_T, -1},
                       {Qt::Key_Up, -1},
                       {Qt::Key_Escape, VK::ESCAPE},
                       {Qt::Key_Down, VK::DOWN},
                       {Qt::Key_Tab, VK::TAB},
                       {Qt::Key_Return, VK::RETURN},
                       {Qt::Key_Enter, VK::RETURN}}},
        // A key of the original's own for the action keeps its virtual key: Up still moves up in the menu.
        Belegungsfall{"JumpOnUpOnly",
                      Belegung({{Spielaktion::Springen, Qt::Key_Up}}),
                      {{Qt::Key_Up, VK::UP}, {Qt::Key_Space, -1}, {Qt::Key_T, -1}}},
        Belegungsfall{"SwappedFireAndJump",
                      Belegung({{Spielaktion::Springen, Qt::Key_Control}, {Spielaktion::Feuern, Qt::Key_Space}}),
                      {{Qt::Key_Control, VK::SPACE}, {Qt::Key_Space, VK::CONTROL}, {Qt::Key_T, -1}}},
        Belegungsfall{"MenuOnPEscapeStays",
                      Belegung({{Spielaktion::Menue, Qt::Key_P}}),
                      {{Qt::Key_P, VK::ESCAPE}, {Qt::Key_Escape, VK::ESCAPE}}},
        Belegungsfall{"WeaponOnTheNumberPad",
                      Belegung({{Spielaktion::Waffe2, kBlock2}, {Spielaktion::Links, Qt::Key_A}}),
                      {{kBlock2, VK::K2}, {Qt::Key_2, -1}, {Qt::Key_A, VK::LEFT}, {Qt::Key_Left, -1}}}),
    [](const auto& i) { return std::string(i.param.name); });

// A plain TEST, so it runs as PlayersKeys, while the parameterised cases run as
// Window/PlayersKeys; a test filter has to name both. The steps below share one binding and build
// on each other, so their order matters.
TEST(PlayersKeys, AnActionsOnlyOriginalKeyIsTheOriginalAndEachKeyBelongsToOneAction) {
  Tastenbelegung b;
  b.Waehle(Spielaktion::Feuern, Qt::Key_Control);
  b.Waehle(Spielaktion::Menue, Qt::Key_Escape);
  // Choosing the only key an action already has must leave no trace: the binding still compares
  // equal to a fresh one.
  EXPECT_TRUE(b == Tastenbelegung{});
  // Jump has three: choosing one of them leaves that one alone.
  b.Waehle(Spielaktion::Springen, Qt::Key_T);
  EXPECT_EQ(b.Tasten(Spielaktion::Springen), std::vector<int>{Qt::Key_T});
  // Space was a jump key until T was chosen alone, so it now belongs to no action.
  EXPECT_FALSE(b.Belegt(Qt::Key_Space));
  EXPECT_EQ(b.Belegt(Qt::Key_T), Spielaktion::Springen);
  // The second argument leaves one action out of the search. T belongs to jump, so with jump left
  // out nobody holds it.
  EXPECT_FALSE(b.Belegt(Qt::Key_T, Spielaktion::Springen));
  EXPECT_EQ(b.Belegt(Qt::Key_Escape), Spielaktion::Menue);
  b.Waehle(Spielaktion::Menue, Qt::Key_P);
  // Escape belongs to the menu both before and after P is chosen, so it never becomes free for
  // another action.
  EXPECT_EQ(b.Belegt(Qt::Key_Escape), Spielaktion::Menue) << "Esc öffnet das Menü auch neben P";
  EXPECT_FALSE(b.Belegt(Qt::Key_Escape, Spielaktion::Menue));
  for (const int fest : {Qt::Key_Escape, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter})
    EXPECT_TRUE(Tastenbelegung::Fest(fest)) << fest;
  // Up cannot be a fixed key, because it is one of jump's defaults and gives nothing once jump
  // moves to W, as JumpOnW expects.
  EXPECT_FALSE(Tastenbelegung::Fest(Qt::Key_Up));
}

}  // namespace
