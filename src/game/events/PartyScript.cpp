/*
 * Keeps party guests walking by giving them new targets from triggers. Entering the room marks an
 * NPC as having fun and sends it to a random spot, and the trigger of a spot sends a marked guest
 * on to a different one. Leaving the room clears the mark, so the spots then ignore that NPC.
 */
#include "game/events/PartyScript.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "game/characters/NPC.h"
#include "game/events/RandomEvent.h"

namespace zt {

const Registration<PartyScript> partyScript{"PartyScript"};
const Registration<PartyFunLocation> partyFunLocation{"PartyFunLocation"};

void PartyScript::Describe(Fields& fields) {
    using Self = PartyScript;
    fields.Required("RandomEventManager", &Self::RandomEventManager).Required("Locations", &Self::Locations);
    fields.Required("PartyBalloons", &Self::PartyBalloons);
}

Ref<PartyFunLocation> PartyScript::RandomLocation(Ref<PartyFunLocation> except) const {
    Refs<PartyFunLocation> others = Locations;
    // With null, nothing is removed and all spots stay in the draw. With two spots and one
    // excepted, the other is certain.
    std::erase(others, except);
    return Random::Pick(others);
}

void PartyScript::Update() {
    PartyBalloons->SetActive(RandomEventManager->party);
}

void PartyScript::OnTriggerEnter(Collider& other) {
    const Ref<NPC> guest = other.Get<NPC>();
    if (!guest || !RandomEventManager->party) return;
    guest->OnPartyHavingFun = true;
    guest->SetTarget(RandomLocation()->Position());
}

/// For a guest who was in the room before the party began.
void PartyScript::OnTriggerStay(Collider& other) {
    const Ref<NPC> guest = other.Get<NPC>();
    // The mark keeps this from choosing a new target on each physics step.
    if (guest && guest->AttendingParty && !guest->OnPartyHavingFun) OnTriggerEnter(other);
}

void PartyScript::OnTriggerExit(Collider& other) {
    if (const Ref<NPC> guest = other.Get<NPC>()) guest->OnPartyHavingFun = false;
}

void PartyFunLocation::Describe(Fields& fields) {
    fields.Required("Manager", &PartyFunLocation::Manager);
}

void PartyFunLocation::OnTriggerEnter(Collider& other) {
    const Ref<NPC> guest = other.Get<NPC>();
    if (guest && guest->OnPartyHavingFun) guest->SetTarget(Manager->RandomLocation(this)->Position());
}

}  // namespace zt
