/*
 * Makes a roaming character look for a player to jump rope with, and then turn the rope.
 * FixedUpdate chooses between Roam, which wanders or chases, and TurnRope, which keeps her
 * standing while a game runs. playCool spaces the games, and coolDown delays the next wandering.
 * In a crowded room the main player's machine takes these decisions and students' machines report
 * sightings, while MP_CurrentJumpropingPlayer records who is playing.
 */
#include "game/characters/DuzeriruScript.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/core/CaptionExtensions.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Roles.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<DuzeriruScript> registration{"DuzeriruScript"};

constexpr float kWanderSpeed = 15;
constexpr float kChaseSpeed = 20;
constexpr float kSight = 40;
constexpr float kSightInACrowd = 80;
constexpr float kRopeLength = 10;
constexpr float kSulkSeconds = 45;

const Client& RoomConnection() {
    return *MultiplayerManager::instance->client;
}

}  // namespace

void DuzeriruScript::Describe(Fields& fields) {
    using Self = DuzeriruScript;
    NPC::Describe(fields);
    fields.Required("aud_Numbers", &Self::aud_Numbers).Required("aud_Random", &Self::aud_Random);
    fields.Required("aud_Instrcutions", &Self::aud_Instrcutions).Required("aud_Oops", &Self::aud_Oops);
    fields.Required("aud_LetsPlay", &Self::aud_LetsPlay).Required("aud_Congrats", &Self::aud_Congrats);
    fields.Required("aud_ReadyGo", &Self::aud_ReadyGo).Required("aud_Sad", &Self::aud_Sad);
    fields.State("playCool", &Self::playCool).State("playerSeen", &Self::playerSeen);
}

void DuzeriruScript::Start() {
    Wander();
}

void DuzeriruScript::Update() {
    NPC::Update();
    Get<Animator>()->SetBool("party", OnPartyHavingFun);
    Time::CountDown(coolDown);
    if (!Time::CountDown(playCool)) SetDisappointed(false);
}

void DuzeriruScript::FixedUpdate() {
    if (!IsCrowdedRoom()) return Player().jumpRope ? TurnRope() : Roam();

    if (IsMainPlayer()) {
        if (!MP_JumpRopeActive()) return Roam();
        // A player who has left the room cannot finish the game, so it is ended for him here.
        // TurnRope still runs once more in this step.
        if (!RoomConnection().service.FindPlayer(*MP_CurrentJumpropingPlayer)) MP_EndJumpRope(false);
        TurnRope();
    } else if (PlaysStudent() && !MP_JumpRopeActive() && SeesPlaymate()) {
        ClientSend::Retarget("Duzeriru", Player().Position());
    }
}

// Looking for a playmate.

void DuzeriruScript::Roam() {
    // Rearms the step back in TurnRope, which is taken once per game.
    jumpRopeStarted = false;
    if (SeesPlaymate()) {
        playerSeen = true;
        TargetPlayer();
    } else if (coolDown <= 0 && (playerSeen || IsStanding())) {
        // After losing sight of a player she gets here even while still moving, so she need not
        // walk on to the old position first.
        playerSeen = false;
        Wander();
    }
}

bool DuzeriruScript::SeesPlaymate() const {
    const float distance = Distance(Position(), Player().Position());
    // A crowded room doubles her range from 40 to 80 and leaves NoFacultyAlert out of account;
    // otherwise an alert keeps the player unnoticed.
    const bool isNoticed =
        IsCrowdedRoom() ? distance <= kSightInACrowd : distance <= kSight && Player().NoFacultyAlert <= 0;
    return playCool <= 0 && isNoticed && SeesPlayer();
}

void DuzeriruScript::Wander() {
    WanderAround(WanderType::Halls);
    SetSpeed(kWanderSpeed);
    playerSpotted = false;
    // The first wandering after a game goes without a remark and leaves coolDown as it is.
    if (std::exchange(stop1, false)) return;
    if (!Get<AudioSource>()->IsPlaying()) PlaySound(Random::PickRounded(aud_Random));
    coolDown = 1;
}

void DuzeriruScript::TargetPlayer() {
    SetDisappointed(false);
    TargetAnotherPlayer(Player().Position());
}

void DuzeriruScript::TargetAnotherPlayer(Vec3 position) {
    ClearTargetsAndSetTarget(position);
    SetSpeed(kChaseSpeed);
    // Renewed at each sighting, so she gives up about 0.2 seconds after the last one.
    coolDown = 0.2f;
    // The invitation is spoken once per chase; Wander clears playerSpotted for the next.
    if (!std::exchange(playerSpotted, true)) PlaySound(aud_LetsPlay);
}

// The game.

void DuzeriruScript::Invite() {
    if (Player().NoFacultyAlert > 0 || Player().jumpRope || playCool > 0 || IsFlatten() || PlaysTovin()) return;
    if (!IsCrowdedRoom()) return BeginGame();
    // No game starts here: MP_StartJumpRope begins it on the machine whose player was chosen.
    if (!MP_JumpRopeActive()) ClientSend::StartJumpropeEvent();
}

void DuzeriruScript::BeginGame() {
    Player().duzeriru = *this;
    Player().ActivateJumpRope();
}

void DuzeriruScript::TurnRope() {
    // A warp could leave her behind a wall.
    if (!std::exchange(jumpRopeStarted, true)) MyAgent().Move(-object.Forward() * kRopeLength);
    SetSpeed(0);
    // Set anew in each step of the game, so the pause counts from its end and not from its start.
    playCool = kSecondsBetweenGames;
    stop1 = true;
}

void DuzeriruScript::MP_StartJumpRope(int actor) {
    const RoomClient& room = RoomConnection().service;
    if (!room.InRoom() || MP_JumpRopeActive() || !room.FindPlayer(actor)) return;
    MP_CurrentJumpropingPlayer = actor;
    // A machine that gets this far records the actor, but the rope is handed out just where that
    // actor is local.
    if (actor == RoomConnection().LocalActor() && !Player().jumpRope) BeginGame();
}

void DuzeriruScript::MP_EndJumpRope(bool CutRope) {
    if (CutRope) SetDisappointed(true);
    playCool = kSecondsBetweenGames;
    MP_CurrentJumpropingPlayer.reset();
}

void DuzeriruScript::OnFlatten() {
    if (!Player().jumpRope) return;
    Player().DeactivateJumpRope(false);
    playCool = kSulkSeconds;
}

void DuzeriruScript::Disappoint() {
    SetDisappointed(true);
    Hush();
    // Goes past the RunsTheSchool test in PlaySound, so the clip plays on whichever machine calls
    // this.
    PlaySound_Other(aud_Sad);
    playCool = kSecondsBetweenGames;
}

void DuzeriruScript::SetDisappointed(bool value) const {
    Get<Animator>()->SetBool("disappointed", value);
}

// Her voice.

void DuzeriruScript::PlaySound(const ClipRef& clip) const {
    if (RunsTheSchool()) PlaySound_Other(clip);
}

void DuzeriruScript::PlaySound_Other(const ClipRef& clip) const {
    PlayOneShotWC(*Get<AudioSource>(), clip);
    ClientSend::PlaySoundClip(Name(), clip.Name());
}

void DuzeriruScript::Hush() const {
    Get<AudioSource>()->Stop();
}

}  // namespace zt
