#pragma once

#include "engine/audio/Clip.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

/// The rigs of "TestRoom". None takes part in the game's flow.
namespace zt {

class AudioSource;
class CharacterController;
class NavAgent;

/// A bare first-person body.
class MovementTest : public Component {
public:
    float rotationy = 0;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    Ref<CharacterController> controller;
};

/// Hides its object when the maths notebook is clicked.
class ClickableTest : public Component {
public:
    Ref<Object> clickCursor;

    static void Describe(Fields& fields);
    void Update() override;
};

/// Remembers the last key, for finding out what it is called.
class FindInputTest : public Component {
public:
    Key key = Key::None;

    static void Describe(Fields& fields);
    void Update() override;
};

/// Logs how many meshes the scene draws.
class Counter : public Component {
public:
    void Start() override;
};

/// F3 clears the log window.
class RelocateCursor : public Component {
public:
    void Update() override;
};

/// Marks where a robot standing like `first` would hold the player.
class DebugFirstPrizeScript : public Component {
public:
    Ref<Object> first;

    static void Describe(Fields& fields);
    void Update() override;
};

/// A countdown that goes on while the game's time stands still.
class AudioTest : public Component {
public:
    float timer = 0;

    static void Describe(Fields& fields);
    void Update() override;
};

/// Greets the visitor, then walks from point to point for ever.
class PatrolTest : public Component {
public:
    Ref<NavAgent> agent;
    Refs<Object> points;
    Ref<AudioSource> voice;
    ClipRef greeting;

    static void Describe(Fields& fields);
    void Start() override;

private:
    Routine Patrol();
};

}  // namespace zt
