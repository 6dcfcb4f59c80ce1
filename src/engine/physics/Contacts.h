#pragma once

#include "engine/physics/Collider.h"

/// Which colliders touch, and the callbacks that tell of it.
namespace zt::Contacts {

/// How deep one solid may sink into another. Without it, a slide would snag on every seam between two tiles.
inline constexpr float kSlack = 0.02f;

/// False for those that ignore each other, or share an object or a body.
bool CanMeet(const Collider& a, const Collider& b);
/// Whether a class on the object hears contacts. No class that hears is ever added to an object that is already there,
/// so what the physics service notes of it when it places a collider holds.
bool Hears(const Object& object);
void IgnoreLayers(Layer a, Layer b, bool ignore);

/// Notes the triggers on the way of a collider that is about to move by `offset`.
void Travel(Collider& collider, Vec3 offset);
/// Notes that two solids have met, even if they part again before the next step.
void Bump(Collider& a, Collider& b);
void Forget(const Collider& collider);

/// Calls back pair by pair, in the order of the colliders' creation; exits come first.
void Report();
void Reset();

}  // namespace zt::Contacts
