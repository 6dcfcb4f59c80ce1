#pragma once

#include <array>
#include <optional>

#include "engine/render/DrawBounds.h"

namespace zt {

/// How far the eye can see in each direction of the compass, within the storey that it is in. Walls that span the
/// storey close it in; ceilings and floors keep other storeys out. It errs on the side of showing things.
class Horizon {
public:
    explicit Horizon(Vec3 eye);

    /// An opaque unit quad in that pose. Only upright walls count, and the first that spans the eye's height sets the
    /// storey.
    void AddWall(const Mat4& pose);
    /// An opaque unit quad in that pose, after all walls and in order of distance. Only the storey's own floor and
    /// ceiling count.
    void AddCover(const Mat4& pose);

    /// Whether what lies within the storey's height is behind walls, whatever the box's own height.
    bool IsBehindWalls(const DrawBounds& bounds) const;
    bool Hides(const DrawBounds& bounds) const;

private:
    static constexpr int kDirections = 2048;
    using Distances = std::array<float, kDirections>;

    /// A run of directions; `last` may pass `kDirections` to wrap round.
    struct Arc {
        int first = 0;
        int last = kDirections - 1;
    };
    /// A box seen from above, relative to the eye.
    struct Footprint {
        Vec2 min{}, max{};

        float Nearest() const { return glm::length(glm::clamp(Vec2(0), min, max)); }
        float Furthest() const { return glm::length(glm::max(-min, max)); }
        Arc Directions() const;
    };

    Footprint FootprintOf(const DrawBounds& bounds) const;
    bool IsCovered(const Footprint& footprint, const Distances& cover) const;

    Vec3 eye;
    std::optional<Vec2> storey;  ///< its bottom and top
    Distances walls{};
    Distances ceiling{};  ///< how far it reaches without a gap
    Distances floor{};
};

}  // namespace zt
