// The window's key mapping: which Qt keys reach the game, as which virtual keys.
#include "platform/qt/Tastenstand.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <string>

#include "platform/Tastatur.h"

namespace {

struct Tastenfall {
  const char* name;
  int taste;  // Qt::Key
  Qt::KeyboardModifiers zusatz;
  int vk;  // -1: the game does not see it
};

void PrintTo(const Tastenfall& f, std::ostream* os) { *os << f.name; }

class KeyMapping : public ::testing::TestWithParam<Tastenfall> {};

TEST_P(KeyMapping, GivesTheVirtualKeyTheGamePollsOrNone) {
  const Tastenfall& f = GetParam();
  for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
    const QKeyEvent e(art, f.taste, f.zusatz);
    EXPECT_EQ(VirtuelleTaste(e), f.vk) << (art == QEvent::KeyPress ? "press" : "release");
  }
}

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
