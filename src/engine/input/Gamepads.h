#pragma once

#include <array>
#include <bitset>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

namespace zt {

// clang-format off
enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
};
constexpr auto EnumNames(PadButton) {
    return std::to_array<std::string_view>({
        "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
        "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
    });
}
// clang-format on
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::DPadRight) + 1;

/// The key that is held while any pad holds that button.
constexpr Key KeyOf(PadButton button) {
    return Key::JoystickButton0 + static_cast<int>(button);
}

/// A pad in one frame. Past their dead zones, sticks go from -1 to 1 with y up, and triggers from exactly 0 to 1.
struct PadState {
    bool connected = false;
    std::bitset<kPadButtonCount> buttons;
    Vec2 leftStick{};
    Vec2 rightStick{};
    float leftTrigger = 0;
    float rightTrigger = 0;

    bool IsHeld(PadButton button) const { return buttons[static_cast<size_t>(button)]; }
    bool operator==(const PadState&) const = default;
};

/// A pad that is plugged in takes the lowest free place, and keeps it. Headless, only virtual pads are seen.
namespace Gamepads {

inline constexpr int kCount = 4;

/// All at rest for a place that is empty or does not exist.
const PadState& State(int index);
const PadState& PreviousState(int index);
/// The strengths of the heavy and the light motor, 0 to 1, which hold until they are set again.
void SetRumble(int index, float left, float right);

// The engine's side.

void Begin();
void End();
void Poll();

}  // namespace Gamepads

}  // namespace zt
