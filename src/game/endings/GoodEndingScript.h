#pragma once

#include "engine/audio/Clip.h"
#include "engine/base/Math.h"
#include "game/endings/Ending.h"

namespace zt {

class Animator;
class CameraScript;
class DoorScript;
class EndingFriend;
class NavSurface;
class NotebookScript;
class Text;

/// One last lesson on the top floor: its notebook shuts the door on the player and a friend, and the two leave together
/// in the lift.
class GoodEndingScript : public Ending {
public:
    Ref<AudioSource> audioDevice;  ///< the happy tune, slowed down, and faster as the lift goes
    Ref<DoorScript> door;
    bool initEnding = false;  ///< the door opened again on the two of them
    bool Phase2 = false;      ///< the notebook is taken
    bool Phase3 = false;      ///< they are in the lift
    Ref<NavSurface> Surface;
    Ref<NotebookScript> Notebook;
    Ref<EndingFriend> Friend;
    Ref<AudioSource> ElevatorSource;
    ClipRef ElevatorClose, g;
    Ref<Animator> Elevator;
    Ref<CameraScript> Cam;
    Ref<Object> p;  ///< shown while the closing lines read
    Ref<Text> hudText;
    Ref<Object> hudScreen;
    Ref<Object> MobileControls;
    std::string cursor;  ///< the picture the cursor takes at the end
    Vec2 hotSpot{};

    static void Describe(Fields& fields);
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void ShowHudText(const std::string& text);
    void HideHudText();
    void PlayHappyMusic();

private:
    Routine CloseSequence();
    Routine UnlockCursors();

    RoutineHandle unlocking;
};

}  // namespace zt
