#include "game/Platforms/AxisBindings.h"

#include "engine/scene/Codec.h"
#include "game/Platforms/Controller.h"

namespace zt {
namespace {

constexpr auto kDPadNames =
    std::to_array<std::string_view>({"", "Axis X DPad", "Y DPad", "DPad Left", "DPad Right", "DPad Down", "DPad Up"});
constexpr auto kStickNames = std::to_array<std::string_view>(
    {"", "Joystick X Left Stick", "Joystick X Right Stick", "Joystick Y Left Stick", "Joystick Y Right Stick"});

template <class Source>
std::string MemberName(Source source) {
    return Codec<Source>::Print(source);
}

/// Empty when nothing on the pad is bound.
std::string PadName(const AxisBindings& bound) {
    if (bound.controllerAxisTrigger != ControllerTriggers::None) {
        return MemberName(bound.controllerAxisTrigger) + " Trigger";
    }
    if (bound.controllerDPad != ControllerDPad::None) {
        return std::string(kDPadNames.at(static_cast<size_t>(bound.controllerDPad)));
    }
    if (bound.controllerStick != ControllerSticks::None) {
        return std::string(kStickNames.at(static_cast<size_t>(bound.controllerStick)));
    }
    if (bound.controllerButtons != ControllerButtons::None) return "Button " + MemberName(bound.controllerButtons);
    if (bound.controllerBumpers != ControllerBumpers::None) return MemberName(bound.controllerBumpers) + " Bumper";
    return "";
}

std::string MouseName(MouseButton button) {
    if (button >= MouseButton::Mouse4) return format("Mouse {}", static_cast<int>(button) - 1);
    return MemberName(button) + " Mouse Button";
}

std::string KeyName(Key key) {
    if (key >= Key::Alpha0 && key <= Key::Alpha9) return {NameOf(key).back()};
    return std::string(key == Key::Return ? "Enter" : NameOf(key));
}

}  // namespace

std::string AxisBindings::DisplayName(bool isAlt) const {
    if (GamePadController::IsAnyGamepadConnected()) {
        if (std::string name = PadName(*this); !name.empty()) return name;
    }
    const Key key = isAlt ? negativeAxisKey : positiveAxisKey;
    const MouseButton button = isAlt ? alternativeMouseButton : mouseButton;
    return key == Key::None && button != MouseButton::None ? MouseName(button) : KeyName(key);
}

}  // namespace zt
