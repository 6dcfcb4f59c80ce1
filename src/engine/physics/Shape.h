#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace zt {

class Object;

/// A box along the world's axes.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// Every collider's form in the world: a box that may be flat, or an upright segment or a point grown by a radius.
struct Shape {
    Vec3 center{};
    glm::mat3 axes{1};
    Vec3 halfSize{};
    float radius = 0;

    /// A box given in the space of an object.
    static Shape OfBox(const Object& object, Vec3 center, Vec3 size);

    Shape MovedBy(Vec3 offset) const { return {center + offset, axes, halfSize, radius}; }
    Bounds GetBounds() const;
    /// The point itself if it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
};

struct Separation {
    float gap = 0;  ///< negative when the shapes overlap
    Vec3 normal{};  ///< the way in which the first shape gets clear of the second
};

Separation Separate(const Shape& a, const Shape& b);

/// Whether a surface is level enough to stand on.
inline bool IsFloor(Vec3 normal) {
    constexpr float kSteepestFloor = 0.7f;  // about 45 degrees
    return normal.y > kSteepestFloor;
}

struct Impact {
    float distance = 0;
    Vec3 normal{};
};

/// Where `moving` first sinks `depth` into `target` on its way along a unit direction, if it does within `distance`.
/// `atStart`, when the caller knows it already, is the separation of the two where `moving` stands.
std::optional<Impact> Sweep(const Shape& moving, Vec3 direction, float distance, const Shape& target, float depth = 0,
                            const Separation* atStart = nullptr);

}  // namespace zt
