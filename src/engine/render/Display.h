#pragma once

#include <functional>
#include <stop_token>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Math.h"

namespace zt {

enum class ScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

struct Resolution {
    int width = 0;
    int height = 0;
    /// Hertz.
    float refreshRate = 60;

    bool operator==(const Resolution&) const = default;
};

/// The window and its GL context. Until one is opened, it only remembers what it is told.
namespace Display {

/// Throws `Error`, with one sentence for the player, when there is no display or no OpenGL 3.3.
void OpenWindow();
/// A context with no window, for taking pictures. Does nothing if one is open.
void OpenOffscreen();
bool IsOpen();
void Close();
/// Runs `work` on a thread of its own, in a context that shares this one's textures, until the display closes and
/// asks it to stop. False where the system gives no such context, or one already runs.
bool RunBeside(std::function<void(std::stop_token)> work);

/// In the pixels that are drawn.
Vec2 Size();
Resolution CurrentResolution();
/// What the display offers, smallest first.
std::vector<Resolution> Resolutions();
ScreenMode Mode();
void SetResolution(Resolution resolution, ScreenMode mode);
bool IsVSync();
void SetVSync(bool on);
/// Whether the processor does the drawing.
bool IsSoftware();

/// Makes the screen the target of drawing.
void Bind();
void Present();
/// What has been drawn and not yet presented: RGBA, bottom row first.
std::vector<uint8_t> ReadPixels();
void SavePicture(const Path& file);

}  // namespace Display

}  // namespace zt
