#include "game/multiplayer/MultiplayerManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/Settings.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/LevelLoading.h"

namespace zt {
namespace {

const Registration<MultiplayerManager> registration{"MultiplayerManager"};

using GameSettings = MultiplayerManager::GameSettings;

/// Walks the fields in their order on the wire.
template <class Visit>
void EachField(GameSettings& settings, Visit&& visit) {
    visit("RandomEvents", settings.RandomEvents);
    visit("SecondFloor", settings.SecondFloor);
    visit("Notebooks", settings.Notebooks);
    visit("PickedTovin", settings.PickedTovin);
    visit("JoinInProgress", settings.JoinInProgress);
    visit("CharacterActivated", settings.CharacterActivated);
    visit("QuizUsage", settings.QuizUsage);
    visit("AllowSodaFriendlyFire", settings.AllowSodaFriendlyFire);
    visit("AllowNotebookRespawning", settings.AllowNotebookRespawning);
    visit("AllowPerPlayerPickups", settings.AllowPerPlayerPickups);
    visit("TovinSpeed", settings.TovinSpeed);
    visit("AllowInfiniteItems", settings.AllowInfiniteItems);
    visit("PlayerSpeed", settings.PlayerSpeed);
    visit("InfiniteItemCooldown", settings.InfiniteItemCooldown);
}

}  // namespace

std::string GameSettings::ToJson() const {
    GameSettings copy = *this;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    EachField(copy, [&](const char* key, const auto& value) { json[key] = value; });
    return json.dump();
}

std::optional<GameSettings> GameSettings::FromJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "the settings are no object", &json);
    GameSettings settings;
    EachField(settings, [&](const char* key, auto& value) {
        if (json.contains(key)) json.at(key).get_to(value);
    });
    return settings;
}

void MultiplayerManager::Describe(Fields& fields) {
    fields.Optional("isTovin", &MultiplayerManager::isTovin).Optional("isAITovin", &MultiplayerManager::isAITovin);
    fields.Optional("isMainPlayer", &MultiplayerManager::isMainPlayer);
    fields.Optional("PauseMovement", &MultiplayerManager::PauseMovement);
    fields.Optional("HasMoreThan2Players", &MultiplayerManager::HasMoreThan2Players);
    fields.Readout("Rules", &MultiplayerManager::Rules);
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

void MultiplayerManager::CreateMiniMessage(const std::string& Message, Color, float) {
    Log::Info("[Multiplayer] " + Message);
}

ClipRef MultiplayerManager::GetAudio(const std::string& name) {
    return Clip::Exists(name) ? ClipRef(name) : nullptr;
}

void MultiplayerManager::SquishPlayerAnim(Object& t, bool) {
    Log::Info("[Multiplayer] " + t.Name() + " was squished.");
}

void MultiplayerManager::OnDestroy() {
    // A newer lobby's manager may already have taken over.
    if (instance && instance != this) return;
    LevelLoading::PreloadCleanup();
    instance = nullptr;
    isActive = false;
    Settings::SetFloat("TimeSpeed", LastSpeed);
    Time::SetScale(LastSpeed);
}

}  // namespace zt
