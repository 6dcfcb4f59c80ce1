#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace zt {

class Rect;

/// Keeps its object's rectangle off the texts, controls and figures of the screen: where it lies over some, it moves
/// to the first of its spots that is clear, or with none clear to where it lies over the least. Where no spot is clear
/// at its own size, it tries its other sizes in turn, so that a wide box can stand narrower and taller beside what a
/// screen shows, and it takes its own size back as soon as one of its spots is clear at it. Its children must be laid
/// out to serve every one of the sizes.
class KeepClear : public Component {
public:
    /// Each is the point of the parent, as a fraction from its bottom left, that the rectangle's anchor and pivot go
    /// to, and the offset from there: "x y dx dy". The first is where it stood.
    std::vector<Vec4> spots;
    /// In canvas units, after the size that the rectangle has at first.
    std::vector<Vec2> sizes;

    static void Describe(Fields& fields);
    void LateUpdate() override;

private:
    void Place(Rect& rect) const;

    std::optional<Vec2> placed;
    std::optional<Vec2> ownSize;
};

}  // namespace zt
