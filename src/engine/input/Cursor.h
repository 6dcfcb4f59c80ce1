#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace zt {

/// `Locked` hides the cursor and holds it in the middle of the window; `Confined` only keeps it inside.
enum class CursorLock { None, Locked, Confined };

/// The mouse cursor. Its state reads back the same with no window.
namespace Cursor {

CursorLock Lock();
void SetLock(CursorLock lock);
bool IsVisible();
void SetVisible(bool visible);
/// Locked, or confined and hidden: the mouse then only gives motion, and points at nothing.
bool IsCaptured();
/// To a position as `Input::MousePosition` gives it.
void Warp(Vec2 position);
/// In the desktop's pixels, from its top left. Headless, the window is the whole desktop.
Vec2 DesktopPosition();
void WarpOnDesktop(Vec2 position);
/// `picture` is a picture's name, or empty for the system's arrow; `hotspot` is in pixels from its top left.
void SetPicture(std::string_view picture, Vec2 hotspot = {});

// The engine's side.

/// Brings the window in line with the state.
void Apply();
void Reset();

}  // namespace Cursor

}  // namespace zt
