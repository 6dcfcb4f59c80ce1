/*
 * Sends a horse through the halls and has him spit gum at the player on sight. FixedUpdate looks
 * for the player and starts GoSpit, then Update counts down to Spit and waits for the gum to be
 * gone before WalkOn. The fields spitting, goSpitting, gum and coolDown together hold the stage he
 * is in. All this runs only where he is driven; other machines just work out his walking
 * animation.
 */
#include "game/characters/ZurizScript.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<ZurizScript> registration{"ZurizScript"};

constexpr float kEyeHeight = 2;
constexpr float kGallopSpeed = 35;
constexpr float kStandingSpeed = 0.1f;
constexpr float kWalkingSpeed = 0.2f;
constexpr float kBubbleSeconds = 3.5f;
constexpr float kChewingSeconds = 30;

}  // namespace

void ZurizScript::Describe(Fields& fields) {
    using Self = ZurizScript;
    NPC::Describe(fields);
    fields.Required("gumSpit", &Self::gumSpit).Required("gumPosition", &Self::gumPosition);
    fields.Required("anim", &Self::anim).Required("audioDevice2", &Self::audioDevice2);
    fields.Required("aud_aboutToSpit", &Self::aud_aboutToSpit).Required("aud_idle", &Self::aud_idle);
    fields.Required("aud_watchOut", &Self::aud_watchOut).Required("aud_sorry", &Self::aud_sorry);
    fields.Required("aud_sorryNPC", &Self::aud_sorryNPC);
    fields.Required("aud_spit", &Self::aud_spit).Required("aud_blowing", &Self::aud_blowing);
    fields.State("spitting", &Self::spitting).State("coolDown", &Self::coolDown);
}

void ZurizScript::Awake() {
    NPC::Awake();
    audioDevice = Get<AudioSource>();
}

void ZurizScript::Start() {
    Wander();
}

void ZurizScript::Update() {
    NPC::Update();
    if (!IsDrivenHere()) return;
    // An empty gum means it has not been made yet or is already gone. The test on goSpitting tells
    // these apart, because Spit creates the gum in the same update in which the time runs out.
    if (spitting && goSpitting <= 0 && !gum) WalkOn();
    Time::CountDown(coolDown);
    if (Time::RunsOut(goSpitting)) Spit();
}

void ZurizScript::FixedUpdate() {
    if (!IsDrivenHere()) {
        // The exchange yields the old position and stores the new one in a single step. At a
        // factor of 35, a move of about 0.006 units per physics step counts as walking.
        const float step = Distance(std::exchange(MP_PreviousPosition, Position()), Position());
        return anim->SetBool("walking", step * kGallopSpeed >= kWalkingSpeed);
    }
    // While he spits his speed is zero on purpose, so standing still must not send him off to a
    // new place.
    if (!spitting) {
        if (IsStanding(kStandingSpeed)) Wander();
        anim->SetBool("walking", !IsStanding(kWalkingSpeed));
    }
    // The cooldown also blinds him, so for 30 seconds after a gum he neither turns to the player
    // nor starts another bubble.
    IsLookingAtPlayer = coolDown <= 0 && Player().NoFacultyAlert <= 0 && SeesPlayer(kEyeHeight);
    if (IsLookingAtPlayer && !spitting) GoSpit();
}

void ZurizScript::LateUpdate() {
    // The target is taken at his own height, so he turns without tilting.
    if (IsLookingAtPlayer) object.LookAt(WithY(Player().Position(), Position().y));
}

void ZurizScript::Wander() {
    WanderAround(WanderType::Halls);
    // About one new walk in ten comes with a muttered line, and only if he is not already making a
    // sound.
    const bool mutters = Random::Float(0, 199) >= 180;
    if (mutters && !audioDevice->IsPlaying()) PlayOneShotWC(*audioDevice, Random::PickRounded(aud_idle));
}

void ZurizScript::GoSpit() {
    spitting = true;
    // He stands for 3.5 seconds, still turning to the player while he sees them, before the gum is
    // let go.
    goSpitting = kBubbleSeconds;
    SetSpeed(0);
    audioDevice2->ClearQueue();
    // Earlier lines are cut off so that the warning is heard at once, with the blowing sound on
    // the second device.
    audioDevice->Stop();
    PlayOneShotWC(*audioDevice, Random::PickRounded(aud_aboutToSpit));
    audioDevice2->Queue(aud_blowing);
    anim->SetBool("walking", false);
    anim->SetTrigger("gum");
}

void ZurizScript::Spit() {
    // The gum takes his rotation at this moment, so LateUpdate's turning decides which way it
    // faces.
    gum = Instantiate(*gumSpit, gumPosition->Position(), object.Rotation());
    // Position and angles are read from the gum itself, so the message describes the one that was
    // made here.
    ClientSend::SendActionToOtherPlayer(format("zuriz_spawngum:{}:{}", ClientSend::VectorText(gum->Position()),
                                               ClientSend::VectorText(gum->EulerAngles())));
    PlayOneShotWC(*audioDevice, aud_spit);
    audioDevice2->Queue(Random::PickRounded(aud_watchOut));
    anim->SetTrigger("spit");
}

void ZurizScript::WalkOn() {
    spitting = false;
    coolDown = kChewingSeconds;
    // GoSpit set the speed to zero, so it must be restored for the new walk to get anywhere.
    SetSpeed(kGallopSpeed);
    Wander();
}

void ZurizScript::SorryForPlayer() {
    audioDevice2->Queue(Random::PickRounded(aud_sorry));
}

void ZurizScript::SorryForNPC() {
    audioDevice2->Queue(Random::PickRounded(aud_sorryNPC));
}

}  // namespace zt
