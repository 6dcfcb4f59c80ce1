/*
 * Runs the controller's frame: it follows the log window, reads the menu keys, then decides
 * whether time runs and whether items may be used. Time and mouse are not owned by one overlay;
 * they follow from `onConsole`, `cheatConsoleActive`, `gamePaused` and `learningActive`. Code that
 * opens or closes an overlay must therefore set its flag before it asks for the mouse to be
 * locked.
 */
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/Platforms/PlatTools.h"
#include "game/core/ConsoleTraceInGame.h"
#include "game/core/InputManager.h"
#include "game/core/SceneLoader.h"
#include "game/input/CursorControllerScript.h"
#include "game/modes/NullManager.h"
#include "game/modes/NullMusicManager.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/online/DiscordInstancer.h"
#include "game/saves/SaveSystemStopper.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

constexpr Key kPadStart = KeyOf(PadButton::Start);
/// Over a problem, stamina comes back this many times as fast as it does at rest.
constexpr float kLearningRestFactor = 60;

bool WasPressed(std::string_view button) {
    return PlatTools::GetPlatformPlayer().GetButtonDown(button);
}

void FollowLogWindow(GameControllerScript& gc) {
    // Acts only when the window opens or closes, not on each frame.
    if (ConsoleTraceInGame::shown == gc.onConsole) return;
    gc.onConsole = ConsoleTraceInGame::shown;
    // An open log window counts as an open cheat panel, which also blocks the pause key. When it
    // closes, the flag falls back to whether the panel itself is shown.
    gc.cheatConsoleActive = gc.onConsole || gc.cheatConsole->IsActiveSelf();
    SetTimeStopped(gc.cheatConsoleActive || gc.gamePaused || gc.learningActive);
    gc.onConsole ? gc.UnlockMouse() : gc.LockMouse();
}

void UpdatePause(GameControllerScript& gc) {
    if (gc.cheatConsoleActive || SaveSystemStopper::isOn) return;
    if (Input::WentDown(Key::Escape) || Input::WentDown(kPadStart)) gc.gamePaused ? gc.UnpauseGame() : gc.PauseGame();
    // Time is set running again on every frame without a pause. Whatever wants it stopped for
    // longer must set one of the flags tested here, or it lasts a single frame.
    if (!gc.gamePaused && !gc.player->gameOver) SetTimeStopped(false);
}

void RestOverProblem(PlayerScript& player) {
    constexpr float kRested = GameControllerScript::kRestedStamina;
    if (player.stamina >= kRested) return;
    // Time is stopped over a problem, so the unscaled delta is used. At 60 frames a second the
    // gain is 60/60, one `staminaRate` per frame, up to `kRested`.
    const float gain = Time::UnscaledDelta() * kLearningRestFactor * player.staminaRate;
    player.stamina = std::min(player.stamina + gain, kRested);
}

void HoldPlayer(bool held) {
    // Just one of the two calls has an effect, since `SetTimeStopped` ignores multiplayer.
    if (IsMultiplayer()) MultiplayerManager::instance->PauseMovement = held;
    SetTimeStopped(held);
}

}  // namespace

void GameControllerScript::Update() {
    // Comes first, because the cheat key and `UpdatePause` below rely on an up-to-date
    // `cheatConsoleActive`.
    FollowLogWindow(*this);
    if (WasPressed("SaveMenu")) LoadSaves();
    UpdateCooldowns();
    UpdateStaminaText();
    if (player->gameOver) UpdateGameOver();
    if (WasPressed("CheatMenu") && !gamePaused && !SaveSystemStopper::isOn && !IsMultiplayer()) {
        cheatConsoleActive ? HideCheatConsole() : ShowCheatConsole();
    }
    // Over a problem the pause key is not read at all.
    learningActive ? SetTimeStopped(true) : UpdatePause(*this);
    if (gainStamina) RestOverProblem(*player);
    if (!InSchool()) return;

    // `TimeRuns` catches a pause in single player and `IsMovementPaused` one in multiplayer, where
    // time goes on.
    if (!learningActive && TimeRuns() && !IsMovementPaused()) {
        if (WasPressed("Use") && !InputManager::usingTouch()) UseItem();
        UpdateSlotKeys();
    }
    if (IsMultiplayer()) time += Time::Delta();
    if (finaleMode) UpdateFinale();
    UpdateTimerTexts();
}

void GameControllerScript::OnApplicationFocus(bool focused) {
    if (!focused) OnApplicationPause(true);
}

void GameControllerScript::OnApplicationPause(bool /*paused*/) {
    // The game's state decides, not the argument: nothing happens if it is already paused, over a
    // problem or in the cheat panel.
    if (!gamePaused && !learningActive && !cheatConsoleActive) PauseGame();
}

void GameControllerScript::PauseGame() {
    HoldPlayer(true);
    // In single player the game over screen keeps time stopped, but no pause menu opens over it.
    if (player->gameOver && !IsMultiplayer()) return;
    if (NullManager::Instance) NullManager::Instance->Music->Drums(kInfinity);
    gamePaused = true;
    pauseText->SetActive(true);
    UnlockMouse();
}

void GameControllerScript::UnpauseGame() {
    HoldPlayer(false);
    if (NullManager::Instance) NullManager::Instance->Music->Drums(0);
    // Cleared before `LockMouse`, which would otherwise leave the mouse free.
    gamePaused = false;
    pauseText->SetActive(false);
    LockMouse();
    if (mode == kHideAndSeekMode) UpdatePresence();
}

void GameControllerScript::LockMouse() {
    // Callers may ask at any time: the mouse stays free as long as another overlay still needs it.
    if (learningActive || cheatConsoleActive || gamePaused || SaveSystemStopper::isOn || IsSpectating()) return;
    CursorControllerScript::LockCursor();
    mouseLocked = true;
    lostConnection = false;
    reticle->SetActive(true);
}

void GameControllerScript::UnlockMouse() {
    CursorControllerScript::UnlockCursor();
    mouseLocked = false;
    reticle->SetActive(false);
}

bool GameControllerScript::IsSpectating() const {
    return IsMultiplayer() && SpectatingDisplay && SpectatingDisplay->IsActiveSelf();
}

void GameControllerScript::restartga() {
    if (IsMultiplayer()) {
        InputManager::DisplayException(Error("You can not restart the game while in a multiplayer game."), 5);
        return;
    }
    RestartLoad->SetActive(true);
    RestartLoad->Get<SceneLoader>()->LoadSceneAsync(scene);
    if (!InSchool() && MobileControls) MobileControls->SetActive(false);
}

void GameControllerScript::UpdatePresence() {
    if (DiscordInstancer::CurrentInstance) DiscordInstancer::CurrentInstance->UpdateActivity();
}

}  // namespace zt
