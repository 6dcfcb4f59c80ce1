/*
 * Works out an input's value from the keys, the mouse and the pad in that order, where the first
 * that is not zero wins and nothing is added up. The three Pressed methods rest on the same value:
 * each first feeds it to edges, then joins the edge with a direct test of the keys and mouse
 * buttons. That test is needed because mouse buttons take no part in the value.
 */
#include "game/Platforms/PlatformAxises.h"

#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "game/Platforms/Controller.h"

namespace zt {
namespace {

const Registration<PlatformAxises> registration{"PlatformAxises"};

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

Key KeyOf(MouseButton button) {
    // None takes up 0 in MouseButton, hence the minus 1: Left is 1 and gives Mouse0, Middle is 3
    // and gives Mouse2.
    return button == MouseButton::None ? Key::None : Key::Mouse0 + (static_cast<int>(button) - 1);
}

// The order of the list is the priority, and the sign is kept: 0, -0.3, 1 gives -0.3.
float FirstInMotion(std::initializer_list<float> values) {
    const auto* const found = std::ranges::find_if(values, [](float value) { return value != 0; });
    return found == values.end() ? 0 : *found;
}

}  // namespace

void PlatformAxises::Describe(Fields& fields) {
    const auto binding = [&]<class Source>(std::string_view name, Source AxisBindings::*member) {
        // The pointers name members of the base AxisBindings; the cast makes them pointers to
        // members of this class.
        fields.Optional(name, static_cast<Source PlatformAxises::*>(member));
    };
    binding("positiveAxisKey", &AxisBindings::positiveAxisKey);
    binding("negativeAxisKey", &AxisBindings::negativeAxisKey);
    binding("mouseMovement", &AxisBindings::mouseMovement);
    binding("mouseButton", &AxisBindings::mouseButton);
    binding("alternativeMouseButton", &AxisBindings::alternativeMouseButton);
    binding("mouseScrollWheel", &AxisBindings::mouseScrollWheel);
    binding("controllerAxisTrigger", &AxisBindings::controllerAxisTrigger);
    binding("controllerDPad", &AxisBindings::controllerDPad);
    binding("controllerStick", &AxisBindings::controllerStick);
    binding("controllerButtons", &AxisBindings::controllerButtons);
    binding("controllerBumpers", &AxisBindings::controllerBumpers);
    fields.Readout("value", &PlatformAxises::GetValue);
}

float PlatformAxises::GetValue() const {
    return FirstInMotion({KeyValue(), MouseValue(), PadValue()});
}

bool PlatformAxises::IsMovedByMouse() const {
    // Follows the order in GetValue, where a held key hides the mouse. If that order changes, this
    // must change with it, or GetTurn scales the wrong source.
    return KeyValue() == 0 && MouseValue() != 0;
}

bool PlatformAxises::Pressed() {
    // Nothing else updates edges, so a change of the value is noticed only when one of the Pressed
    // methods is called, and it counts as made at that moment.
    RefreshEdges();
    return AnyKey(Input::IsHeld) || edges.IsHeld();
}

bool PlatformAxises::PressedDown() {
    RefreshEdges();
    // A trigger's edge comes as it leaves its rest; reaching the stop is no second press.
    return AnyKey(Input::WentDown) || edges.WentDown();
}

bool PlatformAxises::PressedUp() {
    RefreshEdges();
    return AnyKey(Input::WentUp) || edges.WentUp();
}

float PlatformAxises::KeyValue() const {
    // With both keys held the positive one wins; they do not cancel out.
    if (Input::IsHeld(positiveAxisKey)) return 1;
    return Input::IsHeld(negativeAxisKey) ? -1 : 0;
}

float PlatformAxises::MouseValue() const {
    if (TouchControls::Detected()) return 0;
    // A motion of 12 pixels gives 1.2, so unlike a key the mouse can pass 1.
    const Vec2 motion = Input::MouseMotion() * kAxisPerPixel;
    return FirstInMotion({mouseMovement == MouseMovement::X ? motion.x : 0,
                          mouseMovement == MouseMovement::Y ? motion.y : 0,
                          mouseScrollWheel == MouseScrollWheel::Active ? Input::Wheel() * kAxisPerNotch : 0});
}

float PlatformAxises::PadValue() const {
    if (!GamePadController::IsAnyGamepadConnected()) return 0;
    const GamePadController pad;
    // A button or bumper has no direction, so it counts as 1, and only when the stick is at rest.
    const bool isHeld = pad.GetButtonState(controllerButtons) || pad.GetBumperState(controllerBumpers);
    return FirstInMotion({pad.Value(controllerStick), isHeld ? 1.0f : 0.0f, pad.Value(controllerDPad),
                          pad.Value(controllerAxisTrigger)});
}

bool PlatformAxises::AnyKey(bool (*test)(Key)) const {
    if (test(positiveAxisKey) || test(negativeAxisKey)) return true;
    return !TouchControls::Detected() && (test(KeyOf(mouseButton)) || test(KeyOf(alternativeMouseButton)));
}

void PlatformAxises::RefreshEdges() {
    edges.Set(GetValue() != 0);
}

}  // namespace zt
