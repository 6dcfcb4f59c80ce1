#pragma once

#include "engine/render/DrawList.h"

namespace zt::Rendering {

/// Draws the cameras and then `overlay`. The display must be open.
void DrawFrame(const DrawList& overlay);
/// Only clears the screen and draws `overlay`.
void DrawOverlayAlone(const DrawList& overlay);
/// Waits until everything asked for has been drawn.
void Finish();
/// Sends the frame to the driver and waits only for the one before it, so that the next frame is built while the
/// driver draws this one. Reading pixels back waits for itself.
void EndFrame();

struct Statistics {
    int renderers = 0;
    int drawCalls = 0;
    int triangles = 0;
};

/// Of the last frame.
Statistics LastFrame();

}  // namespace zt::Rendering
