#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace zt {

/// Places its object within the parent's rectangle, in canvas units with y up. An object that has none fills its
/// parent. The object's own local position is added, and its scale and rotation apply about the pivot.
class Rect : public Component {
public:
    /// Fractions of the parent. Where they differ, the rectangle stretches with it.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// A fraction of its own size.
    Vec2 pivot{0.5f};
    /// Of the pivot, from the anchors.
    Vec2 anchoredPosition{};
    /// Beyond the span of the anchors: the size itself, where it does not stretch.
    Vec2 sizeDelta{};

    static void Describe(Fields& fields);

    /// Pins the rectangle to one point of its parent.
    void SetAnchors(Vec2 point) { anchorMin = anchorMax = point; }
    Vec2 Size() const { return Area::Of(object).box.Size(); }
    /// From pixels to canvas units around the pivot.
    Vec2 ScreenToLocal(Vec2 point) const { return Area::Of(object).ToLocal(point); }
    /// Of the pivot, in pixels.
    Vec2 ScreenPosition() const { return Area::Of(object).origin; }
    void SetScreenPosition(Vec2 point);

private:
    /// Empty when the anchors are no preset's.
    std::string Preset() const;
    void SetPreset(const std::string& name);
    Vec4 Margins() const;
    void SetMargins(Vec4 margins);
};

}  // namespace zt
