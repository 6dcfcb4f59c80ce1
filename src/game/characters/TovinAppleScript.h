#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class AudioSource;
class PlayerScript;

/// The head teacher thanks the player for an apple, and takes his time over it.
class TovinAppleScript : public Component {
public:
    Ref<PlayerScript> ps;
    Ref<Object> tovinApple, tovinNormal;  ///< his figures
    Ref<Animator> tovinSprite;
    Ref<AudioSource> Main;  ///< its pitch sets the pace
    Ref<AudioSource> tov_apple, crunch1;
    ClipRef tov_thanks, aud_Yum, crunchClip1, crunchClip2;

    static void Describe(Fields& fields);
    void Update() override;

private:
    enum class Phase { Idle, Thanking, Eating };

    void Thank();
    void Eat();
    void Crunch();
    void Finish();
    void ShowApple(bool shown) const;

    Phase phase = Phase::Idle;
    float delay = 0;     ///< seconds left of the phase
    float delay1 = 0;    ///< seconds to the next crunch
    float setPitch = 1;  ///< how fast the phases pass
};

}  // namespace zt
