#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/net/WebRequest.h"
#include "wire/Transport.h"

namespace zt {

using wire::DisconnectCause;
using wire::Receivers;
using wire::Reliability;
using RoomPlayer = wire::Player;

enum class RoomClientState {
    Disconnected,
    Authenticating,
    Connecting,
    InLobby,
    Joining,
    InRoom,
    Leaving,
    Disconnecting
};

/// What a `RoomClient` reports, from its `Poll`. Only a call or event to `Receivers::All` reaches its own sender at
/// once.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    virtual void OnStateChange(RoomClientState /*from*/, RoomClientState /*to*/) {}
    virtual void OnAuthenticated() {}
    /// `OnDisconnected` follows.
    virtual void OnAuthenticationRefused(const std::string& /*message*/) {}
    virtual void OnConnectedToMaster() {}
    virtual void OnStatistics(const wire::Statistics& /*statistics*/) {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}

    /// `OnJoinedRoom` follows.
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnRefused(const wire::Refusal& /*refusal*/) {}
    virtual void OnPlayerEntered(const RoomPlayer& /*player*/) {}
    /// For a player who dropped out: at once with `seatKept`, and again without when the time to live is over.
    virtual void OnPlayerLeft(const RoomPlayer& /*player*/, bool /*seatKept*/) {}
    virtual void OnMasterSwitched(const RoomPlayer& /*master*/) {}

    /// `sender` is vouched for by the service; what the arguments say about it is not.
    virtual void OnCall(const std::string& /*name*/, const wire::Value& /*arguments*/, const RoomPlayer& /*sender*/) {}
    virtual void OnEvent(int /*code*/, const wire::Value& /*payload*/, const RoomPlayer& /*sender*/) {}
    /// While scenes go in step: the master is in another scene. Pause the queue until it has loaded.
    virtual void OnFollowScene(const std::string& /*scene*/) {}
};

/// A connection to the room service. An operation that does not fit the state returns false and sends nothing.
class RoomClient {
public:
    struct Login {
        std::string backend;  ///< Its base address.
        std::string session;  ///< Empty for a guest. Goes to the backend alone, which hands out a ticket for it.
        std::string nickname;
        std::string userId;
        std::string region;  ///< Empty for the best one.
    };

    /// What the backend answered a guest for each name. Shown with his next ticket under that name, it lets him back
    /// into the name and seat that the service keeps a while for a guest whose connection dropped. A player whose
    /// client is made anew for each visit to the lobby shares one among them.
    using GuestKeys = std::map<std::string, std::string, std::less<>>;

    /// The listener must outlive the client, and must not destroy it from a callback.
    explicit RoomClient(RoomListener& listener, std::shared_ptr<GuestKeys> guestKeys = std::make_shared<GuestKeys>())
        : listener(listener), guestKeys(std::move(guestKeys)) {}
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;
    ~RoomClient();

    bool Connect(Login login);
    /// The next `Poll` reports it with that cause.
    void Disconnect(DisconnectCause cause = DisconnectCause::ClientLogic);
    /// Sends, receives and reports. Call it every frame.
    void Poll();
    /// Sends what is queued without waiting for the next `Poll`.
    void Flush();
    /// How long either end may be silent, as a game in the background is, before the connection ends.
    void SetKeepAlive(float seconds);
    /// While paused, reliable messages wait and unreliable ones are dropped.
    void SetQueuePaused(bool paused) { queuePaused = paused; }

    void SetNickname(std::string nickname);
    void SetProperty(const std::string& key, wire::Value value);

    bool CreateRoom(std::string name, const wire::RoomOptions& options);
    bool JoinRoom(std::string name);
    bool JoinRandomOrCreateRoom(std::string lobby, const wire::RoomOptions& options);
    /// Also cancels a join.
    bool LeaveRoom();

    /// Both throw `wire::WireError` for a value that cannot travel.
    bool Call(std::string name, Receivers receivers, wire::List arguments = {});
    bool Raise(int code, wire::Value payload, Reliability reliability, Receivers receivers,
               std::vector<int> actors = {});

    /// For the master alone.
    bool SetAccess(const wire::RoomAccess& access);
    bool PublishScene(std::string scene);
    void SetScenesInStep(bool inStep) { scenesInStep = inStep; }

    RoomClientState State() const { return state; }
    /// Admitted by the service, in a room or not.
    bool IsConnected() const { return state >= RoomClientState::InLobby && state <= RoomClientState::Leaving; }
    bool InRoom() const { return state == RoomClientState::InRoom; }
    bool IsMaster() const { return InRoom() && room.master == local.actor; }
    const std::string& Region() const { return login.region; }
    int RoundTripMs() const;
    /// What its traffic arrives on, for a caller who waits for many clients at once; -1 while it has no connection.
    int Descriptor() const { return transport ? transport->Descriptor() : -1; }
    const wire::Statistics& Statistics() const { return statistics; }
    /// Empty outside a room.
    const wire::RoomInfo& Room() const { return room; }
    const RoomPlayer& LocalPlayer() const { return local; }
    std::vector<RoomPlayer> OtherPlayers() const;
    /// None for one who is not in the room.
    std::optional<RoomPlayer> FindPlayer(int actor) const;

private:
    void TakeTicket();
    void OnTransportEvent(const wire::Transport::Event& event);
    void Report();
    void Handle(const wire::Welcome& welcome);
    void Handle(const wire::Statistics& update);
    void Handle(const wire::Refusal& refusal);
    void Handle(const wire::RoomJoined& joined);
    void Handle(const wire::RoomLeft& left);
    void Handle(const wire::PlayerEntered& entered);
    void Handle(const wire::PlayerChanged& changed);
    void Handle(const wire::PlayerLeft& left);
    void Handle(const wire::Delivery& delivery);
    void Handle(const wire::AccessChange& change);
    void Handle(const wire::SceneChange& change);

    bool BeginJoin(const wire::ClientMessage& message);
    bool Relay(const wire::Relay& relay, Reliability reliability);
    void PublishProfile();
    void Send(const wire::ClientMessage& message, Reliability reliability = Reliability::Reliable);
    void ForgetRoom();

    RoomListener& listener;
    Login login;
    std::optional<WebRequest> ticketRequest;
    std::string ticket;
    std::shared_ptr<GuestKeys> guestKeys;
    std::unique_ptr<wire::Transport> transport;
    std::deque<wire::ServerMessage> queue;
    bool queuePaused = false;
    int keepAliveMs = wire::kDefaultKeepAliveMs;

    RoomClientState state = RoomClientState::Disconnected;
    RoomClientState reportedState = RoomClientState::Disconnected;
    std::optional<DisconnectCause> closedByService;  ///< Takes effect after the messages that came before it.
    std::string refusedAdmission;                    ///< The service's reason for the end of a connection to come.
    DisconnectCause cause = DisconnectCause::None;

    RoomPlayer local;
    wire::RoomInfo room;
    wire::Statistics statistics;
    bool scenesInStep = false;
    bool sceneToFollow = false;
};

}  // namespace zt
