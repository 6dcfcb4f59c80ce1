/*
 * Feeds keyboard, touch, mouse, window and gamepad events to the input layer and checks what a
 * frame then sees of them. Events given to Send wait in line until Step runs a frame, so the tests
 * send, step and only then ask. The window test enters one stage earlier, through SDL's own queue,
 * and the pad test works through virtual pads. What is held carries over from frame to frame,
 * while edges last for a single one.
 */
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/VirtualPad.h"
#include "engine/input/WindowEvents.h"
#include "support/Stage.h"

namespace zt {
namespace {

using namespace Input;
using InputDevices = Stage;

TEST_F(InputDevices, EdgesLastOneFrameHoweverShortThePress) {
    // E goes down and up again before a frame runs, so that frame must report both edges and still
    // find the key not held.
    Send(KeyEvent{Key::E, true});
    Send(KeyEvent{Key::E, false});
    Send(KeyEvent{Key::W, true});
    EXPECT_FALSE(AnyWentDown());
    Step();
    EXPECT_TRUE(WentDown(Key::E) && WentUp(Key::E) && !IsHeld(Key::E));

    // A second press of W with no release between is a repeat: it shows in WentDownOrRepeated but
    // is not a new edge.
    Send(KeyEvent{Key::W, true});
    Step();
    EXPECT_FALSE(AnyWentDown() || WentUp(Key::E));
    EXPECT_TRUE(IsHeld(Key::W) && WentDownOrRepeated(Key::W));

    ReleaseAll();
    Step();
    EXPECT_TRUE(WentUp(Key::W) && !AnyHeld());
}

TEST_F(InputDevices, EveryPhaseOfAQuickDoubleTapIsSeen) {
    // All four events of finger 7 arrive before the first frame. They are handed out one phase a
    // frame, so a tap shorter than a frame is not lost.
    for (const bool down : {true, false, true, false}) Send(FingerEvent{7, {10, 20}, down});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Step();
        ASSERT_EQ(Touches().size(), 1);
        EXPECT_EQ(Touches()[0].phase, phase);
    }
    // With the last phase played out the list is empty, but touch stays the device in use until a
    // key is pressed.
    Step();
    EXPECT_TRUE(Touches().empty() && IsTouchInUse());

    Send(KeyEvent{Key::W, true});
    Step();
    EXPECT_FALSE(IsTouchInUse());
}

TEST_F(InputDevices, TheMouseCanActAsAFinger) {
    // Touch is chosen when the application begins, so the one the stage started has to end first.
    Application::End();
    Application::Begin({.dataFolder = dataFolder.Location(), .touch = true, .headless = true});
    Send(MousePositionEvent{{100, 50}});
    Send(KeyEvent{Key::Mouse0, true});
    Step();
    Send(MousePositionEvent{{130, 40}});
    Step();
    ASSERT_EQ(Touches().size(), 1);
    // The pointer went from (100, 50) to (130, 40), a delta of (30, -10). The button has become
    // the finger and no longer counts as a key.
    EXPECT_EQ(Touches()[0].delta, Vec2(30, -10));
    EXPECT_FALSE(IsHeld(Key::Mouse0));
}

TEST_F(InputDevices, WindowKeysArriveUnderTheirNames) {
    // SDL's event subsystem must be running before events are pushed and pumped.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    for (const auto& [place, name] :
         std::initializer_list<std::pair<SDL_Scancode, std::string_view>>{{SDL_SCANCODE_Z, "Z"},
                                                                          {SDL_SCANCODE_0, "Alpha0"},
                                                                          {SDL_SCANCODE_9, "Alpha9"},
                                                                          {SDL_SCANCODE_SPACE, "Space"},
                                                                          {SDL_SCANCODE_BACKSLASH, "Backslash"},
                                                                          {SDL_SCANCODE_CAPSLOCK, "CapsLock"},
                                                                          {SDL_SCANCODE_UP, "UpArrow"},
                                                                          {SDL_SCANCODE_KP_ENTER, "KeypadEnter"},
                                                                          {SDL_SCANCODE_RGUI, "RightCommand"},
                                                                          {SDL_SCANCODE_MUTE, "None"}}) {
        // No key is released between rounds, so FirstDown has to name this frame's new press and
        // not one still held. The mute key has no counterpart and gives None.
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = place}}};
        SDL_PushEvent(&event);
        PumpWindowEvents();
        Step();
        EXPECT_EQ(NameOf(FirstDown()), name);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(InputDevices, PadsKeepTheirPlacesAndHaveDeadZones) {
    auto first = std::make_unique<VirtualPad>();
    VirtualPad second;
    Step();
    second.Push(PadAxis::LeftX, 0.2f);
    second.Push(PadAxis::LeftY, -1);
    second.Push(PadAxis::RightTrigger, 1);
    first->Press(PadButton::Start);
    Step();
    EXPECT_TRUE(WentDown(KeyOf(PadButton::Start)));

    // Losing the first pad lets go of its Start button, and the second stays at place 1 instead of
    // moving up.
    first.reset();
    Step();
    EXPECT_FALSE(Gamepads::State(0).connected || AnyHeld());
    // The push of 0.2 falls in the dead zone and reads 0, and the vertical axis is turned over, so
    // -1 reads as 1.
    EXPECT_EQ(Gamepads::State(1), (PadState{.connected = true, .leftStick = {0, 1}, .rightTrigger = 1}));
}

}  // namespace
}  // namespace zt
