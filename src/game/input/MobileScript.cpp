/*
 * Adds to the plain look pad its own sensitivity and a rearrangement of the HUD. The HUD's slider
 * is moved both when the pad appears and when it goes, while the item buttons are placed only when
 * it appears.
 */
#include "game/input/MobileScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "game/Platforms/Touchpad.h"
#include "game/core/Settings.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<MobileScript> registration{"MobileScript"};

constexpr float kSensitivity = 5;
// One x for each slot, from slot 0 on. A larger kSlotCount would still compile and leave the added
// slots at 0.
constexpr std::array<float, kSlotCount> kSlotX{-278, -225, -170, -115, -60, -5};
constexpr float kSlotY = -9;

void ArrangeHud() {
    if (const Ref<GameControllerScript> gc = Find<GameControllerScript>()) gc->MoveSlider();
}

}  // namespace

void MobileScript::Awake() {
    // The base finds or adds the pad, so it has to run first.
    MobileScriptAxisesOnly::Awake();
    pad->sensitivity = kSensitivity;
}

void MobileScript::OnEnable() {
    ArrangeHud();
    if (Settings::GetInt("TypeHud", 1) != 1) return;
    for (size_t slot = 0; slot < kSlotX.size(); ++slot) {
        const Ref<Object> button = FindObject(format("MobileItemSlot{}", slot));
        if (button) button->Get<Rect>()->anchoredPosition = {kSlotX.at(slot), kSlotY};
    }
}

void MobileScript::OnDisable() {
    MobileScriptAxisesOnly::OnDisable();
    ArrangeHud();
}

}  // namespace zt
