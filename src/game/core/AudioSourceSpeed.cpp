#include "game/core/AudioSourceSpeed.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<AudioSourceSpeed> registration{"AudioSourceSpeed"};
const Registration<CustomAudioSource_AudioSourceSpeed> customRegistration{"CustomAudioSource_AudioSourceSpeed"};

}  // namespace

void AudioSourceSpeed::OnEnable() {
    if (!audioSource) audioSource = Get<AudioSource>();
    speed = Settings::GetFloat("TimeSpeed", 1);
    audioSource->pitch = speed;
    // The same speed set again must not undo a pitch that the game has bent since.
    watching = Settings::Watch<float>("TimeSpeed", [this](float value) {
        if (std::exchange(speed, value) != value && audioSource) audioSource->pitch = value;
    });
}

void AudioSourceSpeed::OnDisable() {
    watching = {};
}

void CustomAudioSource_AudioSourceSpeed::Describe(Fields& fields) {
    fields.Required("audioSource", &AudioSourceSpeed::audioSource);
}

}  // namespace zt
