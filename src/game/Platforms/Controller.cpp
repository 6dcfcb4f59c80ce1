/*
 * Translates the sources that bindings name into reads of a pad's state. Buttons and bumpers give
 * held or not, while sticks, d-pad and triggers give a number. Each read asks for the state anew,
 * so nothing is kept between calls.
 */
#include "game/Platforms/Controller.h"

#include "engine/input/Input.h"

namespace zt {

bool GamePadController::IsAnyGamepadConnected() {
    return Controller::useController && GamePadController{}.IsConnected();
}

bool GamePadController::GetButtonState(ControllerButtons button) const {
    using enum PadButton;
    constexpr std::array kInBindingOrder{X, Y, A, B, Start, LeftStick, RightStick, Back, Guide};
    // The enum's value less one is the index: value 1 reads `X`, value 3 reads `A`. The array must
    // therefore keep the order of `ControllerButtons`. `None` is ruled out first, as it has no
    // entry.
    return button != ControllerButtons::None && State().IsHeld(kInBindingOrder.at(static_cast<size_t>(button) - 1));
}

bool GamePadController::GetBumperState(ControllerBumpers bumper) const {
    if (bumper == ControllerBumpers::None) return false;
    // With `None` gone, whatever is not `Left` counts as the right one; the triggers below work
    // alike.
    return State().IsHeld(bumper == ControllerBumpers::Left ? PadButton::LeftShoulder : PadButton::RightShoulder);
}

float GamePadController::Value(ControllerSticks stick) const {
    switch (stick) {
        case ControllerSticks::X_Left: return State().leftStick.x;
        case ControllerSticks::X_Right: return State().rightStick.x;
        case ControllerSticks::Y_Left: return State().leftStick.y;
        case ControllerSticks::Y_Right: return State().rightStick.y;
        default: return 0;
    }
}

float GamePadController::Value(ControllerDPad direction) const {
    const auto held = [this](PadButton button) { return State().IsHeld(button) ? 1.0f : 0.0f; };
    switch (direction) {
        // An axis gives -1, 0 or 1. Left wins if both sides are held, and down wins over up in the
        // same way.
        case ControllerDPad::AxisX: return State().IsHeld(PadButton::DPadLeft) ? -1 : held(PadButton::DPadRight);
        case ControllerDPad::AxisY: return State().IsHeld(PadButton::DPadDown) ? -1 : held(PadButton::DPadUp);
        case ControllerDPad::Left: return held(PadButton::DPadLeft);
        case ControllerDPad::Right: return held(PadButton::DPadRight);
        case ControllerDPad::Down: return held(PadButton::DPadDown);
        case ControllerDPad::Up: return held(PadButton::DPadUp);
        default: return 0;
    }
}

float GamePadController::Value(ControllerTriggers trigger) const {
    if (trigger == ControllerTriggers::None) return 0;
    return trigger == ControllerTriggers::Left ? State().leftTrigger : State().rightTrigger;
}

bool TouchControls::Detected() {
    return Input::IsTouchInUse();
}

}  // namespace zt
