#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Bobs the picture of a pickup. With the setting "Optimize" it moves only while it is drawn, and less often from afar.
class PickupAnimationScript : public Component {
public:
    bool NoOptimize = false;
    float amplitude = 0.5f;
    float centerY = 1;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnWillRender(Camera& camera) override;
    bool WatchesVisibility() const override { return OnOptimized; }

private:
    void Bob(float radians);

    bool OnOptimized = false;
    float time = 0;
    float waitTime = 0;
};

}  // namespace zt
