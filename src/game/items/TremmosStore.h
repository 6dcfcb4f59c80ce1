#pragma once

#include "engine/audio/AudioSource.h"
#include "game/items/PemberlinSave.h"
#include "game/session/Item.h"

namespace zt {

class Animator;
class CollabItem;
class WorldText;

/// The store in the school, its keeper and the player's money. It stands on a trigger across the entrance, two levels
/// below the object that holds the whole store.
class TremmosStore : public Component {
public:
    bool IsOpen = true;
    Refs<CollabItem> collabItems;  ///< the places on the counter
    // What may be on offer: three parallel lists.
    std::vector<Item> RandomItems;
    std::vector<int> Costs;
    std::vector<PictureRef> ItemTextures;

    Ref<WorldText> Text;  ///< counts the money
    Ref<AudioSource> Tremmo;
    Ref<Animator> TremmoAnim;
    ClipRef TremmoWelcome, TremmoPurchase, TremmoNotEnough;

    int Bucks = 0;

    /// Takes the money, and lets the keeper comment. False if nothing was paid.
    bool Buy(int cost);

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void StockCounter();
    void AttemptToLoadTovinBucks();
    bool Charge(int cost);
    /// The first time, it cuts into whatever he is saying; later it waits for silence.
    void Say(const ClipRef& line, bool& saidBefore) const;
    void RollCounter();
    void Vanish() const;

    std::optional<PemberlinSave> save;  ///< none while the money is only play money
    bool BoughtSomething = false;
    bool HasCalledNotEnough = false;
    bool updateShop = false;  ///< the player is inside
    float displayNumber = 0;
    float deltaSpeed = 0;
    Ref<Object> player;
};

}  // namespace zt
