#pragma once

namespace zt {

/// Hands what the window has received to `Input::Send` and to `Application`.
void PumpWindowEvents();

}  // namespace zt
