/*
 * Sets the cursor's lock and visibility through static calls that need no instance. The component
 * itself only supplies the scene's choice about visibility.
 */
#include "game/input/CursorControllerScript.h"

#include "engine/input/Cursor.h"
#include "engine/scene/Registry.h"
#include "game/Platforms/Controller.h"

namespace zt {

const Registration<CursorControllerScript> registration{"CursorControllerScript"};

void CursorControllerScript::Describe(Fields& fields) {
    fields.Optional("unlockCursorOfGame", &CursorControllerScript::unlockCursorOfGame);
    fields.Action("LockMouseNonStatic", &LockCursor).Action("UnlockMouseNonStatic", &UnlockCursor);
}

void CursorControllerScript::Awake() {
    // LockCursor is static and cannot read the field, so the value is copied. It stays in force
    // until another instance wakes and overwrites it.
    unlockCursor = unlockCursorOfGame;
}

void CursorControllerScript::LockCursor() {
    if (TouchControls::Detected()) return;
    // Confined keeps the cursor inside the window but lets it move, so hiding it is a separate
    // step.
    Cursor::SetLock(CursorLock::Confined);
    if (!unlockCursor) Cursor::SetVisible(false);
}

void CursorControllerScript::UnlockCursor() {
    Cursor::SetLock(CursorLock::None);
    Cursor::SetVisible(true);
}

}  // namespace zt
