#pragma once

#include <string>

#include "engine/audio/Clip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class AudioQueueScript;
class AudioSource;
class GameControllerScript;
class MeshRenderer;

/// One of the four exits: a gate that comes down from the ceiling, or the doors of an elevator.
class EntranceScript : public Component {
public:
    Ref<GameControllerScript> gc;
    bool exitTaken = false;  ///< it was passed in the finale, and is out of order

    // A gate.

    Ref<MeshRenderer> wall;
    MaterialRef map;  ///< what the wall shows once the exit is taken
    bool raised = true;

    // Elevator doors.

    Ref<Animator> elevate;
    Ref<AudioSource> elevateSound;
    ClipRef open, close;
    Ref<AudioQueueScript> announcer;
    ClipRef gateClose;      ///< says that it is out of order
    bool isOpened = false;  ///< as a way out
    bool isElevatorOpened = true;

    /// Whether this is "Entrance (number)".
    bool Is(int number) const;

    void Lower();
    void Raise();
    void OpenElevate();
    void CloseElevate();

    // For the elevator that shares these doors.

    void OpenUpElevate();
    void OpenDownElevate();
    void CloseUpElevate();
    void CloseDownElevate();

    static void Describe(Fields& fields);

private:
    void MoveDoors(bool opening, const std::string& trigger);
};

}  // namespace zt
