/*
 * Plays a clip when the player walks into the trigger, then closes the application once the source
 * falls silent. OnTriggerEnter chooses the clip and raises played, and Update does nothing until
 * that flag is up.
 */
#include "game/modes/Script.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/Settings.h"
#include "game/modes/FT_SpoopBalloon.h"
#include "game/session/doors/SwingingDoor.h"

namespace zt {
namespace {

const Registration<Script> registration{"Script"};

/// The balloons of the party's broken end are what lead here.
bool IsPartyOn() {
    return Find<FT_SpoopBalloon>() != nullptr;
}

// A missing room or door counts as not for sale. Inactive children are searched too, so a hidden
// door still counts.
bool IsNewRoomForSale() {
    const Ref<Object> room = FindObject("Hall_NewRoom");
    if (!room) return false;
    const Ref<SwingingDoorScript> door = room->GetInChildren<SwingingDoorScript>(Inactive::Include);
    return door && door->coinDoor;
}

}  // namespace

void Script::Describe(Fields& fields) {
    fields.Required("audioDevice", &Script::audioDevice).Optional("SecondaryAudioNoise", &Script::SecondaryAudioNoise);
    fields.State("played", &Script::played);
}

bool Script::IsDiscovery() const {
    return Name() == "Untitled2" && IsPartyOn();
}

void Script::OnTriggerEnter(Collider& other) {
    if (played || other.Name() != "Player") return;
    if (SecondaryAudioNoise && (IsNewRoomForSale() || IsDiscovery())) audioDevice->clip = SecondaryAudioNoise;
    audioDevice->Play();
    played = true;
}

void Script::Update() {
    if (!played || audioDevice->IsPlaying()) return;
    // The condition is tested afresh here, so a balloon must still exist when the sound ends for
    // this to be saved.
    if (IsDiscovery()) Settings::SetInt("NULL_FirstTime", 1);
    ApplicationConfigure::closeApplication();
    played = false;
}

}  // namespace zt
