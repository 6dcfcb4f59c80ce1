#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;

/// Plays a clip some real seconds after its creation, or after the length of another clip.
class AudioSourceDelay : public Component {
public:
    float delay = 0;
    ClipRef clipLengthDelay;
    ClipRef clip;
    Ref<AudioSource> toPlay;

    static void Describe(Fields& fields);
    void Awake() override;
};

}  // namespace zt
