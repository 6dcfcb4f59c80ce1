#pragma once

#include "engine/scene/Component.h"

/// The small components that take the player from scene to scene.
namespace zt {

class SceneLoader;

/// Where the start-up and the login screen lead.
inline std::string LOAD_TO_SCENE = "Warning";

/// Between 03:00 and 03:59.
bool IsThreeOClock();
/// Loads "THREEAM" if it is the hour for it and the game has that scene.
bool LeaveForThreeOClock();
/// At that hour, the title has no greeting and the options no music.
void HushAtThreeOClock();

/// Starts the loading screen on its object as soon as that appears.
class SceneLoadAwake : public Component {
public:
    std::string sceneName;
    bool delay = false;
    float delayTime = 0;

    static void Describe(Fields& fields);
    void Awake() override;
};

/// Plain loads, for buttons.
class ManageScenes : public Component {
public:
    static void Describe(Fields& fields);

    static void Load(const std::string& scene);
    static void AsyncLoad(const std::string& scene);
    /// On top of the active scene, unless something lies there already.
    static void AddLoad(const std::string& scene);
};

/// Leaves the options, whether they are a scene of their own or lie on top of another.
class LoadBackOptions : public Component {
public:
    std::string scenename = "OptionsMenu";
    Ref<Object> mainMenuLoader;

    static void Describe(Fields& fields);
    void LoadBack();
};

/// Sends the player on a trip, after a moment.
class ModeGoScene : public Component {
public:
    Ref<SceneLoader> loader;

    static void Describe(Fields& fields);
    void Start() override { HushAtThreeOClock(); }

    void GoCampingScene() { Go("BusCamping"); }
    void GoFarmingScene() { Go("FarmCamping"); }

private:
    void Go(std::string destination);

    std::string scene;
};

/// The soft restart: destroys the long-lived services, shows the splash, and starts again from the first scene.
class RestartManager : public Component {
public:
    float splashSeconds = 1.5f;

    static void Describe(Fields& fields);
    void Awake() override;

private:
    Routine Splash();
};

}  // namespace zt
