/*
 * Turns a queue of events into input that stays the same for a whole frame. `Send` only queues;
 * `Poll` clears the last frame's changes, ages the touches and runs each event through the `Apply`
 * made for its type, then adds the pad buttons and any pending release. The queries just read
 * `state`, so what they return changes with `Poll`, apart from `Consume`, `End` and the clipboard.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <memory>
#include <utility>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/input/Cursor.h"
#include "engine/input/Gamepads.h"
#include "engine/input/WindowEvents.h"

namespace zt::Input {
namespace {

constexpr int kMouseFinger = 0;

using KeySet = std::bitset<kKeyNames.size()>;

/// What starts afresh with every frame.
struct Changes {
    KeySet down, up, repeated;
    Key firstDown = Key::None;
    std::string typed;
    Vec2 motion{};
    float wheel = 0;
};

struct State {
    std::vector<AnyEvent> queue;
    Changes changes;
    KeySet held;
    Vec2 mousePosition{};
    std::vector<Touch> touches;
    // Set when a finger lands, and cleared by a key that goes down while no touch is left.
    bool touchedLast = false;
    bool mouseFingerDown = false;
    bool releasePending = false;
    std::string ownClipboard;
};

State state;

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

bool IsMouseAFinger() {
    return Application::StartOptions().touch;
}

// An event for a finger in its `Began` or `Ended` frame is sent again, into the next frame's
// queue. With down, up and down in one batch, the finger is `Began` in the first frame, `Ended` in
// the second and `Began` again in the third. The events that wait keep their order.
void Apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(state.touches, event.fingerId, &Touch::fingerId);
    if (touch == state.touches.end()) {
        if (!event.down) return;
        state.touches.push_back({event.fingerId, event.position});
        state.touchedLast = true;
        return;
    }
    // What follows a landing or a lift waits for the next frame, so that each is seen.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return Send(event);
    // Several moves in one frame add up in `delta`.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (!event.down) {
        touch->phase = TouchPhase::Ended;
    } else if (touch->delta != Vec2(0)) {
        touch->phase = TouchPhase::Moved;
    }
}

void Apply(const KeyEvent& event) {
    if (event.key == Key::None) return;
    if (IsMouseButton(event.key) && IsMouseAFinger()) {
        if (event.key != Key::Mouse0) return;
        state.mouseFingerDown = event.down;
        // The finger lands at the last known mouse position, so a position event has to come
        // before its button event.
        return Apply(FingerEvent{kMouseFinger, state.mousePosition, event.down});
    }
    Changes& changes = state.changes;
    const size_t bit = Bit(event.key);
    // No change of state means a repeat if the key is down, and a stray release, which is ignored,
    // if it is up.
    if (state.held[bit] == event.down) {
        if (event.down) changes.repeated.set(bit);
        return;
    }
    state.held[bit] = event.down;
    (event.down ? changes.down : changes.up).set(bit);
    if (!event.down) return;
    if (changes.firstDown == Key::None) changes.firstDown = event.key;
    if (state.touches.empty()) state.touchedLast = false;
}

void Apply(const MousePositionEvent& event) {
    state.mousePosition = event.position;
    if (state.mouseFingerDown) Apply(FingerEvent{kMouseFinger, event.position, true});
}

void Apply(const MouseMotionEvent& event) {
    if (!IsMouseAFinger()) state.changes.motion += event.motion;
}

void Apply(const WheelEvent& event) {
    state.changes.wheel += event.notches;
}

void Apply(const TextEvent& event) {
    state.changes.typed += event.text;
}

void AgeTouches() {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

// All pads share one set of keys. If two pads hold A and one lets go, `now` and `before` are both
// true and the key stays down.
void ApplyPadButtons() {
    for (int index = 0; index < kPadButtonCount; ++index) {
        const auto button = static_cast<PadButton>(index);
        bool now = false;
        bool before = false;
        for (int pad = 0; pad < Gamepads::kCount; ++pad) {
            now |= Gamepads::State(pad).IsHeld(button);
            before |= Gamepads::PreviousState(pad).IsHeld(button);
        }
        if (now != before) Apply(KeyEvent{KeyOf(button), now});
    }
}

// A pad button still pressed afterwards stays up for the game, since `ApplyPadButtons` acts on
// changes alone.
void LiftEverything() {
    state.changes.up |= std::exchange(state.held, {});
    // Otherwise the next mouse position would put the finger down again.
    state.mouseFingerDown = false;
    // Each of these fingers is found in the list, so `Apply` adds none to it during the loop.
    for (const Touch& touch : state.touches) Apply(FingerEvent{touch.fingerId, touch.position, false});
}

}  // namespace

bool IsHeld(Key key) {
    return state.held[Bit(key)];
}

bool WentDown(Key key) {
    return state.changes.down[Bit(key)];
}

bool WentUp(Key key) {
    return state.changes.up[Bit(key)];
}

bool WentDownOrRepeated(Key key) {
    return WentDown(key) || state.changes.repeated[Bit(key)];
}

bool AnyHeld() {
    return state.held.any();
}

bool AnyWentDown() {
    return state.changes.down.any();
}

Key FirstDown() {
    return state.changes.firstDown;
}

void Consume(Key key) {
    state.changes.down.reset(Bit(key));
    state.changes.repeated.reset(Bit(key));
    if (state.changes.firstDown == key) state.changes.firstDown = Key::None;
}

const std::string& TypedText() {
    return state.changes.typed;
}

Vec2 MousePosition() {
    return state.mousePosition;
}

Vec2 MouseMotion() {
    return state.changes.motion;
}

float Wheel() {
    return state.changes.wheel;
}

const std::vector<Touch>& Touches() {
    return state.touches;
}

bool IsTouchInUse() {
    return state.touchedLast || IsMouseAFinger();
}

std::string Clipboard() {
    if (Application::IsHeadless()) return state.ownClipboard;
    // SDL allocates the text, and it has to go back through `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    if (Application::IsHeadless()) {
        state.ownClipboard = text;
    } else {
        SDL_SetClipboardText(text.c_str());
    }
}

void Send(AnyEvent event) {
    state.queue.push_back(std::move(event));
}

void ReleaseAll() {
    state.releasePending = true;
}

void Begin() {
    Gamepads::Begin();
}

void End() {
    Gamepads::End();
    Cursor::Reset();
    state = {};
}

void Poll() {
    if (!Application::IsHeadless()) {
        PumpWindowEvents();
        Cursor::Apply();
    }
    Gamepads::Poll();

    // Clearing and ageing come before the events; afterwards they would wipe out what this frame
    // brings.
    state.changes = {};
    AgeTouches();
    // The queue is emptied before the loop, so that an event sent again by `Apply` lands in the
    // new queue and not in the one being walked.
    for (const AnyEvent& event : std::exchange(state.queue, {})) {
        std::visit([](const auto& known) { Apply(known); }, event);
    }
    ApplyPadButtons();
    // Done last, so that keys pressed by this frame's events are lifted too.
    if (std::exchange(state.releasePending, false)) LiftEverything();
}

}  // namespace zt::Input
