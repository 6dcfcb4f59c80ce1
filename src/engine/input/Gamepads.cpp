/*
 * Keeps up to `kCount` SDL controllers in fixed places and takes a snapshot of each per frame.
 * `Poll` lets SDL update, closes pads that have gone, opens new ones and then reads them all. The
 * former snapshot moves to `before`, so a caller finds button edges by comparing `State` with
 * `PreviousState`. Calling `Poll` twice in a frame would lose those edges.
 */
#include "engine/input/Gamepads.h"

#include <array>
#include <memory>
#include <utility>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace zt::Gamepads {
namespace {

constexpr float kStickDeadZone = 0.24f;
constexpr float kTriggerDeadZone = 0.12f;
/// Worn pads never quite reach their stops.
constexpr float kFullTravel = 0.998f;
constexpr Uint32 kUntilChanged = 0;

// `Read` casts button numbers straight to SDL's, so both lists must keep one order. A button added
// or left out before the last one stops the build here.
static_assert(static_cast<int>(PadButton::DPadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

struct Place {
    std::unique_ptr<SDL_GameController, decltype([](SDL_GameController* pad) { SDL_GameControllerClose(pad); })> pad;
    PadState now;
    PadState before;
};

std::array<Place, kCount> places;
bool ownsSubsystem = false;
const PadState kNoPad;

bool Exists(int index) {
    return index >= 0 && index < kCount;
}

// Stretches the travel between the dead zone and `kFullTravel` over 0 to 1, so that values start
// from 0 at the zone's edge and do not jump. A stick axis at 0.619 gives (0.619 - 0.24) / 0.758 =
// 0.5. The clamp works on the size alone, and `copysign` then puts the direction back.
float ReadAxis(SDL_GameController* pad, SDL_GameControllerAxis axis, float deadZone) {
    const float travel = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / SDL_JOYSTICK_AXIS_MAX;
    return std::copysign(Clamp01((std::abs(travel) - deadZone) / (kFullTravel - deadZone)), travel);
}

Vec2 ReadStick(SDL_GameController* pad, SDL_GameControllerAxis across, SDL_GameControllerAxis down) {
    // SDL counts a stick's y downwards, hence the minus.
    return {ReadAxis(pad, across, kStickDeadZone), -ReadAxis(pad, down, kStickDeadZone)};
}

PadState Read(SDL_GameController* pad) {
    PadState state{.connected = true};
    for (int button = 0; button < kPadButtonCount; ++button) {
        state.buttons[button] = SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(button)) != 0;
    }
    state.leftStick = ReadStick(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    state.rightStick = ReadStick(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    state.leftTrigger = ReadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kTriggerDeadZone);
    state.rightTrigger = ReadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerDeadZone);
    return state;
}

bool IsNewPad(int device) {
    if (Application::IsHeadless() && SDL_JoystickIsVirtual(device) == SDL_FALSE) return false;
    // A device that already has a place must not be opened into a second one.
    const bool isOpen = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)) != nullptr;
    return !isOpen && SDL_IsGameController(device) == SDL_TRUE;
}

// Pads that have gone are closed first, so that a new one can take the freed place in the same
// frame. With all places taken a further pad is passed over, but it is looked at again on the next
// call.
void FollowPlugs() {
    for (Place& place : places) {
        if (place.pad && SDL_GameControllerGetAttached(place.pad.get()) == SDL_FALSE) place.pad.reset();
    }
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        const auto free = std::ranges::find_if(places, [](const Place& place) { return !place.pad; });
        if (free != places.end() && IsNewPad(device)) free->pad.reset(SDL_GameControllerOpen(device));
    }
}

}  // namespace

const PadState& State(int index) {
    return Exists(index) ? places[index].now : kNoPad;
}

const PadState& PreviousState(int index) {
    return Exists(index) ? places[index].before : kNoPad;
}

void SetRumble(int index, float left, float right) {
    if (!Exists(index) || !places[index].pad) return;
    const auto speed = [](float strength) { return static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16); };
    SDL_GameControllerRumble(places[index].pad.get(), speed(left), speed(right), kUntilChanged);
}

void Begin() {
    // Headless, whoever attaches a virtual pad starts the subsystem.
    if (Application::IsHeadless()) return;
    ownsSubsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ownsSubsystem) Log::Warning(format("Gamepads are not available: {}", SDL_GetError()));
}

void End() {
    // The pads are closed while SDL's subsystem is still up.
    places = {};
    if (std::exchange(ownsSubsystem, false)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Poll() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    SDL_GameControllerUpdate();
    FollowPlugs();
    // An empty place reads as `kNoPad`, so buttons held on a pad that is pulled out count as let
    // go.
    for (Place& place : places) place.before = std::exchange(place.now, place.pad ? Read(place.pad.get()) : kNoPad);
}

}  // namespace zt::Gamepads
