#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// The root of a tree of widgets, which covers the screen. It is scaled so that the reference size just fits, and is
/// wider or taller than that in a window of another shape. A canvas inside another starts afresh.
class Canvas : public Component {
public:
    static constexpr bool kShapesLayout = true;

    /// Higher ones are drawn later; equal ones in the order of their creation.
    int sortOrder = 0;
    Vec2 referenceSize{1280, 720};

    static void Describe(Fields& fields);
    void OnEnable() override;
    void OnDisable() override;

    /// Pixels a canvas unit.
    float Scale() const;
    /// The enabled ones, from the bottom up.
    static std::vector<const Canvas*> Shown();
};

/// Cuts off what its object's children draw outside its rectangle.
class Mask : public Component {};

}  // namespace zt
