/*
 * Puts store items into the player's slots and remembers which slots they went to. Collect marks
 * the slot and gives a branded item its own picture, and CheckForUseItem later reads the mark to
 * choose the sound.
 */
#include "game/items/CollabItems.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {

const Registration<CollabItems> registration{"CollabItems"};

void CollabItems::Describe(Fields& fields) {
    using Self = CollabItems;
    fields.Required("GameController", &Self::GameController).Required("brands", &Self::brands);
    fields.Required("NewItemTextures", &Self::NewItemTextures).Required("ItemUses", &Self::ItemUses);
}

void CollabItems::Awake() {
    Instance = *this;
}

bool CollabItems::CanCollect() const {
    return GameControllerScript::CanDrop(GameController->item.at(GetItemSlot()));
}

void CollabItems::Collect(Item item) {
    // Read before CollectItem fills the slot. With slot 0 taken and 1 free this is 1, but asking
    // afterwards would name another slot.
    const int slot = GetItemSlot();
    GameController->CollectItem(item, GameController->player->Position());
    Collabs.at(slot) = true;
    if (const auto brand = BrandOf(item)) GameController->itemSlot.at(slot)->image = NewItemTextures.at(*brand);
}

int CollabItems::GetItemSlot() const {
    return GameController->FirstSlotWith(Item::Nothing).value_or(GameController->itemSelected);
}

void CollabItems::CheckForUseItem(int slot, Item item) const {
    const auto brand = BrandOf(item);
    // Both are needed: an item of the same kind that was not bought here has no mark, and a store
    // item outside the brands has no sound.
    if (!Collabs.at(slot) || !brand) return;
    if (GameController->exitsReached <= 0) GameController->audioDevice->Stop();
    PlayOneShotWC(*GameController->audioDevice, ItemUses.at(*brand));
}

std::optional<size_t> CollabItems::BrandOf(Item item) const {
    const auto found = std::ranges::find(brands, item);
    if (found == brands.end()) return std::nullopt;
    // This index is used on all three parallel lists, so they must keep the same order and length.
    return found - brands.begin();
}

}  // namespace zt
