#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;

/// Keeps the pitch of the source on its object at the game's speed.
class AudioSourceSpeed : public Component {
public:
    Ref<AudioSource> audioSource;

    void OnEnable() override;
    void OnDisable() override;

private:
    float speed = 1;
    Subscription watching;
};

/// The same for a source anywhere.
class CustomAudioSource_AudioSourceSpeed : public AudioSourceSpeed {
public:
    static void Describe(Fields& fields);
};

}  // namespace zt
