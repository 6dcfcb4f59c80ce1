#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Shape.h"

namespace zt {

/// What a navigation mesh is baked from.
struct NavGeometry {
    std::vector<Shape> floors;
    std::vector<Shape> walls;
    std::vector<Shape> obstacles;

    /// The bytes of a mesh file. Throws `Error`.
    std::string Bake() const;
    /// Whether baking would give that file again.
    bool IsBakedIn(std::string_view file) const;
};

}  // namespace zt
