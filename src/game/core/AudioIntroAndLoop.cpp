/*
 * Waits in Update until the intro on audioDevice is nearly over, then gives that source the
 * looping clip and removes this component.
 */
#include "game/core/AudioIntroAndLoop.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace zt {
namespace {

const Registration<AudioIntroAndLoop> registration{"AudioIntroAndLoop"};

}  // namespace

void AudioIntroAndLoop::Describe(Fields& fields) {
    fields.Required("Loop", &AudioIntroAndLoop::Loop).Required("audioDevice", &AudioIntroAndLoop::audioDevice);
}

void AudioIntroAndLoop::Update() {
    // With no clip playing, the loop starts at once.
    if (audioDevice->IsPlayingClip()) {
        // Two frames early, so that no gap is heard.
        const float handOver = audioDevice->clip->Length() - 2 * Time::UnscaledDelta();
        // At 60 frames a second, a 10 s intro hands over from about 9.97 s on.
        if (audioDevice->PlaybackTime() < handOver) return;
    }
    audioDevice->loop = true;
    audioDevice->PlayClip(Loop);
    Destroy(*this);
}

}  // namespace zt
