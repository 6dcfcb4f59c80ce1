#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/net/RoomClient.h"
#include "engine/scene/Component.h"
#include "game/multiplayer/Inbox.h"
#include "game/multiplayer/Protocol.h"

namespace zt {

class Connection;
class EventMessage;
class GameControllerScript;

/// The game's end of the room connection. It lives on the `MultiplayerManager`'s object, and the lobby screen
/// `Connection` drives it.
class Client : public Component, private RoomListener {
public:
    /// What has arrived is handled before anything else steps.
    static constexpr int kStepOrder = -1000;
    static constexpr float kReadyCountdown = 10;

    static constexpr std::string_view kCooperative = "Cooperative";
    static constexpr std::string_view kCompetitive = "Competitive";
    /// The lobby of private rooms.
    static constexpr std::string_view kDefaultLobby = "";

    /// Runs when the connection ends.
    static inline std::function<void(const std::exception&, DisconnectCause)> DisconnectAction;
    static inline bool NoCapturedPlayersLeft = false;
    /// The letters of this run's user ids.
    static inline std::string RandomGeneratedString;

    bool debugStateChange = false;
    Ref<Connection> ConnectionUI;
    /// The model of another player, in a game of more than two.
    Ref<Object> CreateObject;

    /// The guest's keys outlive the client, which the lobby makes anew at each visit: back from a connection that
    /// dropped, he wins back his name and his kept seat.
    static inline const auto GuestKeys = std::make_shared<RoomClient::GuestKeys>();
    /// The connection, and through it the room and its players.
    RoomClient service{*this, GuestKeys};
    std::string Lobby{kDefaultLobby};

    // The ready phase.
    float _ReadyTimer = kReadyCountdown;
    bool _OtherPlayerReady = false;
    float _ForceStartTimer = 0;
    bool GoingToReady = false;
    int ReadyPlayers_Current = 0;

    bool Started = false;
    /// From the start until the first pose arrives: the connection is kept while the school loads.
    bool WaitingForConnection = false;
    int CurrentActor_HasPingPriority = 0;  ///< The main player.
    int CurrentActor_Tovin = 0;            ///< -1 when the computer plays him.
    /// By actor number: whether that player is out of play.
    std::map<int, bool> CapturedPeople;
    /// The local player has been caught or has escaped.
    bool GoingToSpectate = false;
    /// The last student was caught or got out: every machine now leaves the school on its own, so another player's
    /// going is no longer the end of the game.
    bool GameEnded = false;
    std::vector<Ref<Object>> LoggedModels;
    /// Replaces the standard text of the next disconnect.
    std::string customerrormessage;

    // The time limits.
    int TabbedOutTimes = 0;
    bool _AFKWarning = false;
    bool _TimeoutWarning = false;
    Ref<EventMessage> _eventMessage;
    Ref<GameControllerScript> gc;
    bool _ShownWarning = false;
    /// A join or its cancelling that has no answer, or a join of a running game whose state has not come, ends after
    /// this long, all its waits together, as a connection that heard nothing would.
    static constexpr float kJoinLimit = wire::kDefaultKeepAliveMs / 1000.0f;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    // What the lobby screen asks.

    /// Any `availability` but 0 makes the service check the account session.
    void ConnectToMaster(int availability);
    void StartPublicPlay(bool cooperative);
    void CreateRoom();
    void JoinRoom(const std::string& code);
    void CancelConnection();
    /// Never below the players in the room.
    void SetMaxPlayers(int max);
    const std::string& GetLobby() const { return Lobby; }
    /// The host of a private room: closes it and counts down on every machine.
    void StartPreGame();
    /// Also when the snapshot is not a text.
    void InProgressGame(const std::optional<std::string>& snapshot);

    std::string GetFailedMessage(DisconnectCause cause) const;
    /// For the player.
    std::string GetSimplifedMessage(DisconnectCause cause) const;

    int LocalActor() const { return service.LocalPlayer().actor; }
    const std::string& UserId() const { return service.LocalPlayer().userId; }
    /// Empty outside a room.
    std::string RoomName() const { return service.Room().name; }
    int PlayerCount() const { return static_cast<int>(service.Room().players.size()); }
    bool IsMaster() const { return service.IsMaster(); }
    /// The actors out of play, joined by ",".
    std::string Spectators() const;
    /// The avatar that the local player shows the room, and those that the others show: "#RRGGBB,...,accessory".
    std::string MyAvatar() const;
    std::string OtherAvatars() const;
    std::vector<RoomPlayer> GetUncapturedPlayers() const;

    void QEN_Init(std::string call, Receivers receivers, wire::List arguments);
    void SendAsUDP(int code, Receivers receivers, wire::List arguments);
    void SendElevatorEvent(bool up, bool cooldown);
    void SendElevatorEvent_AI(bool up, bool cooldown);
    /// Everything received goes through it.
    net::Inbox& GetInbox() { return inbox; }
    /// Applies a text action from `sender` through the inbox, as if it had come through the room.
    bool ReceiveAction(std::string_view action, const net::Sender& sender) { return inbox.Action(action, sender); }
    /// The game is ending: nobody more comes in.
    void CloseRoom() { OpenRoom(false); }
    /// Once an exit is reached the room leaves the lobbies' lists.
    void HideRoom();
    /// Tell the room, once a game, that the local player was caught or got out.
    void GameOver();
    void Escape();

    template <class T>
    static std::vector<T> Concat(const std::vector<T>* x, const std::vector<T>* y) {
        if (!x) throw std::invalid_argument("x");
        if (!y) throw std::invalid_argument("y");
        std::vector<T> both = *x;
        both.insert(both.end(), y->begin(), y->end());
        return both;
    }

private:
    void OnStateChange(RoomClientState from, RoomClientState to) override;
    void OnAuthenticated() override;
    void OnAuthenticationRefused(const std::string& message) override;
    void OnConnectedToMaster() override;
    void OnStatistics(const wire::Statistics& statistics) override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnRefused(const wire::Refusal& refusal) override;
    void OnPlayerEntered(const RoomPlayer& player) override;
    void OnPlayerLeft(const RoomPlayer& player, bool seatKept) override;
    void OnMasterSwitched(const RoomPlayer& master) override;
    void OnCall(const std::string& name, const wire::Value& arguments, const RoomPlayer& sender) override;
    void OnEvent(int code, const wire::Value& payload, const RoomPlayer& sender) override;
    void OnFollowScene(const std::string& scene) override;

    // What the other players may send, in ClientReceive.cpp.
    net::Inbox MakeInbox();
    net::Sender SenderOf(const RoomPlayer& player) const;
    net::Gates CurrentGates() const;
    /// Event 99: an administrator's removal, or an attempt at one.
    void RemovedBy(const net::Sender& sender, const std::string& reason);

    // Ready and start, in ClientReady.cpp.
    void StepReadyPhase();
    void StopReadyPhase(bool reopen);
    void ReadyEnabled();
    void OtherPlayerReady();
    void StartGame();
    void GetIsTovin(int tovin, int mainPlayer, const std::string& settings);
    void SendSnapshot(const RoomPlayer& newcomer);
    void OnPlayerEnteredGame(const RoomPlayer& newcomer);
    void OnPlayerLeftGame(const RoomPlayer& leaver, bool seatKept);
    /// Tells the others that one already out of play has left for good.
    void SayFarewellOutOfPlay(const RoomPlayer& leaver) const;

    // Time limits, in ClientLimits.cpp.
    void StepTimeLimits();
    void StepJoinLimit();
    Ref<EventMessage> Warn(const std::string& text, float seconds);
    void CloseWarning();
    void EndGame(std::string message);

    RoomClient::Login MakeLogin() const;
    bool IsPublicRoom() const { return service.Room().access.visible; }
    void SetLocalProperties();
    void RefreshNickname();
    void OpenRoom(bool open);
    void ShowStatus(const std::string& text) const;
    void SendElevatorEventTo(Receivers receivers, bool up, bool cooldown);

    net::Inbox inbox = MakeInbox();
    wire::List publishedAvatar;
    /// Actors whose departure has been handled, for the second report of one who dropped out.
    std::set<int> departed;
    /// Joined a running game, whose state has yet to come.
    bool awaitingGame = false;
    /// Seconds that the join under way has waited for its answer.
    float joinWaited = 0;
    /// Players out of play who dropped out and keep their seats for a while: the others hear of them once it is over.
    std::set<int> droppedOut;
};

}  // namespace zt
