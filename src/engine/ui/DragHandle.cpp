/*
 * Moves `target` with the pointer, limited by where the handle's own middle may go.
 */
#include "engine/ui/DragHandle.h"

#include "engine/render/Display.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"

namespace zt {

const Registration<DragHandle> registration{"DragHandle"};

void DragHandle::Describe(Fields& fields) {
    fields.Required("target", &DragHandle::target);
}

void DragHandle::OnDrag(const Pointer& pointer) {
    const Vec2 middle = Area::Of(object).OnScreen().At(Vec2(0.5f));
    // With the middle at x = 30, a drag of -50 is clamped to 0, so the target moves by -30.
    target->SetScreenPosition(target->ScreenPosition() + glm::clamp(middle + pointer.delta, Vec2(0), Display::Size()) -
                              middle);
}

}  // namespace zt
