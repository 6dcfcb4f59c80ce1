#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class GameControllerScript;
class MeshRenderer;

/// A door across a hall, which opens for whatever walks into it once two notebooks are collected.
class SwingingDoor : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<Collider> barrier;
    Ref<Object> obstacle;  ///< turns characters away
    Ref<MeshRenderer> inside, outside;
    MaterialRef closed, open, locked;
    MaterialRef buy;  ///< none for a door that cannot be put on sale
    Ref<AudioSource> myAudio;
    ClipRef doorOpen;
    ClipRef tovinDoor;  ///< refuses a quarter that comes too early

    bool SkipRequirement = false;
    bool coinDoor = false;  ///< on sale: only a quarter opens it
    bool requirementMet = false;
    bool bDoorOpen = false;
    bool bDoorLocked = true;
    float openTime = 0;  ///< seconds until it shuts
    float lockTime = 0;  ///< seconds until it unlocks

    /// `SendEvent` is false when another player locked it.
    virtual void LockDoor(float time, bool SendEvent);
    void UnlockDoor();
    virtual void DoorOnSale();
    /// Takes the quarter that was in the selected slot. One that buys nothing falls back into that slot.
    void BuyDoor();

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

protected:
    enum class Look { Closed, Open, Locked, OnSale };

    virtual void Show(Look look) const;
    virtual void Play(const ClipRef& clip) const;
    /// Tells whoever listens that something has pushed it open.
    virtual void MakeNoise(const Collider& pusher) const = 0;

private:
    void UpdateRequirement();
    void SetLocked(bool value, Look look);
    Routine ReturnQuarter(int slot);
};

/// The ordinary one. It needs a parent object of its own.
class SwingingDoorScript : public SwingingDoor {
public:
    void LockDoor(float time, bool SendEvent) override;
    void DoorOnSale() override;

private:
    void Play(const ClipRef& clip) const override;
    void MakeNoise(const Collider& pusher) const override;
};

/// Leads into a dark hall: it has another inner face, and is not heard as far.
class SwingingDoorDarkScript : public SwingingDoor {
public:
    MaterialRef closedDark, openDark, lockedDark, buyDark;

    void LockDoor(float time, bool SendEvent) override;

    static void Describe(Fields& fields);

private:
    void Show(Look look) const override;
    void MakeNoise(const Collider& pusher) const override;
};

/// Open from the start, and heard at any distance.
class SwingingDoorNoNotebooks : public SwingingDoor {
public:
    SwingingDoorNoNotebooks() { SkipRequirement = true; }

private:
    void MakeNoise(const Collider& pusher) const override;
};

}  // namespace zt
