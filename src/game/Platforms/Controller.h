#pragma once

#include "engine/input/Gamepads.h"
#include "game/Platforms/Sources.h"

namespace zt {

/// Whether the player wants to use a pad.
namespace Controller {

inline bool useController = true;

inline void EnablePad() {
    useController = true;
}
inline void DisablePad() {
    useController = false;
}

}  // namespace Controller

/// One of the four pads, read in terms of bindings. A missing pad, and a source of `None`, read as at rest.
struct GamePadController {
    int playerIndex = 0;

    /// The first pad is plugged in, and its use is allowed.
    static bool IsAnyGamepadConnected();

    bool IsConnected() const { return State().connected; }
    const PadState& State() const { return Gamepads::State(playerIndex); }
    bool GetButtonState(ControllerButtons button) const;
    bool GetBumperState(ControllerBumpers bumper) const;
    float Value(ControllerSticks stick) const;
    float Value(ControllerDPad direction) const;
    float Value(ControllerTriggers trigger) const;

    void Vibrate(float left, float right) const { Gamepads::SetRumble(playerIndex, left, right); }
    void StopVibrate() const { Vibrate(0, 0); }
};

namespace TouchControls {

/// The player's last input came from a finger.
bool Detected();

}  // namespace TouchControls

}  // namespace zt
