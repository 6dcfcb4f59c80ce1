/*
 * Waits in Update until Time::RunsOut reports the end of Timer, then fires the "open" trigger and
 * the lift's sound in the same frame, so that movement and sound start together.
 */
#include "game/endings/EndingElevator.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace zt {

const Registration<EndingElevator> registration{"EndingElevator"};

void EndingElevator::Describe(Fields& fields) {
    using Self = EndingElevator;
    fields.Required("Anim", &Self::Anim).Required("Elevator", &Self::Elevator).Optional("Timer", &Self::Timer);
}

void EndingElevator::Update() {
    if (!Time::RunsOut(Timer)) return;
    Anim->SetTrigger("open");
    Elevator->Play();
}

}  // namespace zt
