#pragma once

#include "engine/scene/Component.h"
#include "game/input/MobileScriptAxisesOnly.h"

namespace zt {

/// The look pad of play. While it is shown, the HUD makes room for the on-screen controls.
class MobileScript : public MobileScriptAxisesOnly {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zt
