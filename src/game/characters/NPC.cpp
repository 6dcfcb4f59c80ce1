/*
 * Moves a character between targets on any floor and keeps its shared state up to date. SetTarget
 * is the usual entry: a target on the same floor goes straight to the navigation agent, another
 * floor goes through PlanRide, which stores the real target in savedPosition and walks to an
 * elevator first. While wantsElevate or usingElevate is set, new targets are ignored. Update gives
 * up rides that have become impossible, sends or follows the multiplayer pose, and turns changes
 * in flattening and the party into calls of the virtual hooks.
 */
#include "game/characters/NPC.h"

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/characters/AILocationSelectorScript.h"
#include "game/events/PartyScript.h"
#include "game/events/RandomEvent.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/SchoolLights.h"

namespace zt {
namespace {

const Registration<NPC> registration{"NPC"};

constexpr float kFlatScaleLoss = 1.2f;
constexpr float kFlatPitchGain = 0.75f;
/// A fleeing character aims this many times its distance from the threat farther away.
constexpr float kFleeFactor = 2.5f;
constexpr float kFleeByElevatorWithin = 100;
constexpr Vec3 kHidingFromTopFloor{110, 0, 230};
// Bounds the search in WanderAround. If every draw is refused, the character keeps the route it
// has.
constexpr int kMostWanderDraws = 64;

Vec3 DrawWanderPoint(AILocationSelectorScript& picker, NPC::WanderType type) {
    switch (type) {
        case NPC::WanderType::Rooms: return picker.GetNewTargetRoom();
        case NPC::WanderType::Halls: return picker.GetNewTargetHallway();
        default: return picker.GetNewTarget();
    }
}

}  // namespace

void NPC::Describe(Fields& fields) {
    fields.Optional("Partygoer", &NPC::Partygoer);
    fields.Optional("downstairHiding", &NPC::downstairHiding).Optional("upstairHiding", &NPC::upstairHiding);
    fields.State("forcedToStop", &NPC::forcedToStop).State("floor", &NPC::floor);
    fields.State("wantsElevate", &NPC::wantsElevate).State("usingElevate", &NPC::usingElevate);
    fields.State("savedPosition", &NPC::savedPosition).State("FlattenDuration", &NPC::FlattenDuration);
    fields.State("AttendingParty", &NPC::AttendingParty).State("OnPartyHavingFun", &NPC::OnPartyHavingFun);
    fields.Readout("Speed", &NPC::Speed).Readout("IsFlatten", &NPC::IsFlatten);
    fields.Readout("Destination", &NPC::Destination);
    fields.Action("SetSpeed", &NPC::SetSpeed).Action("SetTarget", &NPC::ClearTargetsAndSetTarget);
    fields.Action("SetPosition", &NPC::SetPosition).Action("StopAllNPCs", &NPC::StopAllNPCs);
}

void NPC::Awake() {
    currentAgent = Get<NavAgent>();
    m_Speed = currentAgent->speed;
    GameManager = Find<GameControllerScript>();
    es = FindAll<ElevatorScript>();
    // ElevatorToward and GetNearestElevator pick by position in this list, so the order by floor
    // must hold.
    std::ranges::sort(es, {}, [](const Ref<ElevatorScript>& elevator) { return elevator->floor; });
    wandererScript = Find<AILocationSelectorScript>();
    floor = GetFloor();
    // Both the received and the smoothed pose start at the present one, so the character stays in
    // place until a first message arrives.
    MP_Position = MP_CurrentPos = Position();
    MP_Rotation = MP_CurrentRot = object.Rotation();
    OriginalScale = object.LocalScale();
}

void NPC::Update() {
    floor = GetFloor();
    if (MyAgent().IsOnMesh()) {
        // The scaled speed depends on the length of the frame, so it has to be worked out again
        // every time.
        if (m_FrameDependentSpeed) UpdateNPCSpeed();
        MyAgent().isStopped = forcedToStop;
    }
    if (IsMultiplayer()) IsDrivenHere() ? SendPose() : FollowReceivedPose();
    if (wantsElevate && (!GameManager->AreHallsOpen() || ElevatorToward(savedPosition).unavailable)) {
        // Cleared first, because WanderAround does nothing for a character that still wants an
        // elevator while the halls are open.
        wantsElevate = false;
        WanderAround();
    }
    UpdateFlattening();
    if (RandomEvent::instance) UpdateParty(RandomEvent::instance->party);
}

NavAgent& NPC::MyAgent() const {
    // The lookup serves callers that come before Awake has filled the field.
    return currentAgent ? *currentAgent : *Get<NavAgent>();
}

PlayerScript& NPC::Player() const {
    return *GameManager->player;
}

bool NPC::IsTovin() const {
    return Name() == "Tovin";
}

// Speed.

void NPC::SetSpeed(float value) {
    // Keeps the unscaled value, from which UpdateNPCSpeed starts each time; scaling the agent's
    // own speed would add up from frame to frame.
    m_Speed = value;
    MyAgent().speed = value;
    if (m_FrameDependentSpeed) UpdateNPCSpeed();
}

void NPC::SetFrameDependentSpeed(bool value) {
    m_FrameDependentSpeed = value;
    SetSpeed(m_Speed);
}

void NPC::UpdateNPCSpeed() {
    // If the step is 0.02 s, a frame of 0.05 s gives 0.4 of the speed, and so the distance of one
    // step. Shorter frames leave the speed unchanged.
    MyAgent().speed = m_Speed * (Time::kFixedStep / std::max(Time::UnscaledDelta(), Time::kFixedStep));
}

Vec3 NPC::GetVelocity() const {
    return MyAgent().Velocity();
}

bool NPC::IsStanding(float slowest) const {
    return Length(MyAgent().Velocity()) <= slowest && !wantsElevate && !usingElevate;
}

void NPC::StopAllNPCs(bool stop) {
    // One who was switched off while stopped must not come back so.
    for (const Ref<NPC>& character : FindAll<NPC>(stop ? Inactive::Skip : Inactive::Include))
        character->forcedToStop = stop;
}

void NPC::Hurt(float damage) const {
    Player().TakeDamage(damage);
    // Read after the damage has been dealt, so that the fatal blow itself sets the target.
    if (Player().health <= 0) Player().cameraScript->gameOverCharacterTarget = object;
}

// Sight.

int NPC::GetFloor() const {
    return FloorOf(Position().y);
}

bool NPC::IsInSameFloor() const {
    if (!InSchool()) return true;
    // During a code red the player goes unseen on any floor unless the flashlight is on.
    if (RandomEvent::instance && RandomEvent::instance->codeRed && !GameManager->flashlight->on) return false;
    return GetFloor() == FloorOf(Player().Position().y);
}

bool NPC::SeesPlayer(float eyeHeight) const {
    return IsInSameFloor() && HasLineOfSight(Position() + kUp * eyeHeight, Player());
}

bool NPC::HasLineOfSight(Vec3 eye, const PlayerScript& player) {
    if (player.isInvisible) return false;
    const Ref<Collider> seen = FirstInSight(eye, player.Position());
    // The first thing hit must be the player. A wall in between, or no hit at all, counts as
    // unseen.
    return seen && IsPlayer(*seen);
}

Ref<Collider> NPC::FirstInSight(Vec3 eye, Vec3 point) {
    const auto hit = Physics::Raycast({eye, point - eye}, {.mask = kBlocksSight, .triggers = Triggers::Ignore});
    return hit ? hit->collider : nullptr;
}

// Routing.

Vec3 NPC::Destination() const {
    // During a ride the agent's own destination is at most a stop on the way, so the stored target
    // is the answer.
    return wantsElevate || usingElevate ? savedPosition : MyAgent().Destination();
}

void NPC::SetTarget(Vec3 target) {
    // WanderAround clears wantsElevate when the halls are closed, so the SetTarget that it calls
    // does not come back here.
    if (wantsElevate && !GameManager->AreHallsOpen()) return WanderAround();
    if (wantsElevate || usingElevate) return;
    FloorOf(target.y) == GetFloor() ? SetDestination(target) : PlanRide(target);
}

void NPC::ClearTargetsAndSetTarget(Vec3 target) {
    if (!PlaysTovin()) wantsElevate = false;
    SetTarget(target);
}

bool NPC::MayRoute() const {
    if (!IsMultiplayer()) return true;
    // Tovin is routed by the main player, unless a human plays him. The others are routed on every
    // machine but that of whoever plays Tovin.
    return IsTovin() ? IsMainPlayer() && !IsTovinHuman() : !PlaysTovin();
}

void NPC::SetDestination(Vec3 target, bool HeightCheck) {
    if (!MayRoute() || !MyAgent().IsOnMesh()) return;
    // Without HeightCheck the point goes to the agent whatever its floor. PlanRide relies on this
    // to send the character to the elevator without planning another ride.
    if (HeightCheck && GetFloor() == 2 && FloorOf(target.y) == 3) return PlanRide(target);
    MyAgent().SetDestination(target);
}

/// Heads for the elevator that takes it one floor nearer to the target. With no elevators it gets as near as it can.
void NPC::PlanRide(Vec3 target) {
    if (es.empty()) return SetDestination(target);
    if (!PlaysTovin()) wantsElevate = true;
    savedPosition = target;
    // The comparison serves as the index: space 0 for a ride up, space 1 for a ride down.
    SetDestination(ElevatorToward(target).npcSpaces.at(FloorOf(target.y) < GetFloor())->Position());
}

ElevatorScript& NPC::ElevatorToward(Vec3 target) const {
    // An elevator is found by the upper of the two floors it joins. From floor 1 toward 3 that is
    // 2, so index 0; from 3 toward 1 it is 3, so index 1. The clamp covers a school with a single
    // elevator, but the list must not be empty, which PlanRide tests beforehand.
    const int upperFloor = FloorOf(target.y) > GetFloor() ? GetFloor() + 1 : GetFloor();
    return *es.at(std::clamp(upperFloor - 2, 0, static_cast<int>(es.size()) - 1));
}

ElevatorScript& NPC::GetNearestElevator() const {
    if (GetFloor() != 2) return GetFloor() == 1 ? *es.front() : *es.back();
    return Distance(es.back()->Position(), Position()) > Distance(es.front()->Position(), Position()) ? *es.back()
                                                                                                      : *es.front();
}

void NPC::SetPosition(Vec3 position) {
    if (!IsTovin() && (IsMainPlayer() || PlaysTovin())) return;
    MyAgent().Warp(position);
}

void NPC::WanderAround(WanderType type) {
    if (IsTovin() && IsTovinHuman()) return;
    // With the halls closed the ride is off, and the kind of place asked for is widened to all.
    if (wantsElevate && !GameManager->AreHallsOpen()) {
        wantsElevate = false;
        type = WanderType::All;
    }
    if (wantsElevate || usingElevate) return;
    // A guest heads for the party instead of a random point, and is left alone once it is having
    // fun there.
    if (Partygoer && AttendingParty) {
        if (!OnPartyHavingFun) AttendParty();
        return;
    }
    if (!wandererScript) return;

    // In the finale nobody leaves the floor that has the exits.
    const bool staysDown = GameManager->finaleMode && GetFloor() == 1;
    for (int draw = 0; draw < kMostWanderDraws; ++draw) {
        const Vec3 point = DrawWanderPoint(*wandererScript, type);
        if (staysDown && point.y > GroundOf(1)) continue;
        return SetTarget(point);
    }
}

void NPC::AttendParty() {
    if (RandomEvent::instance) ClearTargetsAndSetTarget(RandomEvent::instance->PartyManager->Position());
}

void NPC::FleeFromTarget(Vec3 threat) {
    if (!es.empty() && !wantsElevate) {
        const ElevatorScript& elevator = GetNearestElevator();
        // The elevator must be near, on this character's floor and not moving; otherwise it flees
        // on foot.
        if (Distance(elevator.Position(), Position()) < kFleeByElevatorWithin && elevator.CurrentFloor() == floor &&
            !elevator.elevating) {
            // Indexed by the floor it is on: floor 1 takes upstairHiding, floor 2 downstairHiding,
            // floor 3 the constant.
            return SetTarget(std::array{upstairHiding, downstairHiding, kHidingFromTopFloor}.at(floor - 1));
        }
    }
    // At 10 with the threat at 6, it aims for 10 + 4 * 2.5 = 20. Keeping its own height makes this
    // a target on the same floor.
    SetTarget(WithY(Position() + (Position() - threat) * kFleeFactor, Position().y));
}

// The pose in multiplayer.

bool NPC::IsDrivenHere() const {
    // A human Tovin is driven by the machine of his player; everything else by the one that runs
    // the school.
    return IsTovin() && IsTovinHuman() ? PlaysTovin() : RunsTheSchool();
}

void NPC::SendPose() {
    if (poseBeat.Due(Position(), object.Rotation()))
        ClientSend::NPCMovement(Name(), Position(), ToEuler(object.Rotation()));
}

void NPC::FollowReceivedPose() {
    if (!NearlyEqual(Position(), MP_Position)) {
        // Moves the smoothed position part of the way on each call, so that received jumps look
        // like walking.
        MP_CurrentPos = Lerp(MP_CurrentPos, MP_Position, PoseCatchUp());
        object.SetPosition(MP_CurrentPos);
    }
    if (!NearlyEqual(object.Rotation(), MP_Rotation)) {
        // Only Tovin's turning is smoothed; the others take the received rotation at once.
        MP_CurrentRot = IsTovin() ? Lerp(MP_CurrentRot, MP_Rotation, PoseCatchUp()) : MP_Rotation;
        object.SetRotation(MP_CurrentRot);
    }
}

// Flattening and the party.

bool NPC::IsFlatten() const {
    return m_IsFlatten && !Player().IsFlat;
}

void NPC::UpdateFlattening() {
    if (m_IsFlatten) FlattenDuration -= Time::Delta();
    // The hooks run only when the state changes. Adding time while the character is flat prolongs
    // it without a second OnFlatten.
    if (const bool flat = FlattenDuration > 0; flat != m_IsFlatten) SetFlat(flat);
}

void NPC::SetFlat(bool flat) {
    m_IsFlatten = flat;
    // Both scales come from the one saved in Awake, so repeated flattening does not wear the
    // character down.
    object.SetLocalScale(flat ? OriginalScale - kUp * kFlatScaleLoss : OriginalScale);
    if (const auto voice = Get<AudioSource>()) voice->pitch = TimeSpeed() + (flat ? kFlatPitchGain : 0);
    flat ? OnFlatten() : OnUnflatten();
}

void NPC::UpdateParty(bool party) {
    if (!Partygoer || party == AttendingParty) return;
    // Set before the hook, so that code called from it already finds the character attending.
    AttendingParty = party;
    if (party) {
        OnPartyHaveToAttend();
    } else {
        OnPartyHavingFun = false;
    }
}

}  // namespace zt
