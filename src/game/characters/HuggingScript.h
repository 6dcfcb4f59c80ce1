#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Lets 1st Prize push the free rigid body on this object.
class HuggingScript : public Component {
public:
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Vec3 otherVelocity{0};
    float failSave = 0;  ///< seconds that the push lasts without a further touch
};

}  // namespace zt
