/*
 * Asks each frame whether touch is in use and switches two optional objects in opposite ways, so
 * the display follows a change of device.
 */
#include "game/input/ControlsScript.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/Controller.h"

namespace zt {

const Registration<ControlsScript> registration{"ControlsScript"};

void ControlsScript::Describe(Fields& fields) {
    fields.Optional("pc", &ControlsScript::pc).Optional("mobile", &ControlsScript::mobile);
}

void ControlsScript::Awake() {
    // Applies the choice at once, without waiting for the first frame's Update.
    Update();
}

void ControlsScript::Update() {
    if (mobile) mobile->SetActive(TouchControls::Detected());
    if (pc) pc->SetActive(!TouchControls::Detected());
}

void ControlsScript::OnDisable() {
    // Only pc is switched off here; mobile keeps its last state.
    if (pc) pc->SetActive(false);
}

}  // namespace zt
