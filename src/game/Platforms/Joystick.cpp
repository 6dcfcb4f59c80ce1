/*
 * Turns a finger's position into a direction and moves the knob to match. Press, drag and release
 * all end in Tilt, so the direction and the knob change together.
 */
#include "game/Platforms/Joystick.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"

namespace zt {
namespace {

const Registration<Joystick> registration{"Joystick"};

constexpr float kDeadZone = 0.1f;
constexpr float kReachPerWidth = 0.35f;

}  // namespace

void Joystick::Describe(Fields& fields) {
    fields.Required("knob", &Joystick::knob).Readout("direction", &Joystick::Direction);
}

void Joystick::OnDisable() {
    direction = {};
    if (knob) knob->anchoredPosition = {};
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    OnDrag(pointer);
}

void Joystick::OnDrag(const Pointer& pointer) {
    const Vec2 offset = Get<Rect>()->ScreenToLocal(pointer.position) / Reach();
    const float length = glm::length(offset);
    // The length is in units of the reach: 0.05 reads as zero, 0.5 is kept as it is, and 2 is
    // divided by 2 to end at 1.
    Tilt(length < kDeadZone ? Vec2(0) : offset / std::max(length, 1.0f));
}

void Joystick::OnPointerUp(const Pointer& /*pointer*/) {
    Tilt({});
}

void Joystick::Tilt(Vec2 newDirection) {
    direction = newDirection;
    knob->anchoredPosition = direction * Reach();
}

float Joystick::Reach() const {
    return Get<Rect>()->Size().x * kReachPerWidth;
}

}  // namespace zt
