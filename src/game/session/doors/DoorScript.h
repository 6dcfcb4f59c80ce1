#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Material.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class AudioSource;
class GameControllerScript;
class MeshRenderer;

/// The door of a room. The player opens it by hand, which can be heard; characters just walk through.
class DoorScript : public Component {
public:
    Ref<GameControllerScript> gc;
    float openingDistance = 15;
    Ref<Collider> trigger;           ///< what is aimed at and touched
    Ref<Collider> barrier;           ///< stops bodies and sight
    Ref<Collider> invisibleBarrier;  ///< keeps the player's eyes out of the leaf
    Ref<MeshRenderer> inside, outside;
    MaterialRef closed, open, locked;
    Ref<AudioSource> myAudio;
    ClipRef doorOpen, doorClose, doorLock, doorUnlock, doorLocked;

    bool bDoorOpen = false;
    bool bDoorLocked = false;
    float openTime = 0;  ///< seconds until it shuts
    float lockTime = 0;  ///< seconds until it unlocks
    int silentOpens = 0;
    bool OpenedbyFlood = false;  ///< so its sounds have no captions

    void OpenDoor();
    /// It shuts in its next frame.
    void CloseDoor() { openTime = 0; }
    void LockDoor(float time);
    void UnlockDoor();
    void SilenceDoor();

    static void Describe(Fields& fields);
    void Update() override;
    void OnTriggerStay(Collider& other) override;

private:
    void UpdateHand();
    void OpenByHand();
    void SetOpen(bool value);
    void Show(const MaterialRef& look) const;

    AimTarget aim{*this};
};

}  // namespace zt
