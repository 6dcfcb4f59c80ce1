#pragma once

#include <SDL.h>

#include "engine/input/Gamepads.h"

namespace zt {

/// A pad that is plugged in for as long as this lives. What is done to it shows at the next frame.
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
    void Push(SDL_GameControllerAxis axis, float travel);

private:
    SDL_Joystick* joystick = nullptr;
};

}  // namespace zt
