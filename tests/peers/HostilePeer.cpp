#include "peers/HostilePeer.h"

#include <chrono>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Strings.h"
#include "peers/FoulPlay.h"
#include "wire/Names.h"

namespace zt::hostile {
namespace {

using namespace std::chrono_literals;
using wire::Reliability;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = 5s;
/// How long the service may take to refuse a probe or put it out. Beside a play, the rooms also take the other attacks,
/// all on the one socket that a relay reaches, and on a busy machine their answer once came after five seconds.
constexpr auto kAnswerPatience = 15s;
/// An honest player reports ready when the room's countdown has run out.
constexpr auto kReadyCountdown = 10s;
/// Each foul player's nickname starts so, and a victim's never does.
constexpr std::string_view kFoulName = "Foul";
/// Every school has loaded by then, and hears what it is sent.
constexpr auto kSchoolLoads = 20s;
/// More than every player of a full room takes in reliably in a second over a poor link: the service must make the
/// foul player bear it, and drop none of the others for falling behind.
constexpr std::size_t kFoulBytesPerSecond = 96 * 1024;
constexpr int kFoulPerTick = 8;
constexpr int kFloodPosesPerTick = 30;
constexpr auto kFloodLength = 5s;
constexpr auto kQuietLength = 40s;
constexpr auto kPoseInterval = 100ms;
constexpr std::string_view kLetters = "hosti";

sockaddr_in AddressOf(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    return address;
}

/// A datagram that is no packet of the transport at all.
void SendDatagram(const std::string& from, int port, const std::string& bytes) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in local = AddressOf(from, 0);
    const sockaddr_in target = AddressOf("127.0.0.1", port);
    bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    close(socket);
}

std::string Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

}  // namespace

/// One connection of the hostile peer, from its own address.
struct HostilePeer::Session {
    Session(const std::string& from, int port) : transport(from, 0, 1) { transport.Connect("127.0.0.1", port); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    /// Leaves at once, so that the next probe finds a seat.
    ~Session() {
        if (connected && !closed) transport.CloseNow(0, wire::DisconnectCause::ClientLogic);
    }

    /// Until `done` holds for a message from the service, or the connection ends, or `enough` holds.
    bool AwaitMessage(
        const std::function<bool(const wire::ServerMessage&)>& done,
        const std::function<bool()>& enough = [] { return false; }, Clock::duration patience = kPatience) {
        bool found = false;
        const auto deadline = Clock::now() + patience;
        while (!found && !closed && !enough() && Clock::now() < deadline) {
            transport.Poll(10, [&](const wire::Transport::Event& event) {
                if (event.kind == wire::Transport::Event::Kind::Connected) connected = true;
                if (event.kind == wire::Transport::Event::Kind::Closed) closed = event.cause;
                if (event.kind != wire::Transport::Event::Kind::Received || found) return;
                try {
                    const wire::ServerMessage message = wire::DecodeServerMessage(event.packet);
                    if (const auto* refusal = std::get_if<wire::Refusal>(&message)) lastRefusal = refusal->message;
                    found = done(message);
                } catch (const wire::WireError&) {
                }
            });
        }
        return found;
    }

    /// Answers the service, so that it keeps this connection, and all that it holds, while others are tried.
    void KeepUp() {
        transport.Poll(0, [this](const wire::Transport::Event& event) {
            if (event.kind == wire::Transport::Event::Kind::Closed) closed = event.cause;
        });
    }

    bool IsMaster() const { return actor != 0 && actor == room.master; }

    bool AwaitConnected() {
        AwaitMessage([](const auto&) { return false; }, [this] { return connected; });
        return connected;
    }

    void Send(const wire::ClientMessage& message, Reliability reliability = Reliability::Reliable) {
        transport.Send(0, wire::Encode(message), reliability);
    }

    /// The service refused the last message, or put this connection out.
    HostilePeer::Probe Outcome(std::string what) {
        lastRefusal.reset();
        const bool refused =
            AwaitMessage([](const auto& message) { return std::holds_alternative<wire::Refusal>(message); },
                         [] { return false; }, kAnswerPatience);
        if (refused) return {std::move(what), true, "refused: " + *lastRefusal};
        if (closed) return {std::move(what), true, format("put out, cause {}", static_cast<int>(*closed))};
        return {std::move(what), false, "let through"};
    }

    wire::Transport transport;
    bool connected = false;
    std::optional<wire::DisconnectCause> closed;
    std::optional<std::string> lastRefusal;
    wire::RoomInfo room;  ///< As it was on entering.
    int actor = 0;        ///< Its own, on entering.
};

HostilePeer::HostilePeer(std::string backend, std::string from) : from(std::move(from)) {
    // http://HOST:PORT/PATH
    const std::string rest = backend.substr(backend.find("//") + 2);
    const std::string authority = rest.substr(0, rest.find('/'));
    basePath = rest.substr(authority.size());
    backendHost = authority.substr(0, authority.find(':'));
    backendPort = ParseInt(authority.substr(authority.find(':') + 1)).value_or(0);
}

std::string HostilePeer::Get(const std::string& path, int* status) const {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in local = AddressOf(from, 0);
    const sockaddr_in target = AddressOf(backendHost, backendPort);
    std::string answer;
    if (bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
        connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
        const std::string request =
            format("GET {}{} HTTP/1.1\r\nHost: {}\r\nConnection: close\r\n\r\n", basePath, path, backendHost);
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = recv(socket, buffer.data(), buffer.size(), 0)) > 0;)
            answer.append(buffer.data(), got);
    }
    close(socket);
    if (status) *status = answer.size() > 12 ? ParseInt(answer.substr(9, 3)).value_or(0) : 0;
    const auto body = answer.find("\r\n\r\n");
    return body == std::string::npos ? "" : answer.substr(body + 4);
}

std::optional<std::pair<std::string, int>> HostilePeer::Ticket(const std::string& nickname) {
    const auto answer = nlohmann::json::parse(Get("roomTicket?u=" + nickname), nullptr, false);
    if (!answer.is_object() || !answer.contains("ticket")) return std::nullopt;
    return std::pair{answer["ticket"].get<std::string>(), answer["port"].get<int>()};
}

std::unique_ptr<HostilePeer::Session> HostilePeer::Enter(const std::string& nickname, const std::string& userId,
                                                         const std::string& room) {
    const auto ticket = Ticket(nickname);
    if (!ticket) return nullptr;
    auto session = std::make_unique<Session>(from, ticket->second);
    if (!session->AwaitConnected()) return nullptr;
    session->Send(wire::Hello{ticket->first, userId, "us"});
    if (!session->AwaitMessage([](const auto& message) { return std::holds_alternative<wire::Welcome>(message); }))
        return nullptr;
    if (room.empty()) return session;
    // A room of its own is made by whoever comes first.
    const bool own = room.starts_with(kOwnRoom);
    session->Send(own ? wire::ClientMessage(wire::CreateRoom{room, {}}) : wire::JoinRoom{room});
    Session& entering = *session;
    const auto joined = [&entering](const wire::ServerMessage& message) {
        const auto* room = std::get_if<wire::RoomJoined>(&message);
        if (room) {
            entering.room = room->room;
            entering.actor = room->actor;
        }
        return room != nullptr;
    };
    if (!session->AwaitMessage(joined)) {
        if (!own) return nullptr;
        session->Send(wire::JoinRoom{room});
        if (!session->AwaitMessage(joined)) return nullptr;
    }
    return session;
}

void HostilePeer::StaySilent(int connections, std::stop_token stop) {
    const auto ticket = Ticket(format("Mute{}", ++guests));
    const int port = ticket ? ticket->second : 0;
    wire::Transport transport(from, 0, connections);
    int open = 0;
    while (!stop.stop_requested()) {
        for (; open < connections; ++open) transport.Connect("127.0.0.1", port);
        transport.Poll(10, [&](const wire::Transport::Event& event) {
            if (event.kind == wire::Transport::Event::Kind::Closed) --open;
        });
    }
}

int HostilePeer::AskForTickets(int requests) {
    int granted = 0;
    for (int request = 0; request < requests; ++request) granted += Ticket(format("Swarm{}", request)).has_value();
    return granted;
}

void HostilePeer::StopReading(const std::string& room, std::stop_token stop) {
    std::unique_ptr<Session> session = Enter("Deaf", wire::MakeUserId("Deaf", kLetters), room);
    if (!session) return;
    session->Send(wire::SetKeepAlive{60'000});
    session->transport.Flush();
    while (!stop.stop_requested()) std::this_thread::sleep_for(10ms);
}

void HostilePeer::Flood(const std::string& room, std::stop_token stop) {
    const wire::Relay relay{.receivers = wire::Receivers::Others,
                            .content = {.call = "Flood", .payload = std::string(4000, 'x')}};
    while (!stop.stop_requested()) {
        const std::string name = format("Flood{}", ++guests);
        std::unique_ptr<Session> session = Enter(name, wire::MakeUserId(name, kLetters), room);
        if (!session) {
            std::this_thread::sleep_for(100ms);
            continue;
        }
        while (!stop.stop_requested() && !session->closed) {
            for (int burst = 0; burst < 100; ++burst) {
                session->Send(relay, burst % 2 == 0 ? Reliability::Reliable : Reliability::Unreliable);
            }
            session->transport.Poll(0, [&](const wire::Transport::Event& event) {
                if (event.kind == wire::Transport::Event::Kind::Closed) session->closed = event.cause;
            });
        }
    }
}

void HostilePeer::PlayFoul(const std::string& room, std::stop_token stop) {
    Stage stage{.nickname = format("{}{}{}", wire::kGuestMark, kFoulName, from.substr(from.rfind('.') + 1))};
    const std::string name = stage.nickname.substr(wire::kGuestMark.size());
    stage.userId = wire::MakeUserId(name, kLetters);
    std::unique_ptr<Session> session;
    while (!room.empty() && !stop.stop_requested() && !(session = Enter(name, stage.userId, room)))
        std::this_thread::sleep_for(1s);
    if (!session) return;
    stage.actor = session->actor;
    session->Send(wire::SetProfile{stage.nickname, {{"device", "Linux"}}});
    std::map<int, wire::Player> players;
    for (const wire::Player& player : session->room.players) players[player.actor] = player;

    std::optional<Clock::time_point> ready, started;
    std::vector<wire::Content> foul;
    std::size_t nextFoul = 0;
    int rounds = 0, fouls = 0, poses = 0, refusals = 0;
    std::string notFinite = "never tried";
    auto phaseEnds = Clock::now(), nextPose = Clock::now(), second = Clock::now();
    std::size_t spent = 0;
    enum class Phase { Waiting, Foul, Flood, Quiet } phase = Phase::Waiting;
    const auto send = [&](const wire::Content& content, Reliability reliability) {
        const wire::Bytes packet = wire::Encode(wire::ClientMessage(wire::Relay{.content = content}));
        spent += packet.size();
        session->transport.Send(0, packet, reliability);
    };
    while (!stop.stop_requested() && !session->closed) {
        session->transport.Poll(10, [&](const wire::Transport::Event& event) {
            if (event.kind == wire::Transport::Event::Kind::Closed) session->closed = event.cause;
            if (event.kind != wire::Transport::Event::Kind::Received) return;
            wire::ServerMessage message;
            try {
                message = wire::DecodeServerMessage(event.packet);
            } catch (const wire::WireError&) {
                return;
            }
            if (const auto* entered = std::get_if<wire::PlayerEntered>(&message))
                players[entered->player.actor] = entered->player;
            if (const auto* left = std::get_if<wire::PlayerLeft>(&message); left && !left->seatKept)
                players.erase(left->player.actor);
            if (std::holds_alternative<wire::Refusal>(message)) ++refusals;
            const auto* delivery = std::get_if<wire::Delivery>(&message);
            if (!delivery) return;
            if (delivery->content.call == "ReadyEnabled") ready = Clock::now() + kReadyCountdown;
            if (delivery->content.call == "StartGame" && !started) started = Clock::now();
        });
        const auto now = Clock::now();
        if (now >= second) {
            second = now + 1s;
            spent = 0;
        }
        if (ready && now >= *ready) {
            ready.reset();
            session->Send(wire::Relay{.receivers = wire::Receivers::Master, .content = {.call = "OtherPlayerReady"}});
        }
        if (!started || now < *started + kSchoolLoads) continue;
        if (phase == Phase::Waiting || (phase == Phase::Quiet && now >= phaseEnds)) {
            // The victim is the first honest player still in the room: the master, as long as he stays.
            const auto victim = std::ranges::find_if(players, [&](const auto& entry) {
                return entry.first != stage.actor && entry.second.nickname.find(kFoulName) == std::string::npos;
            });
            stage.victim = victim == players.end() ? wire::Player{.actor = stage.actor} : victim->second;
            stage.victimMark = stage.victim.nickname;
            foul = FoulMessages(stage);
            nextFoul = 0;
            phase = Phase::Foul;
            ++rounds;
        }
        if (phase == Phase::Foul) {
            for (int count = 0; count < kFoulPerTick && nextFoul < foul.size() && spent < kFoulBytesPerSecond;
                 ++count, ++fouls)
                send(foul[nextFoul++], Reliability::Reliable);
            if (nextFoul == foul.size()) {
                phase = Phase::Flood;
                phaseEnds = now + kFloodLength;
            }
        } else if (phase == Phase::Flood) {
            for (int count = 0; count < kFloodPosesPerTick; ++count, ++poses)
                send(Pose(stage, poses), Reliability::Unreliable);
            if (now >= phaseEnds) {
                phase = Phase::Quiet;
                phaseEnds = now + kQuietLength;
                // From a second connection, since the service puts out whoever sends it.
                const std::string other = format("{}n{}", name, rounds);
                if (std::unique_ptr<Session> side = Enter(other, wire::MakeUserId(other, kLetters), "")) {
                    side->transport.Send(0, NotFinite(stage), Reliability::Reliable);
                    notFinite = side->Outcome("").seen;
                }
            }
        }
        if (now >= nextPose) {
            nextPose = now + kPoseInterval;
            send(Pose(stage, poses++), Reliability::Unreliable);
        }
    }
    std::cout << format(
                     "{} played foul: {} wrong messages in {} rounds, {} of them refused by the service, and {} "
                     "poses; a number that is not one: {}; {}\n",
                     name, fouls, rounds, refusals, poses, notFinite,
                     session->closed ? format("put out, cause {}", static_cast<int>(*session->closed))
                                     : std::string("still in the room"))
              << std::flush;
}

std::vector<HostilePeer::Probe> HostilePeer::Misbehave(Victim victim) {
    std::vector<Probe> probes;
    const std::string name = format("Rogue{}", ++guests);
    // A room that is closed or full by now is stood in for by one of its own, whose host is the victim.
    std::unique_ptr<Session> host;
    const std::string ownRoom = std::string(kOwnRoom) + name;
    if (victim.userId.empty()) {
        const std::string scout = name + "s";
        const std::unique_ptr<Session> session = Enter(scout, wire::MakeUserId(scout, kLetters), victim.room);
        if (session && !session->room.players.empty()) {
            victim.nickname = session->room.players.front().nickname;
            if (victim.nickname.starts_with(wire::kGuestMark)) victim.nickname.erase(0, wire::kGuestMark.size());
            victim.userId = session->room.players.front().userId;
        } else {
            victim = {ownRoom, name + "h", wire::MakeUserId(name + "h", kLetters)};
            host = Enter(victim.nickname, victim.userId, ownRoom);
            if (!host) return {{"opening a room of its own", false, "refused"}};
        }
    }
    const auto ticketRefused = [&](const std::string& what, const std::string& nickname) {
        const bool refused = !Ticket(nickname);
        probes.push_back({what, refused, refused ? "no ticket" : "a ticket"});
    };
    // Each of these puts the connection out.
    const auto expelled = [&](const std::string& what, const std::function<void(Session&, const std::string&)>& act) {
        const auto ticket = Ticket(format("{}x{}", name, probes.size()));
        if (!ticket) return probes.push_back({what, false, "no ticket to try it with"});
        Session session(from, ticket->second);
        if (!session.AwaitConnected()) return probes.push_back({what, false, "no connection to try it on"});
        act(session, ticket->first);
        probes.push_back(session.Outcome(what));
    };
    // Each with a name of its own, since a connection that is left holds its name until it times out.
    const auto enterAgain = [&](const std::string& room) {
        const std::string nickname = format("{}y{}", name, ++guests);
        return Enter(nickname, wire::MakeUserId(nickname, kLetters), room);
    };
    // A room that has closed meanwhile is stood in for by one of its own, which a host holds first.
    const auto openOwnRoom = [&] {
        if (!host) host = Enter(name + "h", wire::MakeUserId(name + "h", kLetters), ownRoom);
        return host != nullptr;
    };
    const auto inRoom = [&](const std::string& what, const wire::ClientMessage& message, bool outside = false) {
        if (host) host->KeepUp();
        std::unique_ptr<Session> session = enterAgain(outside ? "" : victim.room);
        if (!session && !outside && openOwnRoom()) session = enterAgain(ownRoom);
        // One that found the room empty is its master: it holds the room while another tries what the master may.
        std::unique_ptr<Session> holder;
        if (session && !outside && session->IsMaster()) {
            holder = std::move(session);
            session = enterAgain(holder->room.name);
        }
        if (host) host->KeepUp();
        if (!session) return probes.push_back({what, false, "could not enter the room"});
        if (!outside && session->IsMaster()) return probes.push_back({what, false, "entered only as the master"});
        session->Send(message);
        probes.push_back(session->Outcome(what));
    };

    ticketRefused("a guest ticket for the victim's name", victim.nickname);
    ticketRefused("a guest ticket for an administrator's name", Split(wire::kAdministratorIds[0], ':')[1]);
    ticketRefused("a guest ticket for a name with markup", "<b>Boss</b>");
    expelled("a forged ticket", [](Session& session, const std::string&) {
        session.Send(wire::Hello{"forged", "n_l:Rogue:hosti", "us"});
    });
    expelled("the victim's user id", [&](Session& session, const std::string& ticket) {
        session.Send(wire::Hello{ticket, victim.userId, "us"});
    });
    expelled("an administrator's user id", [&](Session& session, const std::string& ticket) {
        session.Send(wire::Hello{ticket, std::string(wire::kAdministratorIds[0]), "us"});
    });
    expelled("a room message before greeting",
             [&](Session& session, const std::string&) { session.Send(wire::JoinRoom{victim.room}); });
    expelled("a packet that is no message", [&](Session& session, const std::string& ticket) {
        session.Send(wire::Hello{ticket, format("n_l:{}x{}:hosti", name, probes.size()), "us"});
        session.transport.Send(0, wire::Bytes{0xff, 0x13, 0x37}, Reliability::Reliable);
    });
    expelled("random bytes", [&](Session& session, const std::string&) {
        const std::string noise = Noise(900, 7);
        session.transport.Send(0, wire::Bytes(noise.begin(), noise.end()), Reliability::Reliable);
    });
    expelled("a flood of the largest messages", [&](Session& session, const std::string& ticket) {
        session.Send(wire::Hello{ticket, format("n_l:{}x{}:hosti", name, probes.size()), "us"});
        const wire::Relay large{.content = {.payload = wire::List{std::string(30'000, 'x'), std::string(30'000, 'y')}}};
        for (int copy = 0; copy < 100; ++copy) session.Send(large);
    });
    for (const std::size_t size : {65'507UL, 12UL, 1UL})
        SendDatagram(from, Ticket(name + "d")->second, Noise(size, size));

    inRoom("the victim's nickname", wire::SetProfile{std::string(wire::kGuestMark) + victim.nickname, {}});
    inRoom("oversized properties",
           wire::SetProfile{std::string(wire::kGuestMark) + name, {{"avatar", std::string(4000, 'a')}}});
    inRoom("the master's call to start",
           wire::Relay{.receivers = wire::Receivers::All, .content = {.call = "StartGame"}});
    inRoom("the master's snapshot for latecomers",
           wire::Relay{.receivers = wire::Receivers::Others, .content = {.code = 30}});
    inRoom("closing the room", wire::AccessChange{{.maxPlayers = 2, .open = false}});
    inRoom("loading a scene for all", wire::SceneChange{"School"});
    inRoom("a room of a thousand", wire::CreateRoom{"999999", {.access = {.maxPlayers = 1000}}}, true);
    inRoom("a room with a name of a hundred letters", wire::CreateRoom{std::string(100, 'n'), {}}, true);
    // What the service sends, as if from it: a delivery that names the victim as its sender.
    std::unique_ptr<Session> forger = enterAgain(victim.room);
    if (forger) {
        const wire::Delivery forged{1, {.call = "QEN_Action", .payload = victim.userId}};
        forger->transport.Send(0, wire::Encode(wire::ServerMessage(forged)), Reliability::Reliable);
        probes.push_back(forger->Outcome("a delivery with a forged sender"));
    }
    return probes;
}

}  // namespace zt::hostile
