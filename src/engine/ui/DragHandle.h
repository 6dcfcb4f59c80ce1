#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

class Rect;

/// A title bar: dragging it moves `target`, though never off the screen.
class DragHandle : public Component, public PointerHandler {
public:
    Ref<Rect> target;

    static void Describe(Fields& fields);
    void OnDrag(const Pointer& pointer) override;
};

}  // namespace zt
