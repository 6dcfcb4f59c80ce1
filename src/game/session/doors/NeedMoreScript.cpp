/*
 * Plays a clip at a swinging door when someone comes before the halls are open. The player is
 * noticed on entering the trigger, other characters by their distance in `Update`, from the list
 * that `Start` chose. Both ways end in `NeedMore`, which is silent for a door on sale.
 */
#include "game/session/doors/NeedMoreScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/characters/NPC.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/GameOptimizer.h"
#include "game/core/Settings.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<NeedMoreScript> registration{"NeedMoreScript"};

constexpr float kNearDoor = 5;

}  // namespace

void NeedMoreScript::Describe(Fields& fields) {
    fields.Required("gc", &NeedMoreScript::gc).Required("tovinDoor", &NeedMoreScript::tovinDoor);
}

void NeedMoreScript::Start() {
    audioDevice = Get<AudioSource>();
    swingingDoor = Get<SwingingDoor>();
    Optimized = Settings::GetBool("Optimize", GameOptimizer::OptimizationDefault());
    // Inactive characters are listed too, as they may appear later. With `Optimized` on, only
    // Tovin is watched in multiplayer, and otherwise the component switches itself off.
    if (!Optimized) {
        characters = FindAll<NPC>(Inactive::Include);
    } else if (IsMultiplayer()) {
        characters = {gc->tovin->Get<NPC>()};
    } else {
        SetEnabled(false);
    }
}

void NeedMoreScript::Update() {
    // Without the `IsPlaying` test, a character waiting at the door would restart the clip every
    // frame.
    if (!IsTooEarly() || audioDevice->IsPlaying()) return;
    const auto isAtDoor = [&](const Ref<NPC>& character) {
        // The list is made once, so each entry is tested for being gone or inactive. A distance of
        // exactly 5 is not near enough.
        return character && character->object.IsActive() && Distance(character->Position(), Position()) < kNearDoor;
    };
    if (std::ranges::any_of(characters, isAtDoor)) NeedMore();
}

void NeedMoreScript::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && !other.IsTrigger() && IsTooEarly()) NeedMore();
}

bool NeedMoreScript::IsTooEarly() const {
    return !gc->AreHallsOpen() && !swingingDoor->SkipRequirement;
}

void NeedMoreScript::NeedMore() {
    if (!swingingDoor->coinDoor) PlayOneShotWC(*audioDevice, tovinDoor);
}

}  // namespace zt
