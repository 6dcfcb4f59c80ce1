#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class Animator;
class AudioSource;
class EventMessage;
class GameControllerScript;
class MeshRenderer;

/// A locker to climb into. Leaving it makes a noise.
class HideableLocker : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<MeshRenderer> lockerFront;
    MaterialRef closed, open;
    Ref<Object> lockerHider;  ///< the inside of the shut door
    Ref<Collider> trigger;
    Refs<Collider> meshColliders;
    Ref<Animator> lockerAnim;
    Ref<Object> lockerAnimTransform;  ///< the point that the player follows in and out
    Ref<AudioSource> myAudio;
    ClipRef doorOpen, doorClose;

    bool LimitedTime = false;
    float HidingDuration = 20;
    bool AllowCharactersSeeInside = false;
    bool hiding = false;

    static void Describe(Fields& fields);
    void Update() override;
    void OnDestroy() override;

    void Unhide();

private:
    void Hide();
    Routine ClimbIn();
    Routine ClimbOut();
    void OpenDoor();
    void CloseDoor();
    void SetSolid(bool solid) const;
    void HoldPlayer() const;

    AimTarget aim{*this};
    RoutineHandle climbing;
    RoutineHandle shutting;
    Ref<EventMessage> msg;
    float HidingTime = 0;  ///< seconds left
    float CameraMin = 0;   ///< the near clip distance outside
};

}  // namespace zt
