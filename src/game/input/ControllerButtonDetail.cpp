/*
 * Asks each frame whether a gamepad is connected and switches the object's first child to match,
 * so the object needs at least one child.
 */
#include "game/input/ControllerButtonDetail.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/Controller.h"

namespace zt {

const Registration<ControllerButtonDetail> registration{"ControllerButtonDetail"};

void ControllerButtonDetail::Start() {
    // Keeps the child hidden until the first Update has looked for a pad.
    object.Child(0).SetActive(false);
}

void ControllerButtonDetail::Update() {
    object.Child(0).SetActive(GamePadController::IsAnyGamepadConnected());
}

}  // namespace zt
