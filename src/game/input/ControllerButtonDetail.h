#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Shows its first child while a pad is in use.
class ControllerButtonDetail : public Component {
public:
    void Start() override;
    void Update() override;
};

}  // namespace zt
