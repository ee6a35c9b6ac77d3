#pragma once
// Qt's key events as the game's key codes.
class QKeyEvent;
namespace platform::qt {
int gameKeyCode(const QKeyEvent& e);
int gameShift(const QKeyEvent& e);
} // namespace platform::qt
