#pragma once

#include <array>
#include <vector>

#include "engine/audio/Clip.h"
#include "game/characters/NPC.h"

namespace zt {

class AudioQueueScript;
class BullyScript;
class DoorScript;

/// The principal. He wanders the school, chases whoever breaks a rule before his eyes, and gives detention: the
/// office is locked, each time for longer.
class PrincipalScript : public NPC {
public:
    /// Seconds of detention, by the number of earlier ones.
    static constexpr auto lockTime = std::to_array<float>({15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 99});
    static constexpr float kWanderPriority = 2;
    static constexpr float kChasePriority = 8;
    static constexpr float kWhistlePriority = 12;

    // Watching and chasing.
    bool seesRuleBreak = false;
    float timeSeenRuleBreak = 0;
    bool angry = false;
    bool chasing = false;  ///< the chase's time limit runs
    bool stabbedByPlayer = false;
    float currentPriority = 0;  ///< of the faintest noise that he follows
    float HearWhistle = 0;      ///< seconds left of a summons

    // Detention.
    bool inOffice = false;
    int detentions = 0;
    Ref<DoorScript> officeDoor;
    Refs<DoorScript> moreOfficeDoors;
    Vec3 PrincipalWarpPosition{10, 0, 170};
    Vec3 DetentionVictimPosition{10, 4, 160};

    // The bully.
    bool bullySeen = false;
    bool bullyCapture = false;
    float bullyDetention = 0;  ///< seconds left
    int detentionBullyTimes = 0;
    Ref<Object> bullyInDetention;

    Ref<Object> partyLocation;  ///< where he spends his break

    std::array<ClipRef, lockTime.size()> audTimes;
    std::vector<ClipRef> audScolds;
    ClipRef audNoEating, audNoDrinking, audNoBullying, audNoFaculty, audNoLockers, audNoRunning, audNoStabbing;
    ClipRef audNoEscaping, audAfterHours, audDetention, audImComing, aud_Whistle, aud_Delay;

    /// With `PlaySound` it is a summons: he answers, and comes at a run.
    void Hear(Vec3 noise, float priority, bool PlaySound);
    void Stabbed();
    void TargetAnotherPlayer(Vec3 position);
    /// Another player has been given detention.
    void MP_TeleportEvent();

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    /// No exit from the office would reach him.
    void OnDisable() override { inOffice = false; }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPartyHaveToAttend() override;

private:
    void Animate() const;
    void Watch();
    void Hunt();
    void UpdateRuleBreak();
    void UpdateChaseTimer();
    bool IsIdle() const { return coolDown <= 0 && IsStanding(); }
    void SetWalkingPace();
    void Wander();
    void LookForPlayer();
    void TargetPlayer();
    void KeepChasing();
    void CorrectPlayer() const;
    const ClipRef& Reprimand() const;
    bool SeesBullying() const;
    Vec3 BullysFeet() const;
    void FollowBully();
    void TargetBully();
    void bullyTrouble();

    void CatchPlayer();
    void ReturnToOffice();
    void GiveDetention();
    void CalmDown();
    void Sentence(int earlierDetentions) const;
    void Scold() const;
    Refs<DoorScript> OfficeDoors() const;

    Ref<AudioQueueScript> audioDevice;
    Ref<BullyScript> bully;
    float coolDown = 0;   ///< seconds before he may give up a route
    float chaseTime = 0;  ///< seconds left
};

}  // namespace zt
