#pragma once

#include "engine/physics/Collider.h"

namespace zt {

/// Whether the other side of a contact, or what a ray hit, is the local player's body.
inline bool IsPlayer(const Collider& other) {
    return other.object.tag == "Player";
}

/// The same, but not while the player flies through walls.
inline bool IsSolidPlayer(const Collider& other) {
    return IsPlayer(other) && !other.IsTrigger();
}

}  // namespace zt
