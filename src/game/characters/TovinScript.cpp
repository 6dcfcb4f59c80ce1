/*
 * Drives the head teacher through two loops. Update counts down to the next slap, and each slap
 * grants a burst of movement that FixedUpdate spends while it also looks for the player. Sight,
 * noises and wandering only choose the destination; anger sets the wait between slaps. In
 * multiplayer the role checks decide whether a change is applied here, sent to the other players,
 * or both.
 */
#include "game/characters/TovinScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/Platforms/PlatTools.h"
#include "game/characters/NullScript.h"
#include "game/characters/TovinInidcatorScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/Settings.h"
#include "game/modes/NullManager.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<TovinScript> registration{"TovinScript"};

constexpr int kBurstSteps = 10;
constexpr float kWadingFactor = 0.6f;
constexpr float kEyeHeight = 2;
constexpr float kArrivalDistance = 2;
constexpr float kRouteCoolDown = 1;
constexpr float kLongestWait = 3;
constexpr float kLeastAnger = 0.5f;
constexpr float kTempAngerDecay = 0.02f;  ///< a second
constexpr float kDeaf = 999999;
constexpr float kVibrationDistance = 50;
constexpr float kVibrationSeconds = 0.2f;
constexpr float kPounceSeconds = 0.1f;
constexpr float kPounceNearClip = 0.1f;

/// Passes a change of anger on to the other players, and tells whether it also applies on this machine.
bool ShareAnger(std::string_view verb, float value, bool send) {
    // On a student's machine the change is sent if asked, and applied here only when no human
    // plays Tovin. Elsewhere it is applied and nothing is sent.
    if (!PlaysStudent()) return true;
    if (send) ClientSend::SendActionToOtherPlayer(format("{}:{}", verb, FormatFloat(value)));
    return !IsTovinHuman();
}

Routine MendRulerAfter(Ref<TovinScript> tovin, float seconds) {
    // The reference is tested again on every frame because he may be gone before the time is up.
    // Setting stopTimer ends the wait early, and the ruler is mended just the same.
    for (; tovin && !tovin->stopTimer && seconds > 0; seconds -= Time::Delta()) co_await NextFrame();
    if (tovin) tovin->stopTimer = tovin->breakingRuler = tovin->rulerBroken = false;
}

}  // namespace

void TovinScript::Describe(Fields& fields) {
    using Self = TovinScript;
    NPC::Describe(fields);
    fields.Optional("speed", &Self::speed).Optional("baseTime", &Self::baseTime);
    fields.Optional("tovinSpeedScale", &Self::tovinSpeedScale).Optional("angerFrequency", &Self::angerFrequency);
    fields.Optional("angerRate", &Self::angerRate).Optional("angerRateRate", &Self::angerRateRate);
    fields.Required("sprite", &Self::sprite).Required("tovinAnimator", &Self::tovinAnimator);
    fields.Required("HAS_NormalTovin", &Self::HAS_NormalTovin)
        .Required("HAS_CountdownTovin", &Self::HAS_CountdownTovin);
    fields.Required("tovin", &Self::tovin).Required("spoopyText", &Self::spoopyText);
    fields.Required("TovinInidcator", &Self::TovinInidcator).Required("tovinAudio", &Self::tovinAudio);
    fields.Required("slap", &Self::slap).Required("ruleBroke", &Self::ruleBroke);
    fields.Required("cameraLocation", &Self::cameraLocation).Optional("tovinSlider", &Self::tovinSlider);
    fields.Optional("tovinSliderText", &Self::tovinSliderText);

    fields.State("tovinAnger", &Self::tovinAnger).State("tovinTempAnger", &Self::tovinTempAnger);
    fields.State("tovinWait", &Self::tovinWait).State("timeToMove", &Self::timeToMove).State("endless", &Self::endless);
    fields.State("db", &Self::db).State("wandering", &Self::wandering).State("antiHearing", &Self::antiHearing);
    fields.State("currentPriority", &Self::currentPriority).State("rulerBroken", &Self::rulerBroken);
    fields.State("IsAnimRulerBroken", &Self::IsAnimRulerBroken);
    fields.State("angerMultiplier", &Self::angerMultiplier).State("tempAngerMultiplier", &Self::tempAngerMultiplier);
    fields.Action("GetAngry", &Self::GetAngry).Action("Hear", &Self::Hear).Action("BreakRuler", &Self::BreakRuler);
    fields.Action("ActivateAntiHearing", &Self::ActivateAntiHearing).Action("SpoopyJumpscare", &Self::SpoopyJumpscare);
}

void TovinScript::Start() {
    SetSpeed(0);
    WaitFor(baseTime);
    rumble = Settings::GetBool("Vibrate", false);
    Wander();
}

void TovinScript::Update() {
    NPC::Update();
    tovinAnimator->realTime = Player().gameOver;
    if (Player().appleEat) {
        // Making his own position the target keeps him in place while he eats. The early return
        // also freezes the slap timer, the fading of his temporary anger and the time left of his
        // deafness.
        SetTarget(Position());
        currentPriority = kDeaf;
        return;
    }

    // Renewed every frame, so that a burst heads for wherever the point ahead of him has moved.
    if (IsTovinHuman()) MyAgent().SetDestination(cameraLocation->Position());
    if (PlaysTovin() && !IsMovementPaused()) slapping = PlatTools::GetPlatformPlayer().GetButton("Interact");
    if (sprite->IsActiveSelf()) {
        UpdateSlider();
        UpdateMoveTimer();
    }

    if (coolDown > 0) coolDown -= Time::Delta();
    if (antiHearingTime > 0) {
        antiHearingTime -= Time::Delta();
    } else {
        antiHearing = false;
    }
    UpdateAnger();
}

void TovinScript::FixedUpdate() {
    // A slap sets moveFrames to 10, which gives ten physics steps at full speed and then a
    // standstill until the next slap. Wading cuts the default speed of 70 to 42.
    if (moveFrames > 0) {
        SetSpeed(inFlood ? speed * kWadingFactor : speed);
        // The velocity has to be read on the last step of the burst, before the next step sets the
        // speed to 0.
        if (--moveFrames == 0) PreviousVelocity = MyAgent().Velocity();
    } else {
        SetSpeed(0);
    }

    db = SeesPlayer(kEyeHeight);
    // This repeats on every physics step while he sees the player, which keeps the target fresh
    // and the route's cool-down from running out.
    if (db && !GameManager->HASManager) TargetPlayer();
}

void TovinScript::OnTriggerStay(Collider& other) {
    if (other.Name() == "Flood") inFlood = true;
}

void TovinScript::OnTriggerExit(Collider& other) {
    if (other.Name() == "Flood") inFlood = false;
}

// Slapping.

void TovinScript::UpdateMoveTimer() {
    // An expired timer stays expired: a human Tovin may hold his slap back for as long as he
    // likes, while otherwise it comes as soon as time runs and he is driven here.
    if (timeToMove > 0) {
        timeToMove -= Time::Delta();
    } else if (TimeRuns() && IsDrivenHere() && (slapping || !PlaysTovin())) {
        Move();
    }
}

void TovinScript::UpdateSlider() const {
    if (!tovinSlider || !tovinSlider->object.IsActive()) return;
    // The bar fills as the wait runs out. With a maximum of 3 and 1.5 seconds left, a slider that
    // starts at zero reads "50% [1.5]".
    tovinSlider->SetValue(tovinSlider->maxValue - timeToMove);
    const float charge = tovinSlider->NormalizedValue();
    tovinSliderText->text = format("{}% [{}]", FloorToInt(charge * 100), FormatFixed(timeToMove, 1));
    tovinSliderText->color = tovinSlider->fill->Get<Image>()->color = GameManager->StaminaColor(charge);
}

void TovinScript::Move() {
    // The arrival test compares his position with that of the last slap, so it must come before
    // previous is overwritten.
    if (HasArrived() && coolDown <= 0) Wander();
    moveFrames = kBurstSteps;
    previous = Position();
    // Temporary anger shortens the wait directly: 2 seconds less 0.5 leaves 1.5. If it outweighs
    // the wait, the timer starts at or below zero and the next slap can follow on the next Update.
    WaitFor(tovinWait - tovinTempAnger);
    SwingRuler();
    if (rumble && !PlaysTovin()) Rumble();
}

bool TovinScript::HasArrived() const {
    // Not having moved since the last slap counts as arrival wherever he is, so a blocked route is
    // given up too. Otherwise both the last move and the distance still to go must be 2 or less.
    if (NearlyEqual(Position(), previous)) return true;
    return Distance(Position(), previous) <= kArrivalDistance &&
           Distance(Position(), MyAgent().Destination()) <= kArrivalDistance;
}

void TovinScript::WaitFor(float seconds) {
    timeToMove = seconds;
    if (tovinSlider) tovinSlider->maxValue = seconds;
}

void TovinScript::ResetTime() {
    // Any burst under way is cut off, and he starts over with the first wait.
    moveFrames = 0;
    WaitFor(baseTime);
}

void TovinScript::SwingRuler() {
    // Copied only when he slaps, so a ruler that breaks or mends between slaps takes effect with
    // the next one.
    IsAnimRulerBroken = rulerBroken;
    tovinAnimator->SetTrigger(rulerBroken ? "brokenSlap" : "slap");
    if (!rulerBroken) {
        PlaysTovin() ? tovinAudio->PlayOneShot(slap) : PlayOneShotWC(*tovinAudio, slap);
        // The other machines are told by clip name, since the sound above plays only here.
        ClientSend::PlaySoundClip(Name(), slap.Name());
    } else if (std::exchange(breakingRuler, false)) {
        PlayOneShotWC(*tovinAudio, ruleBroke);
        ClientSend::PlaySoundClip(Name(), ruleBroke.Name());
    } else {
        ClientSend::PlaySoundClip(Name(), "TOV_SlapBroken");
    }
}

void TovinScript::Rumble() const {
    // Strength falls off in a straight line: 0.5 at a distance of 25, and nothing from 50 on.
    const float strength = 1 - Distance(Position(), Player().Position()) / kVibrationDistance;
    if (strength > 0) CurrentDevice::VibrateController(strength, strength, Time::Scale() * kVibrationSeconds);
}

void TovinScript::BreakRuler(float seconds) {
    rulerBroken = breakingRuler = true;
    // A leftover request to mend early would end the new countdown at once.
    stopTimer = false;
    // On the session, so that the ruler mends even if he is switched off meanwhile.
    Find<GameControllerScript>()->StartRoutine(MendRulerAfter(this, seconds));
}

// Anger.

void TovinScript::UpdateAnger() {
    // At this rate one whole second of temporary anger takes 50 seconds to wear off.
    tovinTempAnger = std::max(tovinTempAnger - kTempAngerDecay * Time::Delta(), 0.0f);
    if (!endless) return;
    timeToAnger -= Time::Delta();
    if (timeToAnger > 0) return;
    timeToAnger = angerFrequency;
    // The rate grows after it is used, so the first rise is angerRate itself. As timeToAnger
    // starts at 0, that rise comes on the first endless Update.
    GetAngry(angerRate, true);
    angerRate += angerRateRate;
}

void TovinScript::GetAngry(float value, bool MPSendEvent) {
    // In NULL's run the anger goes to NULL instead, and nothing here changes.
    if (NullManager::Instance) return NullManager::Instance->Null->GetAngry(value);
    if (!ShareAnger("anger", value, MPSendEvent)) return;
    // A negative value calms him, but never below 0.5.
    tovinAnger = std::max(tovinAnger + value * angerMultiplier, kLeastAnger);
    // The wait shrinks towards 0 without reaching it. At a speed scale of 1, anger 0.5 gives 3 -
    // 1.5 / 2.5 = 2.4 seconds, anger 2 gives 1.5 and anger 6 gives 0.75. A larger scale makes the
    // same anger count for more: at 2, anger 2 gives 1 second.
    tovinWait = kLongestWait - kLongestWait * tovinAnger / (2 / tovinSpeedScale + tovinAnger);
}

void TovinScript::GetTempAngry(float value, bool MPSendEvent) {
    if (ShareAnger("tempanger", value, MPSendEvent)) tovinTempAnger += value * tempAngerMultiplier;
}

// Hunting.

void TovinScript::Hear(Vec3 noise, float priority) {
    if (!IsActiveAndEnabled()) return;
    // A noise of equal priority passes, so the latest of several like noises wins.
    if (antiHearing || priority < currentPriority) return TovinInidcator->TriggerConfused();

    TovinInidcator->TriggerHear();
    wandering = false;
    currentPriority = priority;
    // A human Tovin gets the sign but steers himself, so no target is set.
    if (PlaysTovin()) return;
    if (IsDrivenHere()) {
        ClearTargetsAndSetTarget(noise);
    } else {
        ClientSend::SendActionToOtherPlayer("hear:" + ClientSend::WholeVectorText(noise));
    }
}

void TovinScript::ActivateAntiHearing(float seconds) {
    TovinInidcator->TriggerConfused();
    // Both fields are set before he wanders off, because Wander shows the lost sign only to a
    // Tovin who can hear, and it would follow straight on the confused one.
    antiHearing = true;
    antiHearingTime = seconds;
    if (object.IsActive()) Wander();
}

void TovinScript::Wander() {
    // Outside the school there is no wandering: he goes for the player instead.
    if (!InSchool()) return TargetPlayer();
    WanderAround();
    SetOut(true);
    if (!antiHearing && antiHearingTime <= 0) TovinInidcator->TriggerLost();
}

void TovinScript::TargetPlayer() {
    if (Player().appleEat) return;
    TovinInidcator->TriggerFound();
    if (!IsTovinHuman()) {
        const Vec3 prey = Player().Position();
        // Only the machine that runs the school sets the target itself; the others send the
        // position on.
        RunsTheSchool() ? ClearTargetsAndSetTarget(prey) : ClientSend::Retarget("Tovin", prey);
    }
    SetOut(false);
}

void TovinScript::TargetAnotherPlayer(Vec3 position) {
    if (Player().appleEat) return;
    ClearTargetsAndSetTarget(position);
    SetOut(false);
}

void TovinScript::FleeFromPlayer() {
    FleeFromTarget(Player().Position());
    SetOut(false);
}

/// On a route of his own choosing he is open to any noise again.
void TovinScript::SetOut(bool aimless) {
    wandering = aimless;
    // Move may not give the route up before this has run out. Without it, a route set just before
    // a slap could be dropped at once, as he has hardly moved.
    coolDown = kRouteCoolDown;
    currentPriority = 0;
}

// The jumpscare.

void TovinScript::SpoopyJumpscare() {
    if (IsMultiplayer()) return;
    // He may be switched off when this is called, so he is made active before the routine starts
    // on him.
    object.SetActive(true);
    tovin->SetActive(true);
    spoopyText->SetActive(true);
    GameManager->notebooks = std::max(GameManager->notebooks, 2);
    GameManager->debugMode = false;
    StartRoutine(Pounce());
}

Routine TovinScript::Pounce() {
    co_await RealSeconds(kPounceSeconds);
    PlayerScript& player = Player();
    const Vec3 lair = Position();
    // If he cannot be placed where the player stands, he goes back and the player is brought to
    // him, so the two end up together either way.
    if (!MyAgent().Warp(player.Position())) {
        MyAgent().Warp(lair);
        player.SetPosition(lair);
    }
    player.cameraScript->FitToCatcher(*this);
    player.cameraScript->mainCamera[0]->nearClip = kPounceNearClip;
    player.GetCaught();
}

bool AlertTovin(const GameControllerScript& gc, Vec3 noise, float priority, float range) {
    // NULL hears the whole school.
    if (const Ref<NullManager> manager = NullManager::Instance) {
        // The range is not looked at here.
        manager->Null->Hear(noise, priority);
        return true;
    }
    const Ref<TovinScript> tovin = gc.tovinScrpt;
    // The range is measured from him to the player, not to the noise. With a range of 200 and the
    // player 250 away, he misses even a noise beside him.
    if (!tovin || !tovin->IsActiveAndEnabled() || Distance(tovin->Position(), gc.player->Position()) > range)
        return false;
    tovin->Hear(noise, priority);
    // True means that the noise was passed to him; he may still ignore it for its priority.
    return true;
}

}  // namespace zt
