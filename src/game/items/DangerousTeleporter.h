#pragma once

#include "engine/audio/AudioSource.h"

namespace zt {

class GameControllerScript;

/// Throws the player through a dozen of the places that characters wander to, ever more slowly.
class DangerousTeleporter : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<AudioSource> audioDevice;
    ClipRef teleportSound;

    void UseTeleporter();
    /// One jump.
    void Teleport();
    void PlaySound() const;

    static void Describe(Fields& fields);

private:
    Routine Jumps();
};

}  // namespace zt
