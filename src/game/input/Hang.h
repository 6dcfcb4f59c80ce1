#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// The fading rumble with which the chase begins. The one in the prefab "input/Platforms" serves every scene.
class Hang : public Component {
public:
    static void Play();

    void Update() override;
    void OnDisable() override;

private:
    static void Stop();

    /// The motors' strength, which runs down to 0.
    static inline float vibrateDuration = 0;
    static inline bool play = false;
};

}  // namespace zt
