#pragma once

#include "engine/audio/Clip.h"
#include "game/characters/NPC.h"

namespace zt {

class Animator;
class AudioQueueScript;
class AudioSource;

/// Zuriz gallops through the halls. At the sight of the player he blows a bubble, cannot help spitting it, and is
/// sorry.
class ZurizScript : public NPC {
public:
    bool IsLookingAtPlayer = false;
    bool spitting = false;  ///< from the first puff until the gum is gone
    float goSpitting = 0;   ///< seconds until the gum flies
    float coolDown = 0;     ///< seconds until he has new gum

    Ref<Object> gumSpit;  ///< the template
    Ref<Object> gum;      ///< in flight
    Ref<Object> gumPosition;
    Ref<Animator> anim;
    Ref<AudioQueueScript> audioDevice2;
    std::vector<ClipRef> aud_aboutToSpit, aud_idle, aud_watchOut, aud_sorry, aud_sorryNPC;
    ClipRef aud_spit, aud_blowing;

    void SorryForPlayer();
    void SorryForNPC();

    static void Describe(Fields& fields);
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Wander();
    void GoSpit();
    void Spit();
    void WalkOn();

    Ref<AudioSource> audioDevice;
    Vec3 MP_PreviousPosition{0};  ///< at the last physics step, where another machine moves him
};

}  // namespace zt
