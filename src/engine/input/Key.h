/*
 * Gives keyboard keys, pad buttons and mouse buttons one common numbering, so that a single bit
 * set or table can cover them all. The numbers come from the order of `Key`, and names, runs and
 * the mouse test are all worked out from that order.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zt {

// clang-format off
/// A place on the keyboard, named as on a US layout; a button of any pad, in the order of `PadButton`; or a mouse
/// button, where 0 is left, 1 right and 2 middle.
enum class Key {
    // The order carries meaning. The window's table of key runs counts on neighbours such as
    // `Return` to `Backslash`, `KeyOf` counts on from `JoystickButton0`, and the mouse buttons
    // must stay at the end.
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha0, Alpha1, Alpha2, Alpha3,
    Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Return, Escape,
    Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma,
    Period, Slash, CapsLock, Print, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown, RightArrow,
    LeftArrow, DownArrow, UpArrow, Numlock, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    KeypadPeriod, Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Menu,
    LeftControl, LeftShift, LeftAlt, LeftCommand, RightControl, RightShift, RightAlt, RightCommand,
    // Fifteen keys, one for each `PadButton`; a new pad button needs a new key here, or `KeyOf`
    // would run into `Mouse0`.
    JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4, JoystickButton5,
    JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9, JoystickButton10, JoystickButton11,
    JoystickButton12, JoystickButton13, JoystickButton14,
    Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5,
};

// A name's index is its key's value, so this list must change together with `Key`, entry for
// entry. Its length also sets the size of the input's key sets.
inline constexpr auto kKeyNames = std::to_array<std::string_view>({
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8",
    "Alpha9", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Return", "Escape",
    "Backspace", "Tab", "Space", "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote",
    "BackQuote", "Comma", "Period", "Slash", "CapsLock", "Print", "ScrollLock", "Pause", "Insert", "Home", "PageUp",
    "Delete", "End", "PageDown", "RightArrow", "LeftArrow", "DownArrow", "UpArrow", "Numlock", "KeypadDivide",
    "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter", "KeypadPeriod", "Keypad0", "Keypad1", "Keypad2",
    "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9", "Menu", "LeftControl", "LeftShift",
    "LeftAlt", "LeftCommand", "RightControl", "RightShift", "RightAlt", "RightCommand",
    "JoystickButton0", "JoystickButton1", "JoystickButton2", "JoystickButton3", "JoystickButton4", "JoystickButton5",
    "JoystickButton6", "JoystickButton7", "JoystickButton8", "JoystickButton9", "JoystickButton10", "JoystickButton11",
    "JoystickButton12", "JoystickButton13", "JoystickButton14",
    "Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4", "Mouse5",
});
// clang-format on

constexpr const auto& EnumNames(Key) {
    // The argument's value is not used; its type picks the overload.
    return kKeyNames;
}
constexpr std::string_view NameOf(Key key) {
    // `at` throws for a value outside the table, and stops the build in a constant expression.
    return kKeyNames.at(static_cast<size_t>(key));
}
/// By name, in any letter case.
std::optional<Key> ParseKey(std::string_view name);

/// The key `steps` further on in a run such as `Alpha0` to `Alpha9`.
constexpr Key operator+(Key first, int steps) {
    // Nothing checks the end of the run: `Alpha0` + 3 is `Alpha3`, but `Alpha9` + 1 is `F1`.
    return static_cast<Key>(static_cast<int>(first) + steps);
}
constexpr bool IsMouseButton(Key key) {
    // Holds only while nothing follows the mouse buttons in `Key`.
    return key >= Key::Mouse0;
}

}  // namespace zt
