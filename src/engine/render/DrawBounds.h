/*
 * Holds a box that starts inverted, from infinity to minus infinity, so that the first `Add` needs
 * no special case, and that a pose can turn into a new box along the axes.
 */
#pragma once

#include "engine/base/Math.h"

namespace zt {

/// A box along the axes that holds what is drawn. At first it holds nothing.
struct DrawBounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static DrawBounds Around(Vec3 center, Vec3 reach) { return {center - reach, center + reach}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Reach() const { return (max - min) * 0.5f; }
    void Add(const DrawBounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    void Add(Vec3 point) { Add({point, point}); }
    float DistanceTo(Vec3 point) const { return Distance(glm::clamp(point, min, max), point); }

    DrawBounds Transformed(const Mat4& pose) const {
        // An empty box has no centre: infinity minus infinity is not a number.
        if (IsEmpty()) return {};
        Vec3 reach{0};
        // Each axis adds its absolute share. A unit quad turned 45 degrees reaches 2 * 0.5 *
        // 0.707, about 0.707.
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(pose[axis])) * Reach()[axis];
        return Around(pose * Vec4(Center(), 1), reach);
    }
};

}  // namespace zt
