#pragma once

#include "engine/render/Material.h"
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
    MaterialRef WhiteWall;   ///< over an elevator's tape, once NULL stands in it

    /// `SendEvent` is false when another player reached it.
    void CurrentlyNear(bool SendEvent);

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    /// He shuts himself in with the player, and begins to talk.
    void TakeOverForNull();
};

}  // namespace zt
