/*
 * Puts a marker at a given place for thirty real seconds: `Show` moves it and restarts the timer,
 * and `Update` draws it while time is left.
 */
#include "game/session/doors/DoorIncidator.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

const Registration<DoorIncidator> registration{"DoorIncidator"};

constexpr float kShownSeconds = 30;

}  // namespace

void DoorIncidator::Describe(Fields& fields) {
    fields.Required("render", &DoorIncidator::render).State("timer", &DoorIncidator::timer);
    fields.Action("Show", &DoorIncidator::Show).Action("Hide", &DoorIncidator::Hide);
}

void DoorIncidator::Update() {
    render->SetEnabled(timer > 0);
    // Unscaled time keeps the countdown at real speed when game time is slowed.
    if (timer > 0) timer -= Time::UnscaledDelta();
}

void DoorIncidator::Show(Vec3 place) {
    object.SetPosition(WithY(place, Y));
    timer = kShownSeconds;
}

}  // namespace zt
