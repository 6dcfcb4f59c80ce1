#pragma once

#include "engine/base/Math.h"

namespace zt {

glm::ivec2 WindowPixels();

/// Hands what the window has received to `Input::Send` and to `Application`.
void PumpWindowEvents();

}  // namespace zt
