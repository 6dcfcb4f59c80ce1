#pragma once

#include "engine/base/Math.h"

namespace zt {

/// When a pose that travels unreliably is sent: whenever it changes, and again every second while it stands still,
/// since the last one of a walk may have been lost, and a player who joins late has heard none.
class PoseBeat {
public:
    static constexpr double kRepeatSeconds = 1;

    /// True when this pose is to be sent now, which it then counts as sent.
    bool Due(Vec3 position, const Quat& rotation);

private:
    Vec3 position{0};
    Quat rotation = kNoRotation;
    double sent = -kRepeatSeconds;  ///< by the unscaled clock
};

}  // namespace zt
