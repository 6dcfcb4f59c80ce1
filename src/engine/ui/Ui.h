#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace zt {

class DrawList;

/// The interface as a whole. Everything but `Draw` works with no window.
namespace Ui {

/// A text field has the keyboard, or had it when this frame began: the game's own keys should rest.
bool IsTyping();
/// The mouse or a finger is over something that takes the pointer.
bool IsPointerOver();

// For the driver and tests.

/// Without their markup; texts in the world too.
std::vector<std::string> VisibleTexts();
/// The visible texts on the screen that equal `text`, or else those that contain it; the topmost first.
Refs<Object> ShowingText(std::string_view text);
/// None for an object that is hidden.
std::optional<Vec2> ScreenCenter(const Object& object);
/// Whether a press there would go to the control that the object is, or lies in.
bool Reaches(Vec2 point, const Object& object);

// The engine's side.

void DispatchEvents();
void Arrange();
void Draw(DrawList& list);
void End();

}  // namespace Ui

}  // namespace zt
