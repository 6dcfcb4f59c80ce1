/*
 * Carries out the parts of a cue whose flags are set. Awake plays the sound, fires the animator's
 * trigger and passes on the motor's pitch, while OnEnable shows the message. The parts do not
 * depend on each other, so one cue may combine several.
 */
#include "game/endings/Cue.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionItem.h"
#include "game/endings/CutscenePrizeScript.h"
#include "game/session/hud/HudScreenTextScript.h"

namespace zt {

const Registration<Cue> registration{"Cue"};

// All fields are optional because a cue fills in only what its flags use. One that sets
// IsAnimation must name Anim, and one that sets SetPitch must name Prize.
void Cue::Describe(Fields& fields) {
    fields.Optional("IsAnimation", &Cue::IsAnimation).Optional("Anim", &Cue::Anim).Optional("Trigger", &Cue::Trigger);
    fields.Optional("IsAudio", &Cue::IsAudio).Optional("aud", &Cue::aud);
    fields.Optional("IsMessage", &Cue::IsMessage)
        .Optional("Message", &Cue::Message)
        .Optional("Duration", &Cue::Duration);
    fields.Optional("SetPitch", &Cue::SetPitch).Optional("Pitch", &Cue::Pitch).Optional("Prize", &Cue::Prize);
}

void Cue::Awake() {
    if (!aud) aud = Get<AudioSource>();
    // A line of the cutscene is captioned like any other.
    if (IsAudio) PlayOneShotWC(*aud, aud->clip);
    if (IsAnimation) Anim->SetTrigger(Trigger);
    // The vehicle adds the 1 back: a Pitch of 1.5 is stored as 0.5 and heard as 1.5.
    if (SetPitch) Prize->Magnitude = Pitch - 1;
}

void Cue::OnEnable() {
    if (!IsMessage) return;
    const Ref<HudScreenTextScript> box = Find<HudScreenTextScript>();
    // Without a HUD text in the scene the message is dropped.
    if (!box) return;
    box->ShowHudText(Duration, UnescapeCaption(Message));
    box->hudText->align = Align::Top;
}

}  // namespace zt
