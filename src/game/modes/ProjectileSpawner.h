#pragma once

#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;

/// Puts things to throw at NULL on the hallway points, from his monologue on.
class ProjectileSpawner : public Component {
public:
    static constexpr int kAnyNumber = 99;
    static constexpr float kStandingHeight = 4;

    Ref<GameControllerScript> gc;
    Refs<Object> projectiles;  ///< the templates
    Refs<Object> Projectiles;  ///< the live ones
    Refs<Object> AIPoints;
    float spawnCooldown = 0;
    bool RunOnTimer = false;
    int maxObjects = 0;
    int objects = 0;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    /// At a free hallway point; none when every point has one already.
    void SpawnProjectile();
    void SpawnProjectile(Vec3 at);
};

}  // namespace zt
