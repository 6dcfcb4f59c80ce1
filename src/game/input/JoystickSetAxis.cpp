/*
 * Copies the direction of the Joystick on the same object into two statics each frame, so that
 * readers need no reference to it.
 */
#include "game/input/JoystickSetAxis.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/Joystick.h"

namespace zt {

const Registration<JoystickSetAxis> registration{"JoystickSetAxis"};

void JoystickSetAxis::Describe(Fields& fields) {
    fields.State("forward", &forward).State("strafe", &strafe);
}

void JoystickSetAxis::Update() {
    const Vec2 direction = Get<Joystick>()->Direction();
    strafe = direction.x;
    forward = direction.y;
}

void JoystickSetAxis::OnDisable() {
    // Without this the last direction would remain, and readers would still see the stick pushed.
    strafe = forward = 0;
}

}  // namespace zt
