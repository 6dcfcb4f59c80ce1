#include "engine/ui/KeepClear.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Readability.h"
#include "engine/ui/Rect.h"

namespace zt {
namespace {

const Registration<KeepClear> registration{"KeepClear"};

void PutAt(Rect& rect, Vec4 spot) {
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(spot.x, spot.y);
    rect.anchoredPosition = Vec2(spot.z, spot.w);
}

}  // namespace

void KeepClear::Describe(Fields& fields) {
    fields.Required("spots", &KeepClear::spots);
}

void KeepClear::LateUpdate() {
    const Ref<Rect> rect = object.Get<Rect>();
    // Once something else has moved it, such as the player's drag, it stays where it was put.
    if (!rect || spots.empty() || (placed && rect->anchoredPosition != *placed)) return;
    Place(*rect);
    placed = rect->anchoredPosition;
}

void KeepClear::Place(Rect& rect) const {
    float least = Ui::Crowding(object);
    if (least <= 0) return;
    const Rect& now = rect;
    const Vec2 anchorMin = now.anchorMin, anchorMax = now.anchorMax, pivot = now.pivot;
    const Vec2 offset = now.anchoredPosition;
    std::optional<Vec4> best;
    for (const Vec4& spot : spots) {
        PutAt(rect, spot);
        if (const float crowding = Ui::Crowding(object); crowding < least) {
            least = crowding;
            best = spot;
            if (crowding <= 0) break;
        }
    }
    if (best) return PutAt(rect, *best);
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = offset;
}

}  // namespace zt
