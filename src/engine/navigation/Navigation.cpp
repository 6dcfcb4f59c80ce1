/*
 * Offers the searches of `NavWorld` without showing which mesh answered.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavWorld.h"

namespace zt::Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float reach, Obstacles obstacles) {
    const auto place = NavWorld::Locate(point, reach, obstacles);
    return place ? std::optional(place->point) : std::nullopt;
}

std::optional<Vec3> NearestEdge(Vec3 point) {
    return NavWorld::NearestEdge(point);
}

NavPath FindPath(Vec3 from, Vec3 to, Obstacles obstacles) {
    // The start decides the mesh, and the goal is sought on that one alone. No mesh within
    // `kSnapReach` gives an empty path.
    const auto start = NavWorld::Locate(from, kSnapReach, obstacles);
    return start ? start->mesh->FindPath(start->point, to, obstacles) : NavPath{};
}

}  // namespace zt::Navigation
