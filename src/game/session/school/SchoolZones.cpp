/*
 * Gives the school its trigger zones, its clickable things and its stray sounds. The zones act
 * while a collider stays inside them and undo their effect when the player leaves; the library
 * only notes the player's presence there and lets Update fade the sound. The clickable things ask
 * their AimTarget in each frame whether they were pressed within reach. AmbienceScript has no
 * update of its own and plays when PlayAudio is called.
 */
#include "game/session/school/SchoolZones.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/NPC.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {

const Registration<TeleportToLocationTrigger> teleportToLocation{"TeleportToLocationTrigger"};
const Registration<LibraryTrigger> libraryTrigger{"LibraryTrigger"};
const Registration<ConveyorBelt> conveyorBelt{"ConveyorBelt"};
const Registration<WaterFountainScript> waterFountain{"WaterFountainScript"};
const Registration<CustomInteraction> customInteraction{"CustomInteraction"};
const Registration<DisableOnLoad> disableOnLoad{"DisableOnLoad"};
const Registration<AmbienceScript> ambience{"AmbienceScript"};

void TeleportToLocationTrigger::OnTriggerStay(Collider& other) {
    // Colliders without an NPC are left alone. The height is forced to 0, whatever the height of
    // the trigger itself.
    if (const Ref<NPC> character = other.Get<NPC>()) character->SetPosition(WithY(Position(), 0));
}

void LibraryTrigger::Describe(Fields& fields) {
    fields.Required("GameController", &LibraryTrigger::GameController).State("Audio", &LibraryTrigger::Audio);
}

void LibraryTrigger::Update() {
    constexpr float kFadeRate = 2.5f;
    // At 2.5 per second a full fade takes 0.4 seconds in either direction.
    SetLoudness(MoveTowards(Audio, InsideLibrary ? 0 : 1, kFadeRate * Time::Delta()));
}

void LibraryTrigger::OnDisable() {
    // Update no longer runs to fade the sound back in, so full loudness is restored at once.
    InsideLibrary = false;
    SetLoudness(1);
}

void LibraryTrigger::OnTriggerStay(Collider& other) {
    // Set on every stay rather than on entry, so a player still inside is noticed again after
    // OnDisable has cleared the flag.
    if (IsPlayer(other)) InsideLibrary = true;
}

void LibraryTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) InsideLibrary = false;
}

void LibraryTrigger::SetLoudness(float loudness) {
    // The new value is stored first, and an unchanged one ends the call, so the master level and
    // the captions are touched only during a fade.
    if (std::exchange(Audio, loudness) == loudness) return;
    Audio::SetMasterLevel(Audio::ToDecibels(loudness));
    const Ref<CaptionsManager> captions = CaptionExtensions::CM();
    // Once the game is over the captions are left as they are, though the level above has still
    // been set.
    if (!captions || !GameController || GameController->player->gameOver) return;
    captions->ActivateIntensiveAudioSourceChecking = loudness > 0;
    if (loudness == 0) captions->DestroyAllCaptions(false);
}

void ConveyorBelt::Describe(Fields& fields) {
    fields.Required("player", &ConveyorBelt::player).Required("meshRenderer", &ConveyorBelt::meshRenderer);
}

void ConveyorBelt::Update() {
    constexpr float kTilesPerSecond = 0.75f;
    // The belt's picture moves only while the player is above floor 1, and otherwise rests at 0.
    // The remainder keeps it below 1: 0.95 plus 0.1 becomes 0.05.
    value = FloorOf(player->Position().y) > 1 ? std::fmod(value + kTilesPerSecond * Time::Delta(), 1.0f) : 0;
    meshRenderer->OwnMaterial().offset = {0, -value};
}

void ConveyorBelt::OnTriggerStay(Collider& other) {
    constexpr float kSpeed = 7;
    // The wind is set anew on each stay, so it follows the belt if that turns. The player's own
    // trigger colliders do not count.
    if (IsPlayer(other) && !other.IsTrigger()) player->windVelocity = object.Forward() * kSpeed;
}

void ConveyorBelt::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) player->windVelocity = kZero;
}

void WaterFountainScript::Describe(Fields& fields) {
    fields.Required("player", &WaterFountainScript::player).Optional("Slurp", &WaterFountainScript::Slurp);
}

void WaterFountainScript::Update() {
    constexpr float kReach = 15;
    // A player who has kRestedStamina or more cannot drink, and then no sound plays either.
    if (!aim.Pressed(kReach) || player->stamina >= GameControllerScript::kRestedStamina) return;
    player->stamina = player->maxStamina;
    PlayPassingSound("SLURP", Slurp);
}

void CustomInteraction::Describe(Fields& fields) {
    fields.Optional("Distance", &CustomInteraction::Distance).Required("OnInteract", &CustomInteraction::OnInteract);
}

void CustomInteraction::Update() {
    if (aim.Pressed(Distance)) OnInteract.Raise();
}

void AmbienceScript::Describe(Fields& fields) {
    fields.Required("audioDevice", &AmbienceScript::audioDevice).Required("sounds", &AmbienceScript::sounds);
}

void AmbienceScript::PlayAudio(Vec3 place) {
    // Nothing happens unless the draw from 0 to 49 gives 0. The tests come before the move, so the
    // object stays put while its last sound is still playing.
    if (!RunsTheSchool() || Random::Rounded(0, 49) != 0 || audioDevice->IsPlaying()) return;
    object.SetPosition(place);
    audioDevice->PlayOneShot(Random::PickRounded(sounds));
}

}  // namespace zt
