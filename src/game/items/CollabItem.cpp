/*
 * Sells one item from the store's counter. Offer fills the place with an item, a price and a
 * picture, and Update waits for the player to press on it, takes payment through the store and
 * passes the item to CollabItems.
 */
#include "game/items/CollabItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/ui/WorldText.h"
#include "game/items/CollabItems.h"
#include "game/items/TremmosStore.h"

namespace zt {
namespace {

const Registration<CollabItem> registration{"CollabItem"};

constexpr float kReach = 10;

}  // namespace

void CollabItem::Describe(Fields& fields) {
    using Self = CollabItem;
    fields.Required("sprite", &Self::sprite).Required("CostText", &Self::CostText);
    fields.Required("Sign", &Self::Sign).Required("SoldOut", &Self::SoldOut);
    fields.State("Item", &Self::ware).State("Cost", &Self::Cost).State("Purchased", &Self::Purchased);
}

void CollabItem::Offer(TremmosStore& seller, Item item, int price, const PictureRef& picture) {
    Store = seller;
    ware = item;
    Cost = price;
    CostText->text = std::to_string(price);
    sprite->SetImage(picture);
}

void CollabItem::Update() {
    if (!Store || Purchased || !aim.Pressed(kReach)) return;
    // The order matters: Buy comes last, so a player with no room for the item is turned away
    // before the store is asked for the price.
    if (!CollabItems::Instance->CanCollect() || !Store->Buy(Cost)) return;
    CollabItems::Instance->Collect(ware);
    Purchased = true;
    Sign->SetMaterial(SoldOut);
    sprite->object.SetActive(false);
    CostText->object.SetActive(false);
}

}  // namespace zt
