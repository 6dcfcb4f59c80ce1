/*
 * Runs the screen on which controls are bound anew. ShowBinds writes the current names into the
 * rows. StartAssignment notes which slot is meant and starts Assign, which waits frame by frame
 * until Capture delivers a key, a mouse button or a pad control, stores it on the axis and shows
 * the rows again. One assignment runs at a time; closing the screen or resetting the binds cancels
 * it.
 */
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
constexpr std::string_view kIdleHint =
    "Click a binding, then press what should take its place. With a pad plugged in, Main also takes its trigger, "
    "stick or d-pad.";

/// The row's words, and which of its two slots: in a row that goes two ways, the key for one of them.
std::string SlotName(const Object& button, bool alt) {
    // The layout matters here: "Caption" is a child of the button's parent, while "Way" is a child
    // of the button itself. A caption "Walk" with the way "Left" gives "Walk: the key for Left";
    // with an empty way, the main slot gives "Walk: the main binding".
    const std::string& row = button.Parent()->FindChild("Caption")->Get<Text>()->text;
    const std::string& way = button.FindChild("Way")->Get<Text>()->text;
    if (!way.empty()) return format("{}: the key for {}", row, way);
    return format("{}: the {} binding", row, alt ? "alternative" : "main");
}

// Returns the first control found, in the order triggers, sticks, d-pad. If a trigger and a stick
// are used in the same frame, the trigger wins.
std::optional<KeyBinds::Bind> CaptureFromPad() {
    const GamePadController pad;
    for (const ControllerTriggers trigger : {ControllerTriggers::Left, ControllerTriggers::Right}) {
        if (PlatTools::GetTriggerDown(trigger)) return trigger;
    }
    using enum ControllerSticks;
    for (const ControllerSticks stick : {X_Left, X_Right, Y_Left, Y_Right}) {
        // The sign is dropped, so a push either way binds the whole stick axis.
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
    // A pad that reports nothing falls through to the keyboard, so keys can still be bound while
    // one is connected.
    if (const auto bind = hasPad ? CaptureFromPad() : std::nullopt) return bind;
    const Key key = Input::FirstDown();
    if (key == Key::None || (hasPad && IsMouseButton(key))) return std::nullopt;
    if (!IsMouseButton(key)) return key;
    // Turns a position among the mouse keys into a MouseButton that counts from 1: Mouse0 becomes
    // 1, and the key two places after it becomes 3. Both enums must therefore list the buttons in
    // the same order.
    return static_cast<MouseButton>(static_cast<int>(key) - static_cast<int>(Key::Mouse0) + 1);
}

void ReportUnknownAxis(const std::string& name) {
    Log::Guarded([&] {
        ConsoleLogger::RunException(
            format("Unable to locate axis {}. This can happen if the text label has changed to a different unlocated "
                   "axis name.",
                   name));
    });
    // The message on screen needs the manager; the report above is made with or without it.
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
    fields.Optional("hint", &KeyBindsConfigurtion::hint).State("waitingForKey", &KeyBindsConfigurtion::waitingForKey);
    fields.Action("ResetKeyBinds", &KeyBindsConfigurtion::ResetKeyBinds);
}

void KeyBindsConfigurtion::OnEnable() {
    isActive = true;
    ShowBinds();
}

void KeyBindsConfigurtion::OnDisable() {
    // The flag is cleared by hand because a stopped Assign does not reach its own line that does
    // so.
    isActive = waitingForKey = false;
    assignment.Stop();
}

void KeyBindsConfigurtion::Update() {
    if (hint) hint->text = Hint();
}

std::string KeyBindsConfigurtion::Hint() const {
    // A waiting slot comes before hovering, so the hint stays with it wherever the pointer goes.
    if (waitingForKey) return format("{}. Press the new key or button.", waitingSlot);
    for (const KeyBind& row : keyBinds) {
        for (const bool alt : {false, true}) {
            const Button& slot = *(alt ? row.alternativeButton : row.mainButton);
            if (slot.IsHovered())
                return format("{}. Click it, then press the new key or button.", SlotName(slot.object, alt));
        }
    }
    return std::string(kIdleHint);
}

/// The key columns name keys and mouse buttons whether or not a pad is plugged in, since the pad has its own.
void KeyBindsConfigurtion::ShowBinds() const {
    const PlatPlayer& player = PlatTools::GetPlatformPlayer();
    for (const KeyBind& row : keyBinds) {
        // A row whose name has no axis still gets its key names, from the player, but its pad
        // column reads "None".
        const Ref<PlatformAxises> axis = GetAxisScript::FindAxis(row.keyName);
        for (const bool alt : {false, true}) {
            (alt ? row.alternativeButton : row.mainButton)->object.GetInChildren<Text>()->text =
                axis ? axis->KeyName(alt) : player.GetKeyName(row.keyName, alt);
        }
        const std::string pad = axis ? axis->PadName() : "";
        if (row.padName) row.padName->text = pad.empty() ? "None" : pad;
    }
}

void KeyBindsConfigurtion::StartAssignment(const std::string& name, bool alt, Text& textInput) {
    // Further requests are ignored while one waits; two routines would otherwise both take the
    // same key.
    if (assignment.IsRunning()) return;
    // The text must be a direct child of its button, because its parent is taken to be that
    // button.
    waitingSlot = SlotName(*textInput.object.Parent(), alt);
    assignment = StartRoutine(Assign(name, alt, textInput));
}

void KeyBindsConfigurtion::ResetKeyBinds() {
    // The routine is stopped first, so that a key still awaited cannot be stored over the binds
    // that are being reset.
    assignment.Stop();
    waitingForKey = false;
    for (const KeyBind& row : keyBinds) PlatTools::GetPlatformPlayer().ResetKeyBind(row.keyName);
    ShowBinds();
}

// The name is taken by value because the routine outlives the call, and the caller's string may be
// gone when a key arrives.
Routine KeyBindsConfigurtion::Assign(std::string name, bool alt, Ref<Text> textInput) {
    // A slot that reads "E" becomes "> E <" until ShowBinds writes the names again.
    textInput->text = format("> {} <", textInput->text);
    waitingForKey = true;
    std::optional<KeyBinds::Bind> bind;
    while (!bind) {
        // The key that is being bound must not also steer the screen.
        Navigation::StandAside();
        // Waiting before the first Capture keeps the click that started the assignment from being
        // taken as the new bind.
        co_await NextFrame();
        bind = Capture();
    }
    waitingForKey = false;

    const Ref<PlatformAxises> axis = GetAxisScript::FindAxis(name);
    // The axis is looked up only after the input has come, so an unknown name shows itself once a
    // key has been pressed, and nothing is stored.
    if (!axis) {
        textInput->text = "Contact Game Owner";
        ReportUnknownAxis(name);
        co_return;
    }
    // Pad controls go only into the main slot. One that is pressed for the alternative slot is
    // dropped, and ShowBinds then puts the old name back.
    if (!alt || !KeyBinds::IsOnPad(*bind)) KeyBinds::Set(*axis, alt, *bind);
    ShowBinds();
    // The click that was just bound must not start another assignment when it ends.
    co_await Until([] { return !Input::IsHeld(Key::Mouse0); });
}

}  // namespace zt
