/*
 * Drives a chaser who later becomes a boss. During the chase Update counts the waits down, Move
 * grants a burst of physics steps and FixedUpdate spends them; sight, noise and wandering compete
 * to set the destination. GetToExit raises HasBossStarted, after which FixedUpdate leaves his
 * speed alone and UpdateBoss steers him to the exit and then after the player. Trigger callbacks
 * feed thrown objects through TakeProjectile into Hit, whose two coroutines run for the length of
 * the same clip. KillAllowance on NullManager and the inherited forcedToStop tie the hits, the
 * run-up and Kill together.
 */
#include "game/characters/NullScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/characters/TovinInidcatorScript.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/core/GameOptimizer.h"
#include "game/core/Settings.h"
#include "game/events/RandomEvent.h"
#include "game/items/PickupScript.h"
#include "game/modes/ModeDetector.h"
#include "game/modes/NullManager.h"
#include "game/modes/NullMusicManager.h"
#include "game/modes/ProjectileScript.h"
#include "game/modes/ProjectileSpawner.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<NullScript> registration{"NullScript"};

constexpr int kBurstSteps = 10;
constexpr float kWadingFactor = 0.6f;
constexpr float kEasySpeed = 75;
constexpr float kOldSpeed = 150;
constexpr float kArrivalDistance = 2;
constexpr float kLongestWait = 3;
// The floor under tovinAnger, so that calming him with negative values still leaves the divisor in
// GetAngry positive.
constexpr float kLeastAnger = 0.5f;
constexpr float kTempAngerDecay = 0.02f;  ///< a second
constexpr float kSlowFrame = 0.02f;       ///< a frame this long makes him angrier than asked
constexpr float kPhraseSeconds = 10;
constexpr float kNothingPhraseReach = 25;
constexpr float kNothingPhraseAnger = 1.2f;
constexpr float kVibrationDistance = 50;
constexpr float kVibrationSeconds = 0.2f;
constexpr float kWalkToExit = 30, kRunIntoExit = 150;
constexpr float kRunUpSeconds = 3;
constexpr float kHitSpeedUp = 5;
constexpr float kMonologueSpeed = 15;
constexpr float kBendReach = 80;
constexpr float kBendSeconds = 15;
constexpr float kFadeDelay = 8;
constexpr float kWidestView = 1500;
constexpr float kKillSeconds = 9.61f;

enum Phrase { kDoor, kNoItems, kFirstGeneral };

/// The monologue's lines, each with its length and its start in the clip.
struct Line {
    float duration;
    float delay;
};
// The order matters, because ScheduleCaptions builds each caption's name from the position here: a
// line put in the middle renames all that follow. The last one ends at 81.2 + 4.3 = 85.5 seconds.
constexpr auto kMonologue = std::to_array<Line>({
    {2.8f, 0},       {3.2f, 2.8f},   {3, 6},          {5.34f, 9},      {4.16f, 14.34f},
    {2.4f, 18.5f},   {4.1f, 20.9f},  {4.2f, 25},      {4.78f, 29.2f},  {3.82f, 33.98f},
    {1.64f, 37.8f},  {4, 39.44f},    {2.04f, 43.44f}, {2.49f, 45.48f}, {1.41f, 47.97f},
    {1.22f, 49.4f},  {3.72f, 50.6f}, {3.56f, 54.3f},  {4.8f, 57.88f},  {1.84f, 62.68f},
    {2.08f, 64.52f}, {6.96f, 66.6f}, {4.16f, 73.56f}, {3.48f, 77.72f}, {4.3f, 81.2f},
});

// Chooses the effect in KillSequence: widening the camera's view if true, rebuilding wall meshes
// frame by frame if false.
bool Optimized() {
    return Settings::GetBool("Optimize", GameOptimizer::OptimizationDefault());
}

}  // namespace

void NullScript::Describe(Fields& fields) {
    using Self = NullScript;
    NPC::Describe(fields);
    fields.Required("player", &Self::player).Required("audioDevice", &Self::audioDevice);
    fields.Required("shader", &Self::shader).Required("TovinInidcator", &Self::TovinInidcator);
    fields.Required("GameOver", &Self::GameOver).Required("Null_Hit", &Self::Null_Hit);
    fields.Required("Null_Regret", &Self::Null_Regret).Required("Null_Start", &Self::Null_Start);
    fields.Required("Null_Loop", &Self::Null_Loop).Required("Null_CheatingHaha", &Self::Null_CheatingHaha);
    fields.Required("Null_Phrases", &Self::Null_Phrases);
    fields.Optional("speed", &Self::speed).Optional("tovinSpeedScale", &Self::tovinSpeedScale);
    fields.Optional("NULLRunTo", &Self::NULLRunTo).Optional("PreV3_0_3Changes", &Self::PreV3_0_3Changes);

    fields.State("tovinAnger", &Self::tovinAnger).State("tovinTempAnger", &Self::tovinTempAnger);
    fields.State("tovinWait", &Self::tovinWait).State("timeToMove", &Self::timeToMove);
    fields.State("NullRunFrom", &Self::NullRunFrom).State("HasBossStarted", &Self::HasBossStarted);
    fields.State("targetPlayer", &Self::targetPlayer).State("IsMonologuing", &Self::IsMonologuing);
    fields.State("IsHit", &Self::IsHit).State("IsKilling", &Self::IsKilling).State("GameTimer", &Self::GameTimer);
    fields.State("currentPriority", &Self::currentPriority).State("antiHearing", &Self::antiHearing);
    // Both are static, so setting them through one instance changes them for all, and they outlive
    // the object.
    fields.State("EasyMode", &EasyMode).State("Attempts", &Attempts);
    fields.Action("GetAngry", &Self::GetAngry).Action("Hear", &Self::Hear).Action("Hit", &Self::Hit);
    fields.Action("ReachedExit", &Self::ReachedExit).Action("TargetPlayer", &Self::TargetPlayer);
    fields.Action("ActivateAntiHearing", &Self::ActivateAntiHearing);
}

void NullScript::Start() {
    // Besides a destination this sets coolDown to 1, which keeps the first Move, due at once while
    // timeToMove is 0, from wandering off.
    TargetPlayer();
    SetFrameDependentSpeed(true);
    SetLook(kWhite, kNormalCutoff);
    ++Attempts;
    // Made here and destroyed again in OnLastExit, which is why its users test it for null.
    Audio = object.Add<AudioQueueScript>();
    Audio->audioDevice = audioDevice;
    rumble = Settings::GetBool("Vibrate", false);
    if (PreV3_0_3Changes) speed = kOldSpeed;
}

void NullScript::Update() {
    NPC::Update();
    HasBossStarted ? UpdateBoss() : UpdateChase();
}

// One frame of the chase. The timers run here on frame time, while the movement itself is spent in
// FixedUpdate.
void NullScript::UpdateChase() {
    // Aimed anew each frame, so a noise heard in between cannot keep him from the exit.
    if (NullRunFrom == 1) ClearTargetsAndSetTarget(NULLRunTo);
    coolDown -= Time::Delta();
    // Fades by 0.02 a second: a boost of 0.1 is gone after five seconds. Since Move subtracts it
    // from the wait, a value below zero would slow him down.
    tovinTempAnger = std::max(tovinTempAnger - kTempAngerDecay * Time::Delta(), 0.0f);
    if (antiHearingTime > 0) {
        antiHearingTime -= Time::Delta();
    } else {
        antiHearing = false;
    }
    if (timeToMove > 0) {
        timeToMove -= Time::Delta();
    } else {
        Move();
    }
    TimeToSpeak -= Time::Delta();
    if (TimeToSpeak <= 0) {
        // Reset whether or not anything gets said, so a draw that is not due costs him the full
        // ten seconds.
        TimeToSpeak = kPhraseSeconds;
        GenericPhrase();
        const PlayerScript& prey = Player();
        if (DoesntHaveAnyItem() && prey.stamina <= 0 && tovinAnger >= kNothingPhraseAnger &&
            Distance(Position(), prey.Position()) <= kNothingPhraseReach) {
            NothingPhrase();
        }
    }
    GameTimer += Time::Delta();
}

// One frame of the boss phase, covering the run-up to the exit, the talk and the fight.
void NullScript::UpdateBoss() {
    coolDown -= Time::Delta();
    // TargetPlayer puts coolDown back to 1, so he re-aims at the player about once a second. The
    // exit branch leaves it run out and so repeats each frame.
    if (coolDown <= 0) targetPlayer ? TargetPlayer() : ClearTargetsAndSetTarget(NULLRunTo);
    // Waits for the opening speech to finish. The looping clip then keeps the device playing, so
    // this does not start it over; Hit ends the state by clearing IsMonologuing.
    if (IsMonologuing && !audioDevice->IsPlaying()) {
        audioDevice->loop = true;
        audioDevice->PlayClip(Null_Loop);
    }
    // What follows is only the run-up: three seconds at 30, then 150, until ReachedExit sets
    // forcedToStop. In the fight, HadHit changes the speed instead.
    if (NullManager::Instance->BossFight || forcedToStop) return;
    TempDuration += Time::Delta();
    SetSpeed(TempDuration >= kRunUpSeconds ? kRunIntoExit : kWalkToExit);
}

void NullScript::FixedUpdate() {
    const PlayerScript& prey = Player();
    // Sight re-aims him every physics step and renews coolDown, so he wanders off no sooner than a
    // second after losing the player. TimeSinceLastLook also decides which phrases GenericPhrase
    // may use.
    if (targetPlayer && HasLineOfSight(Position(), prey)) {
        TimeSinceLastLook = 0;
        TargetPlayer();
    } else {
        TimeSinceLastLook += Time::Delta();
    }
    // Without this the zero below would cancel the speeds set by UpdateBoss and HadHit on the next
    // step.
    if (HasBossStarted) return;
    if (moveFrames > 0) {
        --moveFrames;
        // Worked out afresh each step, so wading slows him at once and leaving the water restores
        // him. In easy mode that is 75 dry and 75 * 0.6 = 45 in the flood.
        const float burst = EasyMode ? kEasySpeed : speed;
        SetSpeed(inFlood ? burst * kWadingFactor : burst);
    } else {
        SetSpeed(0);
    }
}

// Starts one burst. FixedUpdate runs it down over ten steps and then holds him still until
// timeToMove runs out again.
void NullScript::Move() {
    if (HasArrived() && coolDown < 0) Wander();
    moveFrames = kBurstSteps;
    // With a wait of 3 and a temporary anger of 0.5 the next burst comes in 2.5 seconds. At zero
    // or below he gets a new burst every frame and runs without a pause.
    timeToMove = tovinWait - tovinTempAnger;
    // Must follow HasArrived, which compares against where the burst before this one began.
    previous = Position();
    if (!rumble) return;
    // Falls off in a straight line: 0.8 at a distance of 10, nothing from 50 on. The pulse is
    // scaled by the game's speed, so at half speed it lasts 0.1 seconds.
    const float strength = 1 - Distance(Position(), Player().Position()) / kVibrationDistance;
    if (strength > 0) CurrentDevice::VibrateController(strength, strength, Time::Scale() * kVibrationSeconds);
}

// He counts as arrived if he has not moved since the last burst, which also frees him when
// something blocks his way, or if he moved at most 2 units and the destination is as near.
bool NullScript::HasArrived() const {
    if (NearlyEqual(Position(), previous)) return true;
    return Distance(Position(), previous) <= kArrivalDistance &&
           Distance(Position(), MyAgent().Destination()) <= kArrivalDistance;
}

// Anger and hearing.

void NullScript::GetAngry(float value) {
    // Outside easy mode a frame of 0.02 seconds or longer raises the amount by 10 to 50 percent. A
    // negative amount grows in the same way and calms him more.
    if (!EasyMode && Time::UnscaledDelta() >= kSlowFrame) value *= Random::Float(1.1f, 1.5f);
    tovinAnger = std::max(tovinAnger + value * angerMultiplier, kLeastAnger);
    // Falls from 3 seconds towards zero without reaching it. At a scale of 1, anger 0.5 gives 3 -
    // 1.5 / 2.5 = 2.4 and anger 2 gives 3 - 6 / 4 = 1.5; a larger scale shortens the wait sooner.
    tovinWait = kLongestWait - kLongestWait * tovinAnger / (2 / tovinSpeedScale + tovinAnger);
}

// A noise as important as the current one replaces it; only a lesser one is refused. Wander sets
// the priority back to 0, which ends the hold of the last noise.
void NullScript::Hear(Vec3 noise, float priority) {
    if (!IsActiveAndEnabled() || (NullManager::Instance && NullManager::Instance->BossFight)) return;
    if (antiHearing || priority < currentPriority) return TovinInidcator->TriggerConfused();
    TovinInidcator->TriggerHear();
    wandering = false;
    IsHearing = true;
    ClearTargetsAndSetTarget(noise);
    currentPriority = priority;
}

// The flag and the time are set before Wander, which would otherwise follow the confused sign with
// the lost one. UpdateChase lifts the deafness again.
void NullScript::ActivateAntiHearing(float seconds) {
    TovinInidcator->TriggerConfused();
    antiHearing = true;
    antiHearingTime = seconds;
    Wander();
}

void NullScript::Wander() {
    if (NullRunFrom == 1) return ClearTargetsAndSetTarget(NULLRunTo);
    WanderAround(WanderType::All);
    coolDown = 1;
    // Has to come before IsHearing is cleared: the remark is for giving up on a noise, not for
    // plain wandering.
    if (IsHearing) DoorPhrase(0.01f);
    wandering = true;
    IsHearing = false;
    currentPriority = 0;
    if (!antiHearing && antiHearingTime <= 0) TovinInidcator->TriggerLost();
}

void NullScript::TargetPlayer() {
    ClearTargetsAndSetTarget(Player().Position());
    coolDown = 1;
}

// Phrases.

bool NullScript::IsSilent() const {
    // Once the last exit is reached there is no queue left, and the device alone decides.
    return !audioDevice->IsPlaying() && (!Audio || Audio->AudioInQueue() == 0);
}

// Queues a phrase and marks it as used, so it is not drawn again. HasAudioPlayed needs an entry
// for each of Null_Phrases, as at() throws past the end; it starts with seven.
void NullScript::PlaySoundCheck(int phrase) {
    if (NullRunFrom > 0 || !Audio) return;
    HasAudioPlayed.at(static_cast<size_t>(phrase)) = true;
    Audio->Queue(Null_Phrases.at(static_cast<size_t>(phrase)));
}

void NullScript::DoorPhrase(float chance) {
    if (!HasAudioPlayed.at(kDoor) && IsSilent() && Random::Float(0, 1) <= chance) PlaySoundCheck(kDoor);
}

void NullScript::NothingPhrase() {
    if (!HasAudioPlayed.at(kNoItems) && IsSilent() && Random::Float(0, 1) <= 0.2f) PlaySoundCheck(kNoItems);
}

void NullScript::GenericPhrase() {
    const int count = static_cast<int>(Null_Phrases.size());
    if (count < 3) return;
    bool anyLeft = false;
    for (int phrase = kFirstGeneral; phrase < count; ++phrase) anyLeft = anyLeft || !HasAudioPlayed.at(phrase);
    // With no phrase left the drawing loop below would go on forever.
    if (!anyLeft) return;
    int drawn = 0;
    do {
        drawn = Random::Int(kFirstGeneral, count);
    } while (HasAudioPlayed.at(static_cast<size_t>(drawn)));
    // FixedUpdate zeroes the time on each step he sees the player, so anything above zero means he
    // does not see him now.
    const bool unseen = TimeSinceLastLook > 0;
    // A phrase that is drawn too early is dropped, not replaced by another: drawing 3 on the
    // second attempt says nothing, even if 4 would have been due. It stays unmarked and can come
    // up later.
    const bool due = drawn == 2   ? unseen && GameTimer >= 240
                     : drawn == 3 ? Attempts >= 5 && GameTimer >= 60
                     : drawn == 4 ? unseen && GameTimer >= 60
                                  : GameTimer >= 300 && TimeSinceLastLook >= 60;
    if (due) PlaySoundCheck(drawn);
}

bool NullScript::DoesntHaveAnyItem() const {
    return std::ranges::all_of(GameManager->item, [](Item held) { return held == Item::Nothing; });
}

// The last exit.

void NullScript::OnLastExit() {
    audioDevice->Stop();
    // From here on PlaySoundCheck returns early, so no chase phrase can cut into the boss's lines.
    if (Audio) Destroy(Audio);
}

void NullScript::GetToExit(Vec3 exit) {
    NULLRunTo = exit;
    NullRunFrom = 2;
    // Hands control to UpdateBoss, which sets the walking speed on its first frame unless the
    // fight is on or he is forced to stop.
    HasBossStarted = true;
    SetSpeed(0);
}

void NullScript::ReachedExit() {
    // The first flag ends the run-up in UpdateBoss, the second lets it start the loop after the
    // speech.
    forcedToStop = IsMonologuing = true;
    SetFrameDependentSpeed(false);
    NullRunFrom = 4;
    if (const Ref<RandomEvent> events = RandomEvent::instance) {
        events->StopEventNOW();
        events->PauseRandomEvents();
    }
    NullManager::Instance->Music->object.SetActive(true);
    audioDevice->loop = false;
    PlayOneShotWC(*audioDevice, Null_Start);
    ScheduleCaptions();

    PlayerScript& prey = Player();
    prey.staminaRate = 0;
    // With both speeds equal, running gains the player nothing.
    prey.walkSpeed = prey.runSpeed = kMonologueSpeed;
    prey.stamina = -5;
    for (int slot = 0; slot < kSlotCount; ++slot) GameManager->LoseItem(slot);
    for (const Ref<PickupScript>& pickup : FindAll<PickupScript>()) pickup->object.SetActive(false);
    // With his pockets emptied the player could never buy a door that is on sale, and what lies behind it is his to
    // throw too.
    for (const Ref<SwingingDoor>& door : FindAll<SwingingDoor>()) {
        // Reads and clears the mark in one go, so only doors that were on sale are unlocked; those
        // locked for another reason stay shut.
        if (std::exchange(door->coinDoor, false)) door->UnlockDoor();
    }
    NullManager::Instance->ProjectileSpawnr->maxObjects = ProjectileSpawner::kAnyNumber;
    ForbidSaving(*GameManager);
}

void NullScript::ScheduleCaptions() const {
    const Ref<CaptionsManager> captions = GameManager->CM;
    if (!captions || !captions->IsActiveAndEnabled()) return;
    for (size_t line = 0; line < kMonologue.size(); ++line) {
        // All captions are handed over at once and their delays space them out: the first starts
        // at 0 for 2.8 seconds, the second at 2.8 for 3.2, ending at 6 where the third begins.
        // Names count from 1.
        captions->CreateCustomCaption(*audioDevice, format("Null_PreBoss_Intro_{}", line + 1),
                                      kMonologue[line].duration, kMonologue[line].delay);
    }
}

// Hits.

void NullScript::OnTriggerEnter(Collider& other) {
    if (other.object.tag == "Projectile") return TakeProjectile(other.object);
    if (other.Name() == "Window Collider") return DoorPhrase(0.04f);
    const Ref<NullManager> manager = NullManager::Instance;
    // A touch catches the player only while hits allow it and he is after him. IsKilling keeps a
    // second touch from starting the ending twice.
    if (IsPlayer(other) && manager->KillAllowance && targetPlayer && !IsKilling && !GameManager->debugMode) Kill();
}

void NullScript::OnTriggerStay(Collider& other) {
    if (other.Name() == "Flood") inFlood = true;
    // Thrown from close by, it was touching him already while it was carried.
    if (other.object.tag == "Projectile") TakeProjectile(other.object);
}

// All three trigger callbacks can report the same object, so the Thrown flag decides whether it
// counts. One that is lying about or still carried is ignored.
void NullScript::TakeProjectile(Object& thrown) {
    const Ref<ProjectileScript> projectile = thrown.Get<ProjectileScript>();
    if (!projectile || !projectile->Thrown) return;
    projectile->Thrown = false;  // a hit counts once, though the object goes only at the end of the frame
    ProjectileSpawner& spawner = *NullManager::Instance->ProjectileSpawnr;
    // The list and the count are changed together, so the spawner's record matches the objects
    // that remain.
    std::erase(spawner.Projectiles, Ref<Object>(&thrown));
    --spawner.objects;
    Destroy(&thrown);
    Hit();
}

void NullScript::OnTriggerExit(Collider& other) {
    if (other.Name() == "Flood") inFlood = false;
    // Thrown point-blank, it is out of him by the next step.
    if (other.object.tag == "Projectile") TakeProjectile(other.object);
}

// Silences him, withdraws the right to kill and starts the flashing and the stun. Only HadHit
// gives that right back, and not after the first hit.
void NullScript::Hit() {
    audioDevice->Stop();
    audioDevice->clip = ClipRef();
    audioDevice->loop = false;
    // Else UpdateBoss would find the device silent and start the loop again during the stun.
    IsMonologuing = false;
    if (GameManager->CM) GameManager->CM->DestroyAllCaptions(false, true);
    NullManager& manager = *NullManager::Instance;
    manager.KillAllowance = false;
    IsHit = forcedToStop = true;
    PlayOneShotWC(*audioDevice, Null_Hit);
    // Comes before the routines because HadHit reads the manager's health to tell the first hit
    // from later ones.
    manager.NullHit();
    manager.Music->Drums(Null_Hit->Length());
    StartRoutine(AHHH());
    StartRoutine(HadHit());
}

void NullScript::SetLook(Color color, float cutoff) const {
    // The picture has no cut-off of its own: what the cut-off would take away fades instead.
    shader->color = color.WithAlpha(std::clamp(1.5f - cutoff, 0.0f, 1.0f));
}

Routine NullScript::AHHH() {
    // By the same clock as the waits of the boss start, which restores his look in the frame that this ends.
    const double end = Time::UnscaledNow() + Null_Hit->Length();
    while (Time::UnscaledNow() < end) {
        SetLook(RandomHue(), Random::Float(0, 1));
        co_await NextFrame();
    }
}

Routine NullScript::HadHit() {
    NullManager& manager = *NullManager::Instance;
    // At one below full health this was the opening hit, and the boss start, not this routine,
    // brings back his look and movement.
    if (manager.health == NullManager::kFullHealth - 1) co_return;
    manager.ShowHits();
    // A time still running means an earlier call is counting down. This one only renews the time
    // and adds speed, leaving that loop to finish, so two hits in one stun add 5 + 5 = 10.
    const bool stunned = HasHitTime > 0;
    HasHitTime = Null_Hit->Length();
    if (stunned) {
        SetSpeed(Speed() + kHitSpeedUp);
        co_return;
    }
    while (HasHitTime > 0) {
        HasHitTime -= Time::UnscaledDelta();
        co_await NextFrame();
    }
    // Reached once the last hit's time is used up; only then does he look normal, move and kill
    // again.
    SetLook(kWhite, kNormalCutoff);
    SetSpeed(Speed() + kHitSpeedUp);
    manager.KillAllowance = true;
    forcedToStop = false;
}

// Catching the player.

void NullScript::Kill() {
    // Set first, as further touches may arrive while the ending plays.
    IsKilling = true;
    Destroy(&NullManager::Instance->Music->object);
    GameManager->LoserBuzz = ClipRef();
    // Long enough for KillSequence: 0.1 + 8 seconds of waiting and a fade of 1 end at 9.1, before
    // 9.61.
    GameManager->SetGameOverDelay(kKillSeconds);
    PlayerScript& prey = Player();
    prey.gameOver = true;
    prey.cameraScript->NoFade = true;
    prey.cameraScript->gameOverCharacterTarget = &object;
    GameManager->audioDevice->PlayOneShot(GameOver);
    StartRoutine(KillSequence());
}

Routine NullScript::KillSequence() {
    co_await RealSeconds(0.1f);
    if (Optimized()) {
        StartRoutine(WallRenderers_Optimized());
    } else {
        // Gathered once for the whole effect, so renderers made later stay straight.
        Renderers = FindAll<MeshRenderer>();
        StartRoutine(WallRenderers(0.1f));
    }
    co_await RealSeconds(kFadeDelay);
    StartRoutine(ClassicFade());
}

// Bends the walls more strongly as it goes on. At a rate of 0.1 the strength grows by 0.025 a
// second at first and by twice that after ten seconds, when growth has gone from 1 to 2.
Routine NullScript::WallRenderers(float rate) {
    float growth = 1;
    float amount = 0;
    for (float spent = 0; spent < kBendSeconds; spent += Time::UnscaledDelta()) {
        const float dt = Time::UnscaledDelta();
        growth = std::min(growth + dt * rate, 10.0f);
        amount += dt * 0.25f * growth * rate;
        BendMeshRenderers(amount);
        co_await NextFrame();
    }
}

void NullScript::BendMeshRenderers(float intensity) const {
    const Vec3 eye = Player().Position();
    for (const Ref<MeshRenderer>& renderer : Renderers) {
        // One torn down meanwhile is passed over, so that the bending always runs its course.
        if (!renderer || renderer->Name() == "Black" || !renderer->GetMesh()) continue;
        if (Distance(renderer->Position(), eye) > kBendReach) continue;
        // A mesh is held by shared pointer, so it is copied before being changed, lest others that
        // use it bend too. The copy drops buffer and coarse, which belong to the unbent shape.
        auto bent = std::make_shared<Mesh>(*renderer->GetMesh());
        bent->buffer = nullptr;
        bent->coarse = nullptr;
        // Only every other vertex moves, which creases the surfaces. Each frame starts from the
        // mesh of the frame before, so the shifts add up.
        for (size_t vertex = 0; vertex < bent->vertices.size(); vertex += 2) {
            bent->vertices[vertex].position +=
                intensity * Vec3(Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1));
        }
        renderer->SetMesh(bent);
    }
}

Routine NullScript::WallRenderers_Optimized() {
    const Ref<Camera> camera = Camera::Main();
    // The widening speeds up: after t seconds the view has gained about t + 1.25 t² degrees, some
    // 88 after eight seconds. The camera is tested each time round in case it is gone.
    for (float growth = 1; camera && camera->fieldOfView < kWidestView; growth += 2.5f * Time::UnscaledDelta()) {
        camera->fieldOfView += Time::UnscaledDelta() * growth;
        co_await NextFrame();
    }
}

Routine NullScript::ClassicFade() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) co_return;
    camera->background = kBlack;
    camera->showsSky = false;
    camera->nearClip = 0.01f;
    co_await RealTween(1, [camera](float done) {
        // Draws the far plane in from 400 to 0, 200 at half time, so the scene vanishes from the
        // distance inwards into the black set above.
        if (camera) camera->farClip = 400 * (1 - done);
    });
}

}  // namespace zt
