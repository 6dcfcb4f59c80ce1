#pragma once

#include "engine/audio/Clip.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class GameControllerScript;
class NotebookScript;
class Particles;
class RandomEvent;

/// Owns the school's fog: the fog machine's, the view under water, and the Test's blindness.
class FogScript : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<RandomEvent> events;
    Ref<Particles> fogParticle;
    Ref<AudioSource> fogDevice;
    ClipRef aud_fogStopped;
    Color normalColor = kWhite;
    /// As every machine of a multiplayer game counts them. The first is of math.
    Refs<NotebookScript> OrderOfNotebooks;
    /// The characters that a multiplayer room may switch off, in the order of its choices.
    Refs<Object> OrderOfCharacters;

    bool started = false;  ///< the machine runs
    float timer = 0;       ///< seconds until it stops
    bool blinding = false;
    bool stopFog = false;   ///< someone else colours the fog
    bool FloodFog = false;  ///< the camera is under water

    /// Runs the machine for that many seconds.
    void StartFading(float time);
    void TheTest_BlindPlayer();
    void TheTest_StopBlinding();

    static void Describe(Fields& fields);
    void Update() override;
    void LateUpdate() override;

private:
    Routine Fade(float from, float to);
    void UpdateWaterView();

    RoutineHandle fading;
};

/// Switches the scene's fog on.
void SetFog(Color color, float density);
void ClearFog();

}  // namespace zt
