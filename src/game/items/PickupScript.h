#pragma once

#include "game/session/Item.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class GameControllerScript;
class OpenLockerScript;

/// An item lying in the school. Its object's name says which: see `ItemInfo::objectName`.
class PickupScript : public Component {
public:
    Ref<OpenLockerScript> lockerScript;  ///< the locker that it lies in, if any

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    void FollowLocker() const;
    void Take();
    std::optional<Item> Contents() const;
    void TellOtherPlayers() const;

    Ref<GameControllerScript> gc;
    AimTarget aim{*this};
};

/// Gives a pickup the name and the picture of that item.
void TurnPickupInto(Object& pickup, Item item);

}  // namespace zt
