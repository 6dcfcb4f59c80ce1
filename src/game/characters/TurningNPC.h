#pragma once

#include "game/characters/NPC.h"

namespace zt {

/// A character that cannot take a corner: it stops, turns on the spot, and only then goes on.
class TurningNPC : public NPC {
public:
    static constexpr float kEyeHeight = 2;

    float turnSpeed = 90;    ///< degrees a second
    float angleDiff = 0;     ///< degrees that it has still to turn
    float currentSpeed = 0;  ///< while it faces the way
    float coolDown = 0;      ///< seconds before it may give up a new route

    static void Describe(Fields& fields);

protected:
    /// One frame of turning or of going straight. Tells which.
    bool Steer();
    bool FacesTheWay() const;
    /// It has come to rest at the end of its route, and may choose another.
    bool HasArrived() const;
};

}  // namespace zt
