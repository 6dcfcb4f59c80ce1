/*
 * Makes the tutor wave and moves his mouth in time with recorded lines. Prize and Prize_Notebook2
 * choose a table of phrases and restart the clock, which Update advances and compares with that
 * table. SaidHi is shared by both ways of greeting, so he greets once.
 */
#include "game/session/school/TutorTovin.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/core/Settings.h"
#include "game/items/GrapplingHook.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/hud/TovinTV.h"

namespace zt {
namespace {

const Registration<TutorTovin> registration{"TutorTovin"};

// The mouth rests between phrases, here from 7.71 to 8.97 seconds, and after the last one.
constexpr TutorTovin::Phrase kFirstPrize[] = {{2.11f, 7.71f}, {8.97f, 23.91f}};
constexpr TutorTovin::Phrase kSecondPrize[] = {{0.01f, 1.44f}, {3.84f, 4.1f}};

}  // namespace

void TutorTovin::Describe(Fields& fields) {
    fields.Required("gc", &TutorTovin::gc).Required("animator", &TutorTovin::animator);
    fields.State("SaidHi", &TutorTovin::SaidHi);
}

void TutorTovin::Start() {
    // This wave also sets SaidHi, so a later SayHi does nothing in this mode.
    if (Settings::GetString("CurrentMode", "") == kHideAndSeekMode) Wave();
}

void TutorTovin::Update() {
    time += Time::UnscaledDelta() * TimeSpeed();
    const auto isNow = [this](const Phrase& phrase) { return time >= phrase.from && time < phrase.to; };
    // Before the first prize the line is empty and matches no time, so only the TV can make him
    // talk.
    animator->SetBool("Talking", (gc->TV && gc->TV->IsPlaying) || std::ranges::any_of(line, isNow));
}

void TutorTovin::SayHi() {
    if (SaidHi || !object.IsActive()) return;
    Wave();
    object.GetInParent<AudioSource>()->Play();
    gc->Grapple->Get<GrapplingHook>()->ExcludedObjects.at(0) = "DOOR_IS_NOW_LOCKED";
}

void TutorTovin::Prize() {
    Mouth(kFirstPrize);
}

void TutorTovin::Prize_Notebook2() {
    Mouth(kSecondPrize);
}

void TutorTovin::Wave() {
    SaidHi = true;
    animator->SetTrigger("Wave");
}

void TutorTovin::Mouth(std::span<const Phrase> phrases) {
    // The span refers to the phrases without copying them, so they must outlive the line, as the
    // constant tables above do.
    line = phrases;
    time = 0;
}

}  // namespace zt
