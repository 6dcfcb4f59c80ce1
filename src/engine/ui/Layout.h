#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Lettering.h"

namespace zt {

enum class Flow { Column, Row, Grid };
constexpr auto EnumNames(Flow) {
    return std::to_array<std::string_view>({"column", "row", "grid"});
}

/// Lines up the active children that have a `Rect`, each at its own size, once a frame after the late step. A grid is
/// rows that wrap. A child that stretches across a column or a row goes on doing so.
class Layout : public Component {
public:
    static constexpr bool kShapesLayout = true;

    Flow flow = Flow::Column;
    Vec2 spacing{};
    float padding = 0;
    Align align = Align::Top;
    /// Keeps its own rectangle as long as the children need: the width of a row, the height otherwise.
    bool fit = false;

    static void Describe(Fields& fields);
    void Arrange() const;
};

}  // namespace zt
