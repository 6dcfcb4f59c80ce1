#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace zt {

class Object;

/// An upright rectangle, with y up.
struct Box {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// Margins are left, bottom, right, top.
    Box Inset(Vec4 margins) const { return {min + Vec2(margins.x, margins.y), max - Vec2(margins.z, margins.w)}; }
};

/// Where an object of the interface lies: a box in canvas units around its pivot, and the way from there to pixels.
struct Area {
    Box box;
    glm::mat2 axes{1};
    Vec2 origin{};

    /// Worked out from the object's ancestors each time, so it is never stale.
    static Area Of(const Object& object);
    /// The area of a child of the object that has this one.
    Area OfChild(const Object& child) const;

    Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
    /// Not a number when the area is squashed flat.
    Vec2 ToLocal(Vec2 screen) const { return glm::inverse(axes) * (screen - origin); }
    /// The upright box around it, in pixels.
    Box OnScreen() const;
};

}  // namespace zt
