/*
 * Runs outings as a cycle: Update counts down the wait in the closet and calls SetOut, FixedUpdate
 * picks the next point after an arrival, and GoHome ends the outing and draws a new wait. A party
 * suspends this, and its end sends him home. SodaEffectScript adds GetVelocity to whoever the
 * broom holds, so on a machine that does not drive him the velocity is worked out from his
 * positions.
 */
#include "game/characters/SweepScript.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/SodaEffectScript.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<SweepScript> registration{"SweepScript"};

constexpr std::string_view kCloset = "SweepClosetTrigger";
constexpr int kPointsPerOuting = 5;
/// From farther away, what he says in his closet gets no caption.
constexpr float kClosetEarshot = 40;

float DrawWait() {
    return Random::Float(120, 180);
}

}  // namespace

void SweepScript::Describe(Fields& fields) {
    using Self = SweepScript;
    NPC::Describe(fields);
    fields.Required("aud_Sweep", &Self::aud_Sweep).Required("aud_Intro", &Self::aud_Intro);
    fields.Required("aud_Party", &Self::aud_Party);
    fields.State("waitTime", &Self::waitTime).State("active", &Self::active).State("wanders", &Self::wanders);
    fields.State("onCloset", &Self::onCloset);
}

void SweepScript::Start() {
    // The starting position becomes his home, so he has to be placed in the closet: waitTime falls
    // nowhere else.
    MP_PreviousPosition = origin = Position();
    waitTime = DrawWait();
}

void SweepScript::Update() {
    NPC::Update();
    Get<Animator>()->SetBool("sweeping", Length(GetVelocity()) > 1);
    Get<Animator>()->SetBool("party", OnPartyHavingFun);
    if (AttendingParty) {
        if (!std::exchange(onParty, true)) Say(aud_Party);
        return;
    }

    Time::CountDown(coolDown);
    if (onCloset) Time::CountDown(waitTime);
    if (waitTime <= 0 && !active) SetOut();
    if (std::exchange(onParty, false)) GoHome();
    // Repeated each frame, so that a target set by something else does not draw him away between
    // outings.
    if (!active) ClearTargetsAndSetTarget(origin);
}

void SweepScript::FixedUpdate() {
    // Stands before the party check, so the velocity stays current there too. A move of 0.4 in a
    // step of 0.02 seconds would give 20.
    if (!IsDrivenHere()) MP_Velocity = (Position() - std::exchange(MP_PreviousPosition, Position())) / Time::kFixedStep;
    if (AttendingParty) return;
    if (wanders >= kPointsPerOuting) {
        GoHome();
    } else if (active && coolDown <= 0 && HasArrived()) {
        Wander();
    }
}

Vec3 SweepScript::GetVelocity() const {
    return IsDrivenHere() ? NPC::GetVelocity() : MP_Velocity;
}

bool SweepScript::HasArrived() const {
    constexpr float kNear = 2;
    const bool isNear = Distance(Position(), Destination()) <= kNear;
    // Within 2 of the point the speed limit for standing is a loose 5; farther off it is 0.1, so
    // he also moves on when something has stopped him on the way.
    return IsStanding(isNear ? 5 : 0.1f);
}

/// The first point is still of the last outing's kind.
void SweepScript::SetOut() {
    active = true;
    wanders = 0;
    // wanders is still 0 here, which keeps Wander from queueing aud_Sweep ahead of aud_Intro.
    Wander();
    wanderLocation = Random::Rounded(0, 1) == 0 ? WanderType::Rooms : WanderType::Halls;
    Say(aud_Intro);
    if (wanderLocation == WanderType::Rooms) Say(aud_Sweep);
}

void SweepScript::Wander() {
    WanderAround(wanderLocation);
    if (wanderLocation == WanderType::Rooms && wanders > 0) Say(aud_Sweep);
    // Gives him a second to start moving; otherwise the next physics step could take him, still at
    // rest, for arrived.
    coolDown = 1;
    ++wanders;
}

void SweepScript::GoHome() {
    ClearTargetsAndSetTarget(origin);
    waitTime = DrawWait();
    wanders = 0;
    active = false;
}

void SweepScript::OnPartyHaveToAttend() {
    AttendParty();
}

void SweepScript::OnTriggerEnter(Collider& other) {
    const bool isCharacter = other.object.tag == "NPC";
    if (OnPartyHavingFun || !(isCharacter || IsSolidPlayer(other))) return;
    if (const auto swept = other.Get<SodaEffectScript>()) ++swept->stuckTimes;
    DavurAvave();
}

void SweepScript::OnTriggerStay(Collider& other) {
    // Set on each stay, not just on entry, so it comes back if he is enabled again inside the
    // closet.
    if (other.Name() == kCloset) onCloset = true;
}

void SweepScript::OnTriggerExit(Collider& other) {
    if (other.Name() == kCloset) onCloset = false;
}

void SweepScript::DavurAvave() const {
    AudioSource& voice = *Get<AudioSource>();
    const bool isMuffled = onCloset && Distance(Position(), Player().Position()) > kClosetEarshot;
    isMuffled ? voice.PlayOneShot(aud_Sweep) : PlayOneShotWC(voice, aud_Sweep);
}

void SweepScript::Say(const ClipRef& line) const {
    Get<AudioQueueScript>()->Queue(line);
}

}  // namespace zt
