#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class AudioSource;
class GameControllerScript;
class MeshRenderer;

/// Someone else's locker: it opens for a moment, which is noisy and against the rules.
class OpenLockerScript : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<MeshRenderer> lockerFront;
    MaterialRef closed, open;
    Ref<Collider> invisibleBarrier;  ///< keeps the inside out of reach while it is closed
    Ref<Collider> trigger;           ///< what the player aims at
    Ref<AudioSource> myAudio;
    ClipRef doorOpen;
    bool bDoorOpen = false;
    float openTime = 0;  ///< seconds until it closes
    int silentOpens = 0;

    void OpenDoor();
    void Silence();

    static void Describe(Fields& fields);
    void Update() override;

private:
    void SetOpen(bool value);

    AimTarget aim{*this};
};

}  // namespace zt
