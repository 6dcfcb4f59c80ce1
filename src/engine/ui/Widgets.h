#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Area.h"

namespace zt {

class Canvas;
class Graphic;

/// A graphic that is switched on, with what it inherits from the objects above it.
struct Widget {
    const Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    Area area;
    /// In pixels.
    Box clip;
    float alpha = 1;
    bool blocksPointer = true;

    bool IsOnScreen() const;
};

/// In the order in which they are drawn. They must not be kept while game code runs.
std::vector<Widget> GatherWidgets();
/// The topmost object there whose graphic takes the pointer.
Ref<Object> ObjectAt(Vec2 point);
/// The same among widgets that were gathered in this frame.
Ref<Object> ObjectAt(const std::vector<Widget>& widgets, Vec2 point);
/// The nearest object at or above this one, within its canvas, that has an enabled `PointerHandler`.
Ref<Object> HandlerOf(Ref<Object> object);
/// Whether a press that goes to `receiver` goes to the control that the object is, or lies in.
bool PressReaches(const Ref<Object>& receiver, const Object& object);
/// None at a canvas, which events do not pass.
Ref<Object> ParentInCanvas(const Object& object);

}  // namespace zt
