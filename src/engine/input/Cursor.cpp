/*
 * Keeps the wanted lock, visibility and picture of the mouse cursor, and brings SDL in line with
 * them. The setters for lock and visibility store the wish, and `Apply` carries it out while a
 * window has focus; a picture is set at once. Game positions count up from the bottom and SDL's
 * count down from the top, so the functions that move or locate the cursor convert between them.
 * Headless runs leave SDL's cursor alone and use the game's own mouse position.
 */
#include "engine/input/Cursor.h"

#include <memory>
#include <string>

#include <SDL.h>
#include <stb_image.h>

#include "engine/app/Application.h"
#include "engine/base/Content.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace zt::Cursor {
namespace {

constexpr int kChannels = 4;

struct State {
    CursorLock lock = CursorLock::None;
    bool visible = true;
    // SDL does not take ownership of the cursor it is given, so this one must live for as long as
    // it is shown.
    std::unique_ptr<SDL_Cursor, decltype([](SDL_Cursor* cursor) { SDL_FreeCursor(cursor); })> picture;
};

State state;

/// Null while the game's window has neither the keyboard nor the mouse, when the cursor is not ours to move.
SDL_Window* FocusedWindow() {
    if (Application::IsHeadless()) return nullptr;
    SDL_Window* window = SDL_GetKeyboardFocus();
    return window ? window : SDL_GetMouseFocus();
}

SDL_Cursor* CreateCursor(std::string_view picture, glm::ivec2 hotspot) {
    const std::string file = Content::Read(format("pictures/{}.png", picture));
    int width = 0;
    int height = 0;
    // Pictures for the GPU are decoded bottom row first on this thread too; a cursor is top row first.
    stbi_set_flip_vertically_on_load_thread(0);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                              &height, nullptr, kChannels),
        stbi_image_free);
    if (!pixels) throw Error(format("The cursor picture {} cannot be read.", picture));
    // The surface borrows the pixels without a copy. Being declared after them, it is freed first.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, kChannels * CHAR_BIT, width * kChannels,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return SDL_CreateColorCursor(surface.get(), hotspot.x, hotspot.y);
}

}  // namespace

CursorLock Lock() {
    return state.lock;
}

void SetLock(CursorLock lock) {
    // A cursor that was captured comes back in the middle, not at the edge to which it was pushed.
    const bool wasCaptured = IsCaptured();
    state.lock = lock;
    // Going from `Locked` to `Confined` with a hidden cursor is still a capture, so nothing moves.
    if (!wasCaptured || IsCaptured() || Application::StartOptions().touch) return;
    // On leaving relative mode SDL puts the cursor back where it was captured, so the warp has to
    // come after this.
    Apply();
    Warp(Display::Size() / 2.0f);
}

bool IsVisible() {
    return state.visible;
}

void SetVisible(bool visible) {
    state.visible = visible;
}

bool IsCaptured() {
    // A visible confined cursor does not count: `Apply` then keeps the mouse inside the window but
    // leaves relative mode off.
    return state.lock == CursorLock::Locked || (state.lock == CursorLock::Confined && !state.visible);
}

void Warp(Vec2 position) {
    // Sent before the check for focus, so the game sees the new position even when the real cursor
    // cannot be moved.
    Input::Send(Input::MousePositionEvent{position});
    SDL_Window* window = FocusedWindow();
    if (!window) return;
    glm::ivec2 size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    // The window may differ in size from the display: with a display of 1920x1080 and a window of
    // 960x540, (480, 270) becomes (240, 135), and y is then flipped to 405.
    const glm::ivec2 target(position / Display::Size() * Vec2(size));
    SDL_WarpMouseInWindow(window, target.x, size.y - target.y);
}

Vec2 DesktopPosition() {
    // With no desktop to ask, the game's mouse stands in, flipped to count from the top;
    // `WarpOnDesktop` flips it back.
    if (Application::IsHeadless()) {
        return {Input::MousePosition().x, Display::Size().y - Input::MousePosition().y};
    }
    glm::ivec2 position{};
    SDL_GetGlobalMouseState(&position.x, &position.y);
    return position;
}

void WarpOnDesktop(Vec2 position) {
    if (Application::IsHeadless()) return Warp({position.x, Display::Size().y - position.y});
    SDL_WarpMouseGlobal(static_cast<int>(position.x), static_cast<int>(position.y));
}

void SetPicture(std::string_view picture, Vec2 hotspot) {
    if (Application::IsHeadless()) return;
    // The new cursor is made before the old one is freed, so a picture that cannot be read throws
    // and leaves the old one in place.
    state.picture.reset(picture.empty() ? nullptr : CreateCursor(picture, hotspot));
    SDL_SetCursor(state.picture ? state.picture.get() : SDL_GetDefaultCursor());
}

// Without focus this does nothing, and the wish stays in `state` for a later call. Relative mode
// and grab are compared with what SDL reports and set only when they differ, so repeated calls are
// cheap.
void Apply() {
    SDL_Window* window = FocusedWindow();
    if (!window) return;
    // A mouse that acts as a finger must stay free and in sight.
    const bool isFinger = Application::StartOptions().touch;
    const auto flag = [isFinger](bool value) { return value && !isFinger ? SDL_TRUE : SDL_FALSE; };
    if (SDL_GetRelativeMouseMode() != flag(IsCaptured())) SDL_SetRelativeMouseMode(flag(IsCaptured()));
    const SDL_bool grabbed = flag(state.lock != CursorLock::None);
    if (SDL_GetWindowMouseGrab(window) != grabbed) SDL_SetWindowMouseGrab(window, grabbed);
    SDL_ShowCursor(state.visible || isFinger ? SDL_ENABLE : SDL_DISABLE);
}

void Reset() {
    // Frees the picture at once, but the default lock and visibility reach SDL only with the next
    // `Apply`.
    state = {};
}

}  // namespace zt::Cursor
