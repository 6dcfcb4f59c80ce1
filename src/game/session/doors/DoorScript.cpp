/*
 * Runs a room's door on two countdowns, one until it shuts and one until it unlocks. Flood, touch
 * and hand all lead to `OpenDoor`, which opens a shut door and restarts the first countdown.
 * `OpenDoor` itself does not ask about the lock, so its callers must decide whether a locked door
 * may open. `SetOpen` then switches the barriers, the faces and the sound together.
 */
#include "game/session/doors/DoorScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/DrDivuro.h"
#include "game/characters/PrincipalScript.h"
#include "game/characters/TovinScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/events/FloodScript.h"
#include "game/events/RandomEvent.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<DoorScript> registration{"DoorScript"};

constexpr float kOpenSeconds = 3;
constexpr int kOiledOpens = 4;

}  // namespace

void DoorScript::Describe(Fields& fields) {
    using Self = DoorScript;
    fields.Required("gc", &Self::gc).Optional("openingDistance", &Self::openingDistance);
    fields.Required("trigger", &Self::trigger).Required("barrier", &Self::barrier);
    fields.Required("invisibleBarrier", &Self::invisibleBarrier).Required("myAudio", &Self::myAudio);
    fields.Required("inside", &Self::inside).Required("outside", &Self::outside);
    fields.Required("closed", &Self::closed).Required("open", &Self::open).Required("locked", &Self::locked);
    fields.Required("doorOpen", &Self::doorOpen).Required("doorClose", &Self::doorClose);
    fields.Required("doorLock", &Self::doorLock).Required("doorUnlock", &Self::doorUnlock);
    fields.Required("doorLocked", &Self::doorLocked);
    fields.State("bDoorOpen", &Self::bDoorOpen).State("bDoorLocked", &Self::bDoorLocked);
    fields.State("lockTime", &Self::lockTime).State("silentOpens", &Self::silentOpens);
    fields.Action("OpenDoor", &Self::OpenDoor).Action("CloseDoor", &Self::CloseDoor);
    fields.Action("LockDoor", &Self::LockDoor).Action("UnlockDoor", &Self::UnlockDoor);
}

void DoorScript::Update() {
    if (const auto events = RandomEvent::instance;
        events && events->floodScript->IsActiveAndEnabled() && FloorOf(Position().y) == 1) {
        // Set before `OpenDoor`, because `SetOpen` reads it to choose the sound without a caption.
        // During a flood this repeats every frame on floor 1, so the door stays open, even a
        // locked one, but sounds only once.
        OpenedbyFlood = true;
        OpenDoor();
    }
    if (lockTime > 0) {
        lockTime -= Time::Delta();
    } else if (bDoorLocked) {
        // Reached in a frame that begins with no time left, so a door locked with time 0 unlocks
        // in its next update.
        UnlockDoor();
    }
    if (openTime > 0) openTime -= Time::Delta();
    if (bDoorOpen && openTime <= 0) {
        SetOpen(false);
        // Cleared only after `SetOpen`, so that the closing sound has no caption either.
        OpenedbyFlood = false;
    }
    UpdateHand();
}

void DoorScript::OnTriggerStay(Collider& other) {
    const std::string& tag = other.object.tag;
    // Another player's figure passes a door that is locked only on this machine.
    if (tag == "PlayerModel" && IsCrowdedRoom()) return OpenDoor();
    // When this player plays Tovin, the other player's touch opens an unlocked door just as a
    // character's does.
    const bool isOtherPlayer = IsPlayer(other) && PlaysTovin() && !IsCrowdedRoom();
    if (!bDoorLocked && (tag == "NPC" || isOtherPlayer)) OpenDoor();
}

void DoorScript::UpdateHand() {
    if (!aim.IsAimedAt(openingDistance, trigger)) return;
    if (!bDoorLocked) AimTarget::ShowHand();
    if (AimTarget::InteractPressed()) bDoorLocked ? PlayOneShotWC(*myAudio, doorLocked) : OpenByHand();
}

// Pressing on a door that is already open counts too: it restarts the three seconds and either
// uses up a silent opening or makes noise again.
void DoorScript::OpenByHand() {
    OpenDoor();
    if (silentOpens > 0) {
        // Lowered after `OpenDoor`, since `SetOpen` looks at the count. With 1 left, `SetOpen`
        // still sees 1 and stays quiet, and then the count falls to 0.
        --silentOpens;
        return;
    }
    AlertTovin(*gc, Position(), kFaintNoise, kTovinEarshot);
    AlertDoctor(*gc, Position());
    const Ref<PrincipalScript> principal = gc->principalNPC;
    if (principal && principal->currentPriority > PrincipalScript::kWanderPriority) {
        principal->Hear(Position(), PrincipalScript::kChasePriority, false);
    }
}

void DoorScript::OpenDoor() {
    if (!bDoorOpen) SetOpen(true);
    openTime = kOpenSeconds;
}

// Locking again makes no sound but replaces the time left, even with a shorter one. An open door
// is not shut by this: it takes the locked look at once, while its barriers stay off until it
// closes.
void DoorScript::LockDoor(float time) {
    if (!std::exchange(bDoorLocked, true)) PlayOneShotWC(*myAudio, doorLock);
    lockTime = time;
    Show(locked);
}

void DoorScript::UnlockDoor() {
    if (std::exchange(bDoorLocked, false)) PlayOneShotWC(*myAudio, doorUnlock);
    lockTime = 0;
    Show(bDoorOpen ? open : closed);
}

void DoorScript::SilenceDoor() {
    silentOpens = kOiledOpens;
}

void DoorScript::SetOpen(bool value) {
    bDoorOpen = value;
    barrier->SetEnabled(!value);
    invisibleBarrier->SetEnabled(!value);
    // A door that shuts while locked must get its locked face back, not the plain closed one.
    Show(value ? open : bDoorLocked ? locked : closed);
    if (silentOpens > 0) return;
    const ClipRef& sound = value ? doorOpen : doorClose;
    OpenedbyFlood ? myAudio->PlayOneShot(sound) : PlayOneShotWC(*myAudio, sound);
}

void DoorScript::Show(const MaterialRef& look) const {
    inside->SetMaterial(look);
    outside->SetMaterial(look);
}

}  // namespace zt
