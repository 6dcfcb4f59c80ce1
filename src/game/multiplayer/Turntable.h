#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

/// Turns a model about its upright axis: drag across the widget that carries it with the mouse or a finger, or press
/// the arrow buttons, which call `Turn`.
class Turntable : public Component, public PointerHandler {
public:
    Ref<Object> model;
    float degreesPerUnit = 0.6f;  ///< of a drag across the canvas
    float turnSeconds = 0.25f;    ///< of one press of an arrow

    static void Describe(Fields& fields);
    void OnDrag(const Pointer& pointer) override;

    float Yaw() const { return yaw; }
    void SetYaw(float degrees);
    /// Glides that far; positive turns the model to its left.
    void Turn(float degrees);

private:
    Routine Glide(float from, float to);

    float yaw = 0;
    RoutineHandle gliding;
};

}  // namespace zt
