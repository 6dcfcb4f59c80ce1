#pragma once

#include <cstdint>

#include "engine/input/Gamepads.h"

namespace zt {

// clang-format off
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
// clang-format on

/// A pad that is plugged in for as long as this lives, for the driver and tests. What is done to it shows at the next
/// frame.
class VirtualPad {
public:
    /// The motors' strengths, 0 to 1.
    Vec2 rumble{};

    VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad();

    void Press(PadButton button, bool down = true);
    /// -1 to 1 for a stick, with y down as the device has it; 0 to 1 for a trigger.
    void Push(PadAxis axis, float travel);

private:
    int32_t id = -1;
};

}  // namespace zt
