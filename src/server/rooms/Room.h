#pragma once

#include <chrono>
#include <optional>

#include "wire/Transport.h"

namespace zt::server {

/// An operation that a client may not do; it is told why and stays connected.
struct Refused {
    wire::RefusalCode code;
    const char* message;
};

/// One room: its seats, its master, and the passing of messages between its players.
class Room {
public:
    using Clock = std::chrono::steady_clock;

    Room(wire::Transport& transport, std::string name, std::string lobby, const wire::RoomOptions& options);

    /// Seats the player, in the seat kept for it if there is one, and returns its actor number.
    int Join(wire::PeerId peer, wire::Player player, const std::string& owner);
    /// The seat of a player who `dropped` out is kept for the room's time to live.
    void Leave(int actor, bool dropped);
    /// Releases the kept seats that have expired, and starts a new second of shares.
    void EverySecond();

    void SetProfile(int actor, const wire::SetProfile& profile);
    void Relay(int sender, wire::Relay relay, wire::Reliability reliability);
    void Change(int actor, const wire::AccessChange& change);
    void Change(int actor, const wire::SceneChange& change);

    const std::string& Lobby() const { return info.lobby; }
    std::chrono::milliseconds TimeToLive() const { return timeToLive; }
    int PlayerCount() const;
    bool IsAbandoned() const { return seats.empty(); }
    bool Matches(const wire::JoinRandomRoom& wish) const;
    /// A seat with that user id belongs to somebody other than `owner`.
    bool HoldsForAnother(const std::string& userId, const std::string& owner) const;

private:
    struct Seat {
        wire::Player player;
        std::string owner;                 ///< Who may come back to it.
        std::optional<wire::PeerId> peer;  ///< None while it is only being kept.
        Clock::time_point keptUntil = {};
    };

    bool IsFull() const { return std::ssize(seats) >= info.access.maxPlayers; }
    wire::Player Published(const Seat& seat) const;
    void RequireMaster(int actor) const;
    void TellOthers(int actor, const wire::ServerMessage& message);
    /// Whether a packet from `sender` goes to `receiver` now, whose link may be falling behind.
    bool MayReach(int sender, int receiver, wire::PeerId peer, std::size_t bytes, wire::Reliability reliability);

    wire::Transport& transport;
    wire::RoomInfo info;  ///< Without its players, who are in `seats`.
    std::chrono::milliseconds timeToLive;
    bool publishUserIds;
    std::map<int, Seat> seats;  ///< By actor number.
    int lastActor = 0;
    std::map<std::pair<int, int>, std::size_t> shares;  ///< Reliable bytes this second, by sender and receiver.
    std::vector<wire::PeerId> receivers;                ///< Of the packet being sent, kept for its capacity.
};

}  // namespace zt::server
