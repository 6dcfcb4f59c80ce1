#pragma once

#include "engine/scene/Component.h"

namespace zt {

class AudioSource;

/// Plays a source's own clip when the player walks into its trigger.
class SoundOnEnter : public Component {
public:
    Ref<AudioSource> audioSource;

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zt
