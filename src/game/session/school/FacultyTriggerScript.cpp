/*
 * Each callback while the player stays inside asks for one more second of guilt, so it outlasts
 * his leaving by about a second.
 */
#include "game/session/school/FacultyTriggerScript.h"

#include "engine/scene/Registry.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<FacultyTriggerScript> registration{"FacultyTriggerScript"};

}  // namespace

void FacultyTriggerScript::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) other.Get<PlayerScript>()->ResetGuilt("faculty", 1);
}

}  // namespace zt
