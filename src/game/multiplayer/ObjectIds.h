#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace zt {

/// How a fixed part of the school is named to other players: by its index among all of its class. -1 for none.
template <class T>
int GetIdFromPosition(Vec3 position) {
    const Refs<T> all = FindAll<T>(Inactive::Include);
    const auto found =
        std::ranges::find_if(all, [&](const Ref<T>& one) { return NearlyEqual(one->Position(), position); });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

}  // namespace zt
