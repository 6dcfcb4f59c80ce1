#include "game/multiplayer/MultiplayerManager.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/Settings.h"
#include "game/multiplayer/Client.h"

namespace zt {
namespace {

const Registration<MultiplayerManager> registration{"MultiplayerManager"};

}  // namespace

void MultiplayerManager::Describe(Fields& fields) {
    fields.Optional("isTovin", &MultiplayerManager::isTovin).Optional("isAITovin", &MultiplayerManager::isAITovin);
    fields.Optional("isMainPlayer", &MultiplayerManager::isMainPlayer);
    fields.Optional("PauseMovement", &MultiplayerManager::PauseMovement);
    fields.Optional("HasMoreThan2Players", &MultiplayerManager::HasMoreThan2Players);
}

void MultiplayerManager::Awake() {
    // The setting is already 1 when this takes over from an older manager.
    LastSpeed = instance ? instance->LastSpeed : Settings::GetFloat("TimeSpeed", 1);
    isActive = true;
    instance = *this;
    client = Get<Client>();
    KeepAcrossLoads(object);
    Settings::SetFloat("TimeSpeed", 1);
}

void MultiplayerManager::Update() {
    const std::string& scene = Scenes::ActiveName();
    if (scene != "School" && scene != "MM_Connect") return DestroyImmediate(object);
    Time::SetScale(1);
}

void MultiplayerManager::OnDestroy() {
    // A newer lobby's manager may already have taken over.
    if (instance && instance != this) return;
    instance = nullptr;
    isActive = false;
    Settings::SetFloat("TimeSpeed", LastSpeed);
    Time::SetScale(LastSpeed);
}

}  // namespace zt
