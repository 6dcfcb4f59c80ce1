#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;

/// Follows the intro that a source plays with a loop, then removes itself.
class AudioIntroAndLoop : public Component {
public:
    ClipRef Loop;
    Ref<AudioSource> audioDevice;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
