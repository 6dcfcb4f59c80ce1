/*
 * Empties SDL's event queue and translates what the game needs. Keys, mouse, text and touches
 * become `Input` events, with positions turned into drawn pixels with y up, while closing and
 * focus go to `Application`. `Input::Poll` calls this before it takes its own queue, so the events
 * count in that same frame.
 */
#include "engine/input/WindowEvents.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace zt {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
    SDL_Scancode first;
    Key firstKey;
    // Left out, it makes a run of a single key.
    Key lastKey = firstKey;
};

// A run ends wherever the two numberings part. SDL has 0 after 9, both in the top row and on the
// keypad, while `Key` has it first, so each 0 stands alone.
constexpr auto kKeyRuns = std::to_array<KeyRun>({
    {SDL_SCANCODE_A, Key::A, Key::Z},
    {SDL_SCANCODE_0, Key::Alpha0},
    {SDL_SCANCODE_1, Key::Alpha1, Key::Alpha9},
    {SDL_SCANCODE_F1, Key::F1, Key::F12},
    {SDL_SCANCODE_RETURN, Key::Return, Key::Backslash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon, Key::CapsLock},
    {SDL_SCANCODE_PRINTSCREEN, Key::Print, Key::KeypadEnter},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_1, Key::Keypad1, Key::Keypad9},
    {SDL_SCANCODE_APPLICATION, Key::Menu},
    {SDL_SCANCODE_LCTRL, Key::LeftControl, Key::RightCommand},
});

// `SDL_SCANCODE_1` lies 26 steps past A, which would be `Alpha0`; that is beyond `Z`, so the
// search goes on until the run that starts at 1. A key in no run gives `Key::None`, which `Input`
// drops.
Key KeyAt(SDL_Scancode place) {
    for (const KeyRun& run : kKeyRuns) {
        const int steps = static_cast<int>(place) - static_cast<int>(run.first);
        if (steps >= 0 && run.firstKey + steps <= run.lastKey) return run.firstKey + steps;
    }
    return Key::None;
}

// SDL numbers the middle button 2 and the right one 3, the reverse of `Key`. The others count on
// from the left one: button 4 is `Mouse3`, and button 7 is past the end and gives `None`.
Key MouseKey(int button) {
    if (button == SDL_BUTTON_RIGHT) return Key::Mouse1;
    if (button == SDL_BUTTON_MIDDLE) return Key::Mouse2;
    const Key key = Key::Mouse0 + (button - SDL_BUTTON_LEFT);
    return key <= Key::Mouse5 ? key : Key::None;
}

/// From fractions of the window, measured from its top left.
Vec2 ToPixels(Vec2 fraction) {
    // On a display of 800 by 600, the fraction (0.25, 0.25) becomes (200, 450).
    return Vec2(fraction.x, 1 - fraction.y) * Display::Size();
}

void SendMousePosition(Uint32 windowId, int x, int y) {
    glm::ivec2 size{};
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &size.x, &size.y);
    // A window without a size would mean dividing by zero, so no position is sent.
    if (size.x > 0 && size.y > 0) Input::Send(Input::MousePositionEvent{ToPixels(Vec2(x, y) / Vec2(size))});
}

void ReceiveWindow(const SDL_WindowEvent& event) {
    // The display keeps a hidden window beside its own, so closing the game's is not closing the last.
    if (event.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases that happen while another window has the focus may never arrive here, and the
        // keys would stay held.
        Input::ReleaseAll();
        Application::SetFocused(false);
    }
}

/// A touch also arrives dressed as the mouse; those copies are dropped.
void Receive(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return ReceiveWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL's own key repeats pass as further presses; `Input` knows them by the key being
            // held already.
            return Input::Send(Input::KeyEvent{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        case SDL_TEXTINPUT: return Input::Send(Input::TextEvent{event.text.text});
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            SendMousePosition(event.motion.windowID, event.motion.x, event.motion.y);
            return Input::Send(Input::MouseMotionEvent{Vec2(event.motion.xrel, -event.motion.yrel)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            // The position goes first, since a mouse that acts as a finger lands where the mouse
            // was last seen.
            SendMousePosition(event.button.windowID, event.button.x, event.button.y);
            return Input::Send(Input::KeyEvent{MouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
        case SDL_MOUSEWHEEL: return Input::Send(Input::WheelEvent{static_cast<float>(event.wheel.y)});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Touchpads and the like do not point at a place in the window.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
            return Input::Send(Input::FingerEvent{static_cast<int>(event.tfinger.fingerId),
                                                  ToPixels({event.tfinger.x, event.tfinger.y}),
                                                  event.type != SDL_FINGERUP});
        default: return;
    }
}

}  // namespace

void PumpWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Receive(event);
}

}  // namespace zt
