#pragma once

#include "engine/audio/Clip.h"
#include "game/characters/NPC.h"

namespace zt {

class AudioSource;
class CC_Trigger;
class Wind;

/// Ravozu Rivera flies from his room to one of his spots, blows down the hall for a while, and flies home.
class VodiduDivuza : public NPC {
public:
    Refs<Object> VodiduDivuzaTriggers;  ///< the spots
    ClipRef blowing, pah;

    float cooldown = 30;  ///< half seconds of rest left
    float timer = 0;      ///< seconds of blowing left
    bool findingAreaToBlow = false;
    bool isBlowing = false;
    Vec3 area{0};                ///< of the spot that he is flying to
    Ref<CC_Trigger> cc_Trigger;  ///< the spot that he last blew at

    void FindAreaToBlow();
    void Blow(CC_Trigger& spot);
    /// Knocks the wind out of him.
    void Halt();
    void FleeTo(Vec3 point);
    void FlyHome() { FleeTo(spawnArea); }

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnFlatten() override;
    void OnUnflatten() override;
    void OnPartyHaveToAttend() override;

private:
    void StopBlowing();
    void StayAtParty();

    Ref<AudioSource> audioSource;
    Vec3 spawnArea{0};
    float idleTime = 0;  ///< seconds that he has been held up on his way
};

/// One of his spots.
class CC_Trigger : public Component {
public:
    Ref<Wind> WindManager;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool IsBlownAt() const;

    Ref<VodiduDivuza> vodiduDivuza;
    float offset = 0;  ///< of the wind's streaks
};

}  // namespace zt
