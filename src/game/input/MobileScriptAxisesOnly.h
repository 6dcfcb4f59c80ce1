#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Touchpad;

/// Publishes the touchpad of its object as the player's look.
class MobileScriptAxisesOnly : public Component {
public:
    static constexpr int kStepOrder = -100;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    Ref<Touchpad> pad;
};

}  // namespace zt
