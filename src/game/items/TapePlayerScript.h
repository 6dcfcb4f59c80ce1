#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"

namespace zt {

class TovinScript;

/// A tape player or a pay phone. Its din fills the school, and the head teacher hears nothing else.
class TapePlayerScript : public Component {
public:
    Ref<Sprite> sprite;
    PictureRef closedSprite;

    void Play();
    /// For a tape that another player has started.
    void Play_MP();

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    bool IsTovinAbout() const;

    PictureRef openSprite;
    Ref<AudioSource> audioDevice;
    Ref<TovinScript> tovin;
};

}  // namespace zt
