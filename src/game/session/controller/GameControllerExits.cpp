/*
 * Stages the finale as exits are taken: light, HUD colours and machine noise change with
 * `exitsReached`. `ExitReached` makes each step once, while `UpdateFinale` runs every frame of the
 * finale and fills in what must wait for a sound to end. `CanNotPlayFinaleSounds` is the shared
 * switch that keeps the noise silent after it was stopped on purpose.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Atmosphere.h"
#include "engine/ui/Text.h"
#include "game/characters/NullScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/modes/NullManager.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

constexpr float kSwitchVolume = 0.8f;

void RunMachine(AudioSource& noise, const ClipRef& clip, bool loop) {
    noise.loop = loop;
    noise.PlayClip(clip);
}

void SetTextColor(GameControllerScript& gc, bool forRed) {
    // This is also the flag that `EnableExitMode()` flips, so setting only the text colour decides
    // which way the next toggle goes.
    gc.exitModeCheatActive = forRed;
    for (const auto& text : {gc.notebookCount, gc.exitCount, gc.itemText}) gc.ColorHudText(*text);
}

}  // namespace

void GameControllerScript::ExitReached() {
    ++exitsReached;
    if (exitsReached == 1) {
        EnableExitMode(true);
        PlayOneShotWC(*audioDevice, aud_Switch, kSwitchVolume);
        RunMachine(*ExitNoise, aud_MachineQuiet, true);
    } else if (exitsReached == 2 && NullManager::Instance) {
        EnableExitMode(true);
        PlayOneShotWC(*audioDevice, aud_Switch, kSwitchVolume);
        RunMachine(*ExitNoise, aud_MachineQuiet, true);
    } else if (exitsReached == 3 && NullManager::Instance) {
        // Returns early because `HandOverToNull` updates the exit count itself.
        return HandOverToNull();
    } else if (exitsReached == 2) {
        audioDevice->volume = 0.9f;
        ExitNoise->volume = 0.45f;
        RunMachine(*ExitNoise, aud_MachineStart, true);
    } else if (exitsReached == 3) {
        // Played once, not looped, so that it can run out; `UpdateFinale` starts `aud_MachineLoop`
        // only when `ExitNoise` is silent.
        RunMachine(*ExitNoise, aud_MachineRev, false);
    }
    UpdateExitCount();
    UpdatePresence();
}

/// He runs for the last exit himself, and the school goes quiet.
void GameControllerScript::HandOverToNull() {
    // The call below toggles, so setting the flag first makes sure that it switches red mode off,
    // whatever the state was.
    exitModeCheatActive = true;
    EnableExitMode();
    ExitNoise->Stop();
    audioDevice->volume = ExitNoise->volume = 1;
    PlayOneShotWC(*audioDevice, aud_Switch, kSwitchVolume);
    UpdateExitCount();
    NullManager& manager = *NullManager::Instance;
    manager.Null->NullRunFrom = 1;
    manager.Null->OnLastExit();
    manager.Null->targetPlayer = false;
    manager.KillAllowance = false;
    // Without this, `UpdateFinale` could take the stopped noise for one that ran out and start the
    // loop.
    CanNotPlayFinaleSounds = true;
}

void GameControllerScript::UpdateFinale() {
    if (played && !learningActive && !audioDevice->IsPlaying()) {
        // Cleared so that the counter is shown once for each time `played` is set.
        played = false;
        ShowExitCounter();
        UpdateExitCount();
    }
    if (exitsReached == kExitCount - 1 && !CanNotPlayFinaleSounds && !ExitNoise->IsPlaying()) {
        RunMachine(*ExitNoise, aud_MachineLoop, true);
    }
}

void GameControllerScript::EnableExitMode() {
    EnableExitMode(!exitModeCheatActive);
}

void GameControllerScript::EnableExitMode(bool red) {
    // The label names what the next press will do, not the present state.
    exitText->text = red ? "Disable Red Mode" : "Enable Red Mode";
    Atmosphere::Current().ambient = red ? kRed : kWhite;
    SetTextColor(*this, red);
}

void GameControllerScript::SetTextWhite() {
    SetTextColor(*this, true);
}

void GameControllerScript::SetTextBlack() {
    SetTextColor(*this, false);
}

void GameControllerScript::StopNoise() {
    // Stopping alone would not last, as `UpdateFinale` restarts a silent machine.
    CanNotPlayFinaleSounds = true;
    ExitNoise->Stop();
}

}  // namespace zt
