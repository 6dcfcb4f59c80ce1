#pragma once

#include <variant>

#include "engine/input/Key.h"
#include "game/Platforms/Sources.h"

namespace zt {

class PlatformAxises;

/// The player's own binds: a main and an alternative slot for each named input, kept in the preferences.
namespace KeyBinds {

using Bind = std::variant<Key, MouseButton, ControllerTriggers, ControllerSticks, ControllerDPad>;

/// A trigger, a stick or the d-pad, which have only the main slot.
bool IsOnPad(const Bind& bind);
/// Changes the live input, and stores the bind.
void Set(PlatformAxises& axis, bool isAlt, const Bind& bind);
/// A stored text that names nothing is passed over.
void ApplySaved(PlatformAxises& axis);
void Reset(PlatformAxises& axis);

}  // namespace KeyBinds

}  // namespace zt
