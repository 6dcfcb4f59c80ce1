#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Widgets.h"

namespace zt {

/// Steers the interface by the arrow keys and the pads. A selection moves between the controls of the topmost screen
/// that takes input, by where they lie. Return and a pad's south button press it; Escape and the east button press the
/// screen's cancel control, and where it has none they are left to the game. The selection shows once keys or a pad are
/// used, and hides when the mouse moves. It rests while the cursor is captured, since the keys steer the game then.
namespace Navigation {

/// The box that lies nearest that way from `from`, counting a gap to the side as worse than one along the way; none
/// when no box lies that way. `direction` is a unit step along an axis.
std::optional<size_t> Nearest(const Box& from, Vec2 direction, std::span<const Box> boxes);

/// Even while it does not show.
Ref<Object> Selected();
bool IsShown();
/// The object is selected, and the selection shows.
bool IsShownOn(const Object& object);
/// Moves the selection there, as to the row of an open list that holds the current choice. What was selected is
/// selected again when its screen is the topmost once more.
void Select(Object& object);
/// The game takes this frame's keys and pads for itself, as while it waits for a key to bind. It holds until the
/// events of the next frame have been seen.
void StandAside();

// The engine's side.

/// After the pointers. `typing` tells whether a text field took this frame's keys.
void Update(bool typing);
/// The frame round the selection, to be drawn after the last widget of its canvas.
std::optional<Widget> Marker(const std::vector<Widget>& widgets);
void End();

}  // namespace Navigation

}  // namespace zt
