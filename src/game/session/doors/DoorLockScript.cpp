/*
 * Reacts once to the player standing in the volume: the door sound plays, a tutor, if there is
 * one, says hi, and a player too far back is moved forward.
 */
#include "game/session/doors/DoorLockScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/TutorTovin.h"

namespace zt {
namespace {

const Registration<DoorLockScript> registration{"DoorLockScript"};

/// The z of the start room's back.
constexpr float kThreshold = -15;

}  // namespace

void DoorLockScript::Describe(Fields& fields) {
    fields.Required("doorClose", &DoorLockScript::doorClose).State("played", &DoorLockScript::played);
}

void DoorLockScript::OnTriggerStay(Collider& other) {
    // The player test comes first, so other bodies do not use up the single turn.
    if (!IsPlayer(other) || std::exchange(played, true)) return;
    doorClose->Play();
    if (const auto tutor = Find<TutorTovin>()) tutor->SayHi();
    const Vec3 place = other.Position();
    // From z -18 the player is put at -15; at -10 nothing moves.
    if (place.z < kThreshold) other.Get<PlayerScript>()->SetPosition({place.x, place.y, kThreshold});
}

}  // namespace zt
