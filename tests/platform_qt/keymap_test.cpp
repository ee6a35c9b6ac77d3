// Qt's key events as the game's key codes and typed characters.
#include "platform/keys.h"
#include "platform/qt/keymap.h"

#include <QInputDevice>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <vector>

namespace keys = platform::keys;

namespace {
struct KeyCase {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int code;
    char typed;
};
} // namespace

TEST(KeyMap, KeysAsTheGameReceivesThem) {
    const Qt::KeyboardModifiers none = Qt::NoModifier, keypad = Qt::KeypadModifier;
    const std::vector<KeyCase> cases = {
        {"main 8", Qt::Key_8, none, "8", '8', '8'},
        {"keypad 8, Num Lock on", Qt::Key_8, keypad, "8", keys::Numpad8, '8'},
        // Num Lock off: the keypad's keys arrive as the keys printed under their digits.
        {"keypad 8, Num Lock off", Qt::Key_Up, keypad, "", keys::Numpad8, '8'},
        {"keypad 2, Num Lock off", Qt::Key_Down, keypad, "", keys::Numpad0 + 2, '2'},
        {"keypad 4, Num Lock off", Qt::Key_Left, keypad, "", keys::Numpad0 + 4, '4'},
        {"keypad 6, Num Lock off", Qt::Key_Right, keypad, "", keys::Numpad0 + 6, '6'},
        {"keypad 5, Num Lock off", Qt::Key_Clear, keypad, "", keys::Numpad0 + 5, '5'},
        {"keypad 0, Num Lock off", Qt::Key_Insert, keypad, "", keys::Numpad0, '0'},
        {"keypad 1, Num Lock off", Qt::Key_End, keypad, "", keys::Numpad0 + 1, '1'},
        {"keypad 3, Num Lock off", Qt::Key_PageDown, keypad, "", keys::Numpad0 + 3, '3'},
        {"keypad 7, Num Lock off", Qt::Key_Home, keypad, "", keys::Numpad0 + 7, '7'},
        {"keypad 9, Num Lock off", Qt::Key_PageUp, keypad, "", keys::Numpad0 + 9, '9'},
        // The arrow keys beside the keypad stay arrows and type nothing.
        {"arrow up", Qt::Key_Up, none, "", keys::Up, 0},
        {"arrow left", Qt::Key_Left, none, "", keys::Left, 0},
        {"t", Qt::Key_T, none, "t", 'T', 't'},
        {"T", Qt::Key_T, Qt::ShiftModifier, "T", 'T', 'T'},
        {"Return", Qt::Key_Return, none, "\r", keys::Return, '\r'},
        {"keypad Enter", Qt::Key_Enter, keypad, "\r", keys::Return, '\r'},
        {"keypad +", Qt::Key_Plus, keypad, "+", keys::Add, '+'},
        {"F1", Qt::Key_F1, none, "", keys::F1, 0},
        {"Home", Qt::Key_Home, none, "", 0, 0},
    };
    // An event made with no application running would get a stand-in keyboard from Qt that
    // nothing frees; the events here come from a keyboard of the test's own.
    const QInputDevice keyboard("keyboard", 1, QInputDevice::DeviceType::Keyboard);
    for (const KeyCase& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.qtKey, c.modifiers, 0, 0, 0, QString::fromLatin1(c.text), false, 1,
                    &keyboard);
        EXPECT_EQ(platform::qt::gameKeyCode(e), c.code) << c.what;
        EXPECT_EQ(platform::qt::gameKeyChar(e), c.typed) << c.what;
    }
}
