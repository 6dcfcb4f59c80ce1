/*
 * Runs the apple scene as three phases stepped by Update: it waits for the player's appleEat flag,
 * plays the thanks, then crunches through the eating phase and goes back to waiting. One timer,
 * delay, ends both timed phases, at a pace fixed when the scene begins. TovinScript reads the same
 * flag and stands still while it is set, so the scene must end by clearing it.
 */
#include "game/characters/TovinAppleScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/RunRules.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<TovinAppleScript> registration{"TovinAppleScript"};

constexpr float kThankingSeconds = 4.3f;
constexpr float kEatingSeconds = 15;
constexpr float kCrunchSeconds = 0.12f;
constexpr float kSlowestPace = 0.1f;
constexpr float kFastestPace = 3;

/// About one bite in 75.
bool IsDeliciousBite() {
    return Random::Rounded(0, 7) >= 6 && Random::Rounded(0, 8) == 8;
}

}  // namespace

void TovinAppleScript::Describe(Fields& fields) {
    using Self = TovinAppleScript;
    fields.Required("ps", &Self::ps).Required("tovinSprite", &Self::tovinSprite);
    fields.Required("tovinApple", &Self::tovinApple).Required("tovinNormal", &Self::tovinNormal);
    fields.Required("Main", &Self::Main).Required("tov_apple", &Self::tov_apple).Required("crunch1", &Self::crunch1);
    fields.Required("tov_thanks", &Self::tov_thanks).Required("aud_Yum", &Self::aud_Yum);
    fields.Required("crunchClip1", &Self::crunchClip1).Required("crunchClip2", &Self::crunchClip2);
}

void TovinAppleScript::Update() {
    if (phase == Phase::Idle) {
        if (!ps->appleEat) return;
        Thank();
    }
    tov_apple->pitch = crunch1->pitch = Main->pitch;
    if (phase == Phase::Eating) Crunch();
    // The pace scales the time that passes, not the length of the phase: at 2 the 4.3 seconds of
    // thanks take 2.15, and at the lowest pace of 0.1 they take 43.
    delay -= Time::Delta() * setPitch;
    if (delay <= 0) phase == Phase::Thanking ? Eat() : Finish();
}

void TovinAppleScript::Thank() {
    phase = Phase::Thanking;
    delay = kThankingSeconds;
    setPitch = std::clamp(Main->pitch / TimeSpeed(), kSlowestPace, kFastestPace);
    ShowApple(true);
    PlayOneShotWC(*tov_apple, tov_thanks);
}

void TovinAppleScript::Eat() {
    phase = Phase::Eating;
    delay = kEatingSeconds;
    // Zero makes the first crunch fall on the very next Update.
    delay1 = 0;
    PlayOneShotWC(*tov_apple, aud_Yum);
    tovinSprite->SetBool("Eating", true);
}

void TovinAppleScript::Crunch() {
    // Crunches go on in unscaled time while TimeRuns is false, although the phase timer above
    // counts only scaled time.
    delay1 -= TimeRuns() ? Time::Delta() : Time::UnscaledDelta();
    if (delay1 > 0) return;
    delay1 = kCrunchSeconds;
    PlayOneShotWC(*crunch1, crunchClip1);
    PlayOneShotWC(*crunch1, crunchClip2);
    if (IsDeliciousBite()) PlayOneShotWC(*tov_apple, aud_Yum);
}

void TovinAppleScript::Finish() {
    phase = Phase::Idle;
    tovinSprite->SetBool("Eating", false);
    ShowApple(false);
    // TovinScript raises its priority to kDeaf on each Update while this flag is set, so a
    // restored priority would not last without clearing it.
    ps->appleEat = false;
    ps->SetBackTovinPriority();
}

/// The eating figure carries the sounds, which end with it.
void TovinAppleScript::ShowApple(bool shown) const {
    tovinNormal->SetActive(!shown);
    tovinApple->SetActive(shown);
}

}  // namespace zt
