#pragma once

#include <cstdint>

#include "engine/audio/Clip.h"

namespace zt {

/// One playing of one clip.
struct Voice {
    /// Rises with every start and seek, so that the device can tell a jump from the passing of time.
    uint64_t id = 0;
    ClipRef clip;
    float volume = 1;
    double position = 0;  ///< seconds into the clip
    float delay = 0;      ///< real seconds left before it begins
    bool oneShot = false;
    bool paused = false;
};

}  // namespace zt
