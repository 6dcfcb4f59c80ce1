/*
 * Plays out a capture, from the buzz to the next scene. `UpdateGameOver` runs on each frame while
 * the player's `gameOver` is set: the first pass clears captions and blocks items, later ones
 * count down the delay. Then an endless score is recorded, and the player either leaves the run
 * or, while others are still free, becomes a spectator. All waiting uses real time, because game
 * time is stopped.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/characters/TovinScript.h"
#include "game/core/AchievementManager.h"
#include "game/core/CaptionsManager.h"
#include "game/core/GameSystem.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/modes/HideAndSeekGame.h"
#include "game/multiplayer/Client.h"
#include "game/online/AccountManager.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

/// Below this draw, the default buzz is started anew on every frame.
constexpr float kRepeatingBuzzChances = 2;

/// In multiplayer a capture ends the game only when nobody is left free.
bool IsRunOver() {
    return !IsMultiplayer() || Client::NoCapturedPlayersLeft;
}

Routine Rumble() {
    constexpr int kPulses = 3;
    constexpr float kPulseSeconds = 0.25f;
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        CurrentDevice::VibrateDeviceAndController(kPulseSeconds, 1, 1);
        // Waits twice a pulse's length, so 0.25 seconds of rumble alternate with 0.25 of rest.
        co_await RealSeconds(2 * kPulseSeconds);
    }
}

void RecordEndlessScore(GameControllerScript& gc) {
    // Stored before the cheat check, so even a cheated run leaves its notebook count here, though
    // it sets no record.
    Settings::SetInt("CurrentBooks", gc.notebooks);
    if (CheatScript::cheated) return;

    const std::string bestKey = "HighBooks_" + gc.scene;
    // Read before the new score is saved, as the report and the comparison need the previous best.
    const int best = Settings::GetInt(bestKey, 0);
    if (Settings::HasKey("Account")) {
        if (AccountManager::hasInstance()) {
            AccountManager::SubmitEndless(gc.scene, gc.notebooks, Time::SinceSceneLoad(), gc.HadQuiz,
                                          gc.HasUsedCollectedItems);
        } else {
            AccountManager::ReportUnsentScores(format("HIGH={}\nTIME={}\nLAST={}\nQUIZ={}\nFOR={}", gc.notebooks,
                                                      Time::SinceSceneLoad(), best, gc.HadQuiz, gc.scene));
        }
    }
    // Equalling the record is not a new one. A first score, say 5 over a best of 0, is saved
    // without the achievement; a later 7 earns it.
    if (gc.notebooks <= best) return;
    if (best != 0) AchievementManager::Earn(Achievements::EndlessHighScore);
    Settings::SetInt(bestKey, gc.notebooks);
    gc.highScoreText->SetActive(true);
}

void LeaveRun(GameControllerScript& gc) {
    // Comes first, so that the next scene does not begin with time stopped.
    SetTimeStopped(false);
    if (gc.FakeBan) {
        GameSystem::AbortApplication(
            "You are banned from playing Quorvel Zentrope.\nReason: Cheating like a loser\n"
            "You may appeal in writing, in the third bin behind the cafeteria.",
            "BANNED_FROM_ZENTROPE_BTW_ITSAJOKE");
    } else if (gc.HASManager) {
        gc.HASManager->EndRound(true);
    } else {
        Scenes::Load(gc.player->dead ? "GameOver1" : "GameOver");
    }
}

void BecomeSpectator(GameControllerScript& gc) {
    // Ends the calls to `UpdateGameOver`. The delay and `done1` are reset with it, so that another
    // capture plays out from the start.
    gc.player->gameOver = false;
    gc.gameOverDelay = GameControllerScript::kGameOverDelay;
    gc.done1 = false;
    if (gc.exitsReached == 0) gc.audioDevice->Stop();
    gc.cameraScript->gameOverFade->SetActive(false);
    // A school may lack either panel; the player then spectates without it.
    // Once the game has ended there is nobody left to watch, and the display would leave the school for that.
    if (gc.SpectatingDisplay && !gc.menuComing) gc.SpectatingDisplay->SetActive(true);
    if (gc.MultiplayerEvents) gc.MultiplayerEvents->SetActive(true);
}

}  // namespace

ClipRef GameControllerScript::GetRandomBuzz(bool IsQuiz) const {
    if (aud_buzzes.empty()) return aud_buzz;
    // A quiz draws only from the first two clips, so a list that is not empty must hold at least
    // two.
    return IsQuiz ? aud_buzzes.at(Random::Rounded(0, 1)) : Random::PickRounded(aud_buzzes);
}

void GameControllerScript::SetBuzzClip(ClipRef clip) {
    LoserBuzz = std::move(clip);
}

void GameControllerScript::SetGameOverDelay(float seconds) {
    gameOverDelay = seconds;
}

void GameControllerScript::Ban() {
    // Takes effect in `LeaveRun`, where it comes before any other ending.
    FakeBan = true;
    if (tovinScrpt) tovinScrpt->SpoopyJumpscare();
}

void GameControllerScript::UpdateGameOver() {
    SetTimeStopped(true);
    // `exchange` sets the flag as it reads it, so the rumble starts once although this runs on
    // every frame. With the setting off, the flag is not touched.
    if (Settings::GetBool("Vibrate", false) && !std::exchange(vibrated, true)) StartRoutine(Rumble());
    if (InSchool()) cameraScript->ChangeCamera(0, 1);
    hud->SetActive(false);
    if (MobileControls) MobileControls->SetActive(false);
    if (MultiplayerEvents) MultiplayerEvents->SetActive(false);
    if (player->jumpRope) player->DeactivateJumpRope(false);

    if (!done1) {
        if (CM) CM->DestroyAllCaptions(IsRunOver());
        Can_UseItems = false;
        Can_SwitchItemSlots = false;
    }
    // Any buzz plays on the first pass; only the default one can repeat after that. `done1` must
    // therefore be set after this line.
    if (!done1 || (LoserBuzz == aud_buzz && chances < kRepeatingBuzzChances)) audioDevice->PlayOneShot(LoserBuzz);
    done1 = true;

    gameOverDelay -= Time::UnscaledDelta();
    if (gameOverDelay > 0) return;
    if (mode == kEndlessMode) RecordEndlessScore(*this);
    // With `menuComing` set, even a finished run takes the spectator's branch, which loads no
    // scene.
    IsRunOver() && !menuComing ? LeaveRun(*this) : BecomeSpectator(*this);
}

}  // namespace zt
