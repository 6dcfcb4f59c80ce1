/*
 * Rotates a model about its vertical axis, either straight from a drag or through an eased glide.
 * Both ways end in `SetYaw`, and a drag or a `Turn` first stops the glide under way, which would
 * otherwise keep overwriting the new angle.
 */
#include "game/multiplayer/Turntable.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"

namespace zt {
namespace {

const Registration<Turntable> registration{"Turntable"};

}  // namespace

void Turntable::Describe(Fields& fields) {
    fields.Required("model", &Turntable::model).Optional("degreesPerUnit", &Turntable::degreesPerUnit);
    fields.Optional("turnSeconds", &Turntable::turnSeconds).State("yaw", &Turntable::yaw);
    fields.Action("Turn", &Turntable::Turn).Action("SetYaw", &Turntable::SetYaw);
}

void Turntable::OnDrag(const Pointer& pointer) {
    gliding.Stop();
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    const float pixelsPerUnit = canvas ? canvas->Scale() : 1;
    // Dividing by the canvas scale turns pixels into canvas units: 100 pixels at scale 2 and 0.6
    // degrees per unit turn the model by 30 degrees.
    SetYaw(yaw - pointer.delta.x * degreesPerUnit / pixelsPerUnit);
}

void Turntable::SetYaw(float degrees) {
    // The remainder keeps its sign, so 370 becomes 10 and -370 becomes -10.
    yaw = std::fmod(degrees, 360.0f);
    if (model) model->SetLocalEulerAngles({0, yaw, 0});
}

void Turntable::Turn(float degrees) {
    gliding.Stop();
    gliding = StartRoutine(Glide(yaw, yaw + degrees));
}

Routine Turntable::Glide(float from, float to) {
    co_await RealTween(turnSeconds, [this, from, to](float fraction) {
        const float eased = fraction * fraction * (3 - 2 * fraction);
        SetYaw(from + (to - from) * eased);
    });
}

}  // namespace zt
