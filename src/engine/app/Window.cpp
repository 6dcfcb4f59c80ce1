/*
 * Drives frames in real time until the application quits, and makes the picture of each. The loop
 * hands `RunFrame` the time since the last frame began and a callback that draws, presents and
 * closes the rendering, then sleeps off the rest of the frame's share.
 */
#include "engine/app/Window.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Frame.h"
#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Ui.h"

namespace zt {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// With no limit set and no vertical sync to wait for, a menu would otherwise spin a core.
constexpr int kHighestFrameRate = 360;

void WaitForNextFrame(Clock::time_point frameStart) {
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kHighestFrameRate;
    // Counted from the frame's start, so the work done is part of the wait: at 60 frames a second
    // it ends 16,666 microseconds after the start, and a frame that took longer is not held up.
    std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / rate));
}

}  // namespace

void RunInWindow() {
    Clock::time_point frameStart = Clock::now();
    while (!Application::IsQuitting()) {
        // The first pass measures almost no time, since the clock was read just before the loop.
        const Clock::time_point previous = std::exchange(frameStart, Clock::now());
        RunFrame(Duration(frameStart - previous).count(), [] {
            Log::Guarded(DrawEverything);
            Display::Present();
            Rendering::EndFrame();
        });
        WaitForNextFrame(frameStart);
    }
}

void DrawEverything() {
    DrawList overlay;
    Ui::Draw(overlay);
    Rendering::DrawFrame(overlay);
}

}  // namespace zt
