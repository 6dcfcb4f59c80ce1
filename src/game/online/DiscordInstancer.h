#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace zt {

/// Where a rich-presence service would be told what the player is doing. None is connected, so `CurrentInstance` stays
/// none.
class DiscordInstancer : public Component {
public:
    static inline Ref<DiscordInstancer> CurrentInstance;

    void UpdateActivity(const std::any& /*customData*/ = {}) {}
};

}  // namespace zt
