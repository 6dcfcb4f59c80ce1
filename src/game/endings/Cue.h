#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zt {

class Animator;
class AudioSource;
class CutscenePrizeScript;

/// One moment of a cutscene, which the cutscene's animation switches on: a sound, a trigger, a line on the HUD, or
/// the pitch of the vehicle's motor.
class Cue : public Component {
public:
    bool IsAnimation = false;
    bool IsAudio = false;
    Ref<AudioSource> aud;  ///< its own when none is given
    Ref<Animator> Anim;
    std::string Trigger;
    bool IsMessage = false;
    std::string Message;  ///< with backslash escapes
    float Duration = 5;
    bool SetPitch = false;
    float Pitch = 1;
    Ref<CutscenePrizeScript> Prize;

    static void Describe(Fields& fields);
    void Awake() override;
    void OnEnable() override;
};

}  // namespace zt
