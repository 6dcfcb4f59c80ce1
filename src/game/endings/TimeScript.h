#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Cinematic;
class GoalScript;
class SwingingDoor;
class WorldText;

/// The wedding's clock: at the time of the wedding its cutscene starts for a player who came through the door, and
/// the wedding is put off for one who did not.
class TimeScript : public Component {
public:
    Ref<WorldText> clockText;  ///< its own
    Ref<Cinematic> CinematicSystem;
    Ref<GoalScript> Goal;
    Ref<SwingingDoor> SwingingDoor;
    bool HasOpened = false;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
