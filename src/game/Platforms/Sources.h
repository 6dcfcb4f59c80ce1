/*
 * Pairs each enum with an EnumNames overload, chosen by the argument's type alone. KeyBinds casts
 * positions in these lists to members, so the members must count from 0 without gaps, and each
 * list must keep its enum's order and length.
 */
#pragma once

#include <array>
#include <string_view>

/// What a named input can be bound to, besides keys. The names are those that stored binds use.
namespace zt {

// KeyOf counts on from Mouse0, so the order after None must stay that of the mouse keys.
enum class MouseButton { None, Left, Right, Middle, Mouse4, Mouse5, Mouse6 };
constexpr auto EnumNames(MouseButton) {
    return std::to_array<std::string_view>({"None", "Left", "Right", "Middle", "Mouse4", "Mouse5", "Mouse6"});
}

enum class MouseMovement { None, X, Y };
constexpr auto EnumNames(MouseMovement) {
    return std::to_array<std::string_view>({"None", "X", "Y"});
}

enum class MouseScrollWheel { None, Active };
constexpr auto EnumNames(MouseScrollWheel) {
    return std::to_array<std::string_view>({"None", "Active"});
}

// PlatTools uses the value as an index into its latches, which it sizes by the names: three slots,
// with Right in slot 2.
enum class ControllerTriggers { None, Left, Right };
constexpr auto EnumNames(ControllerTriggers) {
    return std::to_array<std::string_view>({"None", "Left", "Right"});
}

enum class ControllerDPad { None, AxisX, AxisY, Left, Right, Down, Up };
constexpr auto EnumNames(ControllerDPad) {
    return std::to_array<std::string_view>({"None", "AxisX", "AxisY", "Left", "Right", "Down", "Up"});
}

// A stored stick reads like ControllerStick_X_Left, so renaming an entry makes older binds
// unreadable.
enum class ControllerSticks { None, X_Left, X_Right, Y_Left, Y_Right };
constexpr auto EnumNames(ControllerSticks) {
    return std::to_array<std::string_view>({"None", "X_Left", "X_Right", "Y_Left", "Y_Right"});
}

// Not one of the kinds in KeyBinds::Bind, so the player's stored binds cannot hold a pad button.
enum class ControllerButtons { None, X, Y, A, B, Start, LeftStick, RightStick, Back, Guide };
constexpr auto EnumNames(ControllerButtons) {
    return std::to_array<std::string_view>(
        {"None", "X", "Y", "A", "B", "Start", "LeftStick", "RightStick", "Back", "Guide"});
}

enum class ControllerBumpers { None, Left, Right };
constexpr auto EnumNames(ControllerBumpers) {
    return std::to_array<std::string_view>({"None", "Left", "Right"});
}

}  // namespace zt
