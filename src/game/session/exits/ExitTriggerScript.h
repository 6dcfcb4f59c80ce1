#pragma once

#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;
class SwingingDoorScript;

/// The way out, behind an exit that is its parent. At the last exit it chooses the ending.
class ExitTriggerScript : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<SwingingDoorScript> CoinDoor;  ///< leaving while this door is on sale has an ending of its own

    void CheckEnding();

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Object> ChooseEnding() const;
};

}  // namespace zt
