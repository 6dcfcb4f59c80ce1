/*
 * Splits the robots' behaviour between two updates: FixedUpdate picks a target and a value for
 * currentSpeed, and Update decides whether the robot may move at all. A shutdown outranks
 * spinning, spinning outranks sulking, and steering comes last. Spoken lines end in QueueAudio,
 * which drops them during a shutdown; those sent through Remark are dropped while the robot sulks
 * too. The subclasses supply the sight range, the idle pitch, the stabbed line and the way a
 * window breaks.
 */
#include "game/characters/PrizeRobot.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/core/AudioQueueScript.h"
#include "game/events/LockDownDoor.h"
#include "game/events/RandomEvent.h"
#include "game/session/Roles.h"
#include "game/session/doors/WindowScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<FirstPrizeScript> firstRegistration{"FirstPrizeScript"};
const Registration<FifthPrizeScript> fifthRegistration{"FifthPrizeScript"};

constexpr float kOutOfOrderSeconds = 30;
constexpr float kSpinDegreesPerSecond = 180;
/// How long it goes on after a player whom it no longer sees.
constexpr float kMemorySeconds = 0.5f;

}  // namespace

void PrizeRobot::Describe(Fields& fields) {
    using Self = PrizeRobot;
    TurningNPC::Describe(fields);
    fields.Optional("normSpeed", &Self::normSpeed).Optional("runSpeed", &Self::runSpeed);
    fields.Required("motorAudio", &Self::motorAudio);
    // StabbedLine picks from aud_Lost by index, so the First Prize needs at least two clips there
    // and the Fifth Prize one; at() throws on a shorter list.
    fields.Required("aud_Found", &Self::aud_Found).Required("aud_Lost", &Self::aud_Lost);
    fields.Required("aud_Hug", &Self::aud_Hug).Required("aud_Random", &Self::aud_Random);
    fields.State("WanderAnotherTarget", &Self::WanderAnotherTarget).State("playerSeen", &Self::playerSeen);
    fields.State("crazyTime", &Self::crazyTime).State("stabTime", &Self::stabTime);
    fields.State("hugAnnounced", &Self::hugAnnounced).State("HasShutdown", &Self::HasShutdown);
}

void PrizeRobot::Awake() {
    TurningNPC::Awake();
    audioDevice = Get<AudioSource>();
    audMan = Get<AudioQueueScript>();
    // Wander, called from Start, finds this second still running, so the first leg opens without a
    // random remark.
    coolDown = 1;
}

void PrizeRobot::Start() {
    Wander();
}

void PrizeRobot::Update() {
    TurningNPC::Update();
    if (std::exchange(WanderAnotherTarget, false)) Wander();
    Time::CountDown(coolDown);
    if (Time::RunsOut(autoBrakeCool)) MyAgent().autoBraking = true;
    // Asked each frame, so while an event instance exists the door's state overrules a shutdown
    // set from elsewhere.
    if (RandomEvent::instance) SetShutDown(RandomEvent::instance->lockDownDoorMain->systemShutdown);
    if (!HasShutdown) Drive();
    motorAudio->pitch = (Length(MyAgent().Velocity()) + 1) * IdlePitch();
}

void PrizeRobot::Drive() {
    // The timers run one after the other: with both at 30 the robot spins for 30 seconds, then
    // stands for 30. Neither falls during a shutdown, since Drive is not called.
    if (crazyTime > 0) {
        SetSpeed(0);
        object.Rotate(kUp * kSpinDegreesPerSecond * Time::Delta());
        Time::CountDown(crazyTime);
    } else if (stabbed()) {
        SetSpeed(0);
        Time::CountDown(stabTime);
    } else {
        Steer();
    }
}

void PrizeRobot::FixedUpdate() {
    if (AttendingParty) {
        playerSeen = false;
        constexpr float kLateSeconds = 20;
        const bool isLate = RandomEvent::instance && RandomEvent::instance->eventEndTimer <= kLateSeconds;
        currentSpeed = OnPartyHavingFun || isLate ? runSpeed : normSpeed;
        return;
    }

    const bool sees = Distance(Position(), Player().Position()) <= SightRange() && SeesPlayer(kEyeHeight);
    currentSpeed = sees ? runSpeed : normSpeed;
    if (sees) {
        // TargetPlayer sets coolDown to 0.5 at each sighting, and playerSeen lasts at least that
        // long. A gap of 0.3 seconds thus brings neither aud_Lost nor a second aud_Found.
        if (!std::exchange(playerSeen, true)) Remark(aud_Found);
        TargetPlayer();
    } else if (playerSeen && coolDown <= 0) {
        playerSeen = false;
        Remark(aud_Lost);
        Wander();
    } else if (HasArrived()) {
        Wander();
    }
}

void FirstPrizeScript::Smash(WindowScript& window) const {
    if (RunsTheSchool()) window.BreakForEveryone();
}

void FifthPrizeScript::Smash(WindowScript& window) const {
    window.Break();
}

void PrizeRobot::OnTriggerEnter(Collider& other) {
    constexpr float kSmashingSpeed = 15;
    const Ref<WindowScript> window = other.Get<WindowScript>();
    if (window && playerSeen && Length(MyAgent().Velocity()) >= kSmashingSpeed) Smash(*window);
    if (!IsSolidPlayer(other)) return;
    if (!stabbed() && !std::exchange(hugAnnounced, true)) Remark(aud_Hug);
    MyAgent().autoBraking = false;
    // Cancels a countdown left by an earlier exit, which would otherwise turn braking back on
    // during the new touch.
    autoBrakeCool = 0;
}

void PrizeRobot::OnTriggerExit(Collider& other) {
    if (IsSolidPlayer(other)) autoBrakeCool = 1;
}

void PrizeRobot::Wander() {
    WanderAround(WanderType::Halls);
    hugAnnounced = false;
    if (Random::Rounded(0, 9) == 0 && coolDown <= 0) Remark(aud_Random);
    coolDown = 1;
}

void PrizeRobot::TargetPlayer() {
    SetTarget(Player().Position());
    coolDown = kMemorySeconds;
}

void PrizeRobot::GoCrazy() {
    crazyTime = kOutOfOrderSeconds;
}

void PrizeRobot::Stabbed() {
    stabTime = kOutOfOrderSeconds;
    // Goes past Remark, which is silent from the moment stabTime is set.
    QueueAudio(StabbedLine());
}

void PrizeRobot::SetShutDown(bool down) {
    // Update may repeat this call each frame; the exchange lets the steps below run on a change
    // alone.
    if (std::exchange(HasShutdown, down) == down) return;
    motorAudio->mute = down;
    if (!down) return;
    audMan->ClearQueue();
    audioDevice->Stop();
    SetSpeed(0);
}

void PrizeRobot::QueueAudio(const ClipRef& clip) {
    if (!HasShutdown) audMan->Queue(clip);
}

void PrizeRobot::Remark(const std::vector<ClipRef>& lines) {
    if (!stabbed()) QueueAudio(Random::PickRounded(lines));
}

float FirstPrizeScript::IdlePitch() const {
    return audioDevice->pitch;
}

float FifthPrizeScript::IdlePitch() const {
    return Time::Scale();
}

}  // namespace zt
