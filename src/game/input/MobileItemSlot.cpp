/*
 * Passes a press on an on-screen slot to the game controller as the choice of that item.
 */
#include "game/input/MobileItemSlot.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {

const Registration<MobileItemSlot> registration{"MobileItemSlot"};

void MobileItemSlot::Describe(Fields& fields) {
    fields.Required("slot", &MobileItemSlot::slot);
}

void MobileItemSlot::OnPointerDown(const Pointer& /*pointer*/) {
    // Looked up at each press, so a press does nothing where no controller exists or outside the
    // school.
    if (const Ref<GameControllerScript> gc = Find<GameControllerScript>(); gc && InSchool()) gc->SelectMobileItem(slot);
}

}  // namespace zt
