/*
 * Lists the graphics of the shown canvases in drawing order, and finds what a pointer meets there.
 * `Gather` hands clip, alpha and pointer blocking down each tree. `ObjectAt` searches the list for
 * a point, `HandlerOf` climbs from the object found to one that handles pointers, and
 * `PressReaches` tells whether that handler serves a given object.
 */
#include "engine/ui/Widgets.h"

#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace zt {
namespace {

void Gather(const Object& object, Widget inherited, std::vector<Widget>& widgets) {
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        // `inherited` is a copy, so the change reaches this object and those below it, not its
        // siblings. Nested groups multiply: 0.5 within 0.5 gives 0.25.
        inherited.alpha *= Clamp01(group->alpha);
        inherited.blocksPointer &= group->blocksPointer;
    }
    for (const auto& component : object.OwnedComponents()) {
        inherited.graphic = dynamic_cast<const Graphic*>(component.get());
        if (inherited.graphic && component->IsActiveAndEnabled()) widgets.push_back(inherited);
    }
    // Comes after the object's own graphics were added, so a mask clips its children and not
    // itself.
    if (object.Get<Mask>()) inherited.clip = inherited.clip.Within(inherited.area.OnScreen());
    // Kept apart because the loop overwrites `inherited.area`, and each child's area must be
    // worked out from this object's.
    const Area area = inherited.area;
    for (const auto& child : object.OwnedChildren()) {
        if (!child->IsActive() || child->Get<Canvas>()) continue;
        inherited.area = area.OfChild(*child);
        Gather(*child, inherited, widgets);
    }
}

}  // namespace

bool Widget::IsOnScreen() const {
    const Vec2 shown = area.OnScreen().Within(clip).Size();
    return alpha > 0 && shown.x >= 0 && shown.y >= 0;
}

std::vector<Widget> GatherWidgets() {
    std::vector<Widget> widgets;
    for (const Canvas* canvas : Canvas::Shown()) {
        const Widget root{.canvas = canvas, .area = Area::Of(canvas->object), .clip = {{}, Display::Size()}};
        Gather(canvas->object, root, widgets);
    }
    return widgets;
}

Ref<Object> ObjectAt(Vec2 point) {
    return ObjectAt(GatherWidgets(), point);
}

Ref<Object> ObjectAt(const std::vector<Widget>& widgets, Vec2 point) {
    Ref<Object> topmost;
    for (const Widget& widget : widgets) {
        if (!widget.blocksPointer || widget.graphic->clickThrough || !widget.clip.Contains(point)) continue;
        // A later widget is drawn over an earlier one, so the last match wins and the loop must
        // not stop at the first. The clip is tested in pixels, the box in the widget's own space.
        if (widget.area.box.Contains(widget.area.ToLocal(point))) topmost = widget.graphic->object;
    }
    return topmost;
}

Ref<Object> HandlerOf(Ref<Object> object) {
    const auto isHandler = [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<const PointerHandler*>(component.get());
    };
    while (object && std::ranges::none_of(object->OwnedComponents(), isHandler)) object = ParentInCanvas(*object);
    return object;
}

bool PressReaches(const Ref<Object>& receiver, const Object& object) {
    if (receiver && receiver->IsInside(object)) return true;
    // Covers an object inside the control, such as a label on a button: the button receives the
    // press and is found above the label.
    for (const Object* above = &object; above; above = ParentInCanvas(*above).Pointer()) {
        if (receiver == above) return true;
    }
    return false;
}

Ref<Object> ParentInCanvas(const Object& object) {
    return object.Get<Canvas>() ? nullptr : object.Parent();
}

}  // namespace zt
