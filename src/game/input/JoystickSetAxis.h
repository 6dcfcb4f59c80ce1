#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Publishes the on-screen joystick of its object as the player's movement.
class JoystickSetAxis : public Component {
public:
    static constexpr int kStepOrder = -100;

    static inline float forward = 0;  ///< -1 to 1
    static inline float strafe = 0;

    static void Describe(Fields& fields);
    void Update() override;
    void OnDisable() override;
};

}  // namespace zt
