#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "game/session/Item.h"

namespace zt {

class GameControllerScript;

/// Knows which item slots hold something from the store. The store's own brands look and sound different.
class CollabItems : public Component {
public:
    /// None in a scene that has no store.
    static inline Ref<CollabItems> Instance;

    Ref<GameControllerScript> GameController;
    // Three parallel lists.
    std::vector<Item> brands;
    std::vector<PictureRef> NewItemTextures;
    std::vector<ClipRef> ItemUses;

    /// False when the slots are full and the selected item cannot be dropped.
    bool CanCollect() const;
    void Collect(Item item);
    /// The slot that the next item goes into.
    int GetItemSlot() const;
    void ClearCollabItem(int slot) { Collabs.at(slot) = false; }
    /// For an item that is being used up.
    void CheckForUseItem(int slot, Item item) const;

    static void Describe(Fields& fields);
    void Awake() override;

private:
    std::optional<size_t> BrandOf(Item item) const;

    std::array<bool, kSlotCount> Collabs{};
};

}  // namespace zt
