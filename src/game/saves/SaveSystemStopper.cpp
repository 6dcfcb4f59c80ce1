#include "game/saves/SaveSystemStopper.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/input/CursorControllerScript.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {

const Registration<SaveSystemStopper> stopperRegistration{"SaveSystemStopper"};
const Registration<DisableSaveSystem> disablerRegistration{"DisableSaveSystem"};

void SaveSystemStopper::Update() {
    SetTimeStopped(true);
    CursorControllerScript::UnlockCursor();
}

void SaveSystemStopper::OnDestroy() {
    isOn = false;
    // A run restarts its own time, since it may be paused. The mode select has nobody to do that.
    if (const Ref<GameControllerScript> gc = Find<GameControllerScript>()) {
        gc->LockMouse();
    } else {
        SetTimeStopped(false);
    }
}

}  // namespace zt
