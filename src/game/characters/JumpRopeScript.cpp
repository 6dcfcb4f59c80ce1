/*
 * Runs the rope game as two alternating phases, told apart by jumpStarted: a wait counted in
 * jumpDelay, then a swing counted in ropePosition. OnEnable draws the number of jumps and sets the
 * first wait. When a swing ends, the camera's jump height decides between Succeed and Fail, which
 * set the next wait, until the last success closes the game through the player.
 */
#include "game/characters/JumpRopeScript.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/Platforms/PlatPlayer.h"
#include "game/Platforms/PlatTools.h"
#include "game/characters/DuzeriruScript.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/CaptionsManager.h"
#include "game/core/InputManager.h"
#include "game/input/InteractScript.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<JumpRopeScript> registration{"JumpRopeScript"};

constexpr float kSwingSeconds = 1;
constexpr float kRopeHeight = 0.2f;

// Seconds before a swing.
constexpr float kAfterInstructions = 8;
constexpr float kAfterReadyGo = 1;
constexpr float kAfterSuccess = 0.5f;
constexpr float kAfterFailure = 7.7f;

// A draw of 0.3 gives a game of one to ten jumps, a draw of 0.7 one of two or three.
int DrawJumps() {
    constexpr float kLongGameChance = 0.4f;
    return Random::Float(0, 1) <= kLongGameChance ? Random::Rounded(1, DuzeriruScript::kMostJumps)
                                                  : Random::Rounded(2, 3);
}

std::string HowToJump() {
    const std::string key = InputManager::usingTouch() ? "Jump" : PlatTools::GetPlatformPlayer().GetKeyName("Jump");
    return format("Press {} as the rope comes down!", key);
}

}  // namespace

void JumpRopeScript::Describe(Fields& fields) {
    using Self = JumpRopeScript;
    fields.Required("ps", &Self::ps).Required("rope", &Self::rope);
    fields.Required("jumpCount", &Self::jumpCount).Required("howTo", &Self::howTo);
    fields.State("jumpsRow", &Self::jumpsRow).State("jumps", &Self::jumps).State("jumpStarted", &Self::jumpStarted);
}

void JumpRopeScript::OnEnable() {
    duzeriru = ps->duzeriru;
    // Without her nothing is set up, and Update does nothing either.
    if (!duzeriru) return;
    jumpsRow = ps->gc->HASManager ? 1 : DrawJumps();
    jumps = 0;
    jumpStarted = false;
    // Height left over from before the game must not count as a jump.
    ps->cameraScript->jumpHeight = 0;
    howTo->text = HowToJump();

    // Only a game of ten jumps brings the spoken instructions, and with them a first wait of 8
    // seconds instead of 1.
    const bool isExplained = jumpsRow == DuzeriruScript::kMostJumps;
    jumpDelay = isExplained ? kAfterInstructions : kAfterReadyGo;
    ShowCount(isExplained);
    if (!isExplained) return duzeriru->PlaySound_Other(duzeriru->aud_ReadyGo);
    duzeriru->Get<AudioQueueScript>()->Queue(duzeriru->aud_Instrcutions);
    duzeriru->Get<AudioQueueScript>()->Queue(duzeriru->aud_ReadyGo);
}

void JumpRopeScript::Update() {
    if (!duzeriru || !TimeRuns()) return;
    if (jumpStarted) {
        // The jump is judged once, in the frame in which the countdown ends. A player who has
        // already landed by then fails, however high the jump was.
        if (Time::CountDown(ropePosition)) return;
        jumpStarted = false;
        return ps->cameraScript->jumpHeight > kRopeHeight ? Succeed() : Fail();
    }

    // This works in every wait, also when the counter shows no hint. With the delay at 0 the swing
    // can start in this same frame.
    if (Input::WentDown(Key::Return) || InteractScript::isInteracting) SkipDialogue();
    if (Time::CountDown(jumpDelay)) return;
    jumpStarted = true;
    ropePosition = kSwingSeconds;
    rope->SetTrigger("ActivateJumpRope");
    ShowCount(false);
}

void JumpRopeScript::SkipDialogue() {
    jumpDelay = 0;
    duzeriru->Hush();
    if (const Ref<CaptionsManager> captions = ps->gc->CM) captions->DestroyAllCaptions(false);
}

void JumpRopeScript::Succeed() {
    // The index is the count before this jump: the first success takes element 0 and leaves jumps
    // at 1. A row of at most kMostJumps keeps it in range.
    const ClipRef& number = duzeriru->aud_Numbers.at(jumps++);
    duzeriru->Hush();
    if (jumps < jumpsRow) {
        duzeriru->PlaySound_Other(number);
        jumpDelay = kAfterSuccess;
        return ShowCount(false);
    }
    // Queued rather than played directly, so that the congratulations follow the last number
    // instead of covering it.
    duzeriru->Get<AudioQueueScript>()->Queue(number);
    duzeriru->Get<AudioQueueScript>()->Queue(duzeriru->aud_Congrats);
    ps->DeactivateJumpRope(false);
}

void JumpRopeScript::Fail() {
    // One miss costs the whole row: 4/5 goes back to 0/5, and the number needed stays the same.
    jumps = 0;
    jumpDelay = kAfterFailure;
    ShowCount(true);
    duzeriru->PlaySound_Other(duzeriru->aud_Oops);
}

void JumpRopeScript::ShowCount(bool canSkip) const {
    jumpCount->text = format("{}/{}", jumps, jumpsRow);
    if (canSkip) jumpCount->text += "\nSkip dialogue by pressing the Interact button.";
}

}  // namespace zt
