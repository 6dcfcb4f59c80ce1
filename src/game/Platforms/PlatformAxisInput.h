#pragma once

#include "engine/scene/Component.h"

namespace zt {

class PlatformAxises;

/// The table of named inputs. When it starts, the player's stored binds are laid over the scene's.
class PlatformAxisInput : public Component {
public:
    Refs<PlatformAxises> axises;
    bool logLoadedAxises = true;
    bool isReady = false;

    static void Describe(Fields& fields);
    void Start() override;

    Refs<PlatformAxises> FindAxisName(std::string_view name) const;
};

}  // namespace zt
