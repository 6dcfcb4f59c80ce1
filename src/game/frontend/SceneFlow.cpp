/*
 * Moves the player between scenes, by plain loads, delayed loads or a full restart. One hour of
 * the night cuts across this: LeaveForThreeOClock can replace a trip with another scene, and
 * HushAtThreeOClock silences the cheerful objects. ManageScenes and LoadBackOptions work as a
 * pair, the first laying the options over a scene and the second taking them away again.
 */
#include "game/frontend/SceneFlow.h"

#include "engine/input/Cursor.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/SceneLoader.h"
#include "game/core/Settings.h"
#include "game/input/CursorControllerScript.h"
#include "game/online/DiscordInstancer.h"

namespace zt {

const Registration<SceneLoadAwake> sceneLoadAwake{"SceneLoadAwake"};
const Registration<ManageScenes> manageScenes{"ManageScenes"};
const Registration<LoadBackOptions> loadBackOptions{"LoadBackOptions"};
const Registration<ModeGoScene> modeGoScene{"ModeGoScene"};
const Registration<RestartManager> restartManager{"RestartManager"};

bool IsThreeOClock() {
    return Time::LocalNow().hour == 3;
}

bool LeaveForThreeOClock() {
    // True tells the caller that a load has been started, so it must not start its own.
    if (!IsThreeOClock() || !Scenes::Exists("THREEAM")) return false;
    Scenes::Load("THREEAM");
    return true;
}

void HushAtThreeOClock() {
    if (!IsThreeOClock()) return;
    for (const char* name : {"Tovin Intro", "Settings Music"}) {
        if (const Ref<Object> cheerful = FindObject(name)) cheerful->SetActive(false);
    }
}

void SceneLoadAwake::Describe(Fields& fields) {
    using Self = SceneLoadAwake;
    fields.Optional("sceneName", &Self::sceneName)
        .Optional("delay", &Self::delay)
        .Optional("delayTime", &Self::delayTime);
}

void SceneLoadAwake::Awake() {
    // The name is read when the load runs, not when it is scheduled, so sceneName must be set
    // before Awake and stay valid through the delay.
    const auto load = [this] { Get<SceneLoader>()->LoadSceneAsync(sceneName); };
    if (delay && !Settings::GetBool("SkipUpdatesAndGaps", false)) {
        Invoke(delayTime, load);
    } else {
        load();
    }
}

void ManageScenes::Describe(Fields& fields) {
    fields.Action("Load", &Load).Action("AsyncLoad", &AsyncLoad).Action("AddLoad", &AddLoad);
}

void ManageScenes::Load(const std::string& scene) {
    Scenes::Load(scene);
}

void ManageScenes::AsyncLoad(const std::string& scene) {
    Scenes::LoadAsync(scene);
}

void ManageScenes::AddLoad(const std::string& scene) {
    // With one scene loaded the count is 1 and the new one is added; a further call then finds 2
    // and does nothing, so scenes don't pile up.
    if (Scenes::LoadedNames().size() < 2) Scenes::Load(scene, LoadMode::Additive);
}

void LoadBackOptions::Describe(Fields& fields) {
    using Self = LoadBackOptions;
    fields.Optional("scenename", &Self::scenename).Required("mainMenuLoader", &Self::mainMenuLoader);
    fields.Action("LoadBack", &Self::LoadBack);
}

void LoadBackOptions::LoadBack() {
    // As the active scene the options have nothing beneath them to return to, so the main menu is
    // loaded instead of unloading them.
    if (Scenes::ActiveName() == scenename) {
        mainMenuLoader->SetActive(true);
    } else {
        Scenes::Unload(scenename);
    }
}

void ModeGoScene::Describe(Fields& fields) {
    fields.Required("loader", &ModeGoScene::loader);
    fields.Action("GoCampingScene", &ModeGoScene::GoCampingScene)
        .Action("GoFarmingScene", &ModeGoScene::GoFarmingScene);
}

void ModeGoScene::Go(std::string destination) {
    constexpr float kDelay = 1.5f;
    // A second choice during the wait only swaps the destination. Pressing camping and then
    // farming within 1.5 seconds gives one timer and one load, of "FarmCamping", because the
    // callback reads the field when it fires.
    const bool underWay = !std::exchange(scene, std::move(destination)).empty();
    if (!underWay && !LeaveForThreeOClock()) Invoke(kDelay, [this] { loader->LoadSceneAsync(scene); });
}

void RestartManager::Describe(Fields& fields) {
    fields.Optional("splashSeconds", &RestartManager::splashSeconds);
}

void RestartManager::Awake() {
    for (const Ref<Object>& top : TopObjects()) {
        // The object tree holding this component must survive, or Splash could not finish. The
        // test of top itself skips entries that are already gone when the loop reaches them.
        if (top && !object.IsInside(*top) && !top->Get<DiscordInstancer>()) DestroyImmediate(top);
    }
    CursorControllerScript::UnlockCursor();
    Cursor::SetPicture("");
    // A restart may come from a paused or slowed game, and the next scene should run at normal
    // speed. Splash counts real seconds and doesn't depend on this.
    Time::SetScale(1);
    StartRoutine(Splash());
}

Routine RestartManager::Splash() {
    co_await RealSeconds(splashSeconds);
    Scenes::Load(Scenes::kFirstScene);
}

}  // namespace zt
