#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Holds the run still while the save menu is open.
class SaveSystemStopper : public Component {
public:
    /// The save menu is open.
    static inline bool isOn = false;
    /// The save menu is blocked.
    static inline bool Enabled = false;

    void Awake() override { isOn = true; }
    void Update() override;
    void OnDestroy() override;
};

/// Blocks the save menu for as long as it is there.
class DisableSaveSystem : public Component {
public:
    void OnEnable() override { SaveSystemStopper::Enabled = true; }
    void OnDisable() override { SaveSystemStopper::Enabled = false; }
};

}  // namespace zt
