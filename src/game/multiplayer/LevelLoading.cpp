/*
 * Keeps two handles, one for a load held in the background and one for the load being shown, and
 * moves the first into the second when the level starts. Activation stays off while a load is
 * held, and LoadLevel alone turns it on. Progress is polled, and the poll that finds the load done
 * also drops its handle.
 */
#include "game/multiplayer/LevelLoading.h"

#include "engine/app/Application.h"
#include "engine/scene/Scenes.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt::LevelLoading {
namespace {

SceneLoad preloaded;
// The last polled progress outlives the handle: once that is gone, a value above 0 reads as 1.
float preloadProgress = 0;
SceneLoad loading;

}  // namespace

void PreloadLevel(const std::string& levelName) {
    if (Application::IsQuitting() || preloaded) return;
    preloaded = Scenes::LoadAsync(levelName);
    preloaded.AllowActivation(false);
}

void PreloadCleanup() {
    preloaded = {};
}

float LevelPreLoadingProgress() {
    if (preloaded) return preloadProgress = preloaded.Progress();
    return preloadProgress > 0 ? 1 : 0;
}

void LoadLevel(const std::string& levelName) {
    if (Application::IsQuitting()) return;
    if (MultiplayerManager::isActive && MultiplayerManager::instance->client) {
        Client& client = *MultiplayerManager::instance->client;
        if (client.service.IsMaster()) client.service.PublishScene(levelName);
        // What arrives while the level loads waits for it.
        client.service.SetQueuePaused(true);
    }
    if (preloaded) {
        // The exchange empties the held handle, so a later PreloadLevel can hold a new load.
        loading = std::exchange(preloaded, {});
        preloadProgress = 1;
    } else {
        loading = Scenes::LoadAsync(levelName);
    }
    loading.AllowActivation(true);
}

float LevelLoadingProgress() {
    if (!loading) return 1;
    if (loading.IsDone()) {
        loading = {};
        return 1;
    }
    return loading.Progress();
}

}  // namespace zt::LevelLoading
