/*
 * Steers a doctor through rounds, chases, reflex tests and hammer hunts by a set of flags rather
 * than one state variable. Update runs per frame and handles timers, speed, looks and the running
 * sound; FixedUpdate runs per physics step and takes the decisions. Wander puts him back on his
 * rounds, LookAround starts a chase, and Rush ends it in a test or with the hammer recovered.
 * Audio_Queue, Anim_SetBool and Anim_SetTrigger do nothing unless RunsTheSchool holds, so the
 * other methods can call them without asking.
 */
#include "game/characters/DrDivuro.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/Clinic.h"
#include "game/characters/DirectionSprites.h"
#include "game/characters/TovinScript.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

using Self = DrDivuro;

const Registration<DrDivuro> registration{"DrDivuro"};

constexpr float kEarshot = 200;

void DescribeVoice(Fields& fields) {
    fields.Required("MainAudioMan", &Self::MainAudioMan).Required("IdleSounds", &Self::IdleSounds);
    fields.Required("SeenPlayer_Start", &Self::SeenPlayer_Start).Required("SeenPlayer_Loop", &Self::SeenPlayer_Loop);
    fields.Required("SeenPlayer_End", &Self::SeenPlayer_End).Required("PlayerStartTest", &Self::PlayerStartTest);
    fields.Required("PlayerFailsTest", &Self::PlayerFailsTest).Required("PlayerRetryPrompt", &Self::PlayerRetryPrompt);
    fields.Required("PlayerTooSlow1", &Self::PlayerTooSlow1).Required("PlayerTooSlow2", &Self::PlayerTooSlow2);
    fields.Required("PlayerWrong1", &Self::PlayerWrong1).Required("PlayerWrong2", &Self::PlayerWrong2);
    fields.Required("PlayerRight", &Self::PlayerRight).Required("PlayerRight2", &Self::PlayerRight2);
    fields.Required("PlayerQuicklyRight", &Self::PlayerQuicklyRight).Required("PlayerLeaves", &Self::PlayerLeaves);
    fields.Required("AngryAtPlayer", &Self::AngryAtPlayer).Required("CalmAtPlayer", &Self::CalmAtPlayer);
    fields.Required("SFX_Boink", &Self::SFX_Boink).Required("SFX_Hammer", &Self::SFX_Hammer);
}

}  // namespace

void DrDivuro::Describe(Fields& fields) {
    TurningNPC::Describe(fields);
    DescribeVoice(fields);
    fields.Required("Sprites", &Self::Sprites).Required("BaseAnim", &Self::BaseAnim).Required("Hands", &Self::Hands);
    fields.Required("HammerManager", &Self::HammerManager);
    fields.State("ChasingPlayer", &Self::ChasingPlayer).State("IsTesting", &Self::IsTesting);
    fields.State("AnswerIsRight", &Self::AnswerIsRight).State("PlayerAttempts", &Self::PlayerAttempts);
    fields.State("TestingGO", &Self::TestingGO).State("TestCooldown", &Self::TestCooldown);
    fields.State("Angry", &Self::Angry).State("WantsTheHammer", &Self::WantsTheHammer);
    fields.State("HasTheHammer", &Self::HasTheHammer).State("ReturningHammer", &Self::ReturningHammer);
    fields.State("ChasingTheHammer", &Self::ChasingTheHammer);
}

void DrDivuro::Awake() {
    TurningNPC::Awake();
    audioDevice = Get<AudioSource>();
}

void DrDivuro::Start() {
    Wander();
}

void DrDivuro::Update() {
    TurningNPC::Update();
    // coolDown stands still while he fetches the hammer. On the way back it must run out first,
    // which lets HappyDelay put off the walk to the stand for the length of a clip.
    if (!WantsTheHammer) Time::CountDown(coolDown);
    if (WantsTheHammer || (ReturningHammer && coolDown <= 0)) SetTarget(HammerManager->Position());

    Look look = Look::Figure;
    if (HasSlowRotation) {
        look = Steer() ? Look::Walking : Look::Standing;
    } else if (IsTesting) {
        SetSpeed(0);
        UpdateTestClock();
    } else {
        SetSpeed(currentSpeed);
    }
    if (RunsTheSchool()) SetActiveSprite(look);

    // While the greeting plays, && skips the exchange and the flag stays set. Thus the loop starts
    // once, after the greeting, and Hush can still call it off.
    if (!audioDevice->IsPlaying() && std::exchange(awaitsRunningSound, false)) {
        audioDevice->loop = true;
        audioDevice->PlayClip(SeenPlayer_Loop);
    }
    Time::CountDown(TestCooldown);
}

void DrDivuro::FixedUpdate() {
    if (!RunsTheSchool()) return Observe();
    // A chase can end here too: if he arrives where he was sent without a test beginning, Wander
    // gives up on the player. An angry doctor is left to Rampage, which picks new places itself.
    if (!IsTesting && !Angry && HasArrived()) Wander();
    if (IsIdle() && FacesTheWay()) LookAround();
    if (ChasingPlayer) Rush();
    if (IsTesting) WatchPatient();
    if (Angry) Rampage();
}

// His rounds.

void DrDivuro::Wander() {
    WanderAround(WanderType::Halls);
    // Must come before the flags are cleared below, or an abandoned chase would keep its sound and
    // the other machines would not be told.
    if (ChasingPlayer) {
        Hush();
        Tell(State::Wandering);
    }
    if (Random::Rounded(0, 9) == 0 && coolDown <= 0) Audio_Queue(Random::PickRounded(IdleSounds));
    // Angry and ReturningHammer are left alone. A doctor who still has to return the hammer turns
    // back to the stand in Update once coolDown has run out.
    IsTesting = ChasingPlayer = ChasingTheHammer = WantsTheHammer = HasTheHammer = false;
    HasSlowRotation = true;
    currentSpeed = kWalkingSpeed;
    coolDown = 1;
    targetPlayer = nullptr;
    Anim_Rest("GoIdle");
}

/// From which side the player sees him; 0 is his front.
int DrDivuro::GetAngle() const {
    // The first active set with a chooser decides. With none active the answer is 0, so
    // NoticesPlayer then treats him as facing the player.
    for (const Ref<Object>& set : Sprites) {
        const auto chooser = set->Get<DrDivuroSpriteScript>();
        if (chooser && set->IsActiveSelf()) return chooser->angle;
    }
    return 0;
}

bool DrDivuro::NoticesPlayer() const {
    return Player().NoFacultyAlert <= 0 && !ReturningHammer && GetAngle() == 0 && SeesPlayer(kEyeHeight);
}

void DrDivuro::LookAround() {
    const bool notices = NoticesPlayer();
    // The hammer comes before the test and ignores TestCooldown, so he may run for it even shortly
    // after a discharge. In multiplayer this branch is shut, and a test starts only while no
    // player is targeted.
    if (!IsMultiplayer() && ((notices && GameManager->HasHammer()) || SeesDroppedHammer())) {
        ChaseAndGetBackTHEHAMMER();
    } else if (notices && TestCooldown <= 0 && !GameManager->HASManager && !(IsMultiplayer() && targetPlayer)) {
        TimeToThink();
        targetPlayer = Player().object;
    }
}

void DrDivuro::Hear(Vec3 noise) {
    const Ref<TovinScript> tovin = GameManager ? GameManager->tovinScrpt : nullptr;
    // A noise at exactly 200 units is still heard.
    if (!IsActiveAndEnabled() || Distance(noise, Position()) > kEarshot || (tovin && tovin->antiHearing)) return;
    ClearTargetsAndSetTarget(noise);
}

void AlertDoctor(const GameControllerScript& gc, Vec3 noise) {
    const Ref<DrDivuro> doctor = gc.DoctorDivuro;
    // Noises are dropped while he fetches the hammer; Update would point him back at the stand in
    // the next frame anyway.
    if (doctor && doctor->Angry && !doctor->WantsTheHammer) doctor->Hear(noise);
}

// Running at the player.

void DrDivuro::StartRunning() {
    ChasingPlayer = true;
    HasSlowRotation = WantsTheHammer = HasTheHammer = false;
    PlayerAttempts = 0;
    currentSpeed = kRunningSpeed;
    Anim_SetTrigger("CallRun");
    Anim_SetBool("HasHammer", false);
    Anim_SetBool("Right", false);
    Anim_SetBool("Running", true);
}

void DrDivuro::Rush() {
    // Once the player no longer holds the hammer, seeing him does not redirect the doctor, who
    // looks for the dropped hammer instead. The return below keeps such a chase from turning into
    // a test.
    if ((!ChasingTheHammer || GameManager->HasHammer()) && SeesPlayer(kEyeHeight)) TargetPlayer();
    if (ChasingTheHammer) return FetchDroppedHammer();
    const Ref<Object> patient = Patient();
    if (patient && Distance(Position(), patient->Position()) <= kArmsReach) ReachedPlayer();
}

void DrDivuro::TargetPlayer() {
    if (IsMultiplayer()) {
        // In multiplayer a sighting is merely reported, and not even that while he is after
        // someone else.
        if (!targetPlayer || targetPlayer == &Player().object) ReportPlayer();
        return;
    }
    coolDown = 1;
    targetPlayer = Player().object;
    ClearTargetsAndSetTarget(Player().Position());
}

// Voice and looks. In multiplayer these are the main player's, who passes them on.

void DrDivuro::Hush() {
    audioDevice->Stop();
    audioDevice->clip = {};
    // If awaitsRunningSound stayed set, Update would find the device silent and start the loop.
    // TimeToThink therefore sets it after calling Hush.
    audioDevice->loop = awaitsRunningSound = false;
    MainAudioMan->ClearQueue();
    if (const auto captions = CaptionExtensions::CM()) captions->DeleteClipCaption(object, SeenPlayer_Loop->Name());
}

void DrDivuro::Audio_Queue(const ClipRef& clip) {
    if (RunsTheSchool()) MainAudioMan->Queue(clip);
}

void DrDivuro::Audio_PlayOneShot(const ClipRef& clip) {
    MainAudioMan->PlaySound(clip);
}

void DrDivuro::SetActiveSprite(Look look) {
    TellLook(look);
    for (size_t index = 0; index < Sprites.size(); ++index) {
        // The order of Sprites must match that of Look: for Figure, index 2 is switched on and 0
        // and 1 are switched off.
        Sprites.at(index)->SetActive(static_cast<Look>(index) == look);
    }
}

bool DrDivuro::Anim_GetBool(const std::string& name) const {
    return BaseAnim->GetBool(name);
}

void DrDivuro::Anim_SetBool(const std::string& name, bool value) {
    // An unchanged value returns early, so Rampage can call this in each physics step without
    // sending a message each time.
    if (!RunsTheSchool() || Anim_GetBool(name) == value) return;
    BaseAnim->SetBool(name, value);
    ClientSend::DoctorFlag(name, value);
}

void DrDivuro::Anim_SetTrigger(const std::string& name) {
    if (!RunsTheSchool()) return;
    BaseAnim->SetTrigger(name);
    ClientSend::DoctorTrigger(name);
}

void DrDivuro::Anim_Rest(const std::string& trigger) {
    for (const char* name : {"BAM", "Running", "HasHammer"}) Anim_SetBool(name, false);
    Anim_SetTrigger(trigger);
}

}  // namespace zt
