/*
 * Calls ResetGuilt with "faculty" on the player for as long as the player's body stays inside the
 * trigger; other colliders are ignored.
 */
#include "game/session/FacultyTriggerScript.h"

#include "engine/scene/Registry.h"
#include "game/session/Contacts.h"
#include "game/session/PlayerScript.h"

namespace zt {
namespace {

const Registration<FacultyTriggerScript> registration{"FacultyTriggerScript"};

}  // namespace

void FacultyTriggerScript::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) other.Get<PlayerScript>()->ResetGuilt("faculty", 1);
}

}  // namespace zt
