/*
 * Declares a place that sells its item once: Offer stocks it, and Purchased then shuts it to
 * further presses.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/session/Item.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class Sprite;
class TremmosStore;
class WorldText;

/// One place on the store's counter.
class CollabItem : public Component {
public:
    Ref<Sprite> sprite;
    Ref<WorldText> CostText;
    Ref<MeshRenderer> Sign;
    MaterialRef SoldOut;

    Item ware = Item::Nothing;
    int Cost = 0;
    bool Purchased = false;

    void Offer(TremmosStore& seller, Item item, int price, const PictureRef& picture);

    static void Describe(Fields& fields);
    void Update() override;

private:
    // Empty until Offer is called, and Update ignores the player until then.
    Ref<TremmosStore> Store;
    AimTarget aim{*this};
};

}  // namespace zt
