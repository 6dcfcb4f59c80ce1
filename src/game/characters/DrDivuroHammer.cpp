/*
 * Carries his anger from the walk-out to the calm, and recovers a hammer that the player has
 * taken. After IStepAway he waits out a clip, GETTHEHAMMER sends him to the stand, CarryHammer
 * arms him, and Rampage hunts while the trigger handlers flatten those he touches. Flattening his
 * target leads through CalmDownSoon, HappyDelay and HappyDelay2 to the return of the hammer, which
 * PutBackHammer completes. The steps are linked by Invoke timers and shared flags, so each must
 * leave the flags as the next expects them.
 */
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/characters/BullyScript.h"
#include "game/characters/Clinic.h"
#include "game/characters/DrDivuro.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

constexpr float kSquishSeconds = 30;
constexpr float kBeatingSeconds = 1;
constexpr int kStepsPerBlow = 5;
constexpr float kReprieveSeconds = 35;

}  // namespace

// Anger.

void DrDivuro::LoseTemper() {
    CloseAnswerWindow();
    Angry = true;
    HasSlowRotation = HasTheHammer = IsTesting = WantsTheHammer = false;
    coolDown = 1;
    PlayerAttempts = 0;
}

void DrDivuro::IStepAway() {
    LoseTemper();
    HammerAudio = 0;
    HammeringDelay = 0;
    LastSeen = Player().Position();
    Hush();
    if (const auto captions = CaptionExtensions::CM()) captions->DestroyAllCaptions(false);
    Audio_PlayOneShot(PlayerLeaves);
    Anim_Rest("UhOh");
    // Until the clip ends his speed is still the 0 set by ReachedPlayer; GETTHEHAMMER then raises
    // it to 30.
    Invoke(PlayerLeaves->Length(), [this] { GETTHEHAMMER(); });
    Tell(State::WalkedOutOn);
}

void DrDivuro::GETTHEHAMMER() {
    Anim_SetBool("Running", true);
    WantsTheHammer = true;
    currentSpeed = kRunningSpeed;
}

void DrDivuro::CarryHammer() {
    WantsTheHammer = false;
    HasTheHammer = true;
    // The hunt starts where the player stood on walking out, or where Rampage last saw him while
    // the hammer was being fetched.
    ClearTargetsAndSetTarget(LastSeen);
    Tell(State::Armed);
}

void DrDivuro::GetInstantAngry() {
    if (IsMultiplayer()) return;
    // Must precede LoseTemper, which clears HasSlowRotation. HasTheHammer is set after it for the
    // same reason.
    if (HasSlowRotation) Anim_SetBool("Running", true);
    CancelInvokes();  // or a calming that is under way would slow him down
    LoseTemper();
    ReturningHammer = false;
    HasTheHammer = true;
    Hush();
    Anim_SetTrigger("UhOh");
    Anim_SetBool("HasHammer", true);
}

void DrDivuro::Rampage() {
    Anim_SetBool("BAM", HammeringDelay > 0);
    if (HammeringDelay > 0) {
        currentSpeed = 0;
        Time::CountDown(HammeringDelay);
        // Starting from 0 it counts 1, 2, 3, 4, 0, so the sound comes at each fifth step of a
        // beating.
        HammerAudio = (HammerAudio + 1) % kStepsPerBlow;
        if (HammerAudio == 0) Audio_PlayOneShot(SFX_Hammer);
        return;
    }
    if (WantsTheHammer && !IsMultiplayer() && SeesPlayer(kEyeHeight)) LastSeen = Player().Position();
    if (!HasTheHammer) return;

    // Undoes the 0 that a beating leaves behind.
    currentSpeed = kRunningSpeed;
    Anim_SetBool("HasHammer", true);
    if (HasArrived()) {
        WanderAround(WanderType::Rooms);
        coolDown = 1;
        if (Random::Rounded(0, 2) == 0) Audio_Queue(Random::PickRounded(AngryAtPlayer));
    }
    // Comes last, so that a player in sight overrides the random room chosen just above.
    if (SeesPlayer(kEyeHeight)) TargetPlayer();
}

// Squishing.

/// He takes a swing at doors and the like in passing.
void DrDivuro::OnTriggerEnter(Collider& other) {
    if (!HasTheHammer || HammeringDelay > 0 || !other.IsTrigger()) return;
    if (other.object.tag == "NPC" || IsPlayer(other) || other.Get<BullyScript>()) return;
    Anim_SetTrigger("SWAH");
    Audio_PlayOneShot(SFX_Hammer);
}

void DrDivuro::OnTriggerStay(Collider& other) {
    if (ChasingTheHammer && IsPlayer(other) && FlattenDuration <= 0 && GameManager->HasHammer()) {
        GameManager->TakeAwayHammer();
        RecoverHammer();
        Audio_Queue(Random::PickRounded(IdleSounds));
    }
    if (!HasTheHammer) return;
    if (FlattenDuration <= 0) SquishCharacter(other);
    if (IsSolidPlayer(other) && !Player().IsFlat && !PlaysTovin()) SquishPlayer();
}

void DrDivuro::Strike() {
    HammeringDelay = kBeatingSeconds;
    Anim_SetBool("BAM", true);
}

void DrDivuro::SquishCharacter(const Collider& other) {
    // Contact is reported again and again while it lasts. Skipping those already flat keeps a
    // victim who lies under him from restarting the beating each time.
    if (const auto character = other.Get<NPC>(); character && character->FlattenDuration <= 0) {
        character->FlattenDuration = kSquishSeconds;
    } else if (const auto bully = other.Get<BullyScript>(); bully && bully->FlattenDuration <= 0) {
        bully->SetFlatDuration(kSquishSeconds);
    } else {
        return;
    }
    Strike();
    if (IsMainPlayer()) ClientSend::SendActionToOtherPlayer("squish:" + other.Name());
}

void DrDivuro::SquishPlayer() {
    Strike();
    // In single player a flattened doctor still swings, but the player is spared.
    if (!IsMultiplayer() && FlattenDuration > 0) return;
    Player().SetFlatDuration(kSquishSeconds);
    if (!IsMultiplayer()) return CalmDownSoon();

    // In multiplayer a bystander is flattened without ending the hunt. He calms down if the victim
    // is his target, or if he has none.
    if (!targetPlayer || targetPlayer == &Player().object) {
        CalmDownSoon();
        Tell(State::TargetSquished);
    }
    ClientSend::SendActionToOtherPlayer(format("squish_player:{}", MultiplayerManager::instance->client->LocalActor()));
    Tell(State::Striking);
}

// Calming down.

void DrDivuro::CalmDownSoon() {
    // Holds off new tests from the moment of the blow. HappyDelay sets it to 35 again a second
    // later, so the pause ends about 36 seconds after the blow.
    TestCooldown = kReprieveSeconds;
    Invoke(kBeatingSeconds, [this] { HappyDelay(); });
}

void DrDivuro::DropGrudge() {
    // ReturningHammer is left to the callers: HappyDelay sets it, PutBackHammer clears it.
    Angry = WantsTheHammer = HasTheHammer = ChasingPlayer = IsTesting = ChasingTheHammer = false;
    Anim_Rest("GoIdle");
}

void DrDivuro::HappyDelay() {
    DropGrudge();
    PlayOneShotWC(*audioDevice, CalmAtPlayer);
    coolDown = CalmAtPlayer->Length();
    currentSpeed = 0;
    ReturningHammer = true;
    TestCooldown = kReprieveSeconds;
    Invoke(coolDown, [this] { HappyDelay2(); });
}

void DrDivuro::HappyDelay2() {
    currentSpeed = kWalkingSpeed;
    HasSlowRotation = true;
}

void DrDivuro::PutBackHammer() {
    DropGrudge();
    ReturningHammer = false;
    coolDown = 0.2f;
    Tell(State::Wandering);
}

// The stolen hammer.

bool DrDivuro::SeesDroppedHammer() const {
    const Ref<Object> hammer = GameManager->HammerDivuro;
    if (!hammer || !hammer->IsActive()) return false;
    // Whatever is met first on the line from his eyes must be the hammer itself, so a wall in
    // between hides it.
    const Ref<Collider> seen = FirstInSight(Position() + kUp * kEyeHeight, hammer->Position());
    return seen && hammer == &seen->object;
}

void DrDivuro::ChaseAndGetBackTHEHAMMER() {
    ChasingTheHammer = true;
    StartRunning();
    audioDevice->Stop();
}

void DrDivuro::FetchDroppedHammer() {
    if (!SeesDroppedHammer()) return;
    const Vec3 place = GameManager->HammerDivuro->Position();
    coolDown = 1;
    ClearTargetsAndSetTarget(place);
    if (Distance(Position(), place) > kArmsReach || FlattenDuration > 0) return;
    // Emptying the reference at once makes SeesDroppedHammer answer false from now on.
    Destroy(std::exchange(GameManager->HammerDivuro, nullptr));
    RecoverHammer();
}

void DrDivuro::RecoverHammer() {
    ReturningHammer = true;
    ChasingTheHammer = ChasingPlayer = false;
    // With ReturningHammer set and no wait left, Update keeps him heading for the stand from the
    // next frame on.
    coolDown = 0;
    ClearTargetsAndSetTarget(HammerManager->Position());
}

}  // namespace zt
