#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace zt {

enum class Obstacles { Avoid, Ignore };

struct NavPath {
    /// On the floor, from the start to the end. Empty when the start is on no mesh.
    std::vector<Vec3> corners;
    /// If not, it ends at the nearest point that can be reached.
    bool complete = false;
};

/// Queries over the meshes of all active surfaces. A point belongs to the floor that is less than a storey below it.
namespace Navigation {

/// How far beside the mesh a point may lie and still count as on it.
inline constexpr float kSnapReach = 5;

/// The nearest point of the floor, no further than `reach` to the side.
std::optional<Vec3> NearestPoint(Vec3 point, float reach = kSnapReach, Obstacles obstacles = Obstacles::Avoid);
/// The nearest point on the rim of any mesh, however far the point lies from it.
std::optional<Vec3> NearestEdge(Vec3 point);
NavPath FindPath(Vec3 from, Vec3 to, Obstacles obstacles = Obstacles::Avoid);

}  // namespace Navigation

}  // namespace zt
