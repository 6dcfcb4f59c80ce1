/*
 * Publishes the "Interact" press in a static flag that is rewritten each frame, and holds it at
 * false for whoever plays Tovin.
 */
#include "game/input/InteractScript.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/PlatTools.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt {

const Registration<InteractScript> registration{"InteractScript"};

void InteractScript::Describe(Fields& fields) {
    fields.State("isInteracting", &isInteracting);
}

void InteractScript::Update() {
    isInteracting = !MultiplayerManager::PlaysTovin() && PlatTools::GetPlatformPlayer().GetButtonDown("Interact");
}

void InteractScript::OnDisable() {
    // With no further Update to rewrite it, a press from the last frame would stay true.
    isInteracting = false;
}

}  // namespace zt
