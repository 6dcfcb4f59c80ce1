/*
 * Carries the player's connection from login through lobby and room to the end of a game, and
 * keeps the lobby screen, if there is one, in step with it. Each frame polls the service first,
 * then runs the timed steps, and flushes in LateUpdate. Calls and events from other players pass
 * through the inbox, which is given the sender and the current gates. `Started` divides the
 * waiting room from the running game and changes what leaving, joining and losing the connection
 * do. A lost connection destroys the object, so one client serves one connection.
 */
#include "game/multiplayer/Client.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/core/ErrorMessage.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/multiplayer/ClientHandle.h"
#include "game/multiplayer/Connection.h"
#include "game/multiplayer/LevelLoading.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/multiplayer/PlayerAvatarApplier.h"
#include "game/multiplayer/PlayerAvatarSettings.h"
#include "game/online/AccountManager.h"
#include "game/online/DiscordInstancer.h"
#include "game/session/controller/GameControllerScript.h"
#include "wire/Names.h"

namespace zt {
namespace {

const Registration<Client> registration{"Client"};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kDefaultRegion = 1;
constexpr int kPlayerTimeToLiveMs = 7500;
constexpr int kPublicRoomSize = 2;
constexpr int kPrivateRoomSize = 4;
// A float holds this number exactly, so a drawn code cannot grow to seven digits.
constexpr float kHighestCode = 999'999;
/// A longer code is a public room's, whose lobby the link names.
constexpr size_t kLongestPrivateCode = 6;
constexpr float kRefusalSeconds = 15;
constexpr float kRegionWarningSeconds = 10;
constexpr float kThreatSeconds = 5;
constexpr float kTooQuickSeconds = 3;

// Where the start-up bar stands at each step of connecting.
constexpr float kConnecting = 0.47f;
constexpr float kAuthenticated = 0.64f;
constexpr float kReachingMaster = 0.76f;

constexpr std::string_view kDisconnectedScene = "MM_Disconnected";
constexpr std::string_view kConnectingText = "Connecting to lobby server";

void Say(const std::string& text) {
    Log::Info("[Multiplayer] " + text);
}

std::string_view StateName(RoomClientState state) {
    using enum RoomClientState;
    switch (state) {
        case Disconnected: return "Disconnected";
        case Authenticating: return "ConnectingToNameServer";
        case Connecting: return "ConnectingToMasterServer";
        case InLobby: return "ConnectedToMasterServer";
        case Joining: return "Joining";
        case InRoom: return "Joined";
        case Leaving: return "Leaving";
        case Disconnecting: return "Disconnecting";
    }
    return "Unknown";
}

void ShowLoadingText(const std::string& text) {
    const Ref<Object> label = FindObject("LOADING_TEXT");
    if (!label) return;
    if (const Ref<Text> words = label->Get<Text>()) words->text = text;
}

wire::RoomOptions RoomOptionsOf(int size, bool visible) {
    return {.access = {.maxPlayers = size, .open = true, .visible = visible},
            .playerTimeToLiveMs = kPlayerTimeToLiveMs,
            .publishUserIds = true};
}

void RefreshPresence() {
    if (DiscordInstancer::CurrentInstance) DiscordInstancer::CurrentInstance->UpdateActivity();
}

// An index outside the list falls back to the default entry. The result can be empty, which the
// code below takes to mean that the player chose no region.
std::string RegionOfPreference() {
    const int index = Preferences::GetInt("Region", kDefaultRegion);
    const bool known = index >= 0 && index < static_cast<int>(Connection::Regions.size());
    return std::string(Connection::Regions.at(known ? index : kDefaultRegion));
}

// A name without a session does not count, and such a player goes by the guest name.
bool HasSession() {
    return !AccountManager::getUsername().empty() && !AccountManager::getSessionId().empty();
}

/// The one the lobby screen keeps, or the same without it.
std::string Username(const Ref<Connection>& screen, bool marked) {
    if (screen) return screen->GetUsername(marked);
    if (HasSession()) return AccountManager::getUsername();
    const std::string nickname = Settings::GetString("MP_DefUser", "");
    // Only guests carry the mark; an account's name is returned as it is, whatever `marked` says.
    return marked ? std::string(wire::kGuestMark) + nickname : nickname;
}

/// The lobby's figure as the editor leaves it, or the saved avatar where there is no lobby.
wire::List AvatarOf(const Ref<Connection>& screen) {
    const PlayerAvatarApplier::Full full =
        screen && screen->Avatar ? screen->Avatar->GetFull() : PlayerAvatarSettings::SavedFull();
    return wire::List(full.begin(), full.end());
}

// The property comes from the player's own client, so neither its presence nor its type is taken
// for granted. A missing or wrong one gives an empty text, and a part that is no text becomes "?",
// which keeps the others in place: "a", 5, "b" reads "a,?,b".
std::string AvatarText(const RoomPlayer& player) {
    const auto avatar = player.properties.find("avatar");
    const wire::List* parts = avatar == player.properties.end() ? nullptr : avatar->second.If<wire::List>();
    if (!parts) return "";
    std::vector<std::string> texts;
    for (const wire::Value& part : *parts) {
        const std::string* text = part.If<std::string>();
        texts.push_back(text ? *text : "?");
    }
    return Join(texts, ",");
}

}  // namespace

void Client::Describe(Fields& fields) {
    fields.Optional("debugStateChange", &Client::debugStateChange).Optional("CreateObject", &Client::CreateObject);
    fields.Optional("Started", &Client::Started).Optional("GoingToSpectate", &Client::GoingToSpectate);
    fields.Optional("GameEnded", &Client::GameEnded);
    fields.Optional("GoingToReady", &Client::GoingToReady).Optional("Lobby", &Client::Lobby);
    fields.Optional("CurrentActor_Tovin", &Client::CurrentActor_Tovin);
    fields.Optional("CurrentActor_HasPingPriority", &Client::CurrentActor_HasPingPriority);
    fields.Optional("TabbedOutTimes", &Client::TabbedOutTimes);
    fields.Readout("RoomName", &Client::RoomName).Readout("PlayerCount", &Client::PlayerCount);
    fields.Readout("IsMaster", &Client::IsMaster).Readout("LocalActor", &Client::LocalActor);
    fields.Readout("Spectators", &Client::Spectators).Readout("MyAvatar", &Client::MyAvatar);
    fields.Readout("OtherAvatars", &Client::OtherAvatars).Readout("UserId", &Client::UserId);
    fields.Action("ConnectToMaster", &Client::ConnectToMaster).Action("StartPublicPlay", &Client::StartPublicPlay);
    fields.Action("CreateRoom", &Client::CreateRoom).Action("JoinRoom", &Client::JoinRoom);
    fields.Action("CancelConnection", &Client::CancelConnection).Action("SetMaxPlayers", &Client::SetMaxPlayers);
    fields.Action("StartPreGame", &Client::StartPreGame).Action("GameOver", &Client::GameOver);
}

void Client::Awake() {
    _ReadyTimer = kReadyCountdown;
    TabbedOutTimes = 0;
    // Captures nothing and finds the client through the manager, so it can still run when this
    // object is gone. With a known cause and a client at hand, the client's own wording replaces
    // the exception's text.
    DisconnectAction = [](const std::exception& exception, DisconnectCause cause) {
        std::string message = exception.what();
        const Ref<MultiplayerManager> manager = MultiplayerManager::instance;
        if (cause != DisconnectCause::None && manager && manager->client) {
            message = manager->client->GetSimplifedMessage(cause);
        }
        // Cleared before the disconnect below, which leads to `OnDisconnected` and would otherwise
        // run this action a second time.
        DisconnectAction = nullptr;
        if (manager && manager->client && manager->client->service.IsConnected()) {
            manager->client->service.Disconnect(DisconnectCause::Exception);
        }
        // While the program closes, neither a scene nor a message is wanted any more.
        if (Application::IsQuitting()) return;
        const bool inSchool = Scenes::ActiveName() == InputManager::IsSchoolScene();
        // A break in the school shows the scene made for it, if the game has one; every other case
        // returns to the start.
        Scenes::Load(inSchool && Scenes::Exists(kDisconnectedScene) ? kDisconnectedScene : "Starter");
        InputManager::DisplayException(exception, 600, message);
    };
    ConnectionUI = Find<Connection>();
}

void Client::Update() {
    // First, so that the steps below work with the newest state of the room.
    service.Poll();
    if (!gc) gc = Find<GameControllerScript>();
    // Messages held back during a level load flow again only once the level is complete.
    if (LevelLoading::LevelLoadingProgress() >= 1) service.SetQueuePaused(false);
    StepJoinLimit();
    // The steps below read the room, so they wait until there is one.
    if (!service.InRoom()) return;
    // An avatar changed in the room reaches the others at once.
    if (!Started && AvatarOf(ConnectionUI) != publishedAvatar) SetLocalProperties();
    StepTimeLimits();
    StepReadyPhase();
}

void Client::LateUpdate() {
    // Runs after the updates of the frame, so what they queued goes out in the same frame.
    service.Flush();
}

void Client::OnDisable() {
    // Goes first: this disconnect is intended and must not bring up the error message or change
    // the scene.
    DisconnectAction = nullptr;
    service.Disconnect();
    CloseWarning();
}

RoomClient::Login Client::MakeLogin() const {
    // Drawn once and then kept, so that a second login under the same name has the same user id.
    if (RandomGeneratedString.empty()) {
        for (size_t letter = 0; letter < wire::kUserIdLetters; ++letter) {
            RandomGeneratedString += kLetters.at(Random::Int(0, static_cast<int>(kLetters.size())));
        }
    }
    // The id is built from the plain name, while the nickname below carries the guest mark.
    const std::string name = Username(ConnectionUI, false);
    // The service checks the session of every account holder, whatever the availability: a guest ticket for an
    // account's name would be refused.
    return {.backend = InputManager::siteRequestUrl(),
            .session = AccountManager::getSessionId(),
            .nickname = Username(ConnectionUI, true),
            .userId = wire::MakeUserId(name, RandomGeneratedString),
            .region = RegionOfPreference()};
}

void Client::ConnectToMaster(int availability) {
    const RoomClient::Login login = MakeLogin();
    if (ConnectionUI) {
        ConnectionUI->LoadingStatus = kConnectingText;
        ConnectionUI->SliderUpdatedValue = kConnecting;
        // The availability changes only the text on the screen; the login is the same either way.
        if (availability != 0 && HasSession()) {
            ConnectionUI->LoadingStatus =
                "Authenticating " + AccountManager::getUsername() + " from Zentrope Community";
        }
    }
    service.Connect(login);
    Say("Connecting to the master server as " + login.userId + ".");
}

void Client::OnStateChange(RoomClientState from, RoomClientState to) {
    if (debugStateChange) Log::Info(format("State Change: {} -> {}", StateName(from), StateName(to)));
    if (to == RoomClientState::Authenticating) ShowLoadingText("Pinging best regions for you");
    if (to == RoomClientState::Connecting) {
        ShowLoadingText("Connecting to server");
        if (ConnectionUI) {
            ConnectionUI->SliderUpdatedValue = kReachingMaster;
            ConnectionUI->LoadingStatus = kConnectingText;
        }
    }
}

void Client::OnAuthenticated() {
    if (!ConnectionUI) return;
    ConnectionUI->SliderUpdatedValue = kAuthenticated;
    ConnectionUI->LoadingStatus = kConnectingText;
}

void Client::OnAuthenticationRefused(const std::string& message) {
    customerrormessage = message;
    // The action clears `DisconnectAction` while it runs, so a copy is called, which stays alive
    // until it returns.
    if (const auto action = DisconnectAction) {
        action(Error("Server authentication failed: " + message), DisconnectCause::CustomAuthenticationFailed);
    }
}

void Client::SetLocalProperties() {
    service.SetProperty("device", std::string(NameOf(CurrentDevice::CurrentPlatform())));
    // Remembered as sent, because Update compares the current avatar with it each frame and
    // publishes again only on a difference.
    publishedAvatar = AvatarOf(ConnectionUI);
    service.SetProperty("avatar", publishedAvatar);
}

void Client::OnConnectedToMaster() {
    Say("Connected to the master server in region " + service.Region() + ".");
    // A name already given at login is left alone.
    if (service.LocalPlayer().nickname.empty()) service.SetNickname(Username(ConnectionUI, true));
    SetLocalProperties();
    if (!ConnectionUI) return;
    // With no region chosen, the one that the service picked is passed to the screen.
    if (RegionOfPreference().empty()) ConnectionUI->SetBestRegion(service.Region());
    ConnectionUI->HasConnected();
}

void Client::OnStatistics(const wire::Statistics& statistics) {
    if (service.InRoom() || !ConnectionUI) return;
    const auto count = [&](std::string_view lobby) {
        const auto found = std::ranges::find(statistics.lobbies, lobby, &wire::LobbyInfo::name);
        // A lobby that the statistics do not list counts as having no players.
        return found == statistics.lobbies.end() ? 0 : found->players;
    };
    ConnectionUI->UpdateTexts(count(kCompetitive), count(kCooperative));
}

void Client::StartPublicPlay(bool cooperative) {
    // Shown once, and only when the region was left to the service and it picked another than
    // "us". The search goes on regardless.
    if (!_ShownWarning && RegionOfPreference().empty() && service.Region() != "us") {
        _ShownWarning = true;
        InputManager::DisplayEvent("You may not find players. For public play, it's recommended to switch to USA east.",
                                   kRegionWarningSeconds, [](EventMessage& message) { message.Disappear(); });
    }
    const std::string_view lobby = cooperative ? kCooperative : kCompetitive;
    // `Lobby` changes only if the service took the request; otherwise it still names the earlier
    // one. The same holds for creating and joining by code.
    if (service.JoinRandomOrCreateRoom(std::string(lobby), RoomOptionsOf(kPublicRoomSize, true))) Lobby = lobby;
}

void Client::CreateRoom() {
    Say("Creating private code");
    // Codes run from 1 to 999999 without leading zeros, so they have at most six digits, which is
    // how `JoinRoom` tells them from public ones.
    const std::string code = std::to_string(std::lround(Random::Float(1, kHighestCode)));
    if (service.CreateRoom(code, RoomOptionsOf(kPrivateRoomSize, false))) Lobby = kDefaultLobby;
}

void Client::JoinRoom(const std::string& code) {
    Say("Connecting to expected room");
    if (!service.JoinRoom(code)) return;
    // "48213" is short and so private. A longer code takes the lobby noted in `MPLobby`, and with
    // none noted it is treated as private too.
    if (InputManager::MPLobby == InputManager::kNoLobby || code.size() <= kLongestPrivateCode) {
        Lobby = kDefaultLobby;
    } else {
        Lobby = InputManager::MPLobby == InputManager::kCooperativeLobby ? kCooperative : kCompetitive;
    }
}

void Client::CancelConnection() {
    using enum RoomClientState;
    const RoomClientState state = service.State();
    // In the other states there is nothing to cancel, and asking to leave would bring up the
    // message below for no reason.
    if (state != InRoom && state != Joining && state != Authenticating && state != Connecting) return;
    // False means that the service cannot leave yet; the player is then told so and stays where he
    // is.
    if (service.LeaveRoom()) return;
    if (ConnectionUI && ConnectionUI->LoadingScreen) ConnectionUI->LoadingScreen->SetActive(true);
    InputManager::DisplayException(Error("You're trying to leave the room too quickly."), kTooQuickSeconds);
}

void Client::SetMaxPlayers(int max) {
    // The access is sent as a whole, so it is copied from the room and one field changed. A fresh
    // one would reset the others.
    wire::RoomAccess access = service.Room().access;
    // Never below the number already inside: asked for 2 with 3 players present, the room gets 3.
    access.maxPlayers = std::max(static_cast<int>(service.Room().players.size()), max);
    service.SetAccess(access);
}

void Client::OpenRoom(bool open) {
    wire::RoomAccess access = service.Room().access;
    access.open = open;
    service.SetAccess(access);
}

void Client::HideRoom() {
    wire::RoomAccess access = service.Room().access;
    access.visible = false;
    service.SetAccess(access);
}

void Client::RefreshNickname() {
    // A connection made without the lobby keeps the name it was made with.
    if (!Username(ConnectionUI, false).empty()) service.SetNickname(Username(ConnectionUI, true));
}

void Client::ShowStatus(const std::string& text) const {
    if (ConnectionUI) Connection::SetStatus(text);
}

void Client::OnCreatedRoom() {
    Say("Room has been created.");
    ShowStatus("Waiting for players");
    RefreshNickname();
}

void Client::OnJoinedRoom() {
    Say("Joined room successfully.");
    LoggedModels.clear();
    // A room that has a scene has a game under way, whose state its master sends.
    awaitingGame = !Started && !service.Room().scene.empty();
    ShowStatus(format("Waiting for players [{}/2]", service.Room().players.size()));
    RefreshNickname();
    SetLocalProperties();
    RefreshPresence();
}

void Client::OnLeftRoom() {
    Say("Left room...");
    GoingToReady = false;
    _ReadyTimer = kReadyCountdown;
    // Leaving a running game also ends the connection, while leaving the waiting room keeps it for
    // the next room. The exchange clears `Started` beforehand, so `OnDisconnected` no longer sees
    // a game under way.
    if (std::exchange(Started, false) && !Application::IsQuitting() && service.IsConnected()) {
        service.Disconnect(DisconnectCause::ServerLogic);
    }
    RefreshPresence();
}

void Client::OnRefused(const wire::Refusal& refusal) {
    // A refusal that belongs to no particular operation is only logged; the others take down the
    // waiting screen and are shown to the player.
    if (refusal.operation == wire::Operation::Other) return Log::Warning("[Multiplayer] " + refusal.message);
    if (ConnectionUI) ConnectionUI->DisableScreen();
    InputManager::DisplayException(Error(refusal.message), kRefusalSeconds);
}

void Client::OnPlayerEntered(const RoomPlayer& player) {
    Say(format("Player has joined room: {} ({})", player.nickname, player.userId));
    if (Started) OnPlayerEnteredGame(player);
    // Trimmed, so an id of nothing but spaces counts as missing.
    if (Trim(player.userId).empty()) {
        Log::Error(
            format("THREAT DETECTED (User: {}) has no User ID, potentally a hacker. It's highly recommended to "
                   "leave this game.",
                   player.nickname));
        // One message at a time: if one is already up, the log entry has to do.
        if (!Find<ErrorMessage>()) {
            InputManager::DisplayException(
                Error("Potential hacker alert! Please check your logs and send it to Oskaro ASAP!"), kThreatSeconds);
        }
    }
    RefreshPresence();
}

void Client::OnPlayerLeft(const RoomPlayer& player, bool seatKept) {
    const std::string model = "EMP_" + player.userId;
    // Models are matched by the user id in their name. An entry may be empty by now, so it is
    // tested before its name is read.
    const auto found =
        std::ranges::find_if(LoggedModels, [&](const Ref<Object>& entry) { return entry && entry->Name() == model; });
    if (found != LoggedModels.end()) {
        // Destroyed before the entry is erased, since erasing makes `found` invalid.
        Destroy(**found);
        LoggedModels.erase(found);
    }
    Say(format("Player has left room: {} ({})", player.nickname, player.userId));
    if (!service.InRoom()) return;
    // Left to the master alone, and only before the game: with one player remaining, the countdown
    // has nobody to start with.
    if (service.IsMaster() && service.Room().players.size() < 2 && !Started && GoingToReady) StopReadyPhase(true);
    if (Started) OnPlayerLeftGame(player, seatKept);
    RefreshPresence();
}

void Client::OnMasterSwitched(const RoomPlayer& master) {
    // Every client forgets the countdown and the ready count of the former master, so that the new
    // one begins from nothing.
    GoingToReady = false;
    ReadyPlayers_Current = 0;
    _OtherPlayerReady = false;
    // Only the new master reopens the room, so the change is sent once.
    if (!Started && master.actor == LocalActor()) OpenRoom(true);
}

void Client::OnDisconnected(DisconnectCause cause) {
    CloseWarning();
    _AFKWarning = _TimeoutWarning = GoingToReady = false;
    // Read now, because the custom error message is emptied further down.
    const std::string message = GetFailedMessage(cause);
    // A game that the player left himself goes back to the start with no error; other causes go
    // through the action. `Started` must therefore be cleared only after this test.
    if (Started && cause == DisconnectCause::ClientLogic) {
        Scenes::Load("Starter");
    } else if (const auto action = DisconnectAction) {
        action(Error(message), cause);
    }
    Started = false;
    CapturedPeople.clear();
    customerrormessage.clear();
    Say("Disconnected from the server.");
    Destroy(object);
}

void Client::OnCall(const std::string& name, const wire::Value& arguments, const RoomPlayer& sender) {
    inbox.Call(name, arguments, SenderOf(sender), CurrentGates());
}

void Client::OnEvent(int code, const wire::Value& payload, const RoomPlayer& sender) {
    // An event that the inbox turns down must not count as a sign of life from another player.
    if (!inbox.Event(code, payload, SenderOf(sender), CurrentGates())) return;
    // The first pose of another player ends the grace that kept the connection while the school loaded.
    if (WaitingForConnection && code <= NetEvent::kNamedPlayerPose) {
        WaitingForConnection = false;
        // The constant is in milliseconds and the service takes seconds. The float divisor keeps
        // the fraction: 2500 would give 2.5 and not 2.
        service.SetKeepAlive(wire::kDefaultKeepAliveMs / 1000.0f);
    }
}

void Client::RemovedBy(const net::Sender& sender, const std::string& reason) {
    if (sender.administrator) {
        service.Disconnect(DisconnectCause::ServerLogic);
        customerrormessage = "An administrator has removed you from this game. " + reason;
        return;
    }
    // Anybody can send it, so it is the sender's fault and not the game's: a warning, which fails no run, and only
    // the first of each sender's attempts, so that a sender who repeats it cannot fill the log.
    if (!inbox.FirstRefusal(sender, "kick attempt")) return;
    Log::Warning(
        format("THREAT DETECTED (User:{} ID:{}): Attempt to kick this player without having "
               "sufficient permissions",
               sender.player.nickname, sender.player.userId));
    Log::Warning("Attempt message: " + reason);
}

void Client::OnFollowScene(const std::string& scene) {
    // The master sets the scene for the others and so does not follow it; an empty name means that
    // there is none to load.
    if (scene.empty() || service.IsMaster()) return;
    LevelLoading::LoadLevel(scene);
}

std::string Client::Spectators() const {
    std::vector<std::string> actors;
    for (const auto& [actor, out] : CapturedPeople) {
        // An entry alone does not make a spectator, its flag does: with 1 true, 2 false and 3
        // true, the list holds 1 and 3.
        if (out) actors.push_back(std::to_string(actor));
    }
    return Join(actors, ",");
}

std::string Client::MyAvatar() const {
    return AvatarText(service.LocalPlayer());
}

std::string Client::OtherAvatars() const {
    std::vector<std::string> avatars;
    for (const RoomPlayer& player : service.OtherPlayers()) avatars.push_back(AvatarText(player));
    return Join(avatars, " | ");
}

std::vector<RoomPlayer> Client::GetUncapturedPlayers() const {
    // In an active game without more than two players the list is empty on purpose of this test,
    // so callers must not read an empty list as everyone being captured. `Escape` checks the same
    // flag for that reason.
    if (MultiplayerManager::isActive && !MultiplayerManager::instance->HasMoreThan2Players) return {};
    std::vector<RoomPlayer> players = service.Room().players;
    std::erase_if(players, [this](const RoomPlayer& player) {
        const auto entry = CapturedPeople.find(player.actor);
        // A player without an entry is dropped as well. With 1 and 3 false, 2 true, 4 unlisted and
        // 3 as the current Tovin, only 1 remains.
        return entry == CapturedPeople.end() || entry->second || player.actor == CurrentActor_Tovin;
    });
    return players;
}

void Client::QEN_Init(std::string call, Receivers receivers, wire::List arguments) {
    service.Call(std::move(call), receivers, std::move(arguments));
}

void Client::SendAsUDP(int code, Receivers receivers, wire::List arguments) {
    const bool drivesCharacters = MultiplayerManager::IsMainPlayer() || MultiplayerManager::PlaysTovin();
    // Poses of characters go out only from the main player or whoever plays Tovin; from every
    // client they would pull the characters to and fro.
    if (code == NetEvent::kCharacterPose && !drivesCharacters) return;
    // Unreliable, so a lost message is not sent again; these go out often enough for the next to
    // replace it.
    service.Raise(code, std::move(arguments), Reliability::Unreliable, receivers);
}

void Client::SendElevatorEvent(bool up, bool cooldown) {
    SendElevatorEventTo(Receivers::All, up, cooldown);
}

void Client::SendElevatorEvent_AI(bool up, bool cooldown) {
    // Leaves out the sender, where `SendElevatorEvent` reaches him too.
    SendElevatorEventTo(Receivers::Others, up, cooldown);
}

void Client::SendElevatorEventTo(Receivers receivers, bool up, bool cooldown) {
    // The last argument tells the receivers whether the sender is the current Tovin.
    QEN_Init("OnElevatorEvent", receivers, {up, cooldown, LocalActor() == CurrentActor_Tovin});
}

void Client::GameOver() {
    // Shared with `Escape`: whichever comes first sets the flag, and a player reports his end only
    // once.
    if (std::exchange(GoingToSpectate, true)) return;
    // With fewer than two players uncaptured the capture ends the game; otherwise it names the
    // actor, such as "captured:3".
    const std::string action = GetUncapturedPlayers().size() < 2 ? "captured.end" : format("captured:{}", LocalActor());
    QEN_Init("QEN_Action", Receivers::AllViaServer, {action, service.LocalPlayer().userId});
}

void Client::Escape() {
    if (std::exchange(GoingToSpectate, true)) return;
    const RoomPlayer& local = service.LocalPlayer();
    // The second condition is needed because the list is empty in a smaller active game, which
    // would otherwise always send "end".
    if (GetUncapturedPlayers().size() <= 1 && MultiplayerManager::instance->HasMoreThan2Players) {
        QEN_Init("QEN_Action", Receivers::AllViaServer, {"end", local.userId, local.nickname});
    }
    // Sent in either case, after "end" if that was due, so the escape itself is always reported.
    QEN_Init("QEN_Action", Receivers::AllViaServer, {format("escaped:{}", local.actor), local.userId});
}

}  // namespace zt
