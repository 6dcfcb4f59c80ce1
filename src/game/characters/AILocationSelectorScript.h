#pragma once

#include "engine/scene/Component.h"

namespace zt {

class AmbienceScript;

/// Draws the points that characters wander to, and moves its own object to the last one drawn.
class AILocationSelectorScript : public Component {
public:
    Refs<Object> hallways;
    Refs<Object> rooms;
    Refs<Object> library;  ///< where the Test appears
    Ref<AmbienceScript> ambience;
    int id = 0;  ///< of the last point, within its list

    /// A hallway or a room.
    Vec3 GetNewTarget();
    Vec3 GetNewTargetHallway();
    Vec3 GetNewTargetRoom();
    Vec3 GetNewTargetTheTest();
    /// A hallway, without a sound.
    Vec3 QuarterExclusive();

    static void Describe(Fields& fields);

private:
    Vec3 MoveTo(const Refs<Object>& points, int index);
    Vec3 Haunt(const Refs<Object>& points, int index);
};

}  // namespace zt
