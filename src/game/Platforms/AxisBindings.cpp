/*
 * Puts a binding into words for prompts. `DisplayName` prefers the pad's name while a pad is
 * connected and otherwise falls back to `KeyName`, which picks between the slot's key and mouse
 * button.
 */
#include "game/Platforms/AxisBindings.h"

#include "engine/scene/Codec.h"
#include "game/Platforms/Controller.h"

namespace zt {
namespace {

// Indexed by the enum's value, as are the stick names, so the order must follow the enum, with
// `None` first.
constexpr auto kDPadNames =
    std::to_array<std::string_view>({"", "Axis X DPad", "Y DPad", "DPad Left", "DPad Right", "DPad Down", "DPad Up"});
constexpr auto kStickNames = std::to_array<std::string_view>(
    {"", "Joystick X Left Stick", "Joystick X Right Stick", "Joystick Y Left Stick", "Joystick Y Right Stick"});

template <class Source>
std::string MemberName(Source source) {
    return Codec<Source>::Print(source);
}

std::string MouseName(MouseButton button) {
    if (button >= MouseButton::Mouse4) return format("Mouse {}", static_cast<int>(button) - 1);
    return MemberName(button) + " Mouse Button";
}

std::string NameOfKey(Key key) {
    // Takes the last character of the key's name, so that `Alpha7` reads as "7".
    if (key >= Key::Alpha0 && key <= Key::Alpha9) return {NameOf(key).back()};
    return std::string(key == Key::Return ? "Enter" : NameOf(key));
}

}  // namespace

std::string AxisBindings::DisplayName(bool isAlt) const {
    if (GamePadController::IsAnyGamepadConnected()) {
        // An input with nothing bound on the pad still shows its key. The pad has one binding for
        // both slots, so `isAlt` plays no part here.
        if (std::string name = PadName(); !name.empty()) return name;
    }
    return KeyName(isAlt);
}

std::string AxisBindings::KeyName(bool isAlt) const {
    const Key key = isAlt ? negativeAxisKey : positiveAxisKey;
    const MouseButton button = isAlt ? alternativeMouseButton : mouseButton;
    // The key wins when a slot has both. The mouse button is named only when there is no key.
    return key == Key::None && button != MouseButton::None ? MouseName(button) : NameOfKey(key);
}

std::string AxisBindings::PadName() const {
    // The first source that is bound gives the name, in this fixed order: trigger, d-pad, stick,
    // button, bumper. An input with both a trigger and a button shows the trigger.
    if (controllerAxisTrigger != ControllerTriggers::None) {
        return MemberName(controllerAxisTrigger) + " Trigger";
    }
    if (controllerDPad != ControllerDPad::None) {
        return std::string(kDPadNames.at(static_cast<size_t>(controllerDPad)));
    }
    if (controllerStick != ControllerSticks::None) {
        return std::string(kStickNames.at(static_cast<size_t>(controllerStick)));
    }
    if (controllerButtons != ControllerButtons::None) return "Button " + MemberName(controllerButtons);
    if (controllerBumpers != ControllerBumpers::None) return MemberName(controllerBumpers) + " Bumper";
    return "";
}

}  // namespace zt
