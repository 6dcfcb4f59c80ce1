/*
 * Steps the enabled bodies one by one: forces, gravity and drag change the velocity, and the
 * object then slides by it against what is solid. The surfaces met take their share out of the
 * velocity for the next step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Slide.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};

Roster<Rigidbody> bodies;
/// Those of the body being stepped, kept so that a step allocates nothing.
std::vector<Collider*> solids;

}  // namespace

const Registration<Rigidbody> registration{"Rigidbody"};

void Rigidbody::Describe(Fields& fields) {
    fields.Optional("velocity", &Rigidbody::velocity).Optional("mass", &Rigidbody::mass);
    fields.Optional("drag", &Rigidbody::drag).Optional("useGravity", &Rigidbody::useGravity);
    fields.Optional("isKinematic", &Rigidbody::isKinematic);
}

void Rigidbody::OnEnable() {
    Mover::OnEnable();
    bodies.Add(*this);
}

void Rigidbody::OnDisable() {
    bodies.Remove(*this);
}

void Rigidbody::StepAll() {
    bodies.ForEach([](Rigidbody& body) { body.Step(); });
}

void Rigidbody::Step() {
    // Taken even by a kinematic body, so that forces do not pile up until it is freed.
    const Vec3 force = std::exchange(pendingForce, kZero);
    if (isKinematic) {
        velocity = kZero;
        return;
    }
    velocity += (force / mass + (useGravity ? kGravity : kZero)) * Time::kFixedStep;
    // The clamp keeps strong drag from reversing the motion: drag times step of 1.2 gives a factor
    // of 0, not -0.2.
    velocity *= Clamp01(1 - drag * Time::kFixedStep);
    if (velocity == kZero) return;

    solids.clear();
    ForEachColliderIn(object, [](Collider& own) {
        if (!own.IsTrigger() && own.IsActiveAndEnabled()) solids.push_back(&own);
    });
    const SlideResult slide = Slide(object, solids, velocity * Time::kFixedStep, AfterImpact::Stop);
    // Falling at (3, -2, 0) onto a floor with normal (0, 1, 0) leaves (3, 0, 0).
    for (const Vec3 normal : slide.normals) velocity = AlongSurface(velocity, normal);
}

}  // namespace zt
