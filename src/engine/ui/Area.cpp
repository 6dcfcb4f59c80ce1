/*
 * Works out where an interface object lies by going up to the nearest canvas and applying each
 * child's layout on the way back down. Every step yields a box around the object's pivot and a
 * transform to pixels.
 */
#include "engine/ui/Area.h"

#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace zt {

Area Area::Of(const Object& object) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    if (!canvas && object.Parent()) return Of(*object.Parent()).OfChild(object);
    const float scale = canvas ? canvas->Scale() : 1;
    const Vec2 middle = Display::Size() / 2.0f;
    // A screen of 1920 by 1080 at scale 1.5 gives a box from (-640, -360) to (640, 360).
    return {{-middle / scale, middle / scale}, glm::mat2(scale), middle};
}

Area Area::OfChild(const Object& child) const {
    Vec2 pivot{0.5f};
    Vec2 size = box.Size();
    Vec2 position = box.At(pivot);
    if (const Ref<Rect> rect = child.Get<Rect>()) {
        const Box anchors{box.At(rect->anchorMin), box.At(rect->anchorMax)};
        pivot = rect->pivot;
        // `sizeDelta` adds to the span between the anchors; where these coincide, it is the whole
        // size.
        size = anchors.Size() + rect->sizeDelta;
        position = anchors.At(pivot) + rect->anchoredPosition;
    }
    glm::mat2 pose(glm::mat3_cast(child.LocalRotation()));
    pose[0] *= child.LocalScale().x;
    pose[1] *= child.LocalScale().y;
    return {{-pivot * size, (1.0f - pivot) * size}, axes * pose, ToScreen(position + Vec2(child.LocalPosition()))};
}

Box Area::OnScreen() const {
    const Vec2 middle = ToScreen(box.At(Vec2(0.5f)));
    // Half the extent of a turned box is the sum of its two half axes, each taken without sign.
    const Vec2 reach = (glm::abs(axes[0] * box.Size().x) + glm::abs(axes[1] * box.Size().y)) / 2.0f;
    return {middle - reach, middle + reach};
}

}  // namespace zt
