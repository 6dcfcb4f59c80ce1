#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

class Rect;

/// An on-screen stick, whose knob follows a finger within the object's rectangle.
class Joystick : public Component, public PointerHandler {
public:
    Ref<Rect> knob;

    static void Describe(Fields& fields);
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    /// From the middle, at most 1 long.
    Vec2 Direction() const { return direction; }

private:
    void Tilt(Vec2 newDirection);
    /// How far the knob travels, in canvas units.
    float Reach() const;

    Vec2 direction{};
};

}  // namespace zt
