#pragma once

#include <functional>

namespace zt {

/// Runs one frame of the game. `draw` is called where a picture of it can be made.
void RunFrame(float realSeconds, const std::function<void()>& draw = {});

}  // namespace zt
