/*
 * Moves the Test through states held in flags: wandering, activating, activated and blinding, with
 * Reset leading back to the first. FixedUpdate answers the sight of the player with WakeUp or
 * Hunt, a touch starts Blind, and Update carries the state over to the agent. Sounds and waits run
 * as routines. Releasing the others through StopNPCs ends all of these, as Reset does, so a new
 * routine has to be started after such a call.
 */
#include "game/characters/Test.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/characters/AILocationSelectorScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/events/FogScript.h"
#include "game/modes/Festoria.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<Test> registration{"Test"};

constexpr float kEyeHeight = 2;
constexpr float kStandingSpeed = 0.1f;
constexpr float kSpeedGain = 1000;
constexpr float kTopSpeed = 10000;
constexpr float kWakingSeconds = 5;
constexpr float kBlindSeconds = 120;

void SetBlindness(bool blind) {
    if (const auto fog = Find<FogScript>()) blind ? fog->TheTest_BlindPlayer() : fog->TheTest_StopBlinding();
}

}  // namespace

void Test::Describe(Fields& fields) {
    NPC::Describe(fields);
    fields.Required("spriteRenderer", &Test::spriteRenderer);
    fields.Optional("normalSpeed", &Test::normalSpeed).Optional("speed", &Test::speed);
    fields.Required("audActivate", &Test::audActivate).Required("audLoop", &Test::audLoop);
    fields.Required("audSighted", &Test::audSighted);
    fields.Required("audBlindStart", &Test::audBlindStart).Required("audBlindLoop", &Test::audBlindLoop);
    fields.State("wandering", &Test::wandering).State("activating", &Test::activating);
    fields.State("activated", &Test::activated).State("blinding", &Test::blinding);
}

void Test::Awake() {
    NPC::Awake();
    audioSource = Get<AudioSource>();
    animator = Get<Animator>();
    if (IsMultiplayer()) object.SetActive(false);
}

void Test::Update() {
    // Nobody asked it to the party; it starts after the Test has woken.
    if (Festoria::Instance) return object.SetActive(false);
    NPC::Update();
    NavAgent& agent = MyAgent();
    const bool stands = Length(agent.Velocity()) <= kStandingSpeed;
    animator->SetBool("walking", !stands);
    if (wandering) {
        agent.isStopped = false;
        SetSpeed(normalSpeed);
        if (stands && wandererScript) SetTarget(wandererScript->GetNewTargetTheTest());
    } else if (!forcedToStop) {
        // Keeps it in place while it wakes or blinds, and lets it go for the hunt.
        agent.isStopped = !activated;
    }
}

void Test::FixedUpdate() {
    if (!SeesPlayer(kEyeHeight)) {
        sightedPlayer = false;
        if (!wandering) SetSpeed(0);
        StopNPCs(false);
    } else if (activated) {
        Hunt();
    } else {
        // Ends the walk at first sight, even if the player is not looking; from then on Reset
        // alone sets wandering again.
        wandering = false;
        SetSpeed(0);
        if (!activating && !blinding && spriteRenderer->IsVisible()) StartRoutine(WakeUp());
    }
}

void Test::Hunt() {
    SetTarget(Player().Position());
    if (!spriteRenderer->IsVisible()) {
        StopNPCs(false);
        SetSpeed(speed);
    } else if (!sightedPlayer) {
        // sightedPlayer confines this to the first step of a sighting, so a look back during a
        // pounce does not stop it unless sight was broken in between.
        StopNPCs(true);
        SetSpeed(0);
    }
    sightedPlayer = true;
}

void Test::StopNPCs(bool stop) {
    // FixedUpdate can ask for the same state step after step; without this check the sounds would
    // restart and speed would grow each time.
    if (stop == forcedToStop) return;
    StopAllNPCs(stop);
    if (stop) {
        StartRoutine(PlayThenLoop(audSighted, audLoop));
        return;
    }
    StopAllRoutines();
    audioSource->Stop();
    // From the default 1000, the first release gives 2000 and the ninth reaches the cap. Hunt
    // calls SetSpeed afterwards, so the pounce already uses the raised value. Reset does not lower
    // it.
    speed = std::min(speed + kSpeedGain, kTopSpeed);
}

void Test::OnTriggerEnter(Collider& other) {
    if (!IsSolidPlayer(other) || !activated || blinding || IsFlatten()) return;
    // First, since letting the others go also ends every routine.
    StopNPCs(false);
    StartRoutine(Blind());
}

void Test::OnDisable() {
    // Reset does not let the others go, so without this call they would stay held.
    StopNPCs(false);
    Reset();
}

void Test::OnFlatten() {
    if (blinding) Reset();
}

Routine Test::WakeUp() {
    activating = true;
    StartRoutine(PlayThenLoop(audActivate, audLoop));
    animator->SetTrigger("activate");
    // The wait goes on even if the player looks away, so once begun, waking normally ends in the
    // hunt.
    co_await Seconds(kWakingSeconds);
    activated = true;
    activating = false;
}

Routine Test::Blind() {
    activated = false;
    blinding = true;
    Show(false);
    // Set before the wait, which would end at once on a value left at 0. Nothing in this class
    // lowers it, so the end of the blindness depends on other code.
    GameManager->TestDuration = kBlindSeconds;
    SetBlindness(true);
    animator->SetTrigger("normal");
    StartRoutine(PlayThenLoop(audBlindStart, audBlindLoop));
    co_await Until([this] { return GameManager->TestDuration <= 0; });
    // Comes last, because Reset stops every routine, this one included.
    Reset();
}

Routine Test::PlayThenLoop(ClipRef first, ClipRef loop) {
    PlayOneShotWC(*audioSource, first);
    audioSource->clip = loop;
    audioSource->loop = true;
    // The wait is in real seconds, so the length is divided by the speed: a clip of 6 seconds at a
    // TimeSpeed() of 2 gives 3.
    co_await RealSeconds(first->Length() / TimeSpeed());
    audioSource->Play();
}

void Test::Show(bool shown) const {
    for (const Ref<Sprite>& part : spriteRenderer->object.GetAllInChildren<Sprite>()) part->SetEnabled(shown);
}

void Test::Reset() {
    StopAllRoutines();
    if (spriteRenderer) Show(true);
    if (audioSource) audioSource->Stop();
    if (std::exchange(blinding, false)) SetBlindness(false);
    activated = activating = sightedPlayer = false;
    wandering = true;
}

}  // namespace zt
