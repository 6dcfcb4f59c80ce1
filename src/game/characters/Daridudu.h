#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class AudioSource;
class DoorScript;
class GameControllerScript;

/// The creature on the blackboards. Once in a run, a player who hears it out is locked in and given away.
class Daridudu : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<AudioSource> aud;
    Ref<Animator> anim;
    ClipRef aud_spawn, aud_laugh;
    bool spawning = false;  ///< it is speaking
    bool freedom = false;   ///< it has had its ambush

    void OnClassroomEntered(Vec3 position, const Quat& rotation, DoorScript& door);
    void OnClassroomExit();

    static void Describe(Fields& fields);
    void Update() override;
    void OnDisable() override;

private:
    Routine Ambush(Ref<DoorScript> doorController);
    void RaiseAlarm() const;
};

/// The inside of a classroom, to the creature.
class DariduduTrigger : public Component {
public:
    // The blackboard, from this object.
    Vec3 dariduduPosition{0};
    Vec3 dariduduRotation{0};
    Ref<DoorScript> door;

    static void Describe(Fields& fields);
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Daridudu> daridudu;
};

}  // namespace zt
