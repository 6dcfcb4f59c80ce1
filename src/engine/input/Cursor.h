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
/// To a position as `Input::MousePosition` gives it. This is not motion.
void Warp(Vec2 position);
/// `picture` is a picture's name, or empty for the system's arrow; `hotspot` is in pixels from its top left.
void SetPicture(std::string_view picture, Vec2 hotspot = {});

// The engine's side.

/// Brings the window in line with the state.
void Apply();
void Reset();

}  // namespace Cursor

}  // namespace zt
