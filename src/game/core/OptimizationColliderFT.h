#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// A zone of the party mode in which the main camera culls nothing.
class OptimizationColliderFT : public Component {
public:
    void Awake() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool IsInside = false;
};

}  // namespace zt
