/*
 * Moves a teacher in stomps and takes her through calling a class, counting down and losing
 * patience. Update times the stomps and the countdown, while FixedUpdate applies the stomp speed,
 * looks for the player and runs the cooldown. Look leads to Meet, which starts CallClass unless a
 * pass is used. The countdown ends either with the player in the classroom or in RunOutOfPatience,
 * after which she hangs above the ground until released. Scream then returns her to calm
 * wandering. The flags stop, count, meeting, angry and targetPlayer tie these stages together.
 */
#include "game/characters/Zude.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/characters/AILocationSelectorScript.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<Zude> registration{"Zude"};

constexpr int kMinute = 60;
constexpr int kStompSteps = 10;
constexpr float kShuffleSpeed = 10;
constexpr float kHurrySpeedGain = 40;
constexpr float kAngryWaitLoss = 0.1f;
constexpr float kFloodSlowing = 1.5f;
constexpr int kMostClassPoints = 8;
constexpr float kEyeHeight = 2;
constexpr float kMeetingDistance = 15;
constexpr float kSecondsBetweenClasses = 90;
/// What a spoken number takes.
constexpr float kNumberSeconds = 0.75f;
/// She lies in wait this far above the ground, out of sight.
constexpr float kLurkingHeight = 31;

}  // namespace

void Zude::Describe(Fields& fields) {
    NPC::Describe(fields);
    fields.Optional("speed", &Zude::speed).Optional("waitTime", &Zude::waitTime);
    fields.Optional("playerTargetWaitTime", &Zude::playerTargetWaitTime);
    fields.Required("wanderTargets", &Zude::wanderTargets).Required("timerText", &Zude::timerText);
    fields.Required("worldText", &Zude::worldText).Required("stompSound", &Zude::stompSound);
    fields.Required("aud_Numbers", &Zude::aud_Numbers).Required("stomp", &Zude::stomp);
    fields.Required("aud_there", &Zude::aud_there).Required("aud_reminder", &Zude::aud_reminder);
    fields.Required("aud_Minutes", &Zude::aud_Minutes).Required("aud_map", &Zude::aud_map);
    fields.Required("aud_MinutesLeft", &Zude::aud_MinutesLeft).Required("aud_TimesUp", &Zude::aud_TimesUp);
    fields.Required("inTime", &Zude::inTime).Required("aud_dismiss", &Zude::aud_dismiss);
    fields.Required("aud_Scream", &Zude::aud_Scream);
    fields.State("time", &Zude::time).State("count", &Zude::count).State("meeting", &Zude::meeting);
    fields.State("angry", &Zude::angry).State("metPlayer", &Zude::metPlayer);
}

void Zude::Start() {
    // Move overwrites speed at every stomp, so the configured value is kept here as the base.
    regularSpeed = speed;
    timeToMove = waitTime;
    Wander();
}

void Zude::Update() {
    NPC::Update();
    if (!Time::CountDown(timeToMove) && !stop) Move();
    // A stop forced from elsewhere takes precedence, so her own flag must not release the agent
    // meanwhile.
    if (!forcedToStop) MyAgent().isStopped = stop;
    if (count) UpdateCountdown();
    ShowCountdown();
    Get<Animator>()->SetBool("angry", angry);
}

void Zude::FixedUpdate() {
    ApplyStomp();
    // Cooldown is last in the chain, so its 90 seconds run only after the call and countdown are
    // over and while she is not already chasing.
    if (metPlayer && !meeting && !count && !targetPlayer && !Time::CountDown(Cooldown)) {
        targetPlayer = true;
        metPlayer = false;
    }
    Time::CountDown(ForceRun);
    Look();
}

/// Her routines end here, so nothing may be left waiting for one.
void Zude::OnDisable() {
    if (timerText) timerText->object.SetActive(false);
    // A call cut short would leave stop set, and a scream cut short would leave her angry and
    // bound to the classroom.
    if (std::exchange(meeting, false) || screaming) CalmDown();
}

// Stomping about.

void Zude::Move() {
    Get<Animator>()->SetTrigger("stomp");
    PlayOneShotWC(*stompSound, stomp);
    // No movement since the last stomp means that she has arrived or is stuck, so she picks a new
    // goal. During ForceRun she keeps the one she was given.
    if (NearlyEqual(Position(), previous) && ForceRun <= 0) wanderingInClass ? WanderClass() : Wander();

    const bool hurries = db || angry || ForceRun > 0;
    // With the defaults a calm stomp has speed 20 every second, a hurried one speed 60 every 0.6
    // seconds, and an angry one speed 60 every 0.5 seconds.
    timeToMove = hurries ? playerTargetWaitTime - (angry ? kAngryWaitLoss : 0) : waitTime;
    speed = regularSpeed + (hurries ? kHurrySpeedGain : 0);
    moveFrames = kStompSteps;
    previous = Position();
}

void Zude::ApplyStomp() {
    if (moveFrames > 0) {
        --moveFrames;
        // A calm stomp through the flood drops from 20 to about 13.3. The shuffle between stomps
        // is not slowed.
        SetSpeed(inFlood ? speed / kFloodSlowing : speed);
    } else if (!angry || !stop) {
        SetSpeed(kShuffleSpeed);
    }
}

void Zude::Wander() {
    wanderingInClass = false;
    wanderPoints = 0;
    if (wandererScript) SetTarget(wandererScript->GetNewTarget());
    wandering = true;
}

void Zude::WanderClass() {
    wanderingInClass = true;
    ClearTargetsAndSetTarget(Random::PickRounded(wanderTargets)->Position());
    // The ninth call finds 9 above 8 and sends her back to ordinary wandering, unless
    // keepWandering holds her. The count goes on rising then, so she may leave on the first call
    // after the hold ends.
    if (++wanderPoints > kMostClassPoints && !keepWandering) Wander();
}

void Zude::KeepToClass() {
    keepWandering = true;
    WanderClass();
}

void Zude::Teleport(Vec3 position) {
    MyAgent().Warp(position);
}

void Zude::OnTriggerEnter(Collider& other) {
    if (other.Name() == "Zude Class" && !wanderingInClass) WanderClass();
}

void Zude::OnTriggerStay(Collider& other) {
    if (other.Name() == "Flood") inFlood = true;
}

void Zude::OnTriggerExit(Collider& other) {
    if (other.Name() == "Flood") inFlood = false;
}

void Zude::OnFlatten() {
    db = false;
    // Stomps have their own source, so the voice's pitch has to be copied over whenever flattening
    // starts or ends.
    stompSound->pitch = Get<AudioSource>()->pitch;
}

void Zude::OnUnflatten() {
    stompSound->pitch = Get<AudioSource>()->pitch;
}

// Calling the class.

void Zude::Look() {
    const bool sees = !IsFlatten() && Player().NoFacultyAlert <= 0 && SeesPlayer(kEyeHeight);
    if (sees && targetPlayer) {
        // The exchange makes this a line for the moment of noticing: it is not repeated while she
        // keeps the player in sight.
        if (!std::exchange(db, true) && !angry) PlayOneShotWC(*stompSound, aud_there);
        TargetPlayer();
    } else if (!wandering) {
        db = false;
    }
    // Chasing comes before meeting because Meet clears targetPlayer. A player at exactly 15 units
    // is met.
    if (sees && !metPlayer && Distance(Position(), Player().Position()) <= kMeetingDistance) Meet();
}

void Zude::TargetPlayer() {
    // A student's machine that is not the main one sends a request instead of setting the target
    // itself.
    if (PlaysStudent() && !IsMainPlayer()) {
        ClientSend::Retarget("Mrs Zude", Player().Position());
    } else {
        ClearTargetsAndSetTarget(Player().Position());
    }
    wandering = false;
}

void Zude::TargetAnotherPlayer(Vec3 position) {
    ClearTargetsAndSetTarget(position);
    wandering = false;
    // Two seconds of hurry, during which Move also does not replace the target.
    ForceRun = 2;
}

void Zude::Meet() {
    metPlayer = true;
    targetPlayer = false;
    Cooldown = kSecondsBetweenClasses;
    // The flags and the cooldown are already set, so a pass earns the same pause before the next
    // call as a class does.
    if (Player().PlayerHasPass()) return GameManager->UsePass();
    StartRoutine(CallClass());
}

Routine Zude::CallClass() {
    // The number picks both the clip and the time: 4 gives 240 seconds. It must stay below 10,
    // since aud_Numbers has entries 0 to 9.
    const int minutes = Random::Rounded(4, 9);
    meeting = stop = true;
    Queue(aud_reminder);
    Queue(aud_Numbers.at(minutes));
    co_await RealSeconds(aud_reminder->Length() + kNumberSeconds);
    Say(aud_Minutes);
    Queue(aud_map);
    co_await RealSeconds(1.5f);

    // She is bound to the classroom before stop is lifted, so her first stomps already lead there.
    KeepToClass();
    count = true;
    stop = false;
    time = static_cast<float>(minutes * kMinute);
    co_await Seconds(1.2f);
    meeting = false;
}

// The countdown.

void Zude::UpdateCountdown() {
    if (Player().onClassroom) {
        count = keepWandering = stop = false;
        Queue(inTime);
        return Queue(aud_dismiss);
    }

    // Minutes are rounded up before and after the step. From 180.01 to 179.99 seconds they go from
    // 4 to 3, and 3 is announced once. The end of the countdown is announced as well.
    const int minutesBefore = CeilToInt(time / kMinute);
    count = Time::CountDown(time);
    const int minutes = CeilToInt(time / kMinute);
    if (minutes < minutesBefore || !count) StartRoutine(MinutesLeft(minutes));
    if (!count) RunOutOfPatience();
}

void Zude::ShowCountdown() const {
    timerText->object.SetActive(count);
    worldText->object.SetActive(count);
    if (!count) return;
    worldText->text = TimerText(time);
    timerText->text = "Class: " + worldText->text;
}

std::string Zude::TimerText(float seconds) {
    // Rounding the total first carries over cleanly: 59.2 seconds becomes 60 and reads 1:00, and
    // 125 reads 2:05.
    const int whole = CeilToInt(seconds);
    return format("{}:{:02}", whole / kMinute, whole % kMinute);
}

Routine Zude::MinutesLeft(int minutes) {
    Say(aud_Numbers.at(minutes));
    co_await RealSeconds(kNumberSeconds);
    Say(aud_MinutesLeft);
    if (minutes == 0) Queue(aud_TimesUp);
}

// Being kept waiting.

void Zude::RunOutOfPatience() {
    // With stop set she makes no stomps, and with angry also set ApplyStomp leaves her speed
    // alone. Since targetPlayer is true, the cooldown waits too.
    angry = stop = targetPlayer = playerInClassroom = true;
    Teleport(Position() + kUp * kLurkingHeight);
}

void Zude::Scream() {
    screaming = true;
    targetPlayer = stop = false;
    // Spoken before the routine starts, so that its wait for silence has something to wait for.
    Say(aud_Scream);
    StartRoutine(FinishScream());
}

Routine Zude::FinishScream() {
    KeepToClass();
    co_await Until([this] { return !IsSpeaking(); });
    // Must come before Wander: it lifts keepWandering, and since metPlayer stays set and
    // targetPlayer is cleared, the cooldown can begin.
    CalmDown();
    SetSpeed(speed);
    Queue(aud_dismiss);
    Wander();
}

void Zude::CalmDown() {
    angry = targetPlayer = stop = keepWandering = screaming = false;
}

// Her voice.

bool Zude::IsSpeaking() const {
    // Both are asked because a queued line may not have started on the source yet.
    return Get<AudioSource>()->IsPlaying() || Get<AudioQueueScript>()->AudioInQueue() > 0;
}

void Zude::Say(const ClipRef& line) const {
    PlayOneShotWC(*Get<AudioSource>(), line);
}

void Zude::Queue(const ClipRef& line) const {
    Get<AudioQueueScript>()->Queue(line);
}

}  // namespace zt
