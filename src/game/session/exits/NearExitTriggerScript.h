#pragma once

#include "engine/scene/Component.h"

namespace zt {

class EntranceScript;
class GameControllerScript;

/// The volume in front of an exit. In the finale the first three exits shut in the player's face.
class NearExitTriggerScript : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<EntranceScript> es;
    Ref<Object> NPCTrigger;  ///< shown once the gate is taken

    /// `SendEvent` is false when another player reached it.
    void CurrentlyNear(bool SendEvent);

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zt
