/*
 * Sets the visibility of its first child every frame from the current platform.
 */
#include "game/input/PlatformsVisible.h"

#include "engine/scene/Registry.h"

namespace zt {

const Registration<PlatformsVisible> registration{"PlatformsVisible"};

void PlatformsVisible::Describe(Fields& fields) {
    fields.Optional("anyPlatform", &PlatformsVisible::anyPlatform).Optional("platforms", &PlatformsVisible::platforms);
}

void PlatformsVisible::Update() {
    // With anyPlatform off and an empty list, the child stays hidden on every platform.
    object.Child(0).SetActive(anyPlatform || std::ranges::count(platforms, CurrentDevice::CurrentPlatform()) > 0);
}

}  // namespace zt
