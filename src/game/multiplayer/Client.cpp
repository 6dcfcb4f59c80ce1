#include "game/multiplayer/Client.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt {
namespace {

const Registration<Client> registration{"Client"};

}  // namespace

void Client::Describe(Fields& fields) {
    fields.Optional("Started", &Client::Started).Optional("GoingToSpectate", &Client::GoingToSpectate);
    fields.Optional("CurrentActor_Tovin", &Client::CurrentActor_Tovin);
    fields.Optional("CurrentActor_HasPingPriority", &Client::CurrentActor_HasPingPriority);
}

void Client::Update() {
    service.Poll();
}

void Client::LateUpdate() {
    service.Flush();
}

void Client::OnDisable() {
    DisconnectAction = nullptr;
    service.Disconnect();
}

void Client::OnDisconnected(DisconnectCause cause) {
    if (Started && cause == DisconnectCause::ClientLogic) {
        Scenes::Load("Starter");
    } else if (const auto action = DisconnectAction) {
        const std::string standard = format("Disconnected (cause {}).", static_cast<int>(cause));
        action(Error(customerrormessage.empty() ? standard : customerrormessage), cause);
    }
    Started = false;
    CapturedPeople.clear();
    customerrormessage.clear();
    Log::Info("[Multiplayer] Disconnected from the server.");
    Destroy(object);
}

std::vector<RoomPlayer> Client::GetUncapturedPlayers() const {
    if (MultiplayerManager::isActive && !MultiplayerManager::instance->HasMoreThan2Players) return {};
    std::vector<RoomPlayer> players = service.Room().players;
    std::erase_if(players, [this](const RoomPlayer& player) {
        const auto entry = CapturedPeople.find(player.actor);
        return entry == CapturedPeople.end() || entry->second || player.actor == CurrentActor_Tovin;
    });
    return players;
}

void Client::QEN_Init(std::string call, Receivers receivers, wire::List arguments) {
    service.Call(std::move(call), receivers, std::move(arguments));
}

void Client::SendAsUDP(int code, Receivers receivers, wire::List arguments) {
    const bool drivesCharacters = MultiplayerManager::IsMainPlayer() || MultiplayerManager::PlaysTovin();
    if (code == NetEvent::kCharacterPose && !drivesCharacters) return;
    service.Raise(code, std::move(arguments), Reliability::Unreliable, receivers);
}

void Client::SendElevatorEvent(bool up, bool cooldown) {
    SendElevatorEventTo(Receivers::All, up, cooldown);
}

void Client::SendElevatorEvent_AI(bool up, bool cooldown) {
    SendElevatorEventTo(Receivers::Others, up, cooldown);
}

void Client::SendElevatorEventTo(Receivers receivers, bool up, bool cooldown) {
    QEN_Init("OnElevatorEvent", receivers, {up, cooldown, LocalActor() == CurrentActor_Tovin});
}

void Client::GameOver() {
    if (std::exchange(GoingToSpectate, true)) return;
    const std::string action = GetUncapturedPlayers().size() < 2 ? "captured.end" : format("captured:{}", LocalActor());
    QEN_Init("QEN_Action", Receivers::AllViaServer, {action, service.LocalPlayer().userId});
}

void Client::Escape() {
    if (std::exchange(GoingToSpectate, true)) return;
    const RoomPlayer& local = service.LocalPlayer();
    if (GetUncapturedPlayers().size() <= 1 && MultiplayerManager::instance->HasMoreThan2Players) {
        QEN_Init("QEN_Action", Receivers::AllViaServer, {"end", local.userId, local.nickname});
    }
    QEN_Init("QEN_Action", Receivers::AllViaServer, {format("escaped:{}", local.actor), local.userId});
}

}  // namespace zt
