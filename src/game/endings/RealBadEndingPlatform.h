#pragma once

#include "engine/audio/Clip.h"
#include "game/endings/Ending.h"

namespace zt {

class Animator;

/// A walkway in the sky, where the head teacher catches up and bans the player.
class RealBadEndingPlatform : public Ending {
public:
    Ref<Object> Tovin;  ///< his figure
    Ref<Animator> TovinAnim;
    Ref<AudioSource> TovinSlap;
    ClipRef Slap;
    Ref<Object> Signs;
    float Interval = 1;  ///< seconds between slaps

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    enum class Stages { Fleeing, Stopped, Turned, Banned };

    void Close();
    void Ban();

    bool SummonTovin = false;
    Stages Stage = Stages::Fleeing;
    float Duration = 0;  ///< since the summon
    float timeToMove = 3;
};

}  // namespace zt
