/*
 * Carries a room from waiting to a running game and keeps its state right while players come and
 * go. StepReadyPhase counts down on each machine, then the master gathers ready reports and raises
 * StartGame. There each machine resets its record of who is in play, and the master alone picks
 * roles and settings and sends them with GetIsTovin, which starts the local school. A late joiner
 * runs the same two methods from the master's snapshot. The start, the arrivals and the departures
 * share CapturedPeople, where true means out of play, departed and droppedOut.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/InputManager.h"
#include "game/events/FogScript.h"
#include "game/items/PickupScript.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientHandle.h"
#include "game/multiplayer/Connection.h"
#include "game/multiplayer/InProgressEvent.h"
#include "game/multiplayer/LevelLoading.h"
#include "game/multiplayer/LobbyPlayerListing.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/doors/WindowScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

using GameSettings = MultiplayerManager::GameSettings;

/// The master starts without the players who have not reported ready by then.
constexpr float kForceStartSeconds = 20;
/// The school takes longer to load than a game in the background is otherwise kept.
constexpr float kLoadingKeepAlive = 60;
constexpr float kNoticeSeconds = 3;
constexpr float kBadSettingsSeconds = 7;
constexpr int kPlayersInCompetition = 2;
constexpr float kArrivalSeconds = 5;
const Color kJoinColor{0, 0, 0, 1};
const Color kLeaveColor{0.5f, 0.5f, 0.5f, 1};
/// A player who had been caught or had escaped is marked as gone while the list is short enough to read it.
constexpr std::size_t kMarkedDepartures = 4;

void Say(const std::string& text) {
    Log::Info("[Multiplayer] " + text);
}

/// "0" rounds halves away from zero.
std::string WholeSeconds(float seconds) {
    return std::to_string(std::lround(seconds));
}

std::string DeviceOf(const RoomPlayer& player) {
    const auto device = player.properties.find("device");
    const std::string* name = device == player.properties.end() ? nullptr : device->second.If<std::string>();
    return name ? *name : "null";
}

bool InRoom(const std::vector<RoomPlayer>& players, int actor) {
    return std::ranges::find(players, actor, &RoomPlayer::actor) != players.end();
}

/// What is left of each player's lock, for a door of this kind by its index. A door on sale has no lock of a player.
template <class Door>
std::vector<float> LockTimes() {
    // Each door puts in one entry, a 0 if need be, because a time belongs to its door by position
    // alone. 3.5 stays 3.5 and -2 becomes 0; an infinite or NaN lock also becomes 0, as JSON has
    // no number for it.
    std::vector<float> times;
    for (const Ref<Door>& door : FindAll<Door>(Inactive::Include)) {
        times.push_back(door->coinDoor || !std::isfinite(door->lockTime) ? 0 : std::max(0.0f, door->lockTime));
    }
    return times;
}

}  // namespace

void Client::StepReadyPhase() {
    if (!GoingToReady && ReadyPlayers_Current > 0) ReadyPlayers_Current = 0;
    const int players = static_cast<int>(service.Room().players.size());
    const bool isPublic = IsPublicRoom();
    // A public room does not depend on ReadyEnabled: a second player sets the countdown going, and
    // a drop to one player cancels it on the next step.
    if (isPublic) GoingToReady = players > 1;
    if (!GoingToReady) {
        if (Started) return;
        // Rewound on each waiting step, so a countdown that was broken off begins in full the next
        // time.
        _ReadyTimer = kReadyCountdown;
        _OtherPlayerReady = false;
        const std::string_view waiting = service.IsMaster() && !isPublic ? "Ready to start [" : "Waiting for host [";
        ShowStatus(format("{}{}/{}]", players > 1 ? waiting : "Waiting for players [", players,
                          service.Room().access.maxPlayers));
        return;
    }
    if (Started) return;
    // What follows the countdown in this block runs once, on the step in which the timer reaches
    // zero; later steps fail this test. The master counts himself there, while the others report
    // to him, so ReadyPlayers_Current can reach the number of players.
    if (_ReadyTimer > 0) {
        _ReadyTimer -= Time::UnscaledDelta();
        if (_ForceStartTimer > 0) _ForceStartTimer = 0;
        ShowStatus("Starting in " + WholeSeconds(_ReadyTimer));
        if (_ReadyTimer > 0) return;
        service.SetScenesInStep(true);
        if (service.IsMaster()) {
            ++ReadyPlayers_Current;
        } else {
            QEN_Init("OtherPlayerReady", Receivers::Master, {});
            ShowStatus("Waiting for players to connect");
        }
    }
    if (!service.IsMaster()) return;
    ShowStatus(format("Waiting for other players [{}/{}]", ReadyPlayers_Current, players));
    _ForceStartTimer += Time::UnscaledDelta();
    if (_ForceStartTimer >= kForceStartSeconds) ReadyPlayers_Current = players;
    // A public room goes by the flag, which one report sets. A private one goes by the count: with
    // 3 players, the master and 2 reports.
    const bool ready = isPublic ? _OtherPlayerReady : ReadyPlayers_Current >= players;
    if (!ready) return;
    if (players < 2) return StopReadyPhase(!isPublic);
    // Set before the event goes out, so the next step returns early and does not raise StartGame a
    // second time.
    Started = true;
    QEN_Init("StartGame", Receivers::AllViaServer, {});
}

void Client::StopReadyPhase(bool reopen) {
    Started = false;
    ReadyPlayers_Current = 0;
    GoingToReady = false;
    if (reopen) OpenRoom(true);
}

// The room is closed first so that nobody enters during the countdown. GoingToReady is not set
// here but by ReadyEnabled when the event arrives, on the master as on the others.
void Client::StartPreGame() {
    if (!service.IsMaster()) return;
    OpenRoom(false);
    QEN_Init("ReadyEnabled", Receivers::All, {});
}

void Client::ReadyEnabled() {
    Say("Players will now ready.");
    GoingToReady = true;
}

// Only the master is sent this. A report that comes before his own countdown ends still counts,
// since StepReadyPhase clears the count only while GoingToReady is false.
void Client::OtherPlayerReady() {
    _OtherPlayerReady = true;
    ++ReadyPlayers_Current;
}

// Runs on each machine when the master's event arrives, and from InProgressGame on a late joiner.
// What an earlier game left is dropped first; with fewer than two players the ready state is put
// back and nothing starts.
void Client::StartGame() {
    _OtherPlayerReady = false;
    _ReadyTimer = kReadyCountdown;
    Started = true;
    NoCapturedPlayersLeft = false;
    GameEnded = false;
    CapturedPeople.clear();
    departed.clear();
    droppedOut.clear();
    const std::vector<RoomPlayer> players = service.Room().players;
    if (players.size() < 2) {
        Started = false;
        ReadyPlayers_Current = 0;
        GoingToReady = false;
        return;
    }
    for (const RoomPlayer& player : players) CapturedPeople[player.actor] = false;
    service.SetKeepAlive(kLoadingKeepAlive);
    WaitingForConnection = true;
    if (!service.IsMaster()) return;

    GameSettings settings;
    if (!IsPublicRoom()) {
        if (const Ref<LobbyPlayerListing> panel = Find<LobbyPlayerListing>()) settings = panel->Settings;
    } else if (Lobby == kCooperative) {
        settings.PickedTovin = GameSettings::kComputerTovin;
        settings.JoinInProgress = 2;
    }
    // A head teacher who has left since he was chosen leaves the choice to chance.
    if (settings.PickedTovin >= 0 && !InRoom(players, settings.PickedTovin)) {
        settings.PickedTovin = GameSettings::kRandomTovin;
    }
    std::string json;
    try {
        // Written after a departed choice was replaced, so the others receive the corrected
        // PickedTovin. A failure is logged and does not stop the start.
        json = settings.ToJson();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    const bool computerTovin = settings.PickedTovin == GameSettings::kComputerTovin;
    const int count = static_cast<int>(players.size());
    // Late joining needs a third player or a computer tovin: 2 players without a computer tovin
    // and JoinInProgress 2 close the room, 3 players with 1 open it. The notice below covers
    // exactly the case where this condition overrides the setting.
    OpenRoom((count > kPlayersInCompetition || computerTovin) && settings.JoinInProgress > 0);
    if (count <= kPlayersInCompetition && !computerTovin && settings.JoinInProgress >= 1) {
        InputManager::DisplayEvent(
            "For competitive mode, join in-progress cannot work with 2 players. It has been "
            "disabled.",
            kNoticeSeconds, [](EventMessage& message) { message.Disappear(); });
    }
    const int drawn = Random::Rounded(0, count - 1);
    int tovin = settings.PickedTovin;
    if (settings.PickedTovin == GameSettings::kRandomTovin) tovin = players.at(drawn).actor;
    // The first player who is not tovin. With actors 4 and 7, tovin 4 gives 7 and tovin 7 gives 4.
    // A second entry exists because a room of one has already returned.
    const int mainPlayer = tovin == players.at(0).actor ? players.at(1).actor : players.at(0).actor;
    CurrentActor_HasPingPriority = mainPlayer;
    CurrentActor_Tovin = tovin;
    QEN_Init("GetIsTovin", Receivers::All, {tovin, mainPlayer, json});
    service.SetScenesInStep(true);
    LevelLoading::LoadLevel("School");
}

// Sent to every machine, the master's included, and called directly for a late joiner. `settings`
// is assigned only after the text has parsed, so a failure leaves the defaults whole. A public
// room ignores the text and rebuilds the fixed cooperative values, which must agree with those in
// StartGame.
void Client::GetIsTovin(int tovin, int mainPlayer, const std::string& settingsJson) {
    CurrentActor_HasPingPriority = mainPlayer;
    CurrentActor_Tovin = tovin;
    GameSettings settings;
    if (!IsPublicRoom()) {
        try {
            const std::optional<GameSettings> received = GameSettings::FromJson(settingsJson);
            if (!received) throw Error("Unable to correctly parse the JSON properties.");
            settings = *received;
        } catch (const std::exception& failure) {
            InputManager::DisplayException(failure, kBadSettingsSeconds,
                                           "Oh no! We are unable to apply the custom game settings. Default settings "
                                           "will be applied instead.");
        }
    } else if (Lobby == kCooperative) {
        settings.PickedTovin = GameSettings::kComputerTovin;
        settings.JoinInProgress = 2;
    }
    const RoomPlayer& local = service.LocalPlayer();
    std::vector<PlayerListItem> players{{.username = local.nickname, .device = DeviceOf(local)}};
    const std::vector<RoomPlayer> others = service.OtherPlayers();
    for (size_t index = 0; index < others.size(); ++index) {
        players.push_back(
            {.username = others[index].nickname, .device = index == 0 ? DeviceOf(others[index]) : "null"});
    }
    ClientHandle::StartGame(tovin == LocalActor(), players, mainPlayer == LocalActor(), settings);
}

void Client::InProgressGame(const std::optional<std::string>& snapshot) {
    try {
        if (!snapshot) throw Error("The state of the game is no text.");
        // Parsed before anything is changed, so a missing or malformed snapshot goes straight to
        // the disconnect with no game begun.
        InProgressEvent progress = InProgressEvent::FromJson(*snapshot);
        StartGame();
        GetIsTovin(progress.CurrentActor_Tovin, progress.CurrentActor_HasPingPriority, progress.Settings);
        ShowStatus("Joining in-progress game");
        InputManager::DisplayEvent("Joining in-progress game", kNoticeSeconds,
                                   [](EventMessage& message) { message.Disappear(); });
        if (MultiplayerManager::isActive) MultiplayerManager::instance->inProgressEvent = std::move(progress);
        service.SetScenesInStep(true);
    } catch (const std::exception& failure) {
        customerrormessage = "Unable to join this in-progress game. Check with the host to see if you're allowed.";
        service.Disconnect(DisconnectCause::ClientLogic);
        Log::Exception(failure);
    }
}

void Client::OnPlayerEnteredGame(const RoomPlayer& newcomer) {
    // One who comes back for his seat may leave again, and is told of then.
    departed.erase(newcomer.actor);
    droppedOut.erase(newcomer.actor);
    const GameSettings& settings = MultiplayerManager::instance->CurrentSettings;
    // With JoinInProgress 2 and no exit reached the newcomer is in play; with 1, or after the
    // first exit, he counts as out of play from the start.
    CapturedPeople[newcomer.actor] = settings.JoinInProgress <= 1 || (gc && gc->exitsReached > 0);
    if (settings.JoinInProgress > 1) {
        MultiplayerManager::instance->CreateMiniMessage(
            ClientHandle::GenerateRandomJoinMessage(MultiplayerManager::ShownName(newcomer.nickname)), kJoinColor,
            kArrivalSeconds);
    }
    if (service.IsMaster()) SendSnapshot(newcomer);
}

void Client::SendSnapshot(const RoomPlayer& newcomer) {
    MultiplayerManager& manager = *MultiplayerManager::instance;
    InProgressEvent snapshot;
    if (gc) {
        if (const Ref<FogScript> fog = gc->Get<FogScript>()) {
            for (const Ref<NotebookScript>& notebook : fog->OrderOfNotebooks) {
                // A missing notebook still puts in false, and 0 in the timers below, so both lists
                // keep the positions of OrderOfNotebooks.
                snapshot.NotebooksCollected.push_back(notebook && !notebook->isUp);
            }
            snapshot.NotebooksTimers.clear();
            for (const Ref<NotebookScript>& notebook : fog->OrderOfNotebooks) {
                snapshot.NotebooksTimers.push_back(notebook ? notebook->respawnTime : 0);
            }
        }
        if (!manager.CurrentSettings.AllowPerPlayerPickups) {
            std::vector<InProgressItem> taken;
            for (const Ref<PickupScript>& pickup : FindAll<PickupScript>(Inactive::Include)) {
                // An inactive pickup counts as taken. It is identified by its name and its x and z
                // rounded to whole units, not by an index.
                if (pickup->IsActiveAndEnabled()) continue;
                const Vec3 at = pickup->Position();
                taken.push_back({{RoundToInt(at.x), RoundToInt(at.z)}, pickup->Name()});
            }
            snapshot.DisabledItems = InProgressEvent::ItemsToJson(taken);
        }
        snapshot.LockedDoors = LockTimes<SwingingDoorScript>();
        snapshot.LockedDarkDoors = LockTimes<SwingingDoorDarkScript>();
        const Refs<WindowScript> windows = FindAll<WindowScript>(Inactive::Include);
        for (int index = 0; index < std::ssize(windows); ++index) {
            if (windows[index]->isBroken) snapshot.BrokenWindows.push_back(index);
        }
        // Has to come before ToJson below, so that the newcomer gets the running game's notebook
        // total. It changes the master's own CurrentSettings too.
        manager.CurrentSettings.Notebooks = gc->maxNotebooks;
        snapshot.Notebooks = gc->notebooks;
        snapshot.Exits = gc->exitsReached;
    }
    snapshot.CurrentActor_Tovin = CurrentActor_Tovin;
    snapshot.CurrentActor_HasPingPriority = CurrentActor_HasPingPriority;
    snapshot.Settings = manager.CurrentSettings.ToJson();
    service.Raise(NetEvent::kSnapshot, snapshot.ToJson(), Reliability::Reliable, Receivers::Actors, {newcomer.actor});
}

void Client::SayFarewellOutOfPlay(const RoomPlayer& leaver) const {
    MultiplayerManager& manager = *MultiplayerManager::instance;
    if (manager.PlayerList.size() > kMarkedDepartures) return;
    manager.CreateMiniMessage(ClientHandle::GenerateRandomLeaveMessage(MultiplayerManager::ShownName(leaver.nickname)) +
                                  " (<color=red>D</color>)",
                              kLeaveColor, kArrivalSeconds);
}

// Can run twice for one player: when he drops out with his seat kept, and when the seat is given
// up. The insertion into departed lets only the first through, and OnPlayerEnteredGame takes him
// out again so that a later departure counts anew.
void Client::OnPlayerLeftGame(const RoomPlayer& leaver, bool seatKept) {
    if (GameEnded) return;
    // One out of play who dropped out is told of once his seat is given up, unless he came back for it meanwhile.
    if (!seatKept && droppedOut.erase(leaver.actor) > 0) return SayFarewellOutOfPlay(leaver);
    if (!departed.insert(leaver.actor).second) return;
    MultiplayerManager& manager = *MultiplayerManager::instance;
    const std::vector<RoomPlayer>& players = service.Room().players;
    if (manager.HasMoreThan2Players) {
        if (const auto entry = CapturedPeople.find(leaver.actor); entry != CapturedPeople.end()) {
            if (!entry->second) {
                manager.CreateMiniMessage(
                    ClientHandle::GenerateRandomLeaveMessage(MultiplayerManager::ShownName(leaver.nickname)),
                    kLeaveColor, kArrivalSeconds);
            } else if (seatKept) {
                droppedOut.insert(leaver.actor);
            } else {
                SayFarewellOutOfPlay(leaver);
            }
            entry->second = true;
        }
        const bool nobodyInPlay = std::ranges::all_of(CapturedPeople, [](const auto& entry) { return entry.second; });
        if (!manager.isAITovin && (nobodyInPlay || players.size() < 2)) {
            return EndGame("The remaining player has disconnected from the game.");
        }
    } else {
        return EndGame("The other player has disconnected from the game.");
    }
    if (leaver.actor == CurrentActor_Tovin)
        return EndGame(format("Tovin ({}) has disconnected from the game.", leaver.nickname));
    if (leaver.actor != CurrentActor_HasPingPriority) return;
    // The role passes to the first player who is not tovin: of actors 3, 5 and 6 with tovin 3, it
    // goes to 5. -1 means nobody is left for it. No event is sent; each machine works it out from
    // its own list of the room.
    const size_t first = !players.empty() && players[0].actor == CurrentActor_Tovin ? 1 : 0;
    const int next = first < players.size() ? players[first].actor : -1;
    CurrentActor_HasPingPriority = next;
    if (next == LocalActor()) manager.isMainPlayer = true;
}

// The message is stored before the disconnect, so the message lookups return it instead of the
// text for ServerLogic.
void Client::EndGame(std::string message) {
    Started = false;
    customerrormessage = std::move(message);
    service.Disconnect(DisconnectCause::ServerLogic);
}

}  // namespace zt
