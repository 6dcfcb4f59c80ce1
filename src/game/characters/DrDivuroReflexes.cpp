/*
 * Runs the reflex test from the greeting to the result. TimeToThink starts the chase,
 * ReachedPlayer begins the test, and UpdateTestClock alternates between TestingDelay, the wait
 * before "now", and TestingGO, the time to answer. A right Answer ends in Discharge; a wrong or
 * late one goes through Retry to another attempt. Meanwhile WatchPatient ends the test if the
 * patient is gone or walks off.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "game/characters/DrDivuro.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/session/Roles.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

/// Seconds to answer, by the number of failures so far.
constexpr std::array kAnswerWindows{0.9f, 1.05f, 1.25f, 1.25f, 2.2f};
/// So long into a longer window his pose is held, or he would take the hand back too soon.
constexpr float kPoseSeconds = 0.88f;
constexpr float kRetrySeconds = 7;
constexpr float kDischargeSeconds = 30;
constexpr float kWalkOutDistance = 10;

float AnswerWindow(int failures) {
    // No failures give 0.9 seconds; four or more give 2.2, as the index stops at the last entry.
    return kAnswerWindows.at(std::min<size_t>(failures, kAnswerWindows.size() - 1));
}

bool TossCoin() {
    return Random::Rounded(0, 1) == 1;
}

}  // namespace

/// None once that player has left the game.
Ref<Object> DrDivuro::Patient() const {
    return IsMultiplayer() ? targetPlayer : Player().object;
}

void DrDivuro::TimeToThink() {
    // Must come before StartRunning, which sets ChasingPlayer and would silence this message.
    if (!ChasingPlayer) Tell(State::Rushing);
    ChasingTheHammer = false;
    StartRunning();
    Hush();
    PlayOneShotWC(*audioDevice, SeenPlayer_Start);
    awaitsRunningSound = true;
}

void DrDivuro::ReachedPlayer() {
    Tell(State::Testing);
    ChasingPlayer = ChasingTheHammer = HasSlowRotation = WantsTheHammer = HasTheHammer = false;
    IsTesting = true;
    PlayerAttempts = 0;
    currentSpeed = 0;
    TestingDelay = SeenPlayer_End->Length() + 1;
    Hush();
    Audio_Queue(SeenPlayer_End);
    Anim_Rest("GoIdle_Test");
}

/// While he talks, the patient may stray.
void DrDivuro::WatchPatient() {
    const Ref<Object> patient = Patient();
    if (!patient) {
        CloseAnswerWindow();
        Tell(State::Wandering);
        Wander();
    } else if (TestingDelay <= 0 && Distance(Position(), patient->Position()) > kWalkOutDistance) {
        IStepAway();
    }
}

void DrDivuro::UpdateTestClock() {
    if (TestingDelay > 0) {
        if (Time::RunsOut(TestingDelay)) OpenAnswerWindow();
    } else if (Time::RunsOut(TestingGO)) {
        CloseAnswerWindow();
        if (RunsTheSchool()) {
            Hush();
            if (const auto captions = CaptionExtensions::CM()) captions->DestroyAllCaptions(false);
        }
        Retry(PlayerTooSlow1, PlayerTooSlow2);
    } else if (PlayerAttempts > 0 && TestingGO <= AnswerWindow(PlayerAttempts) - kPoseSeconds) {
        // On the first retry the window is 1.05 seconds, so the pose freezes when 0.17 are left.
        // CloseAnswerWindow sets the speed back to 1.
        BaseAnim->speed = 0;
    }
}

void DrDivuro::OpenAnswerWindow() {
    Audio_PlayOneShot(PlayerStartTest);
    AnswerIsRight = TossCoin();
    BaseAnim->SetBool("Right", AnswerIsRight);
    BaseAnim->SetTrigger("GO");
    TestingGO = AnswerWindow(PlayerAttempts);
    Hands->SetRotation(FromYaw(YawOf(Position() - Player().Position())));
    // Comes last, because the hands read AnswerIsRight as they are switched on.
    Hands->SetActive(true);
}

void DrDivuro::CloseAnswerWindow() {
    Hands->SetActive(false);
    BaseAnim->speed = 1;
    TestingGO = 0;
}

void DrDivuro::Answer(bool Right) {
    CloseAnswerWindow();
    if (!IsTesting) return;
    Hush();
    if (Right == AnswerIsRight) {
        // Depends on PlayerAttempts, which Discharge resets, so it must come first.
        Praise();
        Tell(State::Passed);
        Discharge();
    } else {
        Retry(PlayerWrong1, PlayerWrong2);
    }
    Audio_PlayOneShot(SFX_Boink);
}

void DrDivuro::Retry(const ClipRef& reason, const ClipRef& otherReason) {
    Audio_Queue(Random::PickRounded(PlayerFailsTest));
    Audio_Queue(TossCoin() ? reason : otherReason);
    Audio_Queue(PlayerRetryPrompt);
    // While this delay runs the patient may stray again, as WatchPatient checks the distance only
    // once it is over.
    TestingDelay = kRetrySeconds;
    ++PlayerAttempts;
}

void DrDivuro::Praise() {
    // Works on a copy, so the extra clip does not stay in PlayerRight.
    std::vector<ClipRef> praises = PlayerRight;
    if (PlayerAttempts == 0) praises.push_back(PlayerQuicklyRight);
    Audio_Queue(Random::PickRounded(praises));
    Audio_Queue(Random::PickRounded(PlayerRight2));
}

void DrDivuro::Discharge() {
    CloseAnswerWindow();
    TestCooldown = kDischargeSeconds;
    PlayerAttempts = 0;
    TestingDelay = 0;
    Wander();
}

}  // namespace zt
