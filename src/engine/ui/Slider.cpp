/*
 * Converts between a value and a place from 0 to 1 along one axis. A press or drag turns the
 * pointer's place into a value, and LateUpdate turns the value back into anchors for the fill and
 * the handle. Reversed directions mirror the place in both conversions, which must stay in step.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"

namespace zt {

const Registration<Slider> registration{"Slider"};

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("minValue", &Slider::minValue).Optional("maxValue", &Slider::maxValue);
    fields.Optional("wholeNumbers", &Slider::wholeNumbers).Optional("direction", &Slider::direction);
    fields.Optional("fill", &Slider::fill).Optional("handle", &Slider::handle);
    fields.Property("value", &Slider::Value, &Slider::SetField).Optional("onValueChanged", &Slider::onValueChanged);
}

void Slider::LateUpdate() {
    Control::LateUpdate();
    const float place = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (fill) {
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        fill->anchorMin[Axis()] = IsReversed() ? place : 0;
        fill->anchorMax[Axis()] = IsReversed() ? 1 : place;
    }
    if (handle) handle->anchorMin[Axis()] = handle->anchorMax[Axis()] = place;
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractable()) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured there too.
    const Area span = Area::Of(handle ? *handle->object.Parent() : object);
    const float place = ((span.ToLocal(pointer.position) - span.box.min) / span.box.Size())[Axis()];
    SetValue(Lerp(minValue, maxValue, IsReversed() ? 1 - place : place));
}

void Slider::Nudge(int steps) {
    constexpr float kStepsAcross = 20;
    float step = (maxValue - minValue) / kStepsAcross;
    // A range of 5 gives a step of 0.25, which would round to 0 and never move.
    if (wholeNumbers) step = std::max(1.0f, std::round(step));
    SetValue(Value() + step * static_cast<float>(IsReversed() ? -steps : steps));
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
}

float Slider::Limit(float wanted) const {
    // The lower bound is applied last, so it wins if the bounds are crossed.
    return std::max(minValue, std::min(wholeNumbers ? static_cast<float>(RoundToInt(wanted)) : wanted, maxValue));
}

}  // namespace zt
