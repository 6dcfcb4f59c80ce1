#pragma once

#include "engine/physics/Collider.h"

namespace zt {

/// A capsule that walks: it slides along what is solid, and has no gravity. Writing the object's position teleports it.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(Fields& fields);

    /// Does nothing while the controller is off.
    void Move(Vec3 offset);
    /// What the last `Move` achieved, a second: zero against a wall.
    Vec3 Velocity() const { return velocity; }
    /// Whether the last `Move` met a floor.
    bool IsGrounded() const { return grounded; }

    bool IsDriven() const override { return true; }

private:
    Vec3 velocity{0};
    bool grounded = false;
};

}  // namespace zt
