/*
 * Wires the key-binding screen once the input object reports ready, then leaves the binding itself
 * to the configuration component. Each row yields one entry with its two buttons, and a click on
 * either starts an assignment under the row's name. From then on the late step redraws the texts
 * when a pad comes or goes.
 */
#include "game/input/KeybindManager.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Platforms/Controller.h"
#include "game/Platforms/GetAxisScript.h"
#include "game/Platforms/PlatformAxisInput.h"
#include "game/input/KeyBindsConfigurtion.h"

namespace zt {

const Registration<KeybindManager> registration{"KeybindManager"};

void KeybindManager::Describe(Fields& fields) {
    fields.Required("Configuration", &KeybindManager::configuration).Required("rows", &KeybindManager::rows);
}

void KeybindManager::Update() {
    // Retried every frame until the input is ready; the flag then keeps the rows from being added,
    // and the buttons from getting listeners, a second time.
    if (ready || !GetAxisScript::input || !GetAxisScript::input->isReady) return;
    ready = true;
    for (const Ref<Object>& row : rows) {
        const Ref<Object> pad = row->FindChild("Pad");
        configuration->keyBinds.push_back(
            {row->Name(), Connect(*row, false), Connect(*row, true), pad ? pad->Get<Text>() : nullptr});
    }
    configuration->ShowBinds();
}

void KeybindManager::LateUpdate() {
    // A redraw now would write over the label of the waiting slot. The change is not lost:
    // lastControllerDetected keeps its old value, so the difference shows once the wait ends.
    if (configuration->waitingForKey) return;
    const bool detected = GamePadController::IsAnyGamepadConnected();
    if (std::exchange(lastControllerDetected, detected) != detected) configuration->ShowBinds();
}

Ref<Button> KeybindManager::Connect(const Object& row, bool alt) {
    const Ref<Button> button = row.FindChild(alt ? "Alternative" : "Main")->Get<Button>();
    button->onClick.AddListener(*this, [this, name = row.Name(), alt, button] {
        configuration->StartAssignment(name, alt, *button->object.GetInChildren<Text>());
    });
    return button;
}

}  // namespace zt
