#pragma once
// Key codes as the game's key-down and key-up handlers receive them.
namespace platform::keys {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int Digit0 = 48;  // '0'..'9' are 48..57, 'A'..'Z' are 65..90
constexpr int Numpad0 = 96; // keypad 0..9 are 96..105; keypad 8 is 104
constexpr int Numpad8 = 104;
constexpr int Multiply = 106, Add = 107, Separator = 108, Subtract = 109, Decimal = 110, Divide = 111;
constexpr int F1 = 112;
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
} // namespace platform::keys
