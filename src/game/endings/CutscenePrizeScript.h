#pragma once

#include "engine/scene/Component.h"

namespace zt {

class AudioSource;

/// The vehicle of a cutscene, whose motor is pitched by its cues.
class CutscenePrizeScript : public Component {
public:
    float Magnitude = 0;  ///< above the motor's own pitch
    Ref<AudioSource> motorAudio;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
