/*
 * Copies the touchpad's value into the shared look rotation every frame, adding a touchpad to the
 * object if it has none.
 */
#include "game/input/MobileScriptAxisesOnly.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/Touchpad.h"
#include "game/input/MobileTouchScript.h"

namespace zt {

const Registration<MobileScriptAxisesOnly> registration{"MobileScriptAxisesOnly"};

void MobileScriptAxisesOnly::Awake() {
    pad = Get<Touchpad>();
    if (!pad) pad = object.Add<Touchpad>();
}

void MobileScriptAxisesOnly::Update() {
    MobileTouchScript::xRotation = pad->Value().x;
    MobileTouchScript::yRotation = pad->Value().y;
}

void MobileScriptAxisesOnly::OnDisable() {
    // Update no longer overwrites the values once disabled, so the last drag would otherwise
    // remain as a constant turn.
    MobileTouchScript::xRotation = MobileTouchScript::yRotation = 0;
}

}  // namespace zt
