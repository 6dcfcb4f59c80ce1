#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class AudioSource;
class NullRotation;
class NullRotationManager;
class PlayerScript;

/// What follows NULL's last hit: the school is torn down around a small room where a note waits. When its screen is
/// closed he says his last words, the room shudders once more, and the run goes back to the mode select.
class NullEndingScript : public Component {
public:
    static constexpr float kGlitchFrom = 7.8f, kGlitchUntil = 10.08f;

    Ref<AudioSource> audioDevice;
    ClipRef nullClip, GameOver;
    Ref<Object> characters;
    Ref<Animator> NullAnim;
    bool initEnding = false;
    Refs<NullRotation> LastNULLRotations;
    float time = 0;
    Ref<NullRotationManager> Manager;
    Ref<PlayerScript> ps;
    bool InitEnding_Glitch = false;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    /// From the note's screen, once it is put away.
    void InitEnding();

private:
    void TickLast() const;
    Routine GlitchLast();
    Routine DeleteRemaining();
};

}  // namespace zt
