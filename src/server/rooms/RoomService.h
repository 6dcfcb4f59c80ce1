#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "server/rooms/Admission.h"
#include "server/rooms/Room.h"

namespace zt::server {

/// Admits clients, matches them into rooms and keeps the lobbies' figures. Each region is a world of its own, though
/// all are served from here. A client that breaks the wire format or floods the service is disconnected; any other
/// mistake is answered with a `wire::Refusal`.
class RoomService {
public:
    /// Listens on `threads` UDP ports from `port` up, each sent from by a thread of its own.
    RoomService(const std::string& host, int port, Admission& admission, int threads = 1);

    int Port() const { return port; }
    /// Where the backend sends the next player: the first port that still has room for him, or the one that holds
    /// the fewest. Safe to call from any thread.
    int PortForNewcomer();
    /// Serves until `stopping` is set, then says farewell to every client.
    void Run(const std::atomic<bool>& stopping);

private:
    using Clock = Room::Clock;
    using Rooms = std::map<std::string, Room>;

    struct Connection {
        wire::PeerId peer = 0;
        std::uint32_t address = 0;
        Clock::time_point since;
        std::optional<Identity> identity;  ///< None until its ticket has been accepted.
        std::string owner;                 ///< Its account or, for a guest, its network address.
        std::string region;
        wire::Player player;
        Room* room = nullptr;
        wire::Statistics statistics;                  ///< As last sent.
        std::array<std::size_t, 2> spentBudget = {};  ///< This second, by `wire::Reliability`.
    };

    /// Thrown to end the connection whose packet is being handled.
    struct Expelled {
        wire::DisconnectCause cause;
    };

    /// Each socket is served by a thread of its own, and one at a time handles what they have brought.
    void Serve(int socket, const std::atomic<bool>& stopping);
    void Poll(int socket);
    void SayFarewell(int socket);
    void OnEvent(const wire::Transport::Event& event);
    void Receive(Connection& client, const wire::Transport::Event& event);
    void Dispatch(Connection& client, wire::ClientMessage message, wire::Reliability reliability);
    void Handle(Connection& client, const wire::Hello& hello);
    void Handle(Connection& client, const wire::SetProfile& profile);
    void Handle(Connection& client, const wire::SetKeepAlive& keepAlive);
    void Handle(Connection& client, const wire::CreateRoom& create);
    void Handle(Connection& client, const wire::JoinRoom& join);
    void Handle(Connection& client, const wire::JoinRandomRoom& wish);
    void Handle(Connection& client, const wire::LeaveRoom& leave);
    void Handle(Connection& client, const wire::AccessChange& change);
    void Handle(Connection& client, const wire::SceneChange& change);

    /// Ends a connection of the same guest under that user id as one that dropped out, keeping its seat.
    void ReplaceFormerConnection(const std::string& userId, const Connection& newcomer);
    bool IsUserIdTaken(const std::string& userId, const std::string& owner) const;
    Rooms& RoomsToEnter(const Connection& client);
    static Room& RoomOf(const Connection& client);
    static void Enter(Connection& client, Room& room);
    void Vacate(Connection& client, bool dropped);
    void Forget(wire::PeerId peer, bool dropped);
    void Expel(wire::PeerId peer, wire::DisconnectCause cause);
    void Send(const Connection& client, const wire::ServerMessage& message);

    void EverySecond();
    wire::Statistics StatisticsOf(const std::string& region);

    Admission& admission;
    std::mutex serving;  ///< Held while anything but the transport is touched.
    wire::Transport transport;
    int port;
    std::vector<int> ports;                           ///< By socket.
    std::unique_ptr<std::atomic<int>[]> connections;  ///< By socket, for the backend.
    std::atomic<unsigned> newcomers = 0;              ///< Takes turns among sockets that hold as many.
    std::unordered_map<wire::PeerId, Connection> clients;
    std::map<std::string, Rooms> regions;
};

}  // namespace zt::server
