/*
 * Each frame reads the touchpad or joystick on the same object and hands x and y to MobileInput
 * under two configured names; disabling writes zeros, so that neither axis stays deflected.
 */
#include "game/Platforms/VirtualAxes.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/Joystick.h"
#include "game/Platforms/MobileInput.h"
#include "game/Platforms/Touchpad.h"

namespace zt {

const Registration<TouchpadAxisScript> touchpadRegistration{"TouchpadAxisScript"};
const Registration<JoystickAxisScript> joystickRegistration{"JoystickAxisScript"};

void VirtualAxes::Describe(Fields& fields) {
    fields.Required("xAxisName", &VirtualAxes::xAxisName).Required("yAxisName", &VirtualAxes::yAxisName);
}

void VirtualAxes::Write(Vec2 value) const {
    MobileInput::SetAxis(xAxisName, value.x);
    MobileInput::SetAxis(yAxisName, value.y);
}

Vec2 TouchpadAxisScript::Read() const {
    // Zero in a frame without a drag, so the axes fall back to rest by themselves.
    return Get<Touchpad>()->Value();
}

Vec2 JoystickAxisScript::Read() const {
    return Get<Joystick>()->Direction();
}

}  // namespace zt
