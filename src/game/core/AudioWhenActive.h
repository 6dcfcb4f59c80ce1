#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class Picture;

/// Slaps, with a sound, each time that something switches its signal object on.
class AudioWhenActive : public Component {
public:
    Ref<Object> objectToActivate;
    ClipRef toPlay;
    AssetRef<Picture> normal;
    AssetRef<Picture> slappedMode;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

private:
    Routine Slap();

    bool isPlayed = false;
};

}  // namespace zt
