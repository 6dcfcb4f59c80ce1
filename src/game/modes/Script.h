#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;

/// A trigger that plays a sound and then closes the game. The one named "Untitled2", reached from the party's broken
/// ending, is how NULL is found.
class Script : public Component {
public:
    Ref<AudioSource> audioDevice;
    ClipRef SecondaryAudioNoise;  ///< what it plays instead, when the room's door is still for sale or the party is on
    bool played = false;

    static void Describe(Fields& fields);
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool IsDiscovery() const;
};

}  // namespace zt
