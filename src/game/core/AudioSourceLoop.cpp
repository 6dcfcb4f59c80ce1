/*
 * Checks the playback position in LateUpdate and jumps back by the length of the loop once LoopEnd
 * is reached.
 */
#include "game/core/AudioSourceLoop.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<AudioSourceLoop> registration{"AudioSourceLoop"};

}  // namespace

void AudioSourceLoop::Describe(Fields& fields) {
    fields.Required("audioSource", &AudioSourceLoop::audioSource);
    fields.Optional("LoopStart", &AudioSourceLoop::LoopStart).Optional("LoopEnd", &AudioSourceLoop::LoopEnd);
}

void AudioSourceLoop::LateUpdate() {
    if (LoopEnd <= 0 || !audioSource->IsPlaying()) return;
    const float time = audioSource->PlaybackTime();
    // Going back by the length rather than to LoopStart keeps the overshoot: in a loop from 10 to
    // 30, 30.02 becomes 10.02.
    if (time >= LoopEnd) audioSource->Seek(time - (LoopEnd - LoopStart));
}

}  // namespace zt
