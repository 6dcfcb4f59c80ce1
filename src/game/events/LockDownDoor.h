#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class RandomEvent;

/// A wall that drops from the ceiling across a hall. A request that comes while it moves waits its turn.
class LockDownDoor : public Component {
public:
    /// Stands still in the passage, and is on while the door is too low to pass: so nobody is pressed into the floor.
    Ref<Object> obstacle;
    Ref<AudioSource> audioDevice;
    ClipRef door_loop, door_shut;
    Ref<Object> guy;  ///< breaks through by standing near
    float strength = 10;

    bool opened = true;
    bool closed = false;
    bool busy = false;
    float damage = 0;
    bool broken = false;

    void Open();
    void Close();
    void InstantOpen();
    void InstantShut();

    static void Describe(Fields& fields);
    void Update() override;

private:
    void Request(bool open, float speed);
    Routine Move(RoutineHandle earlier, bool open, float speed);
    void UpdateDamage();

    RoutineHandle lastMove;
    bool wantedOpen = true;  ///< where the last request leaves it
};

/// Drives the wall doors for the test lockdown, and for the malfunction with its blackout.
class LockDownDoorMain : public Component {
public:
    Ref<RandomEvent> events;
    Refs<LockDownDoor> doors;  ///< those below its object
    Refs<AudioSource> ElevatorMusics;

    bool end = false;             ///< cuts the running lockdown short
    bool systemShutdown = false;  ///< the power is out

    /// Both last `t` seconds.
    void TestCodeRed(float t);
    void RealCodeRed(float t);
    void lockDownDoorAll(bool open) const;
    void lockDownDoorInstantAll(bool open) const;
    int OpenDoors() const;

    static void Describe(Fields& fields);
    void Awake() override;

private:
    Routine Last(float seconds);
    Routine RunTest(float seconds);
    Routine RunMalfunction(float seconds);
    Routine BlackOut();
    void SetPower(bool on);
    void lockDownDoorShutRandom() const;
};

}  // namespace zt
