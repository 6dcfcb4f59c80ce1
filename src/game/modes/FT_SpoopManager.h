#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;
class MeshRenderer;

/// The broken end of the party: once the player steps in, balloons come for him ever faster, the school's walls and
/// the HUD fall apart for 140 seconds, and then the game stops with a fatal error.
class FT_SpoopManager : public Component {
public:
    static constexpr int kChanges = 70;
    static constexpr float kChangeSeconds = 2;
    static constexpr float kSpawnDistance = 50;

    Ref<Object> balloon;  ///< the template
    Ref<Object> player;
    float initialTime = 1;  ///< seconds to the second balloon
    float inc = 0;          ///< by which each wait is shorter than the one before
    Refs<MeshRenderer> renderers;
    MaterialRef DSCI_0000;  ///< what spreads over the walls
    Ref<GameControllerScript> gc;
    bool activated = false;

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;

    void SpawnBalloon();
    /// What the HUD shows after `earlier` changes.
    void Corrupt(int earlier);

private:
    Routine Spawner();
    Routine Changer();
};

}  // namespace zt
