#pragma once

#include "engine/scene/Component.h"
#include "game/Platforms/CurrentDevice.h"

namespace zt {

/// Shows its first child only on some platforms.
class PlatformsVisible : public Component {
public:
    bool anyPlatform = true;
    /// Counts when `anyPlatform` is off.
    std::vector<PFPlatform> platforms;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
