/*
 * Patrols the school, catches rule breakers and puts them and the bully in detention. FixedUpdate
 * watches or hunts depending on angry, while Update runs the timers and turns a long enough look
 * at a broken rule into a chase. The trigger callbacks end a chase in CatchPlayer or bullyTrouble,
 * both of which go through ReturnToOffice. currentPriority decides which noise may redirect him,
 * and HearWhistle holds him to a summons. Where RunsTheSchool is false, retargeting and the
 * detention are passed on through ClientSend.
 */
#include "game/characters/PrincipalScript.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/BullyScript.h"
#include "game/characters/DrDivuro.h"
#include "game/characters/TovinScript.h"
#include "game/core/AchievementManager.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/events/RandomEvent.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

using Self = PrincipalScript;

const Registration<PrincipalScript> registration{"PrincipalScript"};

constexpr std::string_view kOffice = "Office Trigger";
constexpr std::string_view kBully = "Hall Bully";
/// What the other players know him as.
constexpr auto kNetworkName = "Principal";

// While he searches or goes after the bully, noises below this are ignored by Hear.
constexpr float kSearchPriority = 10;
/// Of a detention, to the head teacher.
constexpr float kDetentionNoise = 5;
// The last index into lockTime. Detention counts are capped to it, so audTimes needs as many
// entries: at() throws past the end.
constexpr int kLongestDetention = static_cast<int>(Self::lockTime.size()) - 1;

constexpr float kSecondsToNotice = 0.5f;
constexpr float kChaseSeconds = 30;
constexpr float kSummonsSeconds = 30;
constexpr float kStunSeconds = 15;
constexpr float kRestSeconds = 5;
constexpr float kSummonsReach = 5;
constexpr float kWhistleChance = 0.1f;
/// Being dragged down from the top floor hurts, by the unit of height.
constexpr float kDragDamage = 30.0f / 18;

}  // namespace

void PrincipalScript::Describe(Fields& fields) {
    NPC::Describe(fields);
    fields.Required("officeDoor", &Self::officeDoor).Optional("moreOfficeDoors", &Self::moreOfficeDoors);
    fields.Optional("PrincipalWarpPosition", &Self::PrincipalWarpPosition);
    fields.Optional("DetentionVictimPosition", &Self::DetentionVictimPosition);
    fields.Required("bullyInDetention", &Self::bullyInDetention).Required("partyLocation", &Self::partyLocation);
    fields.Required("audTimes", &Self::audTimes).Required("audScolds", &Self::audScolds);
    fields.Required("audNoEating", &Self::audNoEating).Required("audNoDrinking", &Self::audNoDrinking);
    fields.Required("audNoBullying", &Self::audNoBullying).Required("audNoFaculty", &Self::audNoFaculty);
    fields.Required("audNoLockers", &Self::audNoLockers).Required("audNoRunning", &Self::audNoRunning);
    fields.Required("audNoStabbing", &Self::audNoStabbing).Required("audNoEscaping", &Self::audNoEscaping);
    fields.Required("audAfterHours", &Self::audAfterHours).Required("audDetention", &Self::audDetention);
    fields.Required("audImComing", &Self::audImComing).Required("aud_Whistle", &Self::aud_Whistle);
    fields.Required("aud_Delay", &Self::aud_Delay);
    fields.State("angry", &Self::angry).State("inOffice", &Self::inOffice).State("detentions", &Self::detentions);
    fields.State("currentPriority", &Self::currentPriority).State("bullyDetention", &Self::bullyDetention);
    fields.Action("Hear", &Self::Hear).Action("Stabbed", &Self::Stabbed);
}

void PrincipalScript::Awake() {
    NPC::Awake();
    audioDevice = Get<AudioQueueScript>();
    // Looked up once and left null where there is no bully, hence the tests before its use.
    if (GameManager->bully) bully = GameManager->bully->Get<BullyScript>();
}

void PrincipalScript::Update() {
    NPC::Update();
    Animate();
    // Ahead of the early returns below, so a chase runs out even during a party or his break.
    UpdateChaseTimer();
    // During his break he is sent to the party again each frame, and the rest is skipped:
    // coolDown, the summons and the bully's detention stand still.
    if (const auto events = RandomEvent::instance; events && events->principalBreak) {
        return ClearTargetsAndSetTarget(partyLocation->Position());
    }
    if (AttendingParty) return;

    Time::CountDown(coolDown);
    Time::CountDown(HearWhistle);
    if (bullySeen) FollowBully();
    UpdateRuleBreak();
    if (Time::RunsOut(bullyDetention) && bully) bully->EndDetention();
    bullyInDetention->SetActive(bullyDetention > 0);
}

void PrincipalScript::Animate() const {
    Animator& animator = *Get<Animator>();
    animator.SetBool("walking", !IsStanding() || !IsDrivenHere());
    // Going after the bully does not set angry, so bullySeen is asked as well.
    animator.SetBool("angry", angry || bullySeen);
    animator.SetBool("party", OnPartyHavingFun);
}

void PrincipalScript::FixedUpdate() {
    // In multiplayer only the head teacher's player skips this; alone, attending a party does.
    if (IsMultiplayer() ? PlaysTovin() : AttendingParty) return;
    angry ? Hunt() : Watch();
    const bool isOutOfReach = Player().isInvisible || Player().currentCollider->IsTrigger();
    // Comes after Hunt so that giving up overrides the aim it has just taken. Wander normally
    // clears angry as well, which returns him to watching.
    if (angry && TimeRuns() && isOutOfReach) Wander();
}

// Watching and chasing.

void PrincipalScript::Watch() {
    const PlayerScript& player = Player();
    // Renewed each step; UpdateRuleBreak measures how long it stays true. Inside the office he
    // overlooks the player's guilt.
    seesRuleBreak =
        player.guilt > 0 && player.NoFacultyAlert <= 0 && !inOffice && !GameManager->HASManager && SeesPlayer();
    if (!seesRuleBreak && IsIdle()) Wander();
    if (RunsTheSchool() && !inOffice && SeesBullying()) TargetBully();
}

// Out of sight, he first walks on to where he last saw the player and starts searching only when
// idle there.
void PrincipalScript::Hunt() {
    if (SeesPlayer()) {
        TargetPlayer();
    } else if (IsIdle()) {
        LookForPlayer();
    }
}

void PrincipalScript::UpdateRuleBreak() {
    // One look away starts the count over: 0.4 seconds of seeing, a moment without, and it again
    // takes the full half second.
    timeSeenRuleBreak = seesRuleBreak ? timeSeenRuleBreak + Time::Delta() : 0;
    if (angry || timeSeenRuleBreak < kSecondsToNotice) return;
    seesRuleBreak = false;
    angry = chasing = true;
    chaseTime = kChaseSeconds;
    TargetPlayer();
    CorrectPlayer();
}

void PrincipalScript::UpdateChaseTimer() {
    if (!chasing || Time::CountDown(chaseTime)) return;
    // Cleared before Wander, which would otherwise turn a stab into a fresh run at the player.
    chasing = stabbedByPlayer = false;
    // Else a summons would keep him angry with no limit.
    HearWhistle = 0;
    Wander();
}

// Also undoes the speed of 150 and the sharp acceleration that a summons gives him in Hear.
void PrincipalScript::SetWalkingPace() {
    SetFrameDependentSpeed(false);
    SetSpeed(20);
    MyAgent().acceleration = 1000;
}

void PrincipalScript::Wander() {
    // A stab is answered once: the flag is cleared as it is read, so the next call wanders as
    // usual.
    if (std::exchange(stabbedByPlayer, false)) return TargetPlayer();
    // A summons still running keeps its destination until he is within 5 units of it; then it is
    // dropped and he moves on.
    if (HearWhistle > 0 && Distance(Position(), MyAgent().Destination()) > kSummonsReach) return;
    HearWhistle = 0;
    WanderAround();
    currentPriority = kWanderPriority;
    coolDown = 1;
    SetWalkingPace();
    // Giving up a chase always brings the whistle, as the old value of angry is tested while it is
    // cleared. Otherwise the chance is one in ten.
    if (std::exchange(angry, false) || Random::Float(0, 1) <= kWhistleChance) audioDevice->PlaySound(aud_Whistle);
}

// Unlike Wander this keeps him angry, so Hunt goes on and picks the player up again on sight.
void PrincipalScript::LookForPlayer() {
    WanderAround();
    currentPriority = kSearchPriority;
    coolDown = 1;
}

void PrincipalScript::TargetPlayer() {
    const Vec3 position = Player().Position();
    // Where another machine runs the school, he is not moved here; the new target is sent instead.
    RunsTheSchool() ? ClearTargetsAndSetTarget(position) : ClientSend::Retarget(kNetworkName, position);
    currentPriority = kChasePriority;
    KeepChasing();
}

void PrincipalScript::TargetAnotherPlayer(Vec3 position) {
    ClearTargetsAndSetTarget(position);
    KeepChasing();
}

// Shared by both kinds of chase. A sighting cancels any summons, but after a stab the pace is left
// alone, so re-aiming does not end the standstill from Stabbed.
void PrincipalScript::KeepChasing() {
    coolDown = 1;
    HearWhistle = 0;
    if (!stabbedByPlayer) SetWalkingPace();
}

void PrincipalScript::CorrectPlayer() const {
    audioDevice->ClearQueue();
    if (RunsTheSchool()) return audioDevice->Queue(Reprimand());
    if (PlaysTovin()) return;
    // Cuts off what is playing, since a one-shot would sound on top of it.
    audioDevice->audioDevice->Stop();
    PlayOneShotWC(*audioDevice->audioDevice, Reprimand());
}

// Matches the player's guilt against the table; a kind not listed there falls back to the line
// about running.
const ClipRef& PrincipalScript::Reprimand() const {
    static constexpr std::pair<std::string_view, ClipRef Self::*> kLines[] = {
        {"faculty", &Self::audNoFaculty},   {"drink", &Self::audNoDrinking},  {"escape", &Self::audNoEscaping},
        {"eat", &Self::audNoEating},        {"lockers", &Self::audNoLockers}, {"stabbing", &Self::audNoStabbing},
        {"sneaking", &Self::audAfterHours},
    };
    for (const auto& [rule, line] : kLines) {
        if (rule == Player().guiltType) return this->*line;
    }
    return audNoRunning;
}

// Equal priority is enough to redirect him. With PlaySound the noise is a summons: he hurries
// over, and Wander leaves him to it for up to 30 seconds.
void PrincipalScript::Hear(Vec3 noise, float priority, bool PlaySound) {
    if (!IsActiveAndEnabled() || priority < currentPriority) return;
    ClearTargetsAndSetTarget(noise);
    currentPriority = priority;
    if (!PlaySound) return;

    HearWhistle = kSummonsSeconds;
    SetSpeed(150);
    MyAgent().acceleration = 50000;
    SetFrameDependentSpeed(true);
    audioDevice->PlaySound(audImComing);

    const Ref<RandomEvent> events = RandomEvent::instance;
    // In a game played alone a summons also ends a running party or break, whose target would
    // otherwise replace this one in Update.
    if (IsMultiplayer() || !events || !(events->party || events->principalBreak)) return;
    coolDown = 1;
    events->party = events->principalBreak = false;
    events->StopEventNOW();
}

// Stops him for the stun. He walks again when Wander consumes stabbedByPlayer and sends him after
// the player at walking pace.
void PrincipalScript::Stabbed() {
    SetSpeed(0);
    coolDown = kStunSeconds;
    stabbedByPlayer = true;
}

void PrincipalScript::OnPartyHaveToAttend() {
    AttendParty();
    angry = seesRuleBreak = false;
}

// The bully.

bool PrincipalScript::SeesBullying() const {
    if (!bully || !bully->active || bully->guilt <= 0) return false;
    // His body is a trigger, as are the doorways on the way: he is seen if nothing solid is nearer.
    const Vec3 way = bully->Position() - Position();
    // The ray is exactly as long as the way to him, so a hit means something solid stands between.
    return !Physics::Raycast({Position(), way},
                             {.distance = Length(way), .mask = kBlocksSight, .triggers = Triggers::Ignore});
}

Vec3 PrincipalScript::BullysFeet() const {
    // Uses the ground height of his floor, so the target lies on the floor whatever the height of
    // his own position.
    return WithY(bully->Position(), GroundOf(FloorOf(bully->Position().y)));
}

void PrincipalScript::FollowBully() {
    if (!bully || !bully->IsActiveAndEnabled() || !bully->active) {
        bullySeen = bullyCapture = false;
    } else if (currentPriority < kWhistlePriority) {
        SetTarget(BullysFeet());
    }
}

void PrincipalScript::TargetBully() {
    // Set even if he was seen before, so that leaving his trigger does not make OnTriggerExit
    // forget him. The scolding below happens only at the first sight.
    bullyCapture = true;
    if (std::exchange(bullySeen, true)) return;
    ClearTargetsAndSetTarget(BullysFeet());
    audioDevice->Queue(audNoBullying);
    currentPriority = kSearchPriority;
    SetWalkingPace();
}

void PrincipalScript::bullyTrouble() {
    bully->inDetention = true;
    bully->Reset();
    bullySeen = bullyCapture = false;
    ReturnToOffice();
    coolDown = kRestSeconds;
    // The count before this detention: the first gives 0 and the first lock time, the third gives
    // 2, and past the end it stays at the longest.
    const int earlier = std::min(detentionBullyTimes++, kLongestDetention);
    Sentence(earlier);
    bullyDetention = lockTime.at(earlier);
}

// Detention.

void PrincipalScript::OnTriggerStay(Collider& other) {
    if (other.Name() == kOffice) inOffice = true;
    // The office flag is kept up to date even while he is flattened, but he can catch nobody in
    // that state.
    if (IsFlatten()) return;
    if (other.Name() == kBully && bullySeen && RunsTheSchool()) bullyTrouble();
    if (angry && IsSolidPlayer(other)) CatchPlayer();
}

void PrincipalScript::OnTriggerExit(Collider& other) {
    if (other.Name() == kOffice) inOffice = false;
    if (other.Name() == kBully && !bullyCapture) bullySeen = false;
}

void PrincipalScript::CatchPlayer() {
    PlayerScript& player = Player();
    // Sneaking is not punished with detention: the player is caught for good, with the camera
    // turned to him.
    if (player.guiltType == "sneaking") {
        player.cameraScript->gameOverCharacterTarget = object;
        return player.GetCaught();
    }

    // Read before the player is moved to the office, where the height would be another. On the top
    // floor a height of 18 costs 18 * 30 / 18 = 30.
    const float height = player.Position().y;
    if (FloorOf(height) == kFloorCount) Hurt(height * kDragDamage);
    // If he is already in the office, the player stays where he is and is not turned.
    if (!inOffice) {
        player.SetPosition(DetentionVictimPosition);
        player.Face(YawOf(PrincipalWarpPosition - DetentionVictimPosition));
    }
    ReturnToOffice();
    CalmDown();
    if (!PlaysTovin()) GiveDetention();
}

void PrincipalScript::ReturnToOffice() {
    // The doors are shut before GiveDetention locks them. From outside he is warped in without
    // touching them.
    if (inOffice) {
        for (const Ref<DoorScript>& door : OfficeDoors()) door->CloseDoor();
    } else {
        MyAgent().Warp(PrincipalWarpPosition);
    }
    ClearTargetsAndSetTarget(PrincipalWarpPosition);
    // Set by hand instead of waiting for the office trigger, so Watch overlooks the player from
    // the next step.
    inOffice = true;
}

void PrincipalScript::CalmDown() {
    angry = chasing = false;
    coolDown = kRestSeconds;
}

void PrincipalScript::GiveDetention() {
    constexpr float kAnnouncementDelay = 0.25f;
    // Clamped because the count is stored state and serves as an index into lockTime and audTimes.
    const int earlier = std::clamp(detentions, 0, kLongestDetention);
    for (const Ref<DoorScript>& door : OfficeDoors()) door->LockDoor(lockTime.at(earlier));
    AlertTovin(*GameManager, Position(), kDetentionNoise);
    if (RunsTheSchool()) {
        Sentence(earlier);
    } else {
        AlertDoctor(*GameManager, Player().Position());
        ClientSend::SendCharacterState(kNetworkName, 0);
        // Takes the index by value, as detentions is raised below before the delay is over.
        Invoke(kAnnouncementDelay, [this, earlier] { PlayOneShotWC(*audioDevice->audioDevice, audTimes.at(earlier)); });
    }
    if (earlier == kLongestDetention) AchievementManager::Earn(Achievements::Detention99);
    // Stored from the clamped value: 0 becomes 1, and at the longest it stays there, earning the
    // achievement again each time.
    detentions = std::min(earlier + 1, kLongestDetention);
}

// Brings him back and calms him like a catch, but neither locks the doors nor counts a detention;
// only the scolding follows, two seconds later.
void PrincipalScript::MP_TeleportEvent() {
    constexpr float kScoldDelay = 2;
    ReturnToOffice();
    CalmDown();
    Invoke(kScoldDelay, [this] { Scold(); });
}

// The order in the queue is the order heard: the lead-in, the length, the word of detention, then
// a scold picked at random.
void PrincipalScript::Sentence(int earlierDetentions) const {
    audioDevice->Queue(aud_Delay);
    audioDevice->Queue(audTimes.at(earlierDetentions));
    Scold();
}

void PrincipalScript::Scold() const {
    audioDevice->Queue(audDetention);
    audioDevice->Queue(Random::PickRounded(audScolds));
}

Refs<DoorScript> PrincipalScript::OfficeDoors() const {
    // A copy, so that adding the main door does not lengthen moreOfficeDoors with each call.
    Refs<DoorScript> doors = moreOfficeDoors;
    doors.push_back(officeDoor);
    return doors;
}

}  // namespace zt
