#pragma once

namespace zt {

/// Runs frames in the open window, in real time, until the application quits.
void RunInWindow();

/// Draws the cameras and the interface. The display must be open.
void DrawEverything();

}  // namespace zt
