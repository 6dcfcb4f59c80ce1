/*
 * Turns floor, wall and obstacle shapes into the bytes of a Detour mesh. `Bake` has
 * `FindWalkableCells` rasterize the shapes into a grid and mark its cells, then divides the
 * walkable ones into regions, outlines these, makes polygons and serializes them. Each stage reads
 * the result of the one before, so their order is fixed. The bytes start with a hash of the
 * shapes, by which `IsBakedIn` knows a file without baking. A failed stage throws through
 * `Require`, and the holders made by `Own` then free the grids.
 */
#include "engine/navigation/NavGeometry.h"

#include <bit>
#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/navigation/NavMesh.h"

namespace zt {
namespace {

using glm::value_ptr;

/// Raise it with any change to the baking, so that old files are baked again.
constexpr uint64_t kBakeVersion = 1;

// The agent's sizes are turned into these cells: the radius of 1 gives 2, the height of 6 gives 24
// and the climb of 0.75 gives 3. The casts cut off fractions, so keep the sizes multiples of a
// cell.
constexpr float kCellWidth = 0.5f;
constexpr float kCellHeight = 0.25f;
constexpr Vec3 kCell{kCellWidth, kCellHeight, kCellWidth};
constexpr float kClimb = 0.75f;
constexpr int kRadiusCells = static_cast<int>(NavMesh::kAgentRadius / kCellWidth);
constexpr int kHeightCells = static_cast<int>(NavMesh::kAgentHeight / kCellHeight);
constexpr int kClimbCells = static_cast<int>(kClimb / kCellHeight);
constexpr int kSmallestIslandCells = 32;
constexpr int kMergedRegionCells = 400;
constexpr int kLongestEdgeCells = 40;
constexpr float kOutlineErrorCells = 0.9f;
constexpr int kPolygonCorners = 6;

// Floors carry Recast's walkable area into the file, where `NavMesh` takes polygons of any other
// area for ones that an obstacle can close.
static_assert(NavMesh::kOpenArea == RC_WALKABLE_AREA);

template <class T>
auto Own(T* made, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

void Require(bool succeeded, std::string_view stage) {
    if (!succeeded) throw Error(format("The navigation mesh cannot be baked: {} failed.", stage));
}

/// FNV-1a, as the bytes that start a file.
std::string HashOf(const NavGeometry& geometry) {
    constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t hash = 0xcbf29ce484222325 ^ kBakeVersion;
    for (const auto* shapes : {&geometry.floors, &geometry.walls, &geometry.obstacles}) {
        for (const std::byte byte : std::as_bytes(std::span(*shapes)))
            hash = (hash ^ static_cast<uint8_t>(byte)) * kPrime;
        // The size closes each list, so a shape that passes from the end of one list to the start
        // of the next changes the hash, although the bytes keep their order.
        hash = (hash ^ shapes->size()) * kPrime;
    }
    const auto bytes = std::bit_cast<std::array<char, NavMesh::kHeaderSize>>(hash);
    return {bytes.begin(), bytes.end()};
}

/// Round coordinates lie in the middle of a cell, so that a wall takes the same room on both of its sides and a floor
/// never falls between two layers.
Bounds GridAround(const std::vector<Shape>& floors) {
    Bounds bounds = floors.front().GetBounds();
    for (const Shape& floor : floors) bounds = bounds.Joined(floor.GetBounds());
    // With the lowest x at 0 the grid starts at -1.25, so 0 lies 2.5 cells in, the middle of the
    // third cell. The agent's height on top leaves headroom above the highest floor.
    return {glm::floor(bounds.min) - 1.0f - kCell / 2.0f, bounds.max + 1.0f + kUp * NavMesh::kAgentHeight};
}

/// Round shapes count as their boxes.
void Rasterize(rcContext& context, const Shape& shape, bool isFloor, rcHeightfield& field) {
    const Vec3 halfSize = shape.halfSize + shape.radius;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 u = shape.axes[(axis + 1) % 3] * halfSize[(axis + 1) % 3];
        const Vec3 v = shape.axes[(axis + 2) % 3] * halfSize[(axis + 2) % 3];
        // Faces without area are skipped. A flat box keeps one pair, whose two sides coincide, so
        // a single face is added for it, turned upward to count as floor.
        if (u == kZero || v == kZero) continue;
        const Vec3 upward = shape.axes[axis].y < 0 ? -shape.axes[axis] : shape.axes[axis];
        const auto addFace = [&](Vec3 normal) {
            const Vec3 middle = shape.center + normal * halfSize[axis];
            const std::array corners{middle - u - v, middle + u - v, middle + u + v, middle - u + v};
            const unsigned char area = isFloor && IsFloor(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA;
            for (const int second : {1, 2}) {
                Require(rcRasterizeTriangle(&context, value_ptr(corners[0]), value_ptr(corners.at(second)),
                                            value_ptr(corners.at(second + 1)), area, field, kClimbCells),
                        "rasterizing");
            }
        };
        addFace(upward);
        if (halfSize[axis] > 0) addFace(-upward);
    }
}

/// Gives an area to the walkable cells within `bounds` whose point of the floor passes the test.
template <class Test>
void MarkArea(rcCompactHeightfield& field, const Bounds& bounds, unsigned char area, Test test) {
    const Vec3 origin = glm::make_vec3(field.bmin);
    const glm::ivec3 low = glm::max((bounds.min - origin) / kCell, kZero);
    const glm::ivec3 high = glm::min((bounds.max - origin) / kCell, Vec3(field.width - 1, 0, field.height - 1));
    for (int z = low.z; z <= high.z; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            const rcCompactCell& cell = field.cells[x + z * field.width];
            for (unsigned span = cell.index; span < cell.index + cell.count; ++span) {
                // A span's `y` is the top of the solid below it, so the point is taken half a cell
                // lower. A floor at 0 in a grid from -1.125 fills the fifth layer, `y` is 5, and
                // -1.125 + 4.5 * 0.25 gives 0 again.
                const Vec3 point = origin + (Vec3(x, field.spans[span].y - 1, z) + 0.5f) * kCell;
                if (field.areas[span] != RC_NULL_AREA && test(point)) field.areas[span] = area;
            }
        }
    }
}

void FindWalkableCells(rcContext& context, const NavGeometry& geometry, rcCompactHeightfield& walkable) {
    const Bounds grid = GridAround(geometry.floors);
    const glm::ivec3 cells = glm::ceil(grid.Size() / kCell);
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, cells.x, cells.z, value_ptr(grid.min), value_ptr(grid.max),
                                kCellWidth, kCellHeight),
            "making the grid");
    for (const Shape& floor : geometry.floors) Rasterize(context, floor, true, *solid);
    for (const Shape& wall : geometry.walls) Rasterize(context, wall, false, *solid);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *solid);
    Require(rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *solid, walkable), "finding the floor");

    // Only faces were rasterized, which leaves a room inside every tall box.
    for (const Shape& wall : geometry.walls) {
        // The probe stands 1.5 above the cell's floor, so a wall that ends lower than that does
        // not clear the floor.
        MarkArea(walkable, wall.GetBounds(), RC_NULL_AREA,
                 [&](Vec3 point) { return Separate({point + kUp * (2 * kClimb)}, wall).gap < 0; });
    }
    // Clearing comes first, so that the margin of 2 cells also grows from the cells cleared above.
    Require(rcErodeWalkableArea(&context, kRadiusCells, walkable), "keeping off the walls");

    // Polygons never span two areas, so each obstacle gets polygons of its own.
    for (size_t i = 0; i < geometry.obstacles.size(); ++i) {
        const Shape& obstacle = geometry.obstacles[i];
        // Runs from 1 to 62 and starts again, so it never meets 0, which means unwalkable, or 63,
        // the open floor. Where two obstacles overlap, the later one's area stays.
        MarkArea(walkable, obstacle.GetBounds().Grown(NavMesh::kAgentRadius), 1 + i % (NavMesh::kOpenArea - 1),
                 [&](Vec3 point) { return NavMesh::Covers(obstacle, point); });
    }
}

std::string Serialize(const rcPolyMesh& polygons) {
    // Detour's filter passes only polygons with a flag set, so those cut for obstacles start out
    // walkable too.
    const std::vector<unsigned short> flags(polygons.npolys, NavMesh::kWalkable);
    dtNavMeshCreateParams parameters{.verts = polygons.verts,
                                     .vertCount = polygons.nverts,
                                     .polys = polygons.polys,
                                     .polyFlags = flags.data(),
                                     .polyAreas = polygons.areas,
                                     .polyCount = polygons.npolys,
                                     .nvp = polygons.nvp,
                                     .walkableHeight = NavMesh::kAgentHeight,
                                     .walkableRadius = NavMesh::kAgentRadius,
                                     .walkableClimb = kClimb,
                                     .cs = kCellWidth,
                                     .ch = kCellHeight,
                                     .buildBvTree = true};
    std::ranges::copy(polygons.bmin, parameters.bmin);
    std::ranges::copy(polygons.bmax, parameters.bmax);
    parameters.bmin[1] -= kCellHeight / 2;  // from the top of a floor's cell down to the floor

    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&parameters, &bytes, &size), "finding room to walk");
    // Detour allocated the bytes, so its own `dtFree` releases them once the string has its copy.
    const auto owned = Own<void>(bytes, dtFree);
    return {bytes, bytes + size};
}

}  // namespace

std::string NavGeometry::Bake() const {
    // Comes first because `GridAround` reads the first floor.
    Require(!floors.empty(), "finding a collider of the layer Ground");
    rcContext context(false);
    const auto walkable = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    FindWalkableCells(context, *this, *walkable);
    Require(rcBuildDistanceField(&context, *walkable) &&
                rcBuildRegions(&context, *walkable, 0, kSmallestIslandCells, kMergedRegionCells),
            "dividing the floor");
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *walkable, kOutlineErrorCells, kLongestEdgeCells, *outlines), "outlining");
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, kPolygonCorners, *polygons), "making polygons");
    return HashOf(*this) + Serialize(*polygons);
}

// Compares only the leading hash: a file shorter than that gives false, and what follows the hash
// is not looked at.
bool NavGeometry::IsBakedIn(std::string_view file) const {
    return file.starts_with(HashOf(*this));
}

}  // namespace zt
