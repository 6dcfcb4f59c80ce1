#include "server/rooms/RoomService.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "server/ServerLog.h"

namespace zt::server {
namespace {

using namespace std::chrono_literals;
using wire::DisconnectCause;
using wire::RefusalCode;
using wire::Reliability;
using EventKind = wire::Transport::Event::Kind;

/// Eight threads relay the poses of 1600 players, each of them busy some three tenths of the time.
constexpr int kMaxClients = 2000;
/// What one thread carries with a wide margin; past that, newcomers are spread over all. A thread handles what came
/// in one batch, so the more it carries, the longer the first pose of a batch waits for the others to be sent.
constexpr int kPlayersOnSocket = 200;
/// Room for a few more connections, so that they can be told that the service is full.
constexpr int kSparePeers = 24;
constexpr int kIdleWaitMs = 20;
/// A client asks for its ticket before it connects, so it greets within a round trip or two.
constexpr auto kTimeToSayHello = 5s;
constexpr int kShortestKeepAliveMs = 500;
constexpr int kLongestKeepAliveMs = 60'000;
constexpr std::string_view kBestRegion = "us";

/// A second's traffic of one client, for each kind of reliability. A packet costs its size and `kPacketCost`.
constexpr std::size_t kBudgetBytes = 1024 * 1024;
constexpr std::size_t kPacketCost = 128;
/// Sixteen of these still fit the packet that describes a room.
constexpr std::size_t kMaxProfileBytes = 2048;

/// The game tells a public room from a private one by a name of more than six characters.
std::string PublicRoomName() {
    constexpr std::size_t kLength = 16;
    return RandomToken().substr(0, kLength);
}

wire::Operation OperationOf(const wire::ClientMessage& message) {
    if (std::holds_alternative<wire::CreateRoom>(message)) return wire::Operation::CreateRoom;
    if (std::holds_alternative<wire::JoinRoom>(message)) return wire::Operation::JoinRoom;
    if (std::holds_alternative<wire::JoinRandomRoom>(message)) return wire::Operation::JoinRandomRoom;
    return wire::Operation::Other;
}

}  // namespace

RoomService::RoomService(const std::string& host, int port, Admission& admission, int threads)
    : admission(admission),
      transport(host, port, kMaxClients + kSparePeers, admission.Limits().connections, threads),
      port(transport.Port()),
      connections(std::make_unique<std::atomic<int>[]>(transport.Sockets())) {
    for (int socket = 0; socket < transport.Sockets(); ++socket) ports.push_back(transport.PortOf(socket));
}

int RoomService::PortForNewcomer() {
    // The players of a room mostly come together, so filling one socket before the next mostly keeps a room on one
    // thread, which then hands nothing to another.
    const int sockets = std::ssize(ports);
    for (int socket = 0; socket < sockets; ++socket) {
        if (connections[socket] < kPlayersOnSocket) return ports[socket];
    }
    const int first = static_cast<int>(newcomers++ % static_cast<unsigned>(sockets));
    int fewest = first;
    for (int step = 1; step < sockets; ++step) {
        const int socket = (first + step) % sockets;
        if (connections[socket] < connections[fewest]) fewest = socket;
    }
    return ports[fewest];
}

void RoomService::Run(const std::atomic<bool>& stopping) {
    std::vector<std::jthread> others;
    for (int socket = 1; socket < transport.Sockets(); ++socket) {
        others.emplace_back([this, socket, &stopping] { Serve(socket, stopping); });
    }
    auto nextSecond = Clock::now();
    while (!stopping) {
        Poll(0);
        if (Clock::now() < nextSecond) continue;
        nextSecond = Clock::now() + 1s;
        const std::lock_guard lock(serving);
        EverySecond();
    }
    SayFarewell(0);
}

void RoomService::Serve(int socket, const std::atomic<bool>& stopping) {
    while (!stopping) Poll(socket);
    SayFarewell(socket);
}

void RoomService::Poll(int socket) {
    transport.Poll(
        socket, kIdleWaitMs, [this](const auto& event) { OnEvent(event); }, &serving);
}

void RoomService::SayFarewell(int socket) {
    const std::lock_guard lock(serving);
    for (const auto& [peer, client] : clients) {
        if (transport.SocketOf(peer) == socket) transport.CloseNow(peer, DisconnectCause::ServerLogic);
    }
}

void RoomService::OnEvent(const wire::Transport::Event& event) {
    if (event.kind == EventKind::Connected) {
        if (std::ssize(clients) >= kMaxClients) return transport.Close(event.peer, DisconnectCause::TooManyUsers);
        const std::uint32_t address = transport.Address(event.peer);
        const auto isFrom = [&](auto& entry) { return entry.second.address == address; };
        const auto isStranger = [&](auto& entry) { return isFrom(entry) && !entry.second.identity; };
        // Each socket bounds those that shake hands from one address; this bounds them all.
        if (std::ranges::count_if(clients, isStranger) >= admission.Limits().strangers ||
            (admission.Limits().connections > 0 &&
             std::ranges::count_if(clients, isFrom) >= admission.Limits().connections)) {
            return transport.Close(event.peer, DisconnectCause::OperationLimit);
        }
        transport.SetTimeout(event.peer, wire::kDefaultKeepAliveMs);
        Connection& client = clients[event.peer];
        client.peer = event.peer;
        client.address = address;
        client.since = Clock::now();
        ++connections[transport.SocketOf(event.peer)];
        return;
    }
    const auto found = clients.find(event.peer);
    if (found == clients.end()) return;
    if (event.kind == EventKind::Closed) return Forget(event.peer, event.cause == DisconnectCause::None);
    try {
        Receive(found->second, event);
    } catch (const Expelled& expelled) {
        Expel(event.peer, expelled.cause);
    } catch (const wire::WireError&) {
        Expel(event.peer, DisconnectCause::ServerLogic);
    } catch (const std::exception& error) {
        LogError(std::string("A room operation failed: ") + error.what());
        Expel(event.peer, DisconnectCause::ServerReasonUnknown);
    }
}

void RoomService::Receive(Connection& client, const wire::Transport::Event& event) {
    std::size_t& spent = client.spentBudget.at(static_cast<std::size_t>(event.reliability));
    spent += event.packet.size() + kPacketCost;
    if (spent > kBudgetBytes) {
        if (event.reliability == Reliability::Reliable) throw Expelled{DisconnectCause::OperationLimit};
        return;
    }
    wire::ClientMessage message = wire::DecodeClientMessage(event.packet);
    if (std::holds_alternative<wire::Hello>(message) == client.identity.has_value()) {
        throw Expelled{DisconnectCause::OperationNotAllowed};
    }
    const wire::Operation operation = OperationOf(message);
    try {
        Dispatch(client, std::move(message), event.reliability);
    } catch (const Refused& refused) {
        // A pose may overtake or trail the leaving of its room; that is nobody's mistake.
        if (event.reliability == Reliability::Reliable)
            Send(client, wire::Refusal{operation, refused.code, refused.message});
    }
}

void RoomService::Dispatch(Connection& client, wire::ClientMessage message, Reliability reliability) {
    std::visit(
        [&]<class Message>(Message& content) {
            if constexpr (std::is_same_v<Message, wire::Relay>) {
                RoomOf(client).Relay(client.player.actor, std::move(content), reliability);
            } else {
                Handle(client, content);
            }
        },
        message);
}

void RoomService::Handle(Connection& client, const wire::Hello& hello) {
    const std::optional<Identity> identity = admission.Redeem(hello.ticket);
    if (!identity) throw Expelled{DisconnectCause::AuthenticationTicketExpired};
    if (std::ranges::find(wire::kRegions, hello.region) == wire::kRegions.end()) {
        throw Expelled{DisconnectCause::InvalidRegion};
    }
    client.owner = identity->Owner();
    const bool isAdministrator =
        std::ranges::find(wire::kAdministratorIds, hello.userId) != wire::kAdministratorIds.end();
    if (!wire::IsUserIdOf(hello.userId, identity->name) || (isAdministrator && !identity->staff)) {
        throw Expelled{DisconnectCause::CustomAuthenticationFailed};
    }
    ReplaceFormerConnection(hello.userId, client);
    // Taken since the ticket was drawn, by another who came at once or by a seat kept for a player who dropped out:
    // the player reads why before the connection ends.
    if (IsUserIdTaken(hello.userId, client.owner) || !admission.Hold(*identity)) {
        Send(client, wire::Refusal{wire::Operation::Other, RefusalCode::NameTaken, std::string(kNicknameInUse)});
        throw Expelled{DisconnectCause::CustomAuthenticationFailed};
    }
    client.identity = identity;
    client.region = hello.region.empty() ? kBestRegion : hello.region;
    client.player.nickname = identity->Nickname();
    client.player.userId = hello.userId;
    Send(client, wire::Welcome{client.region});
    Send(client, client.statistics = StatisticsOf(client.region));
}

void RoomService::Handle(Connection& client, const wire::SetProfile& profile) {
    if (Encode(wire::ClientMessage(profile)).size() > kMaxProfileBytes) {
        throw Refused{RefusalCode::Invalid, "The player's properties are too large."};
    }
    if (profile.nickname != client.player.nickname && !admission.MayUseNickname(*client.identity, profile.nickname)) {
        throw Refused{RefusalCode::NameTaken, "That nickname cannot be used."};
    }
    client.player.nickname = profile.nickname;
    client.player.properties = profile.properties;
    if (client.room) client.room->SetProfile(client.player.actor, profile);
}

void RoomService::Handle(Connection& client, const wire::SetKeepAlive& keepAlive) {
    transport.SetTimeout(client.peer, std::clamp(keepAlive.milliseconds, kShortestKeepAliveMs, kLongestKeepAliveMs));
}

void RoomService::Handle(Connection& client, const wire::CreateRoom& create) {
    Rooms& rooms = RoomsToEnter(client);
    if (create.name.empty()) throw Refused{RefusalCode::Invalid, "A room needs a name."};
    const auto [entry, isNew] = rooms.try_emplace(create.name, transport, create.name, "", create.options);
    if (!isNew) throw Refused{RefusalCode::NameTaken, "A room with that code already exists."};
    Enter(client, entry->second);
}

void RoomService::Handle(Connection& client, const wire::JoinRoom& join) {
    Rooms& rooms = RoomsToEnter(client);
    const auto entry = rooms.find(join.name);
    if (entry == rooms.end()) throw Refused{RefusalCode::NoSuchRoom, "There is no room with that code."};
    Enter(client, entry->second);
}

void RoomService::Handle(Connection& client, const wire::JoinRandomRoom& wish) {
    if (!admission.MayPlayPublic(*client.identity)) {
        throw Refused{RefusalCode::Invalid, "Public play needs an account. Please login, or play in a private room."};
    }
    Rooms& rooms = RoomsToEnter(client);
    Room* fullest = nullptr;
    for (auto& [name, room] : rooms) {
        if (room.Matches(wish) && (!fullest || room.PlayerCount() > fullest->PlayerCount())) fullest = &room;
    }
    if (!fullest) {
        const std::string name = PublicRoomName();
        fullest = &rooms.try_emplace(name, transport, name, wish.lobby, wish.options).first->second;
    }
    Enter(client, *fullest);
}

void RoomService::Handle(Connection& client, const wire::LeaveRoom&) {
    // Outside a room this cancels a join that was refused meanwhile, and the client waits for the same answer.
    Vacate(client, false);
    Send(client, wire::RoomLeft{});
}

void RoomService::Handle(Connection& client, const wire::AccessChange& change) {
    RoomOf(client).Change(client.player.actor, change);
}

void RoomService::Handle(Connection& client, const wire::SceneChange& change) {
    RoomOf(client).Change(client.player.actor, change);
}

void RoomService::ReplaceFormerConnection(const std::string& userId, const Connection& newcomer) {
    // A player whose link stopped answering may give up on it before the service does, and then no farewell reaches
    // it: the one who shows the same guest's key is that player, and his former connection has dropped out.
    const auto former = std::ranges::find_if(clients, [&](const auto& entry) {
        const Connection& other = entry.second;
        return other.peer != newcomer.peer && other.identity && other.identity->guest &&
               other.player.userId == userId && other.owner == newcomer.owner;
    });
    if (former == clients.end()) return;
    const wire::PeerId peer = former->first;
    Forget(peer, true);
    transport.Close(peer, DisconnectCause::ServerLogic);
}

bool RoomService::IsUserIdTaken(const std::string& userId, const std::string& owner) const {
    for (const auto& [region, rooms] : regions) {
        for (const auto& [name, room] : rooms) {
            if (room.HoldsForAnother(userId, owner)) return true;
        }
    }
    return std::ranges::any_of(clients, [&](auto& entry) { return entry.second.player.userId == userId; });
}

RoomService::Rooms& RoomService::RoomsToEnter(const Connection& client) {
    if (client.room) throw Refused{RefusalCode::WrongState, "You are already in a room."};
    return regions[client.region];
}

Room& RoomService::RoomOf(const Connection& client) {
    if (!client.room) throw Refused{RefusalCode::WrongState, "You are not in a room."};
    return *client.room;
}

void RoomService::Enter(Connection& client, Room& room) {
    client.player.actor = room.Join(client.peer, client.player, client.owner);
    client.room = &room;
}

void RoomService::Vacate(Connection& client, bool dropped) {
    Room* room = std::exchange(client.room, nullptr);
    if (!room) return;
    room->Leave(client.player.actor, dropped);
    if (room->IsAbandoned())
        std::erase_if(regions[client.region], [room](auto& entry) { return &entry.second == room; });
}

void RoomService::Forget(wire::PeerId peer, bool dropped) {
    Connection& client = clients.at(peer);
    const auto seatKept = dropped && client.room ? client.room->TimeToLive() : std::chrono::milliseconds(0);
    Vacate(client, dropped);
    if (client.identity) admission.Release(*client.identity, seatKept);
    --connections[transport.SocketOf(peer)];
    clients.erase(peer);
}

void RoomService::Expel(wire::PeerId peer, DisconnectCause cause) {
    Forget(peer, false);
    transport.Close(peer, cause);
}

void RoomService::Send(const Connection& client, const wire::ServerMessage& message) {
    transport.Send(client.peer, Encode(message), Reliability::Reliable);
}

void RoomService::EverySecond() {
    std::map<std::string, wire::Statistics> statistics;
    for (auto& [region, rooms] : regions) {
        for (auto& [name, room] : rooms) room.EverySecond();
        std::erase_if(rooms, [](auto& entry) { return entry.second.IsAbandoned(); });
        statistics[region] = StatisticsOf(region);
    }
    for (auto next = clients.begin(); next != clients.end();) {
        Connection& client = next++->second;
        client.spentBudget = {};
        if (!client.identity) {
            if (Clock::now() - client.since > kTimeToSayHello) Expel(client.peer, DisconnectCause::ServerTimeout);
        } else if (!client.room && client.statistics != statistics[client.region]) {
            Send(client, client.statistics = statistics[client.region]);
        }
    }
}

wire::Statistics RoomService::StatisticsOf(const std::string& region) {
    const Rooms& rooms = regions[region];
    std::map<std::string, int> lobbies;
    for (const auto& [name, room] : rooms) lobbies[room.Lobby()] += room.PlayerCount();

    wire::Statistics statistics;
    statistics.players =
        static_cast<int>(std::ranges::count(clients, region, [](auto& entry) -> auto& { return entry.second.region; }));
    statistics.rooms = static_cast<int>(rooms.size());
    for (const auto& [name, players] : lobbies) statistics.lobbies.push_back({name, players});
    // Clients name the lobbies, so there may be more than a packet holds.
    std::ranges::stable_sort(statistics.lobbies, std::greater(), &wire::LobbyInfo::players);
    statistics.lobbies.resize(std::min(statistics.lobbies.size(), wire::kMaxEntries));
    return statistics;
}

}  // namespace zt::server
