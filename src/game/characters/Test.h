#pragma once

#include "engine/audio/Clip.h"
#include "game/characters/NPC.h"

namespace zt {

class Animator;
class AudioSource;
class Sprite;

/// The Test sleepwalks through the library until it is looked at. Awake, it holds the whole school still for as long
/// as the player watches it, pounces when the player looks away, and blinds whom it touches.
class Test : public NPC {
public:
    float normalSpeed = 20;
    float speed = 1000;  ///< of a pounce; it grows each time the player looks away
    bool wandering = true;
    bool activating = false;
    bool activated = false;
    bool blinding = false;
    bool sightedPlayer = false;  ///< in the last physics step of the hunt

    Ref<Sprite> spriteRenderer;  ///< its first child has another
    ClipRef audActivate, audLoop, audSighted, audBlindStart, audBlindLoop;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnFlatten() override;

private:
    void Hunt();
    void StopNPCs(bool stop);
    void Show(bool shown) const;
    void Reset();
    Routine WakeUp();
    Routine Blind();
    Routine PlayThenLoop(ClipRef first, ClipRef loop);

    Ref<AudioSource> audioSource;
    Ref<Animator> animator;
};

}  // namespace zt
