#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Shape.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace zt {

/// One baked mesh and the searches on it.
class NavMesh {
public:
    /// What agents need of a passage. The grid adds half a cell to the radius beside a wall.
    static constexpr float kAgentRadius = 1;
    static constexpr float kAgentHeight = 6;
    /// The area of polygons that no obstacle can close.
    static constexpr unsigned char kOpenArea = 63;
    static constexpr unsigned short kWalkable = 1;
    /// A file starts with the hash of its geometry.
    static constexpr size_t kHeaderSize = sizeof(uint64_t);

    /// Whether an obstacle is in the way of an agent at that point of the floor.
    static bool Covers(const Shape& obstacle, Vec3 point, float margin = 0);

    /// Throws `Error` for what is not a mesh file.
    explicit NavMesh(std::string_view file);
    ~NavMesh();

    /// Closes the passages in which these stand and opens the rest. False if that changes nothing.
    bool SetObstacles(const std::vector<Shape>& obstacles);

    std::optional<Vec3> NearestPoint(Vec3 point, float reach, Obstacles obstacles = Obstacles::Avoid) const;
    /// From the nearest point of the mesh, however far; on its own floor first.
    std::optional<Vec3> NearestEdge(Vec3 point) const;
    // These start from a point of the mesh.
    NavPath FindPath(Vec3 from, Vec3 to, Obstacles obstacles = Obstacles::Avoid) const;
    Vec3 Slide(Vec3 from, Vec3 offset) const;

private:
    struct Spot {
        unsigned polygon = 0;
        Vec3 point{};
    };
    struct Gate {
        unsigned polygon = 0;
        Vec3 center{};
        bool closed = false;
    };

    std::optional<Spot> Find(Vec3 point, float reach, Obstacles obstacles) const;
    std::optional<Spot> FindAnywhere(Vec3 point, Obstacles obstacles) const;
    Vec3 ClosestOn(unsigned polygon, Vec3 point) const;

    std::vector<unsigned char> data;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::vector<Gate> gates;
};

}  // namespace zt
