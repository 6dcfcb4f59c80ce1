#pragma once

#include <array>

#include "engine/render/DrawList.h"
#include "engine/ui/Widgets.h"

namespace zt {

/// Draws for one widget, in its canvas units, faded and clipped as it is.
class Painter {
public:
    struct Corner {
        Vec2 position{};
        Vec2 uv{};
    };

    Painter(DrawList& list, const Widget& widget) : list(list), widget(widget) {}

    const Area& GetArea() const { return widget.area; }
    /// Whether a point lies within `reach` canvas units of what can be seen.
    bool IsNearView(Vec2 point, float reach) const;
    float PixelsPerUnit() const { return glm::length(widget.area.axes[1]); }

    void Quad(const PictureRef& picture, const std::array<Corner, 4>& corners, Color color) const;
    /// `slant` leans it to the right, by that fraction of its height.
    void Rectangle(const PictureRef& picture, const Box& box, const Box& uv, Color color, float slant = 0) const;

private:
    DrawList& list;
    const Widget& widget;
};

}  // namespace zt
