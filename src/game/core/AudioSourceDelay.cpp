/*
 * Gives a source its clip in Awake and starts it after a delay.
 */
#include "game/core/AudioSourceDelay.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<AudioSourceDelay> registration{"AudioSourceDelay"};

}  // namespace

void AudioSourceDelay::Describe(Fields& fields) {
    fields.Optional("delay", &AudioSourceDelay::delay).Optional("clipLengthDelay", &AudioSourceDelay::clipLengthDelay);
    fields.Required("clip", &AudioSourceDelay::clip).Required("toPlay", &AudioSourceDelay::toPlay);
}

void AudioSourceDelay::Awake() {
    // The length of this clip replaces delay: with a 3 s clip, a delay of 1 becomes 3.
    if (clipLengthDelay) delay = clipLengthDelay->Length();
    toPlay->clip = clip;
    toPlay->PlayDelayed(delay);
}

}  // namespace zt
