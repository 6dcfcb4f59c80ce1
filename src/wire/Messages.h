#pragma once

#include <tuple>

#include "wire/Value.h"

/// Everything that travels between a room client and the room service. A message lists its fields once, in `Fields`,
/// and the codec does the rest. A message's place in its variant is its number on the wire: add new ones at the end.
namespace zt::wire {

/// Offered when connecting. Raise it with every change to this file.
constexpr std::uint32_t kProtocolVersion = 1;
constexpr int kMaxRoomPlayers = 16;
constexpr int kDefaultKeepAliveMs = 15'000;

/// Why a connection ended. The numbers appear in logs and choose the text that the player reads.
enum class DisconnectCause : std::uint8_t {
    None,
    ExceptionOnConnect,
    DnsExceptionOnConnect,
    ServerAddressInvalid,
    Exception,
    ServerTimeout,
    ClientTimeout,
    ServerLogic,
    ServerReasonUnknown,
    InvalidAuthentication,
    CustomAuthenticationFailed,
    AuthenticationTicketExpired,
    TooManyUsers,
    InvalidRegion,
    OperationNotAllowed,
    ClientLogic,
    OperationLimit,
    DisconnectMessage,
    Last = DisconnectMessage
};

enum class Receivers : std::uint8_t {
    Others,
    All,           ///< The sender runs its own copy at once.
    AllViaServer,  ///< The sender gets its copy in the same order as everyone else.
    Master,
    Actors,  ///< Those named in `Relay::actors`.
    Last = Actors
};

enum class Operation : std::uint8_t { CreateRoom, JoinRoom, JoinRandomRoom, Other, Last = Other };

enum class RefusalCode : std::uint8_t {
    Invalid,
    WrongState,
    NotMaster,
    NameTaken,
    NoSuchRoom,
    RoomFull,
    RoomClosed,
    Overloaded,  ///< A receiver's link falls behind, and the sender has had his share of it.
    Last = Overloaded
};

struct Player {
    int actor = 0;  ///< From 1, in order of arrival; never given to anybody else in the same room.
    std::string nickname;
    std::string userId;
    Properties properties;
    static auto Fields(auto& m) { return std::tie(m.actor, m.nickname, m.userId, m.properties); }
};

/// What the master may change while the room exists.
struct RoomAccess {
    int maxPlayers = kMaxRoomPlayers;
    bool open = true;
    bool visible = true;  ///< Random joins find it.
    static auto Fields(auto& m) { return std::tie(m.maxPlayers, m.open, m.visible); }
};

struct RoomOptions {
    RoomAccess access;
    int playerTimeToLiveMs = 0;  ///< How long the seat of a player who dropped out is kept.
    bool publishUserIds = true;
    static auto Fields(auto& m) { return std::tie(m.access, m.playerTimeToLiveMs, m.publishUserIds); }
};

struct RoomInfo {
    std::string name;
    std::string lobby;  ///< Empty for the default lobby.
    RoomAccess access;
    int master = 0;
    std::string scene;            ///< The last one that the master published.
    std::vector<Player> players;  ///< By actor number.
    static auto Fields(auto& m) { return std::tie(m.name, m.lobby, m.access, m.master, m.scene, m.players); }
};

/// A remote call (it has a name) or a raised event (it has a code).
struct Content {
    std::string call;
    std::uint8_t code = 0;
    Value payload;
    static auto Fields(auto& m) { return std::tie(m.call, m.code, m.payload); }
};

// From the client.

struct Hello {
    std::string ticket;  ///< Drawn from the backend, good once: it stands in for the account session.
    std::string userId;
    std::string region;  ///< Empty leaves the choice to the service.
    static auto Fields(auto& m) { return std::tie(m.ticket, m.userId, m.region); }
};

struct SetProfile {
    std::string nickname;
    Properties properties;
    static auto Fields(auto& m) { return std::tie(m.nickname, m.properties); }
};

struct SetKeepAlive {
    int milliseconds = kDefaultKeepAliveMs;
    static auto Fields(auto& m) { return std::tie(m.milliseconds); }
};

struct CreateRoom {
    std::string name;
    RoomOptions options;
    static auto Fields(auto& m) { return std::tie(m.name, m.options); }
};

struct JoinRoom {
    std::string name;
    static auto Fields(auto& m) { return std::tie(m.name); }
};

/// Joins the fullest open room of that lobby and size, or creates one.
struct JoinRandomRoom {
    std::string lobby;
    RoomOptions options;
    static auto Fields(auto& m) { return std::tie(m.lobby, m.options); }
};

struct LeaveRoom {
    static auto Fields(auto&) { return std::tie(); }
};

struct Relay {
    Receivers receivers = Receivers::Others;
    std::vector<int> actors;
    Content content;
    static auto Fields(auto& m) { return std::tie(m.receivers, m.actors, m.content); }
};

// From the master, and passed on to the rest of the room.

struct AccessChange {
    RoomAccess access;
    static auto Fields(auto& m) { return std::tie(m.access); }
};

struct SceneChange {
    std::string scene;
    static auto Fields(auto& m) { return std::tie(m.scene); }
};

// From the service.

struct Welcome {
    std::string region;
    static auto Fields(auto& m) { return std::tie(m.region); }
};

struct LobbyInfo {
    std::string name;
    int players = 0;
    bool operator==(const LobbyInfo&) const = default;
    static auto Fields(auto& m) { return std::tie(m.name, m.players); }
};

/// The figures of one region.
struct Statistics {
    int players = 0;
    int rooms = 0;
    std::vector<LobbyInfo> lobbies;
    bool operator==(const Statistics&) const = default;
    static auto Fields(auto& m) { return std::tie(m.players, m.rooms, m.lobbies); }
};

struct Refusal {
    Operation operation = Operation::Other;
    RefusalCode code = RefusalCode::Invalid;
    std::string message;
    static auto Fields(auto& m) { return std::tie(m.operation, m.code, m.message); }
};

struct RoomJoined {
    RoomInfo room;
    int actor = 0;
    bool created = false;
    static auto Fields(auto& m) { return std::tie(m.room, m.actor, m.created); }
};

struct RoomLeft {
    static auto Fields(auto&) { return std::tie(); }
};

struct PlayerEntered {
    Player player;
    static auto Fields(auto& m) { return std::tie(m.player); }
};

struct PlayerChanged {
    Player player;
    static auto Fields(auto& m) { return std::tie(m.player); }
};

/// Comes twice for a player who dropped out: at once with `seatKept`, and again when the time to live has run out.
struct PlayerLeft {
    Player player;
    bool seatKept = false;
    int master = 0;
    static auto Fields(auto& m) { return std::tie(m.player, m.seatKept, m.master); }
};

struct Delivery {
    int sender = 0;  ///< Filled in by the service, so nobody can speak for another.
    Content content;
    static auto Fields(auto& m) { return std::tie(m.sender, m.content); }
};

using ClientMessage = std::variant<Hello, SetProfile, SetKeepAlive, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom,
                                   Relay, AccessChange, SceneChange>;
using ServerMessage = std::variant<Welcome, Statistics, Refusal, RoomJoined, RoomLeft, PlayerEntered, PlayerChanged,
                                   PlayerLeft, Delivery, AccessChange, SceneChange>;

}  // namespace zt::wire
