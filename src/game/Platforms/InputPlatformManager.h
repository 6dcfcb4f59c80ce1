#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Carries the table of named inputs across scene loads.
class InputPlatformManager : public Component {
public:
    static inline Ref<InputPlatformManager> instance;

    void Awake() override;
};

}  // namespace zt
