/*
 * Turns pointer down and up into a named trigger button, with SetPressed keeping the flag and the
 * input in step.
 */
#include "game/Platforms/VirtualButton.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/MobileInput.h"

namespace zt {

const Registration<VirtualButton> registration{"VirtualButton"};

void VirtualButton::Describe(Fields& fields) {
    fields.Required("buttonName", &VirtualButton::buttonName).State("isPressed", &VirtualButton::isPressed);
}

void VirtualButton::OnDisable() {
    // Without this, a button disabled under a finger could leave its input held down.
    if (isPressed) SetPressed(false);
}

void VirtualButton::OnPointerDown(const Pointer& /*pointer*/) {
    SetPressed(true);
}

void VirtualButton::OnPointerUp(const Pointer& /*pointer*/) {
    SetPressed(false);
}

void VirtualButton::SetPressed(bool pressed) {
    isPressed = pressed;
    MobileInput::SetTriggerButton(buttonName, pressed);
}

}  // namespace zt
