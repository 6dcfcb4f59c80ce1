#pragma once

#include "engine/scene/Component.h"

namespace zt {

class AudioSource;

/// Repeats a stretch of the clip that a source plays.
class AudioSourceLoop : public Component {
public:
    Ref<AudioSource> audioSource;
    float LoopStart = 0;
    /// Seconds into the clip; 0 lets it play on.
    float LoopEnd = 0;

    static void Describe(Fields& fields);
    void LateUpdate() override;
};

}  // namespace zt
