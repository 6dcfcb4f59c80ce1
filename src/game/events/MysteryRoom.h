#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// A hidden room that opens for one event, with a rare item in it. Its object is on only while it is open.
class MysteryRoom : public Component {
public:
    Refs<Object> Walls;  ///< they hide it
    Ref<Object> FrontDoor;
    Ref<Object> Item;  ///< a pickup

    bool Active = false;  ///< its event runs
    bool PlayerInside = false;

    void ReappearItem();
    /// The walls wait for the player to leave.
    void EventEnded();

    static void Describe(Fields& fields);
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetOpen(bool open);
};

}  // namespace zt
