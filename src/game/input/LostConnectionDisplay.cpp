/*
 * Turns the signal of a lost pad into a stop of the run, with the overlay up and the mouse freed.
 * The run goes on when the signal clears or when the player chooses UsePC; both ways go through
 * SetStopped.
 */
#include "game/input/LostConnectionDisplay.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {

const Registration<LostConnectionDisplay> registration{"LostConnectionDisplay"};

void LostConnectionDisplay::Describe(Fields& fields) {
    fields.Required("Object", &LostConnectionDisplay::overlay).Action("UsePC", &LostConnectionDisplay::UsePC);
}

void LostConnectionDisplay::Start() {
    gc = Find<GameControllerScript>();
}

void LostConnectionDisplay::Update() {
    if (InputManager::lostControllerSignal) {
        foundSignal = false;
        // foundSignal is cleared before this return, so the branch below still runs once when the
        // pad is back and resets this choice for the next loss.
        if (usingPCControls) return;
        SetStopped(true);
        gc->UnlockMouse();
    } else if (!std::exchange(foundSignal, true)) {
        usingPCControls = false;
        SetStopped(false);
        // foundSignal starts false, so the first frame without a loss comes here too. That first
        // pass locks the mouse; later recoveries leave it as it is.
        if (!std::exchange(playOnce, true)) gc->LockMouse();
    }
}

void LostConnectionDisplay::UsePC() {
    usingPCControls = true;
    SetStopped(false);
    gc->LockMouse();
}

void LostConnectionDisplay::SetStopped(bool stopped) const {
    overlay->SetActive(stopped);
    if (stopped) gc->lostConnection = true;
    // One player cannot halt a shared game, so in multiplayer the clock runs on behind the
    // overlay.
    if (!IsMultiplayer()) Time::SetScale(stopped ? 0 : Settings::GetFloat("TimeSpeed", 1));
}

}  // namespace zt
