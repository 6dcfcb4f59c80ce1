/*
 * Uses the active state of an object as a trigger: Update sees it switched on, switches it off
 * again, plays the sound and runs Slap on the sprite. Awake switches the object off first, so that
 * its state in the scene does not count as a signal.
 */
#include "game/core/AudioWhenActive.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "game/core/CaptionExtensions.h"

namespace zt {
namespace {

const Registration<AudioWhenActive> registration{"AudioWhenActive"};

}  // namespace

void AudioWhenActive::Describe(Fields& fields) {
    fields.Required("objectToActivate", &AudioWhenActive::objectToActivate)
        .Required("toPlay", &AudioWhenActive::toPlay);
    fields.Required("normal", &AudioWhenActive::normal).Required("slappedMode", &AudioWhenActive::slappedMode);
}

void AudioWhenActive::Awake() {
    objectToActivate->SetActive(false);
}

void AudioWhenActive::Update() {
    const bool signalled = objectToActivate->IsActiveSelf();
    // isPlayed holds what the last update saw, so a signal counts when it follows an update that
    // found the object off.
    if (std::exchange(isPlayed, signalled) || !signalled) return;
    objectToActivate->SetActive(false);
    PlayOneShotWC(*Get<AudioSource>(), toPlay);
    // A slap still running would otherwise set its pictures in the middle of the new one.
    StopAllRoutines();
    StartRoutine(Slap());
}

Routine AudioWhenActive::Slap() {
    const Ref<Sprite> sprite = object.GetInChildren<Sprite>();
    // Back to normal for a moment, so that a slap on top of another can be seen.
    sprite->SetImage(normal);
    co_await RealSeconds(0.05f);
    sprite->SetImage(slappedMode);
    co_await RealSeconds(0.5f);
    sprite->SetImage(normal);
}

}  // namespace zt
