#pragma once

#include "engine/physics/Collider.h"

namespace zt {

/// Whether the other side of a contact, or what a ray hit, is the local player's body.
inline bool IsPlayer(const Collider& other) {
    return other.object.tag == "Player";
}

}  // namespace zt
