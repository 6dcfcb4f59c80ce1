#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

namespace zt {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. It is `Began` for exactly one frame and `Ended` for a later one, however short the tap.
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    /// Since the last frame.
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Began;
};

/// The keyboard, the mouse and the touch screen. Everything holds for a whole frame. Positions and motion are in the
/// pixels that are drawn, from the bottom left, with y up.
namespace Input {

bool IsHeld(Key key);
/// A press and a release within one frame give both edges.
bool WentDown(Key key);
bool WentUp(Key key);
/// Also true each time that a held key repeats, for text fields.
bool WentDownOrRepeated(Key key);
/// Mouse and pad buttons count as keys.
bool AnyHeld();
bool AnyWentDown();
/// The first key that went down in this frame, or `Key::None`.
Key FirstDown();
/// The interface has used this press: for the rest of the frame the key reads as held, but not as gone down.
void Consume(Key key);
/// The characters typed in this frame, as UTF-8. Editing keys add nothing to it.
const std::string& TypedText();

Vec2 MousePosition();
/// How far the mouse moved in this frame, also while the cursor is locked or at the window's edge.
Vec2 MouseMotion();
/// Notches turned in this frame; away from the player is positive.
float Wheel();

/// With the `touch` option the left mouse button is finger 0, and the mouse has no buttons or motion of its own.
const std::vector<Touch>& Touches();
/// True from a touch until the next key or mouse button, and always with the `touch` option.
bool IsTouchInUse();

/// Headless, the clipboard is the program's own.
std::string Clipboard();
void SetClipboard(const std::string& text);

/// A press of a key that is already held is a repeat.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};
struct MousePositionEvent {
    Vec2 position{};
};
struct MouseMotionEvent {
    Vec2 motion{};
};
struct WheelEvent {
    float notches = 0;
};
struct TextEvent {
    std::string text;
};
/// Puts a finger down, moves one that is down, or lifts it.
struct FingerEvent {
    int fingerId = 0;
    Vec2 position{};
    bool down = true;
};
using AnyEvent = std::variant<KeyEvent, MousePositionEvent, MouseMotionEvent, WheelEvent, TextEvent, FingerEvent>;

/// The one way in, for the window, the driver and tests alike. It takes effect at the next frame.
void Send(AnyEvent event);
/// Lifts every key and finger at the next frame.
void ReleaseAll();

// The engine's side.

void Begin();
void End();
/// Takes the window's events and the pads' state, and begins a frame of input.
void Poll();

}  // namespace Input

}  // namespace zt
