/*
 * Swaps the hiding walls for the room and back, so that after SetOpen only one of the two is on.
 * ReappearItem opens it for an event. EventEnded switches the front door off and closes the room,
 * unless the player is inside; then OnTriggerExit closes it later.
 */
#include "game/events/MysteryRoom.h"

#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "game/items/PickupScript.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<MysteryRoom> registration{"MysteryRoom"};

constexpr std::array kPrizes{Item::Apple, Item::GrapplingHook, Item::Teleporter, Item::Hammer};

}  // namespace

void MysteryRoom::Describe(Fields& fields) {
    using Self = MysteryRoom;
    fields.Required("Walls", &Self::Walls).Required("FrontDoor", &Self::FrontDoor).Required("Item", &Self::Item);
    fields.State("PlayerInside", &Self::PlayerInside);
    fields.Action("ReappearItem", &Self::ReappearItem).Action("EventEnded", &Self::EventEnded);
}

void MysteryRoom::ReappearItem() {
    TurnPickupInto(*Item, Random::Pick(kPrizes));
    Item->SetActive(true);
    FrontDoor->SetActive(true);
    Active = true;
    SetOpen(true);
}

void MysteryRoom::EventEnded() {
    FrontDoor->SetActive(false);
    Active = false;
    if (!PlayerInside) SetOpen(false);
}

void MysteryRoom::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) PlayerInside = true;
}

void MysteryRoom::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    PlayerInside = false;
    // While the event runs the player may come and go; only an exit after it closes the room.
    if (!Active) SetOpen(false);
}

void MysteryRoom::SetOpen(bool open) {
    for (const Ref<Object>& wall : Walls) wall->SetActive(!open);
    object.SetActive(open);
}

}  // namespace zt
