#pragma once

#include "game/Platforms/PlatPlayer.h"

namespace zt::PlatTools {

PlatPlayer& GetPlatformPlayer();
const std::string& GetToken();

// A pad's triggers as buttons. All are false while no pad is in use.

/// Fully pulled.
bool GetTrigger(ControllerTriggers trigger, int playerIndex = 0);
/// Fully released.
bool GetTriggerIndexZero(ControllerTriggers trigger);
/// One full pull answers one caller, once; the trigger must then be seen released.
bool GetTriggerDown(ControllerTriggers trigger);
/// True for the first 0.2 real seconds in which the trigger is seen released.
bool GetTriggerUp(ControllerTriggers trigger, int playerIndex = 0);

}  // namespace zt::PlatTools
