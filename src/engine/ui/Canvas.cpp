/*
 * Registers canvases and masks, and keeps a roster of canvases that `OnEnable` and `OnDisable`
 * maintain and `Shown` sorts for drawing.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Display.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"

namespace zt {
namespace {

const Registration<Canvas> registration{"Canvas"};
const Registration<Mask> maskRegistration{"Mask"};

Roster<Canvas> canvases;

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields.Optional("sortOrder", &Canvas::sortOrder).Optional("referenceSize", &Canvas::referenceSize);
}

void Canvas::OnEnable() {
    canvases.Add(*this);
}

void Canvas::OnDisable() {
    canvases.Remove(*this);
}

float Canvas::Scale() const {
    // The smaller ratio wins: 1920 by 1200 against 1280 by 720 gives 1.5 and 1.67, so the scale is
    // 1.5 and the canvas is 1280 by 800 units.
    const Vec2 fit = Display::Size() / referenceSize;
    return std::min(fit.x, fit.y);
}

std::vector<const Canvas*> Canvas::Shown() {
    std::vector<const Canvas*> shown;
    canvases.ForEach([&](const Canvas& canvas) { shown.push_back(&canvas); });
    std::ranges::stable_sort(shown, {}, &Canvas::sortOrder);
    return shown;
}

}  // namespace zt
