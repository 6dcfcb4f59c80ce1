/*
 * Holds the game controller's side of cheating: opening and closing the panel, and the cheats that
 * change the controller's own state. Opening frees the mouse, stops time and has `CheatScript`
 * refresh its fields; closing undoes this in an order that `LockMouse` depends on. With NULL in
 * the game, opening can bring a punishment instead.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "game/characters/NullScript.h"
#include "game/core/Settings.h"
#include "game/modes/NullManager.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

constexpr float kCheatingLaughDelay = 7;

}  // namespace

void GameControllerScript::ShowCheatConsole() {
    // While the log window is up, `FollowLogWindow` governs the mouse and time.
    if (onConsole) return;
    if (NullManager::Instance && Settings::GetInt("NULL_FirstTime", 0) > 0) return PunishCheating();
    if (IsMultiplayer()) return;
    UnlockMouse();
    SetTimeStopped(true);
    cheatConsole->SetActive(true);
    cheatConsoleActive = true;
    cheatingConsole->OnCheatEnable();
}

void GameControllerScript::HideCheatConsole() {
    if (onConsole) return;
    cheatConsole->SetActive(false);
    // Must be cleared before `LockMouse`, which refuses while it is set.
    cheatConsoleActive = false;
    LockMouse();
    // Behind the panel a problem may still be open, and time has to stay stopped for it.
    if (!learningActive) SetTimeStopped(false);
}

void GameControllerScript::SetAllCharacters(bool response) {
    // Tovin can always be switched off, but is switched on only in spoop mode or hide and seek.
    // Vudi is skipped either way.
    if (!response || spoopMode || HASManager) cheatingConsole->SetCharacterState(CheatScript::kTovin, response);
    for (int index = CheatScript::kTovin + 1; index < std::ssize(cheatingConsole->characters); ++index) {
        if (index != CheatScript::kVudi) cheatingConsole->SetCharacterState(index, response);
    }
}

void GameControllerScript::noclip() {
    CheatScript::cheated = true;
    SetNoclip(!noclipEnabled);
}

void GameControllerScript::SetNoclip(bool noclipenable) {
    if (IsMultiplayer()) return;
    noclipEnabled = debugMode = noclipenable;
    noClipText->text = noclipenable ? "Disable Noclip" : "Enable Noclip";
    player->NoclipEnable(noclipenable);
}

void GameControllerScript::mode42() {
    CheatScript::cheated = true;
    mode42enabled = !mode42enabled;
    fourtyTwoText->text = mode42enabled ? "Disable 42 Mode" : "Enable 42 Mode";
    // Stored as text, so readers must compare with "true" rather than ask for a bool.
    Settings::SetString("FourtyTwoMode", mode42enabled ? "true" : "false");
    Log::Info(mode42enabled ? "Mode on" : "Mode off");
}

void GameControllerScript::playerJumpscare() {
    if (!tovin) return;
    tovin->SetActive(true);
    player->SetPosition(tovin->Position());
}

void GameControllerScript::DespawnVudi() {
    if (vudi) vudi->SetActive(false);
}

void GameControllerScript::hideCheatMenu(const std::string& reason) {
    StartRoutine(player->CheatingOff(reason));
}

/// Once NULL is found, he is watching the cheat panel.
void GameControllerScript::PunishCheating() {
    // `Instance` must exist; `ShowCheatConsole` checks it before calling.
    NullManager& manager = *NullManager::Instance;
    NullScript& null = *manager.Null;
    null.SetPosition(player->Position());
    null.targetPlayer = manager.KillAllowance = true;
    audioDevice->clip = null.Null_CheatingHaha;
    audioDevice->PlayDelayed(kCheatingLaughDelay);
    // Stops at zero: 1 becomes 0, and 0 stays 0.
    if (NullScript::Attempts > 0) --NullScript::Attempts;
}

}  // namespace zt
