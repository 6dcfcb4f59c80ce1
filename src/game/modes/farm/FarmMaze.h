#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class AudioSourceLoop;
class Collider;
class LoadingBusScreen;
class NavSurface;
class Text;

/// The door of the farm's bus, which goes to the barn or to the corn maze as the mode select chose.
class FarmScene : public Component {
public:
    Ref<Object> LoadingBus;
    Ref<LoadingBusScreen> Screen;

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;

private:
    bool leaving = false;
};

/// Places one of the prepared mazes, never the one of last time.
class FarmGenerator : public Component {
public:
    static constexpr int kNoMazeYet = 105;

    Refs<Object> farmMazes;
    Ref<Object> maze;       ///< placed
    Ref<Object> flag;       ///< goes to the maze's "Flag Spot"
    Ref<NavSurface> field;  ///< baked again round the corn
    bool generating = true;
    int MazeID = 0;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

    /// The index that follows `last` among `count` mazes: a rounded first draw, then fair draws until it differs.
    static int DrawMaze(int count, int last);

private:
    void Place(int index);
};

/// The clock of the maze, and what is sent in when it runs long.
class FarmScript : public Component {
public:
    static constexpr float kTimeout = 250;

    Ref<Text> time;
    float timeInFarm = 0;
    Ref<class FarmFlagScript> flagScript;
    bool dotdotdot = false;
    Ref<Object> reaper, tovin;

    static void Describe(Fields& fields);
    void Update() override;
};

/// The goal. Standing at it wins the maze.
class FarmFlagScript : public Component {
public:
    static constexpr float kLoopSeconds = 16;

    Ref<Object> winObject;
    Ref<AudioSourceLoop> MainMusic;
    Ref<AudioSource> MelodyMusic;
    Ref<FarmScript> farm;
    bool winned = false;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;

private:
    Routine FadeInMelody();
    void LoopTheMusic(bool asMade) const;

    Subscription musicSetting;
};

/// Mows the corn from the south, and whatever else it meets but the ground, the player and the characters.
class FarmReaperScript : public Component {
public:
    static constexpr float kSpeed = 2;

    Ref<Collider> Player;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
};

/// A best result, as the settings keep it.
class FarmTextScript : public Component {
public:
    Ref<Text> text;
    std::string playerPrefName = "FarmBestTime";
    std::string title = "Best Time";

    static void Describe(Fields& fields);
    void Start() override;
};

}  // namespace zt
