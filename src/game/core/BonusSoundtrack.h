#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;

/// Plays its tracks in a random order, for ever, on a source of its own.
class BonusSoundtrack : public Component {
public:
    std::vector<ClipRef> music;
    ClipRef previousMusic;
    ClipRef currentMusic;
    ClipRef nextMusic;
    Ref<AudioSource> audioDevice;
    bool playOnAwake = false;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

    void StartMusic();

private:
    void PlayNext();
};

}  // namespace zt
