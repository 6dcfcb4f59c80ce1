#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

/// An area that measures how far fingers are dragged over it.
class Touchpad : public Component, public PointerHandler {
public:
    float sensitivity = 1;

    static void Describe(Fields& fields);
    void OnDrag(const Pointer& pointer) override;

    /// This frame's drag, the same for the same share of the screen at any resolution.
    Vec2 Value() const;

private:
    Vec2 dragged{};  ///< in screen heights
    int draggedFrame = 0;
};

}  // namespace zt
