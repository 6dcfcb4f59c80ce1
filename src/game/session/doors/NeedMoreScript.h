#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class GameControllerScript;
class NPC;
class SwingingDoor;

/// On a swinging door: tells whoever comes too early that it takes two notebooks to pass.
class NeedMoreScript : public Component {
public:
    Ref<GameControllerScript> gc;
    ClipRef tovinDoor;
    Ref<SwingingDoor> swingingDoor;
    Ref<AudioSource> audioDevice;
    bool Optimized = false;  ///< characters are not watched
    Refs<NPC> characters;

    void NeedMore();

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool IsTooEarly() const;
};

}  // namespace zt
