/*
 * Copies the selected item's picture to an on-screen button each frame and turns a touch on it
 * into a use of that item. Without a game controller, or outside the school, it does nothing.
 */
#include "game/input/ItemMobileScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {

const Registration<ItemMobileScript> registration{"ItemMobileScript"};

void ItemMobileScript::Describe(Fields& fields) {
    fields.Required("itemImage", &ItemMobileScript::itemImage);
}

void ItemMobileScript::Start() {
    gc = Find<GameControllerScript>();
}

void ItemMobileScript::Update() {
    if (!gc || !InSchool()) return;
    itemImage->image = PictureOf(gc->SelectedItem());
}

void ItemMobileScript::OnPointerDown(const Pointer& /*pointer*/) {
    // Unlike the picture, a use also requires that time runs, so a touch during a pause is
    // ignored.
    if (gc && InSchool() && TimeRuns()) gc->UseMobileItemButton();
}

}  // namespace zt
