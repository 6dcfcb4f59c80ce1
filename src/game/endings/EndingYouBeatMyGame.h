#pragma once

#include <array>

#include "engine/audio/Clip.h"
#include "engine/render/Picture.h"
#include "game/endings/Ending.h"

namespace zt {

class Sprite;

/// The head teacher makes a speech, and then the game seems to break.
class EndingYouBeatMyGame : public Ending {
public:
    Ref<AudioSource> Music;
    Ref<AudioSource> ElevatorSound;  ///< the speech waits for it
    Ref<AudioSource> Tovin;
    Ref<Sprite> TovinSprite;
    std::array<PictureRef, 2> TovinSprites;  ///< silent, talking
    std::vector<ClipRef> TovinSays;          ///< the first eight are the speech
    Ref<Object> loadMainMenu;
    float GlitchTime = 0;      ///< seconds into the music; drawn as the ending starts
    int TovinSaysCount = 0;    ///< lines of the speech said
    int GlitchCount = 0;       ///< lines blurted out in the glitch
    float LightingChange = 0;  ///< until the light changes colour again in the glitch

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override { HoldToWalk(10); }

private:
    Routine Perform();
    Routine Speak(float untilSeconds);
    Routine Glitch();
    Routine Crash();
    void ThrowVoice();
};

}  // namespace zt
