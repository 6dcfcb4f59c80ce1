#include "engine/ui/KeepClear.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Readability.h"
#include "engine/ui/Rect.h"

namespace zt {
namespace {

const Registration<KeepClear> registration{"KeepClear"};

/// Where a rectangle stands and how large it is.
struct Stand {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 offset;
    Vec2 size;

    static Stand Of(const Rect& rect) {
        return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
    }
    static Stand At(Vec4 spot, Vec2 size) {
        const Vec2 point(spot.x, spot.y);
        return {point, point, point, Vec2(spot.z, spot.w), size};
    }
};

void Put(Rect& rect, const Stand& stand) {
    rect.anchorMin = stand.anchorMin;
    rect.anchorMax = stand.anchorMax;
    rect.pivot = stand.pivot;
    rect.anchoredPosition = stand.offset;
    rect.sizeDelta = stand.size;
}

}  // namespace

void KeepClear::Describe(Fields& fields) {
    fields.Required("spots", &KeepClear::spots).Optional("sizes", &KeepClear::sizes);
}

void KeepClear::LateUpdate() {
    const Ref<Rect> rect = object.Get<Rect>();
    // Once something else has moved it, such as the player's drag, it stays where it was put.
    if (!rect || spots.empty() || (placed && rect->anchoredPosition != *placed)) return;
    if (!ownSize) ownSize = rect->sizeDelta;
    Place(*rect);
    placed = rect->anchoredPosition;
}

void KeepClear::Place(Rect& rect) const {
    float least = Ui::Crowding(object);
    // A box that had to take another size goes back to its own as soon as one of its spots is clear at it.
    const bool resized = rect.sizeDelta != *ownSize;
    if (least <= 0 && !resized) return;
    const Stand before = Stand::Of(rect);
    std::vector<Vec2> shapes{*ownSize};
    if (least > 0) shapes.insert(shapes.end(), sizes.begin(), sizes.end());
    std::optional<Stand> best;
    for (const Vec2 size : shapes) {
        for (const Vec4& spot : spots) {
            const Stand stand = Stand::At(spot, size);
            Put(rect, stand);
            const float crowding = Ui::Crowding(object);
            if (crowding <= 0) return;
            if (crowding < least) {
                least = crowding;
                best = stand;
            }
        }
    }
    Put(rect, best.value_or(before));
}

}  // namespace zt
