/*
 * Plugs a software joystick into SDL, so that presses and stick travel reach the game by the same
 * path as a real pad's. SDL holds a pointer to the object for the rumble callback, and the other
 * methods find the joystick again by its instance id.
 */
#include "engine/input/VirtualPad.h"

#include <SDL.h>

namespace zt {
namespace {

// `Push` casts axes straight to SDL's numbers.
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

SDL_Joystick* Opened(int32_t id) {
    return SDL_JoystickFromInstanceID(id);
}

}  // namespace

VirtualPad::VirtualPad() {
    // The subsystem stays up to the end of the process, since the game closes its pads only after this one is gone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Lets the pad's input through while the program's window has no focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = kPadButtonCount;
    description.userdata = this;
    description.Rumble = [](void* pad, Uint16 left, Uint16 right) {
        static_cast<VirtualPad*>(pad)->rumble = Vec2(left, right) / float{SDL_MAX_UINT16};
        return 0;
    };
    id = SDL_JoystickInstanceID(SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description)));
    // A trigger at rest lies at -1 on the device, while a new axis starts at 0, which would read
    // as half pulled.
    Push(PadAxis::LeftTrigger, 0);
    Push(PadAxis::RightTrigger, 0);
}

VirtualPad::~VirtualPad() {
    SDL_Joystick* joystick = Opened(id);
    SDL_JoystickRumble(joystick, 0, 0, 0);
    // Detaching takes a device index, which can shift as pads come and go, so it is looked up by
    // id.
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
    }
    SDL_JoystickClose(joystick);
}

void VirtualPad::Press(PadButton button, bool down) {
    SDL_JoystickSetVirtualButton(Opened(id), static_cast<int>(button), down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::Push(PadAxis axis, float travel) {
    const bool isTrigger = axis >= PadAxis::LeftTrigger;
    // A trigger's 0 to 1 is spread over the whole axis: 0 gives -1, 0.5 gives 0 and 1 gives 1.
    const float position = isTrigger ? travel * 2 - 1 : travel;
    SDL_JoystickSetVirtualAxis(Opened(id), static_cast<int>(axis),
                               static_cast<Sint16>(position * SDL_JOYSTICK_AXIS_MAX));
}

}  // namespace zt
