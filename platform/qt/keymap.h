#pragma once
// Qt's key events as the game's key codes.
class QKeyEvent;
namespace platform::qt {
// The key's code; a keypad digit key gives its keypad code whether Num Lock is on or off.
int gameKeyCode(const QKeyEvent& e);
// The character the key types for the game's key-press handlers (a keypad digit key types its
// digit whatever the Num Lock state), or 0 for a key that types none.
char gameKeyChar(const QKeyEvent& e);
int gameShift(const QKeyEvent& e);
} // namespace platform::qt
