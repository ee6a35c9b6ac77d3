/*
 * Translates Qt key events into the game's key code, typed character and modifier mask.
 * gameKeyCode and gameKeyChar share keypadDigit, which recognises a keypad digit key by Qt's
 * keypad flag plus either a digit key (Num Lock on) or one of the navigation keys in
 * kKeypadWithoutNumLock (Num Lock off). Any key without a mapping gives 0, as does any character
 * the game cannot take.
 */
#include "keymap.h"

#include "platform/keys.h"

#include <QKeyEvent>

namespace platform::qt {

namespace {

// With Num Lock off the keypad's digit keys arrive as the keys printed under the digits.
struct KeypadKey {
    int qtKey;
    int digit;
};
constexpr KeypadKey kKeypadWithoutNumLock[] = {
    {Qt::Key_Insert, 0}, {Qt::Key_End, 1},   {Qt::Key_Down, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_Left, 4},
    {Qt::Key_Clear, 5},  {Qt::Key_Right, 6}, {Qt::Key_Home, 7}, {Qt::Key_Up, 8},       {Qt::Key_PageUp, 9},
};

// The keypad digit the key stands for, or -1.
int keypadDigit(const QKeyEvent& e) {
    // Without the keypad flag, Home or Up is the ordinary navigation key, so the table below is
    // only consulted for keypad events.
    if (!(e.modifiers() & Qt::KeypadModifier)) return -1;
    const int k = e.key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k - Qt::Key_0;
    for (const KeypadKey& p : kKeypadWithoutNumLock) {
        if (p.qtKey == k) return p.digit;
    }
    return -1;
}

} // namespace

int gameKeyCode(const QKeyEvent& e) {
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    // Checked before the arrow cases, so keypad Up with Num Lock off gives Numpad0 + 8 rather than
    // keys::Up.
    if (int digit = keypadDigit(e); digit >= 0) return keys::Numpad0 + digit;
    // Digits and letters are returned unchanged: Qt's codes for them are their ASCII values, for
    // example Key_A is 0x41.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    // Both sets run consecutively from F1, so F5 gives keys::F1 + 4.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return keys::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return keys::Back;
    case Qt::Key_Tab:
        return keys::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keys::Return;
    case Qt::Key_Shift:
        return keys::Shift;
    case Qt::Key_Control:
        return keys::Control;
    case Qt::Key_Escape:
        return keys::Escape;
    case Qt::Key_Space:
        return keys::Space;
    case Qt::Key_Left:
        return keys::Left;
    case Qt::Key_Up:
        return keys::Up;
    case Qt::Key_Right:
        return keys::Right;
    case Qt::Key_Down:
        return keys::Down;
    // Operator keys count only from the keypad; the same characters typed on the main keyboard
    // give 0.
    case Qt::Key_Asterisk:
        return keypad ? keys::Multiply : 0;
    case Qt::Key_Plus:
        return keypad ? keys::Add : 0;
    case Qt::Key_Minus:
        return keypad ? keys::Subtract : 0;
    case Qt::Key_Period:
        return keypad ? keys::Decimal : 0;
    case Qt::Key_Slash:
        return keypad ? keys::Divide : 0;
    default:
        return 0; // a key the game has no code for
    }
}

char gameKeyChar(const QKeyEvent& e) {
    if (int digit = keypadDigit(e); digit >= 0) return static_cast<char>('0' + digit);
    const QString text = e.text();
    // Empty text, as from a modifier or arrow key, or text longer than one UTF-16 unit gives 0.
    if (text.size() != 1) return 0;
    const char16_t ch = text[0].unicode();
    // Only printable ASCII and carriage return pass; tab, backspace, escape and anything outside
    // ASCII give 0.
    if ((ch >= 32 && ch < 128) || ch == '\r') return static_cast<char>(ch);
    return 0;
}

// The bits combine, so Shift+Ctrl gives ShiftMask | CtrlMask; the keypad flag is not reported
// here.
int gameShift(const QKeyEvent& e) {
    int s = 0;
    if (e.modifiers() & Qt::ShiftModifier) s |= keys::ShiftMask;
    if (e.modifiers() & Qt::ControlModifier) s |= keys::CtrlMask;
    if (e.modifiers() & Qt::AltModifier) s |= keys::AltMask;
    return s;
}

} // namespace platform::qt
