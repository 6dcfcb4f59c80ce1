#include "game/multiplayer/MultiplayerManager.h"

#include <nlohmann/json.hpp>

#include "engine/render/Picture.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/Platforms/PlatPlayer.h"
#include "game/core/Settings.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/LevelLoading.h"

namespace zt {
namespace {

const Registration<MultiplayerManager> registration{"MultiplayerManager"};

/// Real seconds that a flattened player stays flat.
constexpr float kSquashSeconds = 30;
/// The flat poses, as the models are drawn: the local body's picture of the other player, and another's model, whose
/// received heights are lowered meanwhile.
constexpr float kFlatModelY = -0.769f;
constexpr float kFlatModelScaleY = 208;
constexpr float kFlatAvatarY = 1.25f;
constexpr float kFlatAvatarScaleY = 1.25f;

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
    using Self = MultiplayerManager;
    fields.Optional("isTovin", &Self::isTovin).Optional("isAITovin", &Self::isAITovin);
    fields.Optional("isMainPlayer", &Self::isMainPlayer);
    fields.Optional("PauseMovement", &Self::PauseMovement);
    fields.Optional("HasMoreThan2Players", &Self::HasMoreThan2Players);
    fields.Optional("sounds", &Self::sounds).Optional("Default", &Self::Default);
    fields.Optional("MiniMessage", &Self::MiniMessage).Optional("DeviceSprites", &Self::DeviceSprites);
    fields.Readout("Rules", &Self::Rules).Readout("GetOtherUsername", &Self::GetOtherUsername);
    fields.Readout("MorePlayers", &Self::MorePlayers);
    fields.Action("Activate", &Self::Activate).Action("CreateMiniMessage", &Self::CreateMiniMessage);
}

void MultiplayerManager::Awake() {
    // The setting is already 1 when this takes over from an older manager.
    LastSpeed = instance ? instance->LastSpeed : Settings::GetFloat("TimeSpeed", 1);
    isActive = true;
    instance = *this;
    client = Get<Client>();
    KeepAcrossLoads(object);
    Settings::SetFloat("TimeSpeed", 1);
    // Made in the lobby, so the first frame must find it there.
    Current = Scenes::ActiveName();
    sceneChanges = Scenes::ActiveChanged().Subscribe([this](const std::string& scene) { Current = scene; });
}

void MultiplayerManager::Update() {
    if (Current != "School" && Current != "MM_Connect") return DestroyImmediate(object);
    // The list belongs to the school, which has taken up the room's rules.
    if (Current == "School" && platform) {
        if (platform->GetButtonDown("PList")) RefreshPlayerList();
        ShowPlayerList(platform->GetButton("PList"));
    }
    StepSquashes();
    Time::SetScale(1);
}

void MultiplayerManager::SquishPlayerAnim(Ref<Object> t, bool JustModelPlayer) {
    if (!t) return;
    // A second squash keeps the pose to go back to, and only starts the wait again.
    const auto flat = std::ranges::find(squashes, t, &Squash::model);
    if (flat != squashes.end()) {
        flat->secondsLeft = kSquashSeconds;
        return;
    }
    squashes.push_back({t, t->LocalPosition(), t->LocalScale(), JustModelPlayer, kSquashSeconds});
    const float y = JustModelPlayer ? kFlatModelY : kFlatAvatarY;
    const float scaleY = JustModelPlayer ? kFlatModelScaleY : kFlatAvatarScaleY;
    t->SetLocalPosition(WithY(t->LocalPosition(), y));
    t->SetLocalScale(WithY(t->LocalScale(), scaleY));
}

void MultiplayerManager::StepSquashes() {
    for (Squash& squash : squashes) {
        squash.secondsLeft -= Time::UnscaledDelta();
        if (squash.secondsLeft > 0 || !squash.model) continue;
        squash.model->SetLocalPosition(squash.position);
        squash.model->SetLocalScale(squash.scale);
    }
    std::erase_if(squashes, [](const Squash& squash) { return squash.secondsLeft <= 0 || !squash.model; });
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
