#pragma once

#include "engine/physics/Mover.h"

namespace zt {

/// Moves its object on every physics step, until the solid colliders on and below it meet others. It slides, and
/// neither spins nor bounces. To place it, write the object's position.
class Rigidbody : public Mover {
public:
    /// After a step, what is left of it: nothing goes on into a wall.
    Vec3 velocity{0};
    float mass = 1;
    /// The share of its velocity that it loses in a second.
    float drag = 0;
    bool useGravity = false;
    /// Moved by scripts alone.
    bool isKinematic = false;

    static void Describe(Fields& fields);

    /// Acts during the next physics step.
    void AddForce(Vec3 force) { pendingForce += force; }

    void OnEnable() override;
    void OnDisable() override;

    /// For the physics step.
    static void StepAll();

private:
    void Step();

    Vec3 pendingForce{0};
};

}  // namespace zt
