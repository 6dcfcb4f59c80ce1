#include "game/input/KeyBindsConfigurtion.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Text.h"
#include "game/Platforms/ConsoleLogger.h"
#include "game/Platforms/Controller.h"
#include "game/Platforms/GetAxisScript.h"
#include "game/Platforms/InputPlatformManager.h"
#include "game/Platforms/KeyBinds.h"
#include "game/Platforms/PlatTools.h"
#include "game/Platforms/PlatformAxises.h"

namespace zt {
namespace {

const Registration<KeyBindsConfigurtion> registration{"KeyBindsConfigurtion"};

constexpr float kErrorSeconds = 30;

std::optional<KeyBinds::Bind> CaptureFromPad() {
    const GamePadController pad;
    for (const ControllerTriggers trigger : {ControllerTriggers::Left, ControllerTriggers::Right}) {
        if (PlatTools::GetTriggerDown(trigger)) return trigger;
    }
    using enum ControllerSticks;
    for (const ControllerSticks stick : {X_Left, X_Right, Y_Left, Y_Right}) {
        if (pad.Value(stick) != 0) return stick;
    }
    for (const ControllerDPad direction :
         {ControllerDPad::Left, ControllerDPad::Right, ControllerDPad::Up, ControllerDPad::Down}) {
        if (pad.Value(direction) != 0) return direction;
    }
    return std::nullopt;
}

/// With a pad in use, the mouse's buttons are not taken.
std::optional<KeyBinds::Bind> Capture() {
    const bool hasPad = GamePadController::IsAnyGamepadConnected();
    if (const auto bind = hasPad ? CaptureFromPad() : std::nullopt) return bind;
    const Key key = Input::FirstDown();
    if (key == Key::None || (hasPad && IsMouseButton(key))) return std::nullopt;
    if (!IsMouseButton(key)) return key;
    return static_cast<MouseButton>(static_cast<int>(key) - static_cast<int>(Key::Mouse0) + 1);
}

void ReportUnknownAxis(const std::string& name) {
    Log::Guarded([&] {
        ConsoleLogger::RunException(
            format("Unable to locate axis {}. This can happen if the text label has changed to a different unlocated "
                   "axis name.",
                   name));
    });
    if (!InputPlatformManager::instance) return;
    InputPlatformManager::CreateErrorMessage(
        InputPlatformManager::instance->showErrorMessagesInGame
            ? "An error occurred. Please contact game owner and give them the error message that will be provided by "
              "pressing 'X'."
            : "An error occurred. Please contact game owner and send the log file (if possible).",
        kErrorSeconds);
}

}  // namespace

void KeyBindsConfigurtion::Describe(Fields& fields) {
    fields.State("waitingForKey", &KeyBindsConfigurtion::waitingForKey)
        .Action("ResetKeyBinds", &KeyBindsConfigurtion::ResetKeyBinds);
}

void KeyBindsConfigurtion::OnEnable() {
    isActive = true;
    ShowBinds();
}

void KeyBindsConfigurtion::OnDisable() {
    isActive = waitingForKey = false;
    assignment.Stop();
}

void KeyBindsConfigurtion::ShowBinds() const {
    const PlatPlayer& player = PlatTools::GetPlatformPlayer();
    for (const KeyBind& row : keyBinds) {
        row.mainButton->object.GetInChildren<Text>()->text = player.GetKeyName(row.keyName, false);
        row.alternativeButton->object.GetInChildren<Text>()->text = player.GetKeyName(row.keyName, true);
    }
}

void KeyBindsConfigurtion::StartAssignment(const std::string& name, bool alt, Text& textInput) {
    if (!assignment.IsRunning()) assignment = StartRoutine(Assign(name, alt, textInput));
}

void KeyBindsConfigurtion::ResetKeyBinds() {
    assignment.Stop();
    waitingForKey = false;
    for (const KeyBind& row : keyBinds) PlatTools::GetPlatformPlayer().ResetKeyBind(row.keyName);
    ShowBinds();
}

Routine KeyBindsConfigurtion::Assign(std::string name, bool alt, Ref<Text> textInput) {
    textInput->text = format("> {} <", textInput->text);
    waitingForKey = true;
    std::optional<KeyBinds::Bind> bind;
    while (!bind) {
        // The key that is being bound must not also steer the screen.
        Navigation::StandAside();
        co_await NextFrame();
        bind = Capture();
    }
    waitingForKey = false;

    const Ref<PlatformAxises> axis = GetAxisScript::FindAxis(name);
    if (!axis) {
        textInput->text = "Contact Game Owner";
        ReportUnknownAxis(name);
        co_return;
    }
    if (!alt || !KeyBinds::IsOnPad(*bind)) KeyBinds::Set(*axis, alt, *bind);
    ShowBinds();
    // The click that was just bound must not start another assignment when it ends.
    co_await Until([] { return !Input::IsHeld(Key::Mouse0); });
}

}  // namespace zt
