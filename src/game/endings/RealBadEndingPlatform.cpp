/*
 * Holds the player to a set pace along the walkway while Tovin closes in from behind, then bans
 * the player. The trigger starts the clock, and from then on Update counts Duration up and moves
 * Stage on by fixed times. Close, run from Update, brings the figure nearer and calls Ban once
 * Stage allows it. Stage never goes back, and that is what keeps the ban to a single call.
 */
#include "game/endings/RealBadEndingPlatform.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/characters/TovinScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<RealBadEndingPlatform> registration{"RealBadEndingPlatform"};

constexpr float kSlowFromZ = 170;
constexpr float kMiddleX = -755;
constexpr float kTovinSpeed = 55;
/// The fade of the ban covers the whole walkway, however the window is shaped.
constexpr Vec3 kBanFadeScale{2, 2, 2};

// Seconds after the summon.
constexpr float kHeSetsOff = 5;
constexpr float kPlayerStops = 8;
constexpr float kPlayerTurns = 14;

}  // namespace

void RealBadEndingPlatform::Describe(Fields& fields) {
    using Self = RealBadEndingPlatform;
    fields.Required("Tovin", &Self::Tovin)
        .Required("TovinAnim", &Self::TovinAnim)
        .Required("TovinSlap", &Self::TovinSlap);
    fields.Required("Slap", &Self::Slap).Required("Signs", &Self::Signs).Optional("Interval", &Self::Interval);
    fields.State("SummonTovin", &Self::SummonTovin).State("Duration", &Self::Duration);
    fields.State("timeToMove", &Self::timeToMove);
}

void RealBadEndingPlatform::Start() {
    TakeOverWholly(Position() + 4.0f * kUp);
    LeaveSchool();
    gc->cameraScript->gameOverFade->SetLocalScale(kBanFadeScale);
}

void RealBadEndingPlatform::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    SummonTovin = true;
    Tovin->SetActive(true);
    Signs->SetActive(false);
    gc->cameraScript->DenyRotationYMovement = true;
    player->keepHeading = true;
}

void RealBadEndingPlatform::Update() {
    // Before the summon the value is 35 while z is below 170, and 6 from 170 on.
    if (!SummonTovin) return HoldToWalk(player->Position().z < kSlowFromZ ? 35 : 6);
    HoldToWalk(Duration < kPlayerStops ? 10 : 0);
    Duration += Time::Delta();
    timeToMove -= Time::Delta();
    // The countdown starts at 3, so the first slap comes three seconds after the summon and later
    // ones follow every Interval.
    if (timeToMove <= 0) {
        timeToMove = Interval;
        PlayOneShotWC(*TovinSlap, Slap);
        TovinAnim->SetTrigger("slap");
    }
    // Close may run from 5 seconds, but the ban needs Stages::Turned, which comes at 14. A figure
    // that catches up sooner waits beside the player.
    if (Duration >= kHeSetsOff) Close();
    if (Duration >= kPlayerStops && Stage == Stages::Fleeing) {
        Stage = Stages::Stopped;
        player->SetPosition({kMiddleX, 4, player->Position().z});
    }
    if (Duration >= kPlayerTurns) {
        // std::max keeps Banned from dropping back to Turned, which would make Close ban the
        // player again on the next frame.
        Stage = std::max(Stage, Stages::Turned);
        player->Face(180);
    }
}

void RealBadEndingPlatform::Close() {
    if (Tovin->Position().z < player->Position().z) {
        Tovin->Translate(kForward * (kTovinSpeed * Time::Delta()));
    } else if (Stage == Stages::Turned) {
        Ban();
    }
    // Updates go on after the ban until player->gameOver is set.
    if (player->gameOver) SetEnabled(false);
}

void RealBadEndingPlatform::Ban() {
    Stage = Stages::Banned;
    gc->audioDevice->mute = false;
    gc->tovin->SetActive(true);
    Text& taunt = *gc->tovinScrpt->spoopyText->GetInChildren<Text>(Inactive::Include);
    taunt.text = Replace(taunt.text, "YOU MADE A JUMPSCARE!", "YOU GOT YOURSELF BANNED!");
    gc->Ban();
}

}  // namespace zt
