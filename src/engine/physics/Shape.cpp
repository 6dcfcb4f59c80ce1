#include "engine/physics/Shape.h"

#include "engine/scene/Object.h"

namespace zt {
namespace {

/// Well above the error of a float at the far end of the world.
constexpr float kTolerance = 1e-3f;
constexpr float kParallel = 1e-4f;
constexpr int kBisections = 20;
constexpr int kMaxAdvances = 32;

bool HasSegmentCore(const Shape& shape) {
    return shape.halfSize.x == 0 && shape.halfSize.z == 0;
}

/// How far the core reaches from the centre along a unit axis. A segment reaches only along its own axis, which gives
/// the same sum without the terms that are nothing.
float Reach(const Shape& shape, Vec3 axis) {
    if (HasSegmentCore(shape)) return std::abs(glm::dot(shape.axes[1], axis)) * shape.halfSize.y;
    return glm::dot(glm::abs(axis * shape.axes), shape.halfSize);
}

/// Whether a shape with a point for its core has that point within the core of a box.
bool IsPointIn(const Shape& point, const Shape& box) {
    return point.halfSize == kZero &&
           glm::all(glm::lessThanEqual(glm::abs((point.center - box.center) * box.axes), box.halfSize));
}

/// The best of the separating axes. Exact for overlapping cores, and never too far for others.
Separation SeparateBoxes(const Shape& a, const Shape& b) {
    Separation best{-kInfinity, kUp};
    const auto consider = [&](Vec3 axis) {
        const float apart = glm::dot(a.center - b.center, axis);
        const float gap = std::abs(apart) - Reach(a, axis) - Reach(b, axis) - a.radius - b.radius;
        if (gap > best.gap + kParallel) best = {gap, apart < 0 ? -axis : axis};
    };
    for (int i = 0; i < 3; ++i) consider(b.axes[i]);
    for (int i = 0; i < 3; ++i) consider(a.axes[i]);
    // From within a box, the nearest face is the shortest way out, so no axis across two others could win.
    if (IsPointIn(a, b) || IsPointIn(b, a)) return best;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vec3 axis = glm::cross(a.axes[i], b.axes[j]);
            if (glm::dot(axis, axis) > kParallel) consider(glm::normalize(axis));
        }
    }
    return best;
}

/// The shortest vector from the core of `box` to that of `segment`. The distance is convex along the segment, so the
/// sign of its slope says which half holds the nearest point.
Vec3 ShortestLink(const Shape& segment, const Shape& box) {
    const Vec3 half = segment.axes[1] * segment.halfSize.y * box.axes;
    Vec3 point = (segment.center - box.center) * box.axes;
    Vec3 link{};
    float stride = 0.5f;
    for (int i = 0; i < kBisections; ++i, stride /= 2) {
        link = point - glm::clamp(point, -box.halfSize, box.halfSize);
        const float slope = glm::dot(link, half);
        if (slope == 0) break;
        point -= half * std::copysign(stride, slope);
    }
    return box.axes * link;
}

}  // namespace

Shape Shape::OfBox(const Object& object, Vec3 center, Vec3 size) {
    return {object.ToWorld(center), glm::mat3_cast(object.Rotation()), glm::abs(size * object.WorldScale()) / 2.0f};
}

Bounds Shape::GetBounds() const {
    const Vec3 reach = Vec3(Reach(*this, kRight), Reach(*this, kUp), Reach(*this, kForward)) + radius;
    return {center - reach, center + reach};
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    const Vec3 onCore = center + axes * glm::clamp((point - center) * axes, -halfSize, halfSize);
    return MoveTowards(onCore, point, radius);
}

Separation Separate(const Shape& a, const Shape& b) {
    if (!HasSegmentCore(a) && !HasSegmentCore(b)) return SeparateBoxes(a, b);
    const Vec3 link = HasSegmentCore(a) ? ShortestLink(a, b) : -ShortestLink(b, a);
    const float length = Length(link);
    if (length < kTolerance) return SeparateBoxes(a, b);
    return {length - a.radius - b.radius, link / length};
}

/// Advances to the plane that separates the two, again and again: a convex shape cannot be hit any sooner.
std::optional<Impact> Sweep(const Shape& moving, Vec3 direction, float distance, const Shape& target, float depth,
                            const Separation* atStart) {
    Impact impact;
    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        const auto [gap, normal] =
            advance == 0 && atStart ? *atStart : Separate(moving.MovedBy(direction * impact.distance), target);
        const bool arrived = gap + depth <= kTolerance;
        if (arrived && advance > 0) return impact;
        const float closing = -glm::dot(direction, normal);
        if (closing < kParallel) return std::nullopt;
        impact.normal = normal;
        if (arrived) return impact;
        impact.distance += (gap + depth) / closing;
        if (impact.distance > distance) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace zt
