/*
 * Moves a capsule by sliding it against solids, then derives its velocity and grounded state from
 * what that slide achieved.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Slide.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace zt {

const Registration<CharacterController> registration{"CharacterController"};

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields.Readout("velocity", &CharacterController::Velocity);
}

void CharacterController::Move(Vec3 offset) {
    if (!IsActiveAndEnabled()) return;
    Collider* const self = this;
    const SlideResult slide = Slide(object, {&self, 1}, offset, AfterImpact::SlideOn);
    // A frame of no length gives zero velocity, not a division by zero; 0.1 travelled in 0.02
    // seconds gives 5.
    velocity = Time::Delta() > 0 ? slide.travelled / Time::Delta() : kZero;
    grounded = std::ranges::any_of(slide.normals, IsFloor);
}

}  // namespace zt
