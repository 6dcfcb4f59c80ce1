#pragma once

#include "engine/scene/Component.h"
#include "game/multiplayer/PoseBeat.h"

namespace zt {

class AILocationSelectorScript;
class ElevatorScript;
class GameControllerScript;
class NavAgent;
class PlayerScript;

/// What every computer-driven character can do: walk, ride the elevators, wander, flee, see, be flattened, go to the
/// party, and keep its pose the same on every machine. A subclass's `Awake` and `Update` call this class's first.
class NPC : public Component {
public:
    enum class WanderType { All, Rooms, Halls };

    static constexpr LayerMask kBlocksSight = LayerMask::Of({Layer::Default, Layer::Ground});

    Ref<GameControllerScript> GameManager;
    Ref<AILocationSelectorScript> wandererScript;  ///< none in a scene without wander points
    Ref<NavAgent> currentAgent;
    bool forcedToStop = false;
    int floor = 1;

    // Elevators.

    Refs<ElevatorScript> es;    ///< the lower one first
    bool wantsElevate = false;  ///< it is on its way to one
    bool usingElevate = false;  ///< one is carrying it
    Vec3 savedPosition{0};      ///< where it goes after the ride
    Vec3 downstairHiding{-45, 0, 45};
    Vec3 upstairHiding{45, 20, 165};

    // The party.

    bool Partygoer = false;
    bool AttendingParty = false;
    bool OnPartyHavingFun = false;

    /// Seconds left; setting it above 0 flattens the character.
    float FlattenDuration = 0;
    Vec3 OriginalScale{1};

    /// As last received from the machine that drives it.
    Vec3 MP_Position{0};
    Quat MP_Rotation = kNoRotation;

    bool IsTovin() const;
    NavAgent& MyAgent() const;
    PlayerScript& Player() const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float value);
    bool FrameDependentSpeed() const { return m_FrameDependentSpeed; }
    /// While on, a long frame moves it no farther than a physics step would.
    void SetFrameDependentSpeed(bool value);
    void UpdateNPCSpeed();
    /// What it drags others along with.
    virtual Vec3 GetVelocity() const;
    /// It moves no faster than that, and neither waits for an elevator nor rides one.
    bool IsStanding(float slowest = 1) const;

    /// A flat player sees flat characters eye to eye, so they do not count as flat.
    bool IsFlatten() const;
    int GetFloor() const;
    /// The precondition of sight: the same floor, and light to see by.
    bool IsInSameFloor() const;
    /// From that far above its origin. The nametag is the caller's to test.
    bool SeesPlayer(float eyeHeight = 0) const;
    /// No wall or door is between the point and a player who is not invisible. For watchers of other classes too.
    static bool HasLineOfSight(Vec3 eye, const PlayerScript& player);
    /// What a watcher sees first in the direction of a point.
    static Ref<Collider> FirstInSight(Vec3 eye, Vec3 point);
    /// Whether this machine decides where it goes: always, in single player.
    bool IsDrivenHere() const;
    static void StopAllNPCs(bool stop);
    /// If the player dies of it, the game-over view shows this character.
    void Hurt(float damage) const;

    // Routing.

    /// Where it is going in the end, after any ride.
    Vec3 Destination() const;
    /// On any floor. Ignored on the way to an elevator and in one.
    void SetTarget(Vec3 target);
    /// The same, giving up the way to an elevator.
    void ClearTargetsAndSetTarget(Vec3 target);
    /// On this floor; with `HeightCheck`, also from the second to the third.
    void SetDestination(Vec3 target, bool HeightCheck = false);
    /// For the elevator that lets it out.
    void SE(Vec3 target) { SetDestination(target, true); }
    /// Warps it.
    void SetPosition(Vec3 position);
    void WanderAround(WanderType type = WanderType::All);
    void AttendParty();
    /// On the middle floor it is in fact the farther one.
    ElevatorScript& GetNearestElevator() const;
    void FleeFromTarget(Vec3 threat);

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    virtual void OnFlatten() {}
    virtual void OnUnflatten() {}
    virtual void OnPartyHaveToAttend() {}

private:
    bool MayRoute() const;
    void PlanRide(Vec3 target);
    ElevatorScript& ElevatorToward(Vec3 target) const;
    void SendPose();
    void FollowReceivedPose();
    void UpdateFlattening();
    void SetFlat(bool flat);
    void UpdateParty(bool party);

    float m_Speed = 0;
    bool m_FrameDependentSpeed = false;
    bool m_IsFlatten = false;
    Vec3 MP_CurrentPos{0};
    Quat MP_CurrentRot = kNoRotation;
    PoseBeat poseBeat;
};

}  // namespace zt
