/*
 * Loads a baked mesh into Detour and answers searches on it. The constructor collects the polygons
 * that obstacles may close as gates, and `SetObstacles` flips their flags; searches that avoid
 * obstacles filter by these, so closing a passage needs no new baking. A search first snaps its
 * point to a polygon with `Find` or `FindAnywhere`, since Detour starts from one. All share one
 * query object and its search nodes, so searches on one mesh must not run at the same time.
 */
#include "engine/navigation/NavMesh.h"

#include <utility>

#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Error.h"

namespace zt {
namespace {

using glm::value_ptr;

// A bit beside `kWalkable`: a closed polygon has the flags 3, which a filter that excludes 2 turns
// down and one that excludes 0 lets pass.
constexpr unsigned short kClosed = 2;
constexpr int kMaxSearchNodes = 16384;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;
/// A point belongs to a floor that lies within these below or above it.
constexpr float kFloorBelow = 10;
constexpr float kFloorAbove = 4;
/// Searches start small, since their cost grows with the polygons in reach.
constexpr float kFirstReach = 0.5f;
constexpr float kReachGrowth = 4;
constexpr float kWorldReach = 4000;
/// The library slides over only a few polygons at a time.
constexpr float kSlideStride = 2;
constexpr int kMaxSlidePolygons = 32;
constexpr float kLongestSlide = 1000;
/// A baked outline strays from its obstacle by up to a cell.
constexpr float kOutlineError = 0.5f;

dtQueryFilter FilterFor(Obstacles obstacles) {
    dtQueryFilter filter;
    filter.setExcludeFlags(obstacles == Obstacles::Avoid ? kClosed : 0);
    return filter;
}

}  // namespace

// The agent is an upright capsule from the floor to 6 above it: middle at 3, straight part 2 each
// way, radius 1. A positive margin also counts near misses.
bool NavMesh::Covers(const Shape& obstacle, Vec3 point, float margin) {
    const Shape agent{.center = point + kUp * (kAgentHeight / 2),
                      .halfSize = kUp * (kAgentHeight / 2 - kAgentRadius),
                      .radius = kAgentRadius};
    return Separate(agent, obstacle).gap < margin;
}

NavMesh::NavMesh(std::string_view file)
    : mesh(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>()) {
    if (file.size() > kHeaderSize) data.assign(file.begin() + kHeaderSize, file.end());
    // The 0 for flags leaves the bytes with this object. Detour works in them, and closing a gate
    // writes to them, so `data` must stay unmoved and is declared before `mesh` to outlive it.
    if (data.size() < sizeof(dtMeshHeader) ||
        dtStatusFailed(mesh->init(data.data(), static_cast<int>(data.size()), 0)) ||
        dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes))) {
        throw Error("The navigation mesh is damaged.");
    }
    const dtMeshTile& tile = *std::as_const(*mesh).getTile(0);
    for (int index = 0; index < tile.header->polyCount; ++index) {
        const dtPoly& polygon = tile.polys[index];
        if (polygon.getArea() == kOpenArea) continue;
        Vec3 sum{0};
        for (const size_t vertex : std::span(polygon.verts, polygon.vertCount)) {
            sum += glm::make_vec3(&tile.verts[3 * vertex]);
        }
        gates.push_back({mesh->getPolyRefBase(&tile) | index, sum / static_cast<float>(polygon.vertCount)});
    }
}

// Defined here, where the Detour classes are complete; the header only declares them.
NavMesh::~NavMesh() = default;

bool NavMesh::SetObstacles(const std::vector<Shape>& obstacles) {
    // Every obstacle is tried before a flag is written, so a gate shared by two stays closed when
    // one leaves.
    std::vector<bool> closed(gates.size());
    for (const Shape& obstacle : obstacles) {
        const Bounds near = obstacle.GetBounds().Grown(kAgentHeight);
        for (size_t i = 0; i < gates.size(); ++i) {
            if (near.Contains(gates[i].center) && Covers(obstacle, gates[i].center, kOutlineError)) closed[i] = true;
        }
    }
    bool changed = false;
    for (size_t i = 0; i < gates.size(); ++i) {
        if (std::exchange(gates[i].closed, closed[i]) == closed[i]) continue;
        mesh->setPolyFlags(gates[i].polygon, closed[i] ? kWalkable | kClosed : kWalkable);
        changed = true;
    }
    return changed;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float reach, Obstacles obstacles) const {
    const std::optional<Spot> spot = Find(point, reach, obstacles);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> NavMesh::NearestEdge(Vec3 point) const {
    const std::optional<Spot> start = FindAnywhere(point, Obstacles::Avoid);
    if (!start) return std::nullopt;
    const dtQueryFilter filter = FilterFor(Obstacles::Avoid);
    // The search narrows to the nearest rim that it meets, so a wide reach costs little.
    float distance = kWorldReach;
    Vec3 edge{};
    Vec3 normal{};
    query->findDistanceToWall(start->polygon, value_ptr(start->point), kWorldReach, &filter, &distance, value_ptr(edge),
                              value_ptr(normal));
    // The distance stays at the full reach when no rim was met. Closed polygons count as rim,
    // since the filter turns them down.
    return distance < kWorldReach ? std::optional(edge) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, Obstacles obstacles) const {
    const std::optional<Spot> start = Find(from, kFirstReach, obstacles);
    const std::optional<Spot> goal = FindAnywhere(to, obstacles);
    if (!start || !goal) return {};

    const dtQueryFilter filter = FilterFor(obstacles);
    // Both lists are left unfilled: the queries write what they count, and clearing them took longer than finding a
    // short way.
    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int polygonCount = 0;
    query->findPath(start->polygon, goal->polygon, value_ptr(start->point), value_ptr(goal->point), &filter,
                    polygons.data(), &polygonCount, kMaxPathPolygons);
    if (polygonCount == 0) return {};

    // With no way through, Detour leads to the polygon nearest the goal. The path then ends at
    // that polygon's closest point, and the flag in the result is false.
    const dtPolyRef last = polygons.at(polygonCount - 1);
    const Vec3 end = last == goal->polygon ? goal->point : ClosestOn(last, goal->point);
    std::array<Vec3, kMaxCorners> corners;
    int cornerCount = 0;
    query->findStraightPath(value_ptr(start->point), value_ptr(end), polygons.data(), polygonCount,
                            value_ptr(corners[0]), nullptr, nullptr, &cornerCount, kMaxCorners);
    // The goal may have been snapped from far off, so reaching its polygon is not enough: the end
    // must also lie near the point asked for.
    const bool isNear = Length(WithY(end - to, 0)) <= Navigation::kSnapReach && std::abs(to.y - end.y) <= kFloorBelow;
    return {{corners.begin(), corners.begin() + cornerCount}, last == goal->polygon && isNear};
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 offset) const {
    std::optional<Spot> spot = Find(from, kFirstReach, Obstacles::Avoid);
    if (!spot) return from;
    const dtQueryFilter filter = FilterFor(Obstacles::Avoid);
    const Vec3 level = MoveTowards(kZero, WithY(offset, 0), kLongestSlide);
    // An offset of 5 makes 3 strides of about 1.67; one of 0 makes none and gives the snapped
    // start.
    const int strides = CeilToInt(Length(level) / kSlideStride);
    for (int stride = 0; stride < strides; ++stride) {
        const Vec3 wanted = spot->point + level / static_cast<float>(strides);
        std::array<dtPolyRef, kMaxSlidePolygons> visited{};
        int visitedCount = 0;
        Vec3 reached{};
        query->moveAlongSurface(spot->polygon, value_ptr(spot->point), value_ptr(wanted), &filter, value_ptr(reached),
                                visited.data(), &visitedCount, kMaxSlidePolygons);
        if (visitedCount == 0) break;
        const dtPolyRef polygon = visited.at(visitedCount - 1);
        // Detour moves the point without fitting its height, so it is put back on the last polygon
        // visited, where the next stride begins.
        spot = {polygon, ClosestOn(polygon, reached)};
    }
    return spot->point;
}

std::optional<NavMesh::Spot> NavMesh::Find(Vec3 point, float reach, Obstacles obstacles) const {
    const dtQueryFilter filter = FilterFor(obstacles);
    // The box reaches from 10 below the point to 4 above: its center moves down by 3, with 7 to
    // each side.
    const Vec3 center = point + kUp * ((kFloorAbove - kFloorBelow) / 2);
    reach = std::min(reach, kWorldReach);
    // A reach of 10 is tried as 0.5, 2, 8 and 10.
    for (float tried = std::min(kFirstReach, reach);; tried = std::min(tried * kReachGrowth, reach)) {
        const Vec3 halfSize{tried, (kFloorAbove + kFloorBelow) / 2, tried};
        Spot spot;
        query->findNearestPoly(value_ptr(center), value_ptr(halfSize), &filter, &spot.polygon, value_ptr(spot.point));
        const Vec3 apart = spot.point - center;
        // Detour picks polygons by their bounds, so the point found can lie outside the box or in
        // its corners. At 0.5, one that is 0.4 off on both axes is 0.57 away and waits for the
        // next try.
        if (spot.polygon != 0 && Length(WithY(apart, 0)) <= tried && std::abs(apart.y) <= halfSize.y) return spot;
        if (tried >= reach) return std::nullopt;
    }
}

std::optional<NavMesh::Spot> NavMesh::FindAnywhere(Vec3 point, Obstacles obstacles) const {
    // The point's own floor wins even over a nearer mesh higher or lower. Only without one are
    // other heights searched.
    if (const std::optional<Spot> onItsFloor = Find(point, kWorldReach, obstacles)) return onItsFloor;
    const dtQueryFilter filter = FilterFor(obstacles);
    const Vec3 halfSize{kWorldReach};
    Spot spot;
    query->findNearestPoly(value_ptr(point), value_ptr(halfSize), &filter, &spot.polygon, value_ptr(spot.point));
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
}

Vec3 NavMesh::ClosestOn(unsigned polygon, Vec3 point) const {
    Vec3 closest = point;
    query->closestPointOnPoly(polygon, value_ptr(point), value_ptr(closest), nullptr);
    return closest;
}

}  // namespace zt
