#pragma once

#include <span>

#include "engine/physics/Collider.h"

namespace zt {

/// What is left of a move that flies into something new.
enum class AfterImpact { SlideOn, Stop };

struct SlideResult {
    Vec3 travelled{0};
    std::vector<Vec3> normals;  ///< of the surfaces that it met
};

/// The vector without the part that goes into a surface.
inline Vec3 AlongSurface(Vec3 vector, Vec3 normal) {
    return vector - normal * std::min(glm::dot(vector, normal), 0.0f);
}

/// Moves an object by as much of `offset` as its solid, enabled colliders allow.
SlideResult Slide(Object& object, std::span<Collider* const> solids, Vec3 offset, AfterImpact afterImpact);

}  // namespace zt
