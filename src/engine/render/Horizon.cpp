/*
 * Keeps, for each direction round the eye, the distance of the nearest wall and how far ceiling
 * and floor reach unbroken, and tests boxes against these tables. Walls go in first, since one of
 * them sets the storey, without which covers are ignored and nothing is hidden. Covers follow from
 * near to far, as each can only extend what already reaches it. A box is tested over its arc of
 * directions, and one open direction is enough to show it.
 */
#include "engine/render/Horizon.h"

#include <numbers>

namespace zt {
namespace {

/// Tiles meet, and posters hang on walls, within this distance.
constexpr float kSlack = 0.1f;
constexpr float kLowestStorey = 8;
constexpr float kLevel = 1e-3f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 FromAbove(Vec3 vector) {
    return {vector.x, vector.z};
}

/// In directions, from 0 up to `count`.
float Bearing(Vec2 vector, int count) {
    const float turns = std::atan2(vector.y, vector.x) / (2 * std::numbers::pi_v<float>);
    return (turns < 0 ? turns + 1 : turns) * static_cast<float>(count);
}

template <int Count>
Vec2 Heading(int direction) {
    static const auto headings = [] {
        std::array<Vec2, Count> table{};
        for (int i = 0; i < Count; ++i) {
            // Half a step round, so that none runs exactly along a row of tiles.
            const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / Count;
            table[i] = {std::cos(angle), std::sin(angle)};
        }
        return table;
    }();
    return headings[direction % Count];
}

bool FacesEye(const Mat4& pose, Vec3 eye) {
    // Up cross across points out of the quad's front, so one seen from behind, or edge on, hides
    // nothing.
    return glm::dot(glm::cross(Vec3(pose[1]), Vec3(pose[0])), eye - Vec3(pose[3])) > 0;
}

}  // namespace

Horizon::Horizon(Vec3 eye) : eye(eye) {
    walls.fill(kInfinity);
}

Horizon::Arc Horizon::Footprint::Directions() const {
    // With the eye in or almost at the box there is no left or right edge, so the arc is the full
    // circle.
    if (Nearest() < kSlack) return {};
    Vec2 right = min, left = min;
    for (const Vec2 corner : {Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
        if (Cross(right, corner) < 0) right = corner;
        if (Cross(left, corner) > 0) left = corner;
    }
    // Widened at both ends to miss no heading: bearings 10.3 to 12.6 give 9 to 13. Across the
    // seam, 2040.5 to 5.2 give 2039 to 2054, so users take each direction modulo `kDirections`.
    const int first = (static_cast<int>(Bearing(right, kDirections)) + kDirections - 1) % kDirections;
    const int last = static_cast<int>(Bearing(left, kDirections)) + 1;
    return {first, last < first ? last + kDirections : last};
}

Horizon::Footprint Horizon::FootprintOf(const DrawBounds& bounds) const {
    return {FromAbove(bounds.min - eye), FromAbove(bounds.max - eye)};
}

void Horizon::AddWall(const Mat4& pose) {
    const Vec3 across = pose[0], up = pose[1], center = pose[3];
    if (std::abs(across.y) > kLevel || glm::length(FromAbove(up)) > kLevel || !FacesEye(pose, eye)) return;
    const Vec2 span = center.y + Vec2(-0.5f, 0.5f) * std::abs(up.y);
    if (!storey && span.x < eye.y && eye.y < span.y && span.y - span.x >= kLowestStorey) storey = span;
    // A wall that stops short of the storey's floor or ceiling can be seen past, so it closes
    // nothing.
    if (!storey || span.x > storey->x + kSlack || span.y < storey->y - kSlack) return;

    Vec2 from = FromAbove(center - across / 2.0f - eye), to = FromAbove(center + across / 2.0f - eye);
    if (Cross(from, to) < 0) std::swap(from, to);
    const float area = Cross(from, to);
    if (area < kSlack) return;
    // Heading i lies at bearing i + 0.5, so rounding keeps just those that meet the wall: 10.6 to
    // 13.4 gives 11 and 12.
    const int first = RoundToInt(Bearing(from, kDirections));
    int end = RoundToInt(Bearing(to, kDirections));
    if (end < first) end += kDirections;
    if (end - first > kDirections / 2) return;
    for (int direction = first; direction < end; ++direction) {
        // Where the heading crosses the wall's line. A wall from (2, -1) to (2, 1) has area 4, and
        // heading (1, 0) crosses it with 2: distance 2.
        const float distance = area / Cross(Heading<kDirections>(direction), to - from);
        float& nearest = walls[direction % kDirections];
        if (distance > 0) nearest = std::min(nearest, distance);
    }
}

void Horizon::AddCover(const Mat4& pose) {
    const auto alongAxis = [](Vec3 side) { return std::abs(side.y) < kLevel && std::abs(side.x * side.z) < kLevel; };
    if (!storey || !alongAxis(pose[0]) || !alongAxis(pose[1]) || !FacesEye(pose, eye)) return;
    const bool isCeiling = std::abs(pose[3].y - storey->y) < kSlack;
    if (!isCeiling && std::abs(pose[3].y - storey->x) >= kSlack) return;

    const Footprint tile = FootprintOf(DrawBounds::Around(kZero, {0.5f, 0.5f, 0}).Transformed(pose));
    const Arc arc = tile.Directions();
    for (int direction = arc.first; direction <= arc.last; ++direction) {
        const Vec2 heading = Heading<kDirections>(direction);
        // The heading is over the tile from its later entry to its earlier exit on the two axes.
        // The half step in `Heading` keeps both components from being zero here.
        const Vec2 enters = glm::min(tile.min / heading, tile.max / heading);
        const Vec2 leaves = glm::max(tile.min / heading, tile.max / heading);
        const float entry = std::max(enters.x, enters.y), exit = std::min(leaves.x, leaves.y);
        float& reach = (isCeiling ? ceiling : floor)[direction % kDirections];
        // With a reach of 4, a tile from 4.05 to 6 extends it to 6, but one from 5 to 7 leaves a
        // gap and changes nothing.
        if (entry <= exit && entry <= reach + kSlack) reach = std::max(reach, exit);
    }
}

bool Horizon::IsBehindWalls(const DrawBounds& bounds) const {
    if (!storey) return false;
    const Footprint footprint = FootprintOf(bounds);
    const float nearest = footprint.Nearest() - kSlack;
    const Arc arc = footprint.Directions();
    for (int direction = arc.first; direction <= arc.last; ++direction) {
        if (walls[direction % kDirections] >= nearest) return false;
    }
    return true;
}

bool Horizon::IsCovered(const Footprint& footprint, const Distances& cover) const {
    const float furthest = footprint.Furthest();
    const Arc arc = footprint.Directions();
    for (int direction = arc.first; direction <= arc.last; ++direction) {
        const int index = direction % kDirections;
        // The cover need not go past the wall, which closes the view from there on, nor past the
        // box's furthest corner.
        if (cover[index] + kSlack < std::min(walls[index], furthest)) return false;
    }
    return true;
}

bool Horizon::Hides(const DrawBounds& bounds) const {
    if (!storey) return false;
    const float bottom = storey->x - kSlack, top = storey->y + kSlack;
    // Each part of the box must be hidden in its own way: within the storey by walls, above it by
    // the ceiling, below it by the floor. An empty box has no part to show and counts as hidden.
    if (bounds.min.y <= top && bounds.max.y >= bottom && !IsBehindWalls(bounds)) return false;
    if (bounds.max.y > top && !IsCovered(FootprintOf(bounds), ceiling)) return false;
    return bounds.min.y >= bottom || IsCovered(FootprintOf(bounds), floor);
}

}  // namespace zt
