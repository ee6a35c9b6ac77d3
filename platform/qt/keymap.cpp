#include "keymap.h"

#include "platform/keys.h"

#include <QKeyEvent>

namespace platform::qt {

int gameKeyCode(const QKeyEvent& e) {
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? keys::Numpad0 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return keys::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return keys::Back;
    case Qt::Key_Tab: return keys::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::Return;
    case Qt::Key_Shift: return keys::Shift;
    case Qt::Key_Control: return keys::Control;
    case Qt::Key_Escape: return keys::Escape;
    case Qt::Key_Space: return keys::Space;
    case Qt::Key_Left: return keys::Left;
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Right: return keys::Right;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Asterisk: return keypad ? keys::Multiply : 0;
    case Qt::Key_Plus: return keypad ? keys::Add : 0;
    case Qt::Key_Minus: return keypad ? keys::Subtract : 0;
    case Qt::Key_Period: return keypad ? keys::Decimal : 0;
    case Qt::Key_Slash: return keypad ? keys::Divide : 0;
    default: return 0; // a key the game has no code for
    }
}

int gameShift(const QKeyEvent& e) {
    int s = 0;
    if (e.modifiers() & Qt::ShiftModifier) s |= keys::ShiftMask;
    if (e.modifiers() & Qt::ControlModifier) s |= keys::CtrlMask;
    if (e.modifiers() & Qt::AltModifier) s |= keys::AltMask;
    return s;
}

} // namespace platform::qt
