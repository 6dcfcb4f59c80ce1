#include "wire/Transport.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zt::wire {
namespace {

/// One channel for each `Reliability`, so that a lost reliable packet holds up no pose.
constexpr std::size_t kChannels = 2;
constexpr std::size_t kMaxWaitingBytes = 32 * kMaxPacketBytes;
constexpr int kServerSocketBufferBytes = 4 * 1024 * 1024;
/// Counting a peer's backlog walks its queue, so it is done only after this much more was queued, or for a congested
/// peer at most this often.
constexpr std::size_t kBacklogCheckBytes = 16 * 1024;
constexpr enet_uint32 kCongestionCheckMs = 20;
/// How long a socket that is only handed errands goes without a service.
constexpr enet_uint32 kLongestUnservicedMs = 5;
/// A peer that has acknowledged nothing for this long has stopped reading, or is gone.
constexpr enet_uint32 kReadingMs = 1000;

DisconnectCause ToCause(enet_uint32 number) {
    const bool known = number <= static_cast<enet_uint32>(DisconnectCause::Last);
    return known ? static_cast<DisconnectCause>(number) : DisconnectCause::ServerReasonUnknown;
}

/// What a socket's thread is asked to do once its handlers are done, by any thread.
struct Errand {
    enum class Kind : std::uint8_t { Send, Close, CloseNow, Timeout };
    Kind kind;
    PeerId peer;
    ENetPacket* packet = nullptr;  ///< Send: shared by the errands that follow it with the same packet.
    Reliability reliability = Reliability::Reliable;
    int value = 0;  ///< Close, CloseNow: the cause; Timeout: the milliseconds.
};

}  // namespace

struct Transport::Host {
    using EnetPointer = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

    /// What waits for a peer, counted now and then: never less than what really waits.
    struct Queue {
        std::size_t counted = 0;
        std::size_t uncounted = 0;  ///< Queued since.
        enet_uint32 countedAt = 0;
        std::size_t Bound() const { return counted + uncounted; }
    };

    /// One socket and what its thread alone touches, but for the errands, which come in under the lock.
    struct Socket {
        EnetPointer enet{nullptr, enet_host_destroy};
        std::vector<PeerId> dropped;  ///< For lack of acknowledgements, and not told yet.
        enet_uint32 congestionCountedAt = 0;
        enet_uint32 servicedAt = 0;
        std::atomic<std::thread::id> owner;
        int wake = -1;  ///< An event that the errands raise.
        std::mutex mutex;
        std::vector<Errand> errands;
        bool woken = false;
        std::atomic<bool> handed = false;  ///< Whether errands wait, read without the mutex.
        std::vector<Errand> running;       ///< The errands being run, kept for their capacity.

        ~Socket() {
            if (wake >= 0) close(wake);
        }
    };

    Host(const ENetAddress* address, int sockets, int peersOnSocket) : serving(address != nullptr) {
        static const bool initialized = enet_initialize() == 0;
        for (int index = 0; index < sockets; ++index) {
            ENetAddress next = address ? *address : ENetAddress{};
            if (address && address->port != 0) next.port = static_cast<enet_uint16>(address->port + index);
            ENetHost* enet =
                initialized ? enet_host_create(address ? &next : nullptr, peersOnSocket, kChannels, 0, 0) : nullptr;
            if (!enet) throw std::runtime_error("Cannot open the UDP port for rooms.");
            Socket& socket = *this->sockets.emplace_back(std::make_unique<Socket>());
            socket.enet.reset(enet);
            enet->maximumPacketSize = kMaxPacketBytes;
            enet->maximumWaitingData = kMaxWaitingBytes;
            // A datagram damaged on the way is dropped, as if lost, and never read as something else.
            enet->checksum = enet_crc32;
            if (sockets > 1 && (socket.wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) < 0) {
                throw std::runtime_error("Cannot make an event for the rooms' threads.");
            }
        }
        const std::size_t peers = this->sockets.size() * static_cast<std::size_t>(peersOnSocket);
        queues.resize(peers);
        congested = std::make_unique<std::atomic<bool>[]>(peers);
    }

    int PeersOnSocket() const { return static_cast<int>(sockets.front()->enet->peerCount); }
    std::size_t SocketOf(PeerId peer) const { return static_cast<std::size_t>(peer / PeersOnSocket()); }
    ENetHost& Enet(PeerId peer) const { return *sockets[SocketOf(peer)]->enet; }
    ENetPeer* Peer(PeerId peer) const { return &Enet(peer).peers[peer % PeersOnSocket()]; }

    PeerId IdOf(std::size_t socket, const ENetPeer& peer) const {
        return static_cast<PeerId>(socket) * PeersOnSocket() + static_cast<PeerId>(peer.incomingPeerID);
    }

    /// Whether the calling thread may touch the peer itself.
    bool Owns(PeerId peer) const {
        return sockets.size() == 1 || sockets[SocketOf(peer)]->owner.load() == std::this_thread::get_id();
    }

    Queue& Count(PeerId peer) {
        Queue& queue = queues[peer];
        queue = {Backlog(*Peer(peer)), 0, Enet(peer).serviceTime};
        return queue;
    }

    /// What waits to be sent or acknowledged.
    static std::size_t Backlog(ENetPeer& peer) {
        std::size_t bytes = 0;
        for (ENetList* list : {&peer.outgoingCommands, &peer.sentReliableCommands}) {
            for (ENetListIterator node = enet_list_begin(list); node != enet_list_end(list);
                 node = enet_list_next(node)) {
                bytes += reinterpret_cast<ENetOutgoingCommand*>(node)->fragmentLength;
            }
        }
        return bytes;
    }

    /// Drops a peer that does not keep up. The library tells nobody of a peer that it drops at once, so this does.
    void Overflow(PeerId peer) {
        enet_peer_disconnect_now(Peer(peer), static_cast<enet_uint32>(DisconnectCause::ClientTimeout));
        sockets[SocketOf(peer)]->dropped.push_back(peer);
    }

    /// Queues the packet for a peer of the caller's socket, and drops one that has let too much pile up.
    void Enqueue(PeerId peer, ENetPacket* packet, Reliability reliability) {
        if (Peer(peer)->state != ENET_PEER_STATE_CONNECTED) return;
        if (serving) {
            Queue& queue = queues[peer];
            queue.uncounted += packet->dataLength;
            if (queue.uncounted > kBacklogCheckBytes && Count(peer).counted > kMaxBacklogBytes) return Overflow(peer);
        }
        enet_peer_send(Peer(peer), static_cast<enet_uint8>(reliability), packet);
    }

    /// Whether more than `kCongestedBytes` wait for a peer that still reads; worked out for a whole socket at once,
    /// since threads of other sockets ask.
    void CountCongestion(std::size_t index) {
        Socket& socket = *sockets[index];
        const enet_uint32 now = socket.enet->serviceTime;
        // Both times are of the library's clock, which only counts up.
        if (now - socket.congestionCountedAt < kCongestionCheckMs) return;
        socket.congestionCountedAt = now;
        for (std::size_t local = 0; local < socket.enet->peerCount; ++local) {
            const ENetPeer& target = socket.enet->peers[local];
            const PeerId peer = IdOf(index, target);
            bool isCongested = false;
            if (target.state == ENET_PEER_STATE_CONNECTED && queues[peer].Bound() > kCongestedBytes) {
                const std::size_t counted = Count(peer).counted;
                // The count starts what is queued afresh, so it also holds the backlog limit.
                if (counted > kMaxBacklogBytes) Overflow(peer);
                isCongested = counted > kCongestedBytes && now - target.lastReceiveTime < kReadingMs;
            }
            congested[peer].store(isCongested, std::memory_order_relaxed);
        }
    }

    void Hand(std::size_t index, std::span<const Errand> errands) {
        Socket& socket = *sockets[index];
        bool wake = false;
        {
            const std::lock_guard lock(socket.mutex);
            socket.errands.insert(socket.errands.end(), errands.begin(), errands.end());
            wake = !std::exchange(socket.woken, true);
            socket.handed = true;
        }
        // Its own thread runs them before it waits again.
        if (wake && socket.owner.load() != std::this_thread::get_id()) wakesDue.push_back(&socket);
    }

    /// Wakes the sockets that were handed errands; done outside the handlers, which run one at a time.
    static void Wake() {
        constexpr std::uint64_t kOne = 1;
        for (const Socket* socket : std::exchange(wakesDue, {})) (void)!write(socket->wake, &kOne, sizeof kOne);
    }

    void RunErrands(std::size_t index) {
        Socket& socket = *sockets[index];
        if (socket.wake < 0 || !socket.handed.load(std::memory_order_acquire)) return;
        {
            const std::lock_guard lock(socket.mutex);
            if (!socket.woken) return;
            socket.woken = false;
            socket.handed = false;
            std::swap(socket.running, socket.errands);
        }
        std::uint64_t count = 0;
        (void)!read(socket.wake, &count, sizeof count);
        for (std::size_t next = 0; next < socket.running.size(); ++next) {
            const Errand& errand = socket.running[next];
            ENetPeer* target = Peer(errand.peer);
            switch (errand.kind) {
                case Errand::Kind::Send:
                    Enqueue(errand.peer, errand.packet, errand.reliability);
                    if ((next + 1 == socket.running.size() || socket.running[next + 1].packet != errand.packet) &&
                        errand.packet->referenceCount == 0) {
                        enet_packet_destroy(errand.packet);
                    }
                    break;
                case Errand::Kind::Close:
                    enet_peer_disconnect_later(target, static_cast<enet_uint32>(errand.value));
                    break;
                case Errand::Kind::CloseNow:
                    enet_host_flush(socket.enet.get());
                    enet_peer_disconnect_now(target, static_cast<enet_uint32>(errand.value));
                    break;
                case Errand::Kind::Timeout:
                    enet_peer_timeout(target, 0, static_cast<enet_uint32>(errand.value),
                                      static_cast<enet_uint32>(errand.value));
                    break;
            }
        }
        socket.running.clear();
    }

    /// Waits until the socket has traffic or errands, or `waitMs` has passed, and tells whether the socket needs a
    /// service: for its traffic, or for the library's clock, which resends and times out. Errands alone need only a
    /// flush, which is cheaper, since a service visits every peer thrice.
    bool Wait(std::size_t index, int waitMs) {
        Socket& socket = *sockets[index];
        std::array<pollfd, 2> waited = {
            {{.fd = socket.enet->socket, .events = POLLIN}, {.fd = socket.wake, .events = POLLIN}}};
        const bool ready = poll(waited.data(), waited.size(), waitMs) > 0;
        // A wake may come after the errands that it was for have already been run; left unread, it would keep every
        // wait from waiting until the next errands.
        if ((waited[1].revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            (void)!read(socket.wake, &count, sizeof count);
        }
        const bool errands = ready && waited[0].revents == 0;
        const enet_uint32 now = enet_time_get();
        if (errands && now - socket.servicedAt < kLongestUnservicedMs) return false;
        socket.servicedAt = now;
        return true;
    }

    void Dispatch(std::size_t socket, const ENetEvent& event, const std::function<void(const Event&)>& handle) {
        const PeerId peer = IdOf(socket, *event.peer);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
            const auto reliability = static_cast<Reliability>(event.channelID);
            handle({Event::Kind::Received, peer, {packet->data, packet->dataLength}, reliability});
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            handle({.kind = Event::Kind::Closed, .peer = peer, .cause = ToCause(event.data)});
        } else if (serving && !calling.contains(event.peer) && event.data != kProtocolVersion) {
            enet_peer_disconnect_now(event.peer, static_cast<enet_uint32>(DisconnectCause::InvalidAuthentication));
        } else {
            // Frame pacing makes round trips uneven, which the library would answer by dropping poses.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            queues[peer] = {};
            congested[peer] = false;
            handle({Event::Kind::Connected, peer});
        }
    }

    /// Of the calling thread.
    static thread_local std::vector<const Socket*> wakesDue;

    bool serving;
    std::vector<std::unique_ptr<Socket>> sockets;
    std::vector<Queue> queues;                       ///< By peer, touched by its socket's thread.
    std::unique_ptr<std::atomic<bool>[]> congested;  ///< By peer, as last counted.
    std::set<const ENetPeer*> calling;               ///< The connections that this end opened, which offer no version.
    std::vector<Errand> errands;                     ///< For other sockets, kept for their capacity.
};

thread_local std::vector<const Transport::Host::Socket*> Transport::Host::wakesDue;

Transport::Transport(const std::string& hostName, int port, int maxPeers, int maxPeersPerAddress, int sockets) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) {
        throw std::runtime_error("\"" + hostName + "\" has no IPv4 address.");
    }
    sockets = std::max(sockets, 1);
    // Newcomers are spread by how many each socket holds, which may lag behind a burst of them.
    const int peersOnSocket = sockets == 1 ? maxPeers : maxPeers / sockets + maxPeers / (2 * sockets);
    host = std::make_unique<Host>(&address, sockets, peersOnSocket);
    for (const auto& socket : host->sockets) {
        if (maxPeersPerAddress > 0) socket->enet->duplicatePeers = static_cast<std::size_t>(maxPeersPerAddress);
        enet_socket_set_option(socket->enet->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBufferBytes);
    }
}

Transport::Transport() : host(std::make_unique<Host>(nullptr, 1, 1)) {}

Transport::~Transport() = default;

bool Transport::Connect(const std::string& hostName, int port) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) return false;
    const ENetPeer* peer = enet_host_connect(host->sockets.front()->enet.get(), &address, kChannels, kProtocolVersion);
    if (peer) host->calling.insert(peer);
    return peer != nullptr;
}

void Transport::Poll(int socket, int waitMs, const std::function<void(const Event&)>& handle, std::mutex* handling) {
    const auto index = static_cast<std::size_t>(socket);
    Host::Socket& own = *host->sockets.at(index);
    own.owner = std::this_thread::get_id();
    Host::Wake();
    bool service = true;
    if (own.wake >= 0) {
        host->RunErrands(index);
        service = host->Wait(index, waitMs);
        host->RunErrands(index);
        waitMs = 0;
    }
    ENetEvent event;
    int found = service ? enet_host_service(own.enet.get(), &event, static_cast<enet_uint32>(waitMs)) : 0;
    if (found > 0 || !own.dropped.empty()) {
        std::unique_lock<std::mutex> lock;
        if (handling) lock = std::unique_lock(*handling);
        for (const PeerId peer : std::exchange(own.dropped, {})) {
            handle({.kind = Event::Kind::Closed, .peer = peer, .cause = DisconnectCause::None});
        }
        // One visit to the socket serves every event that it brought, so packets to the same peer share a datagram.
        for (; found > 0; found = enet_host_check_events(own.enet.get(), &event)) host->Dispatch(index, event, handle);
    }
    host->RunErrands(index);
    if (host->serving && service) host->CountCongestion(index);
    enet_host_flush(own.enet.get());
    Host::Wake();
}

void Transport::Send(PeerId peer, const Bytes& packet, Reliability reliability) {
    Send(std::span(&peer, 1), packet, reliability);
}

void Transport::Send(std::span<const PeerId> peers, const Bytes& packet, Reliability reliability) {
    const enet_uint32 flags = reliability == Reliability::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    // A packet counts its senders, so it is shared only within one socket, which belongs to one thread at a time.
    // With several sockets, even a packet for the caller's own is an errand, run once the handlers are done: so the
    // handlers hold their lock for less, and every peer receives in the order that they sent.
    for (std::size_t socket = 0; socket < host->sockets.size(); ++socket) {
        ENetPacket* shared = nullptr;
        host->errands.clear();
        for (const PeerId peer : peers) {
            if (host->SocketOf(peer) != socket) continue;
            if (!shared) shared = enet_packet_create(packet.data(), packet.size(), flags);
            if (!shared) return;
            if (host->sockets.size() == 1) {
                host->Enqueue(peer, shared, reliability);
            } else {
                host->errands.push_back({Errand::Kind::Send, peer, shared, reliability});
            }
        }
        if (!host->errands.empty()) {
            host->Hand(socket, host->errands);
        } else if (shared && shared->referenceCount == 0) {
            enet_packet_destroy(shared);
        }
    }
}

bool Transport::IsCongested(PeerId peer) {
    return host->congested[peer].load(std::memory_order_relaxed);
}

void Transport::Flush() {
    for (const auto& socket : host->sockets) {
        if (host->sockets.size() == 1 || socket->owner.load() == std::this_thread::get_id()) {
            enet_host_flush(socket->enet.get());
        }
    }
}

void Transport::Close(PeerId peer, DisconnectCause cause) {
    if (!host->Owns(peer)) {
        const Errand errand{.kind = Errand::Kind::Close, .peer = peer, .value = static_cast<int>(cause)};
        return host->Hand(host->SocketOf(peer), std::span(&errand, 1));
    }
    host->RunErrands(host->SocketOf(peer));
    enet_peer_disconnect_later(host->Peer(peer), static_cast<enet_uint32>(cause));
}

void Transport::CloseNow(PeerId peer, DisconnectCause cause) {
    if (!host->Owns(peer)) {
        const Errand errand{.kind = Errand::Kind::CloseNow, .peer = peer, .value = static_cast<int>(cause)};
        return host->Hand(host->SocketOf(peer), std::span(&errand, 1));
    }
    host->RunErrands(host->SocketOf(peer));
    enet_host_flush(&host->Enet(peer));
    enet_peer_disconnect_now(host->Peer(peer), static_cast<enet_uint32>(cause));
}

void Transport::CloseAcknowledged(PeerId peer, DisconnectCause cause, int waitMs) {
    ENetPeer* target = host->Peer(peer);
    ENetHost* enet = &host->Enet(peer);
    // A plain disconnect would drop what is queued, such as a last word just before it.
    enet_peer_disconnect_later(target, static_cast<enet_uint32>(cause));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    constexpr int kGlanceMs = 10;
    ENetEvent event;
    while (target->state != ENET_PEER_STATE_DISCONNECTED && std::chrono::steady_clock::now() < deadline) {
        if (enet_host_service(enet, &event, kGlanceMs) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
    }
    if (target->state != ENET_PEER_STATE_DISCONNECTED)
        enet_peer_disconnect_now(target, static_cast<enet_uint32>(cause));
}

void Transport::SetTimeout(PeerId peer, int milliseconds) {
    if (!host->Owns(peer)) {
        const Errand errand{.kind = Errand::Kind::Timeout, .peer = peer, .value = milliseconds};
        return host->Hand(host->SocketOf(peer), std::span(&errand, 1));
    }
    enet_peer_timeout(host->Peer(peer), 0, milliseconds, milliseconds);
}

int Transport::Port() const {
    return PortOf(0);
}

int Transport::Sockets() const {
    return static_cast<int>(host->sockets.size());
}

int Transport::PortOf(int socket) const {
    return host->sockets.at(socket)->enet->address.port;
}

int Transport::SocketOf(PeerId peer) const {
    return static_cast<int>(host->SocketOf(peer));
}

int Transport::Descriptor() const {
    return static_cast<int>(host->sockets.front()->enet->socket);
}

int Transport::RoundTripMs(PeerId peer) const {
    return static_cast<int>(host->Peer(peer)->roundTripTime);
}

std::uint32_t Transport::Address(PeerId peer) const {
    return host->Peer(peer)->address.host;
}

}  // namespace zt::wire
