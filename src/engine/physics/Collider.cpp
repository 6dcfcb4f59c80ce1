/*
 * Keeps the physics service up to date about colliders and works out their world forms. Enabling,
 * moving or editing a collider ends in `Changed`, which notes it with `Space` while it is active
 * and enabled; disabling removes it there and drops its contacts.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Space.h"
#include "engine/scene/Registry.h"

namespace zt {

const Registration<BoxCollider> boxRegistration{"BoxCollider"};
const Registration<SphereCollider> sphereRegistration{"SphereCollider"};
const Registration<CapsuleCollider> capsuleRegistration{"CapsuleCollider"};
const Registration<MeshCollider> meshRegistration{"MeshCollider"};

void Collider::Describe(Fields& fields) {
    fields.Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger);
    fields.Property("center", &Collider::Center, &Collider::SetCenter);
}

bool Collider::IsDriven() const {
    return static_cast<bool>(object.GetInParent<Mover>());
}

void Collider::FindDriver() {
    if (IsDriven()) {
        placement.mobile = true;
        // Stays empty when the driver is another kind of mover.
        placement.body = object.GetInParent<Rigidbody>();
    }
    Changed();
}

void Collider::OnEnable() {
    FindDriver();
}

void Collider::OnDisable() {
    Space::Remove(*this);
    Contacts::Forget(*this);
}

void Collider::OnMoved() {
    if (object.IsActive() && !trembles) placement.mobile = true;
    // Worked out before `Changed`, which clears the mark. A tremble counts as a mere shudder if
    // the form was up to date or behind by shudders alone; a real change still pending stays real.
    const bool onlyShudders = trembles && (!placement.stale || placement.shudders);
    Changed();
    placement.shudders = onlyShudders;
}

void Collider::Changed() {
    placement.shudders = false;
    if (IsActiveAndEnabled()) Space::NoteChange(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

Shape SphereCollider::WorldShape() const {
    // Uneven scale keeps the sphere round by its largest axis: radius 0.5 at scale (1, -3, 2)
    // becomes 1.5.
    const Vec3 scale = glm::abs(object.WorldScale());
    return {.center = object.ToWorld(Center()), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    fields.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

Shape CapsuleCollider::WorldShape() const {
    Shape shape = Shape::OfBox(object, Center(), Vec3(2 * radius, height, 2 * radius));
    shape.radius = std::max(shape.halfSize.x, shape.halfSize.z);
    // Leaves the core between the two caps: at unit scale, radius 0.5 and height 2 give a
    // half-length of 0.5. A height below the diameter gives a plain sphere.
    shape.halfSize = {0, std::max(shape.halfSize.y - shape.radius, 0.0f), 0};
    return shape;
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("shape", &MeshCollider::form);
}

Shape MeshCollider::WorldShape() const {
    return Shape::OfBox(object, Center(), {1, 1, form == Form::Cube ? 1 : 0});
}

}  // namespace zt
