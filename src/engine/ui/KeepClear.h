#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace zt {

class Rect;

/// Keeps its object's rectangle off the texts, controls and figures of the screen: where it lies over some, it moves
/// to the first of its spots that is clear, or with none clear to where it lies over the least.
class KeepClear : public Component {
public:
    /// Each is the point of the parent, as a fraction from its bottom left, that the rectangle's anchor and pivot go
    /// to, and the offset from there: "x y dx dy". The first is where it stood.
    std::vector<Vec4> spots;

    static void Describe(Fields& fields);
    void LateUpdate() override;

private:
    void Place(Rect& rect) const;

    std::optional<Vec2> placed;
};

}  // namespace zt
