#include "engine/render/Display.h"

#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

#include <SDL.h>
#include <stb_image.h>

#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/render/Gl.h"
#include "engine/render/Picture.h"

namespace zt::Display {
namespace {

constexpr Resolution kFirstResolution{1280, 720, 60};
constexpr int kSmallestSide = 320;
constexpr int kLargestSide = 16384;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
/// The thread beside the drawing one, with its hidden window and the context it shares with `context`.
SDL_Window* besideWindow = nullptr;
SDL_GLContext besideContext = nullptr;
/// Never destroyed: a game that ends without closing the display leaves it waiting, and does not wait for it.
std::jthread& beside = *new std::jthread;
bool besideRefused = false;
bool onScreen = false;
bool software = false;
bool vSync = true;
Resolution wanted = kFirstResolution;
ScreenMode screenMode = ScreenMode::Windowed;
Gl::Target offscreenTarget;

/// The main thread and the workers.
constexpr int kOurThreads = 1 + static_cast<int>(Workers::kThreads);

/// The software driver draws with a thread a core. While it draws one frame, the game builds the next on its own
/// thread, with its workers beside it, and with more busy threads than cores the game's were put off their core for a
/// millisecond or two now and then, which its frame waited for. So the driver leaves them theirs, but takes at least
/// half. A player's own choice holds.
void LeaveCoresToTheGame() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores > 0) setenv("LP_NUM_THREADS", std::to_string(std::max(cores - kOurThreads, (cores + 1) / 2)).c_str(), 0);
}

/// Where the software driver's threads leave the workers no core, a drawing thread that wakes to find one taken by a
/// worker would wait as long as the worker kept it, and the frame with it.
void GiveWayToTheDriver() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const char* threads = std::getenv("LP_NUM_THREADS");
    if (software && cores > 0 && threads && std::atoi(threads) > cores - kOurThreads) Workers::GiveWay();
}

/// The wanted size, shrunk where the desktop leaves less room, so that no part of a window lies off the screen.
glm::ivec2 WindowedSize() {
    glm::ivec2 size{wanted.width, wanted.height};
    SDL_Rect usable{};
    const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        size = glm::min(size, glm::ivec2(usable.w, usable.h));
    }
    return size;
}

/// Offscreen, everything is drawn into `offscreenTarget`, and the window only carries the context.
bool TryWindow(Uint32 flags, int samples, bool offscreen = false) {
    constexpr int kDepthBits = 24;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, offscreen ? 0 : kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    const glm::ivec2 size = offscreen ? glm::ivec2(1) : WindowedSize();
    window = SDL_CreateWindow("Quorvel Zentrope", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        Close();
        return false;
    }
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software = Contains(renderer, "llvmpipe") || Contains(renderer, "softpipe");
    GiveWayToTheDriver();
    return true;
}

void RequireWindow(Uint32 flags, bool offscreen = false) {
    if (!TryWindow(flags, 0, offscreen))
        throw Error(format("The game needs OpenGL 3.3, which is missing here ({}).", SDL_GetError()));
}

void SetIcon() {
    const std::string file = Content::Read("pictures/ui/app_icon.png");
    int width = 0, height = 0;
    stbi_set_flip_vertically_on_load_thread(0);
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                            static_cast<int>(file.size()), &width, &height, nullptr, 4);
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

int DisplayIndex() {
    return std::max(SDL_GetWindowDisplayIndex(window), 0);
}

Resolution ToResolution(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h,
            mode.refresh_rate > 0 ? static_cast<float>(mode.refresh_rate) : kFirstResolution.refreshRate};
}

void ApplyMode() {
    SDL_SetWindowFullscreen(window, 0);
    SDL_RestoreWindow(window);
    if (screenMode == ScreenMode::ExclusiveFullScreen) {
        SDL_SetWindowSize(window, wanted.width, wanted.height);
        const SDL_DisplayMode asked{0, wanted.width, wanted.height, RoundToInt(wanted.refreshRate), nullptr};
        SDL_DisplayMode nearest{};
        SDL_SetWindowDisplayMode(window, SDL_GetClosestDisplayMode(DisplayIndex(), &asked, &nearest));
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
    } else {
        const glm::ivec2 size = WindowedSize();
        SDL_SetWindowSize(window, size.x, size.y);
    }
    if (screenMode == ScreenMode::FullScreenWindow) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (screenMode == ScreenMode::MaximizedWindow) SDL_MaximizeWindow(window);
}

}  // namespace

void OpenWindow() {
    LeaveCoresToTheGame();
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    // With no desktop, SDL falls back on a driver that shows nothing.
    if (!started || ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))) {
        throw Error("The game needs a display to open its window on, and found none.");
    }
    constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    RequireWindow(kFlags);
    if (!software) {  // only a graphics card can afford smooth edges
        Close();
        if (!TryWindow(kFlags, 4)) RequireWindow(kFlags);
    }
    onScreen = true;
    SetIcon();
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    SDL_ShowWindow(window);
    if (screenMode != ScreenMode::Windowed) ApplyMode();
    SetVSync(vSync);
}

void OpenOffscreen() {
    if (IsOpen()) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    LeaveCoresToTheGame();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(format("Pictures cannot be drawn here ({}).", SDL_GetError()));
    RequireWindow(0, true);
}

bool IsOpen() {
    return context != nullptr;
}

void CloseBeside() {
    if (beside.joinable()) {
        beside.request_stop();
        beside.join();
    }
    if (besideContext) SDL_GL_DeleteContext(std::exchange(besideContext, nullptr));
    if (besideWindow) SDL_DestroyWindow(std::exchange(besideWindow, nullptr));
}

bool RunBeside(std::function<void(std::stop_token)> work) {
    if (!context || beside.joinable() || besideRefused) return false;
    // A window of its own, since a surface may be current on one thread at a time.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    besideWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    besideContext = besideWindow ? SDL_GL_CreateContext(besideWindow) : nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window, context);
    std::promise<bool> current;
    std::future<bool> isCurrent = current.get_future();
    if (besideContext) {
        beside = std::jthread([current = std::move(current), work = std::move(work)](std::stop_token stop) mutable {
            const bool made = SDL_GL_MakeCurrent(besideWindow, besideContext) == 0;
            current.set_value(made);
            if (!made) return;
            work(stop);
            SDL_GL_MakeCurrent(besideWindow, nullptr);
        });
    }
    besideRefused = !besideContext || !isCurrent.get();
    if (besideRefused) CloseBeside();
    return !besideRefused;
}

void Close() {
    CloseBeside();
    besideRefused = false;
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    onScreen = false;
}

Vec2 Size() {
    glm::ivec2 size{wanted.width, wanted.height};
    if (onScreen) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

Resolution CurrentResolution() {
    SDL_DisplayMode mode{};
    if (!onScreen || SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) != 0) return wanted;
    SDL_GetWindowSize(window, &mode.w, &mode.h);
    return ToResolution(mode);
}

std::vector<Resolution> Resolutions() {
    if (!onScreen) return {{800, 600, 60}, kFirstResolution, {1920, 1080, 60}};
    std::vector<Resolution> offered;
    for (int i = SDL_GetNumDisplayModes(DisplayIndex()) - 1; i >= 0; --i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(DisplayIndex(), i, &mode) == 0) offered.push_back(ToResolution(mode));
    }
    offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
    return offered;
}

ScreenMode Mode() {
    return screenMode;
}

void SetResolution(Resolution resolution, ScreenMode mode) {
    wanted = {std::clamp(resolution.width, kSmallestSide, kLargestSide),
              std::clamp(resolution.height, kSmallestSide, kLargestSide), resolution.refreshRate};
    screenMode = mode;
    if (onScreen) ApplyMode();
}

bool IsVSync() {
    return vSync;
}

void SetVSync(bool on) {
    vSync = on;
    if (onScreen) SDL_GL_SetSwapInterval(on);
}

bool IsSoftware() {
    return software;
}

void Bind() {
    const glm::ivec2 size = Size();
    if (!onScreen) return offscreenTarget.Bind(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Present() {
    if (onScreen) SDL_GL_SwapWindow(window);
}

std::vector<uint8_t> ReadPixels() {
    const glm::ivec2 size = Size();
    std::vector<uint8_t> pixels(size_t{4} * size.x * size.y);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return pixels;
}

void SavePicture(const Path& file) {
    const glm::ivec2 size = Size();
    WriteFile(std::filesystem::absolute(file), EncodePng(ReadPixels(), size.x, size.y));
}

}  // namespace zt::Display
