/*
 * Runs an alarm clock that counts down, can be wound by the player, and rings once. Update drives
 * the countdown until Alarm sets rang, after which neither Update nor winding has any effect.
 * Alarm alerts the characters, plays the ring and starts Expire, which removes the clock. In
 * multiplayer a student's winding is also sent on.
 */
#include "game/items/AlarmClockScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldText.h"
#include "game/characters/DrDivuro.h"
#include "game/characters/TovinScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/CameraScript.h"

namespace zt {
namespace {

const Registration<AlarmClockScript> registration{"AlarmClockScript"};

constexpr float kReach = 10;
constexpr float kRingSeconds = 3.3f;
constexpr float kRingPriority = 8;
constexpr int kMinute = 60;
constexpr int kQuarter = 15;
constexpr float kDegreesPerSecond = -6;

}  // namespace

void AlarmClockScript::Describe(Fields& fields) {
    using Self = AlarmClockScript;
    fields.Required("audioDevice", &Self::audioDevice).Required("ring", &Self::ring).Required("Wind", &Self::Wind);
    fields.Required("TimerText", &Self::TimerText).Required("Arrow", &Self::Arrow);
    fields.Optional("timeLeft", &Self::timeLeft).State("rang", &Self::rang).Action("WindIt", &Self::WindIt);
}

void AlarmClockScript::Awake() {
    gc = Find<GameControllerScript>();
    ShowTime();
}

void AlarmClockScript::Update() {
    if (rang) return;
    if (!Time::CountDown(timeLeft)) return Alarm();
    ShowTime();
    if (aim.Pressed(kReach)) WindIt();
}

/// The face, the hand and the digits turn to the player as one.
void AlarmClockScript::LateUpdate() {
    object.SetRotation(FromYaw(gc->cameraScript->object.EulerAngles().y));
}

void AlarmClockScript::WindIt() {
    if (rang) return;
    // Winding steps down to the next lower quarter and, past the last one, back to a full minute.
    // Taking 1 off first makes an exact quarter move on: 50 gives 45, 45 gives 30, and 10 gives 0
    // and so 60. Times above a minute are cut to 45.
    const int lower = std::min((CeilToInt(timeLeft) - 1) / kQuarter * kQuarter, kMinute - kQuarter);
    const int seconds = lower > 0 ? lower : kMinute;
    MP_Tick(seconds);
    // Sending is kept out of MP_Tick, so a caller that only applies a time does not send it again.
    if (PlaysStudent()) ClientSend::Tick(seconds, Position());
}

void AlarmClockScript::MP_Tick(int seconds) {
    // Checked here as well as in WindIt, because this can be called directly and must not restart
    // a clock that has rung.
    if (rang) return;
    PlayOneShotWC(*audioDevice, Wind);
    timeLeft = static_cast<float>(seconds);
}

void AlarmClockScript::Alarm() {
    rang = true;
    timeLeft = 0;
    ShowTime();
    // Tovin is alerted only where the school is run, while the doctor's alert is raised wherever
    // the clock rings.
    if (RunsTheSchool()) AlertTovin(*gc, Position(), kRingPriority);
    AlertDoctor(*gc, Position());
    PlayOneShotWC(*audioDevice, ring);
    StartRoutine(Expire());
}

void AlarmClockScript::ShowTime() const {
    // Rounded up, so 0.4 seconds still reads 00:01 and 00:00 appears only when the time is up.
    const int seconds = CeilToInt(timeLeft);
    TimerText->text = format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
    // Uses the unrounded time for a smooth sweep: 60 seconds are a full turn, and 15 seconds stand
    // at -90 degrees.
    Arrow->SetLocalEulerAngles({0, 0, timeLeft * kDegreesPerSecond});
}

Routine AlarmClockScript::Expire() {
    // The clock stays in the world for this long after the ring starts.
    co_await Seconds(kRingSeconds);
    if (IsMultiplayer()) --gc->AlarmClocks;
    Destroy(object);
}

}  // namespace zt
