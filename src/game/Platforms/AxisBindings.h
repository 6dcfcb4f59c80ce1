#pragma once

#include <string>

#include "engine/input/Key.h"
#include "game/Platforms/Sources.h"

namespace zt {

/// Everything that one named input listens to.
struct AxisBindings {
    /// Gives +1; a button's main key.
    Key positiveAxisKey = Key::None;
    /// Gives -1; a button's alternative key.
    Key negativeAxisKey = Key::None;
    MouseMovement mouseMovement = MouseMovement::None;
    /// Mouse buttons serve buttons only: they give no value.
    MouseButton mouseButton = MouseButton::None;
    MouseButton alternativeMouseButton = MouseButton::None;
    MouseScrollWheel mouseScrollWheel = MouseScrollWheel::None;
    ControllerTriggers controllerAxisTrigger = ControllerTriggers::None;
    ControllerDPad controllerDPad = ControllerDPad::None;
    ControllerSticks controllerStick = ControllerSticks::None;
    ControllerButtons controllerButtons = ControllerButtons::None;
    ControllerBumpers controllerBumpers = ControllerBumpers::None;

    /// As a prompt shows a slot; the pad's binding while one is connected.
    std::string DisplayName(bool isAlt) const;
    /// The slot's key or mouse button, pad or none.
    std::string KeyName(bool isAlt) const;
    /// Empty when nothing on the pad is bound.
    std::string PadName() const;
};

}  // namespace zt
