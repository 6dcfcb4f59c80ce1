/*
 * Swings a hall door open while something stands in it, and bars it while it is locked, on sale or
 * waiting for the halls to open. `Update` checks the requirement first and then runs the opening
 * and lock countdowns, while the trigger methods open the door and make its noise. `SetLocked`
 * keeps the flag, barrier, obstacle and look together. The derived doors override how it looks and
 * sounds, who hears it and whether a lock is sent to the other player.
 */
#include "game/session/doors/SwingingDoor.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/DrDivuro.h"
#include "game/characters/TovinScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/ObjectIds.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<SwingingDoorScript> hallRegistration{"SwingingDoorScript"};
const Registration<SwingingDoorDarkScript> darkRegistration{"SwingingDoorDarkScript"};
const Registration<SwingingDoorNoNotebooks> freeRegistration{"SwingingDoorNoNotebooks"};

constexpr float kOpenSeconds = 2;
constexpr float kQuarterReturnSeconds = 0.2f;
constexpr float kDarkEarshot = 122;

// The door is named by an id found from its position, so a door with id 7 sends "lock:7". Only the
// student's side sends anything.
template <class Door>
void SendLock(std::string_view verb, const Door& door) {
    if (!PlaysStudent()) return;
    ClientSend::SendActionToOtherPlayer(format("{}:{}", verb, GetIdFromPosition<Door>(door.Position())));
}

}  // namespace

void SwingingDoor::Describe(Fields& fields) {
    using Self = SwingingDoor;
    fields.Required("gc", &Self::gc).Required("barrier", &Self::barrier).Required("obstacle", &Self::obstacle);
    fields.Required("inside", &Self::inside).Required("outside", &Self::outside);
    fields.Required("closed", &Self::closed).Required("open", &Self::open).Required("locked", &Self::locked);
    fields.Optional("buy", &Self::buy).Required("myAudio", &Self::myAudio);
    fields.Required("doorOpen", &Self::doorOpen).Optional("tovinDoor", &Self::tovinDoor);
    fields.Optional("SkipRequirement", &Self::SkipRequirement).Optional("coinDoor", &Self::coinDoor);
    fields.State("bDoorOpen", &Self::bDoorOpen).State("bDoorLocked", &Self::bDoorLocked);
    fields.State("lockTime", &Self::lockTime);
    fields.Action("LockDoor", &Self::LockDoor).Action("UnlockDoor", &Self::UnlockDoor);
    fields.Action("DoorOnSale", &Self::DoorOnSale);
}

void SwingingDoor::Start() {
    if (coinDoor) DoorOnSale();
}

void SwingingDoor::Update() {
    UpdateRequirement();
    if (openTime > 0) openTime -= Time::Delta();
    if (lockTime > 0) {
        lockTime -= Time::Delta();
    } else if (bDoorLocked && requirementMet) {
        UnlockDoor();
    }
    // While locked, an open door keeps its flag and its look, so the closed face does not cover
    // the locked one.
    if (bDoorOpen && openTime <= 0 && !bDoorLocked) {
        bDoorOpen = false;
        Show(Look::Closed);
    }
}

void SwingingDoor::UpdateRequirement() {
    const bool isMet = SkipRequirement || gc->AreHallsOpen();
    // Acts only on a change, so a lock set in between is not undone every frame. A door on sale is
    // left to `BuyDoor`.
    if (coinDoor || isMet == requirementMet) return;
    requirementMet = isMet;
    // A player's lock outlasts the opening of the halls; `Update` lifts it when its time is up.
    if (isMet && lockTime > 0) return;
    SetLocked(!isMet, Look::Closed);
}

void SwingingDoor::OnTriggerEnter(Collider& other) {
    // `OnTriggerStay` sets `bDoorOpen`, so a second body coming through an open door makes no
    // further noise.
    if (bDoorLocked || bDoorOpen) return;
    Play(doorOpen);
    MakeNoise(other);
}

void SwingingDoor::OnTriggerStay(Collider& /*other*/) {
    if (bDoorLocked) return;
    bDoorOpen = true;
    // Renewed as long as something touches the door, so it shuts about two seconds after the last
    // contact.
    openTime = kOpenSeconds;
    Show(Look::Open);
}

void SwingingDoor::LockDoor(float time, bool /*SendEvent*/) {
    lockTime = time;
    SetLocked(true, Look::Locked);
}

void SwingingDoor::UnlockDoor() {
    lockTime = 0;
    SetLocked(false, Look::Closed);
}

void SwingingDoor::DoorOnSale() {
    coinDoor = true;
    // Counting down from infinity leaves infinity, so `Update` never unlocks a door on sale.
    lockTime = kInfinity;
    SetLocked(true, Look::OnSale);
}

// A sale needs open halls and a door that is on sale. In every other case the quarter is owed
// back. The slot is passed along now, because the player may select another during the delay.
void SwingingDoor::BuyDoor() {
    if (!gc->AreHallsOpen()) {
        Play(tovinDoor);
    } else if (std::exchange(coinDoor, false)) {
        return UnlockDoor();
    }
    StartRoutine(ReturnQuarter(gc->itemSelected));
}

Routine SwingingDoor::ReturnQuarter(int slot) {
    co_await Seconds(kQuarterReturnSeconds);
    // The quarter returns to its slot if that is still empty. If something else is there, it is
    // collected at the player's position instead, except with infinite items, where nothing is
    // given.
    if (gc->item.at(slot) == Item::Nothing) {
        gc->GetItem(slot, Item::Quarter);
    } else if (!gc->infiniteItems) {
        gc->CollectItem(Item::Quarter, gc->player->Position());
    }
}

void SwingingDoor::SetLocked(bool value, Look look) {
    bDoorLocked = value;
    barrier->SetEnabled(value);
    obstacle->SetActive(value);
    Show(look);
}

void SwingingDoor::Show(Look look) const {
    // The materials must stand in the order of the `Look` values, as the value is the index; `at`
    // throws for one beyond the four.
    const MaterialRef face = std::array{closed, open, locked, buy}.at(static_cast<size_t>(look));
    inside->SetMaterial(face);
    outside->SetMaterial(face);
}

void SwingingDoor::Play(const ClipRef& clip) const {
    myAudio->PlayOneShot(clip);
}

// The ordinary door.

void SwingingDoorScript::LockDoor(float time, bool SendEvent) {
    // A timed lock would replace the endless one of a sale, and the door would open unpaid when it
    // ran out. Nothing is sent in this case either.
    if (coinDoor) return;
    SwingingDoor::LockDoor(time, SendEvent);
    if (SendEvent) SendLock("lock", *this);
}

/// A door on sale stands by itself, whatever becomes of the building.
void SwingingDoorScript::DoorOnSale() {
    SwingingDoor::DoorOnSale();
    object.Parent()->SetParent(nullptr);
}

void SwingingDoorScript::Play(const ClipRef& clip) const {
    PlayOneShotWC(*myAudio, clip);
}

void SwingingDoorScript::MakeNoise(const Collider& pusher) const {
    // Only the player's push makes noise, and the doctor is alerted only when `AlertTovin` returns
    // false.
    if (IsPlayer(pusher) && !AlertTovin(*gc, Position(), kFaintNoise, kTovinEarshot)) AlertDoctor(*gc, Position());
}

// The dark door.

void SwingingDoorDarkScript::Describe(Fields& fields) {
    using Self = SwingingDoorDarkScript;
    SwingingDoor::Describe(fields);
    fields.Required("closedDark", &Self::closedDark).Required("openDark", &Self::openDark);
    fields.Required("lockedDark", &Self::lockedDark).Required("buyDark", &Self::buyDark);
}

void SwingingDoorDarkScript::LockDoor(float time, bool SendEvent) {
    SwingingDoor::LockDoor(time, SendEvent);
    if (SendEvent) SendLock("lock_dark", *this);
}

void SwingingDoorDarkScript::Show(Look look) const {
    // The base paints both sides first, and the dark material then replaces the inside one. In the
    // other order the dark side would be lost.
    SwingingDoor::Show(look);
    inside->SetMaterial(std::array{closedDark, openDark, lockedDark, buyDark}.at(static_cast<size_t>(look)));
}

void SwingingDoorDarkScript::MakeNoise(const Collider& pusher) const {
    // Here the doctor is also alerted when someone other than the player pushes, as the first test
    // then settles the condition. He is left out only if the player pushed and `AlertTovin`
    // returned true.
    if (!IsPlayer(pusher) || !AlertTovin(*gc, Position(), kFaintNoise, kDarkEarshot)) AlertDoctor(*gc, Position());
}

// The door that needs no notebooks.

void SwingingDoorNoNotebooks::MakeNoise(const Collider& pusher) const {
    // No earshot is passed and the result is ignored, so the doctor is not alerted by this door.
    if (IsPlayer(pusher)) AlertTovin(*gc, Position(), kFaintNoise);
}

}  // namespace zt
