/*
 * Compares a pose with the last one let through, not the last one seen, so slow drift adds up
 * until it counts as a change.
 */
#include "game/multiplayer/PoseBeat.h"

#include "engine/scene/Time.h"

namespace zt {

bool PoseBeat::Due(Vec3 newPosition, const Quat& newRotation) {
    const bool unchanged = NearlyEqual(newPosition, position) && NearlyEqual(newRotation, rotation);
    if (unchanged && Time::UnscaledNow() < sent + kRepeatSeconds) return false;
    position = newPosition;
    rotation = newRotation;
    sent = Time::UnscaledNow();
    return true;
}

}  // namespace zt
