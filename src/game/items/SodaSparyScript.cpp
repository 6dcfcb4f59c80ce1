/*
 * Drives a projectile along its facing until its life span runs out and it destroys itself.
 */
#include "game/items/SodaSparyScript.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace zt {

const Registration<SodaSparyScript> registration{"SodaSparyScript"};

void SodaSparyScript::Describe(Fields& fields) {
    using Self = SodaSparyScript;
    fields.Optional("speed", &Self::speed).Optional("lifeSpan", &Self::lifeSpan).Optional("FromSelf", &Self::FromSelf);
}

void SodaSparyScript::Update() {
    // Set anew each frame, so a turn of the object also turns its flight.
    Get<Rigidbody>()->velocity = Velocity();
    if (!Time::CountDown(lifeSpan)) Destroy(object);
}

}  // namespace zt
