/*
 * Flips a flag at each pointer down and sends the new state to MobileInput; lifting the finger
 * changes nothing.
 */
#include "game/Platforms/VirtualToggleButton.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/MobileInput.h"

namespace zt {

const Registration<VirtualToggleButton> registration{"VirtualToggleButton"};

void VirtualToggleButton::Describe(Fields& fields) {
    fields.Required("buttonName", &VirtualToggleButton::buttonName).State("isToggled", &VirtualToggleButton::isToggled);
}

void VirtualToggleButton::OnDisable() {
    // Toggle only flips, so calling it while off would switch the input on.
    if (isToggled) Toggle();
}

void VirtualToggleButton::OnPointerDown(const Pointer& /*pointer*/) {
    Toggle();
}

void VirtualToggleButton::Toggle() {
    isToggled = !isToggled;
    MobileInput::SetTriggerButton(buttonName, isToggled);
}

}  // namespace zt
