#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Keeps only the floor that the player is on active. It removes itself when the option "Optimize" is off.
class GameOptimizer : public Component {
public:
    /// The default of the option "Distance".
    static constexpr int CameraOptimizationDefault = 2;
    /// The default of the options "Optimize" and "OcclusionCulling": on for a small machine, or one with a battery.
    static bool OptimizationDefault();

    Ref<Object> Floor1;
    Ref<Object> Floor2;
    Ref<Object> Floor3;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

    /// For a player who has just been teleported to that height.
    void ForceUpdate(float y);

private:
    Ref<Object> player;  ///< the player's camera
    int floor = 0;       ///< the one that is shown; 0 for none yet
};

}  // namespace zt
