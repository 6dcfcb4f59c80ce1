#include "wire/Transport.h"

#include <chrono>
#include <set>
#include <utility>

#include <enet/enet.h>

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
/// A peer that has acknowledged nothing for this long has stopped reading, or is gone.
constexpr enet_uint32 kReadingMs = 1000;

DisconnectCause ToCause(enet_uint32 number) {
    const bool known = number <= static_cast<enet_uint32>(DisconnectCause::Last);
    return known ? static_cast<DisconnectCause>(number) : DisconnectCause::ServerReasonUnknown;
}

}  // namespace

struct Transport::Host {
    Host(const ENetAddress* address, int maxPeers) : serving(address != nullptr) {
        static const bool initialized = enet_initialize() == 0;
        if (initialized) enet.reset(enet_host_create(address, maxPeers, kChannels, 0, 0));
        if (!enet) throw std::runtime_error("Cannot open the UDP port for rooms.");
        enet->maximumPacketSize = kMaxPacketBytes;
        enet->maximumWaitingData = kMaxWaitingBytes;
    }

    /// What waits for a peer, counted now and then: never less than what really waits.
    struct Queue {
        std::size_t counted = 0;
        std::size_t uncounted = 0;  ///< Queued since.
        enet_uint32 countedAt = 0;
        std::size_t Bound() const { return counted + uncounted; }
    };

    ENetPeer* Peer(PeerId peer) const { return &enet->peers[peer]; }

    Queue& QueueOf(PeerId peer) {
        queues.resize(enet->peerCount);
        return queues[peer];
    }

    Queue& Count(PeerId peer) {
        Queue& queue = QueueOf(peer);
        queue = {Backlog(*Peer(peer)), 0, enet->serviceTime};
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
        dropped.push_back(peer);
    }

    void Dispatch(const ENetEvent& event, const std::function<void(const Event&)>& handle) {
        const PeerId peer = event.peer->incomingPeerID;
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
            QueueOf(peer) = {};
            handle({Event::Kind::Connected, peer});
        }
    }

    bool serving;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> enet{nullptr, enet_host_destroy};
    std::vector<Queue> queues;          ///< By peer.
    std::vector<PeerId> dropped;        ///< For lack of acknowledgements, and not told yet.
    std::set<const ENetPeer*> calling;  ///< The connections that this end opened, which offer no version.
};

Transport::Transport(const std::string& hostName, int port, int maxPeers, int maxPeersPerAddress) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) {
        throw std::runtime_error("\"" + hostName + "\" has no IPv4 address.");
    }
    host = std::make_unique<Host>(&address, maxPeers);
    if (maxPeersPerAddress > 0) host->enet->duplicatePeers = static_cast<std::size_t>(maxPeersPerAddress);
    enet_socket_set_option(host->enet->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBufferBytes);
}

Transport::Transport() : host(std::make_unique<Host>(nullptr, 1)) {}

Transport::~Transport() = default;

bool Transport::Connect(const std::string& hostName, int port) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) return false;
    const ENetPeer* peer = enet_host_connect(host->enet.get(), &address, kChannels, kProtocolVersion);
    if (peer) host->calling.insert(peer);
    return peer != nullptr;
}

void Transport::Poll(int waitMs, const std::function<void(const Event&)>& handle) {
    // One visit to the socket serves every event that it brought, so packets to the same peer share a datagram.
    for (const PeerId peer : std::exchange(host->dropped, {})) {
        handle({.kind = Event::Kind::Closed, .peer = peer, .cause = DisconnectCause::None});
    }
    ENetEvent event;
    int found = enet_host_service(host->enet.get(), &event, waitMs);
    for (; found > 0; found = enet_host_check_events(host->enet.get(), &event)) host->Dispatch(event, handle);
    Flush();
}

void Transport::Send(PeerId peer, const Bytes& packet, Reliability reliability) {
    ENetPeer* target = host->Peer(peer);
    if (target->state != ENET_PEER_STATE_CONNECTED) return;
    if (host->serving) {
        Host::Queue& queue = host->QueueOf(peer);
        queue.uncounted += packet.size();
        if (queue.uncounted > kBacklogCheckBytes && host->Count(peer).counted > kMaxBacklogBytes) {
            return host->Overflow(peer);
        }
    }
    const enet_uint32 flags = reliability == Reliability::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), flags);
    if (copy && enet_peer_send(target, static_cast<enet_uint8>(reliability), copy) != 0) {
        enet_packet_destroy(copy);
    }
}

bool Transport::IsCongested(PeerId peer) {
    const ENetPeer& target = *host->Peer(peer);
    const enet_uint32 now = host->enet->serviceTime;
    const Host::Queue* queue = &host->QueueOf(peer);
    if (queue->Bound() <= kCongestedBytes) return false;
    // Both times are of the library's clock, which only counts up.
    if (now - queue->countedAt >= kCongestionCheckMs) queue = &host->Count(peer);
    return queue->counted > kCongestedBytes && now - target.lastReceiveTime < kReadingMs;
}

void Transport::Flush() {
    enet_host_flush(host->enet.get());
}

void Transport::Close(PeerId peer, DisconnectCause cause) {
    enet_peer_disconnect_later(host->Peer(peer), static_cast<enet_uint32>(cause));
}

void Transport::CloseNow(PeerId peer, DisconnectCause cause) {
    Flush();
    enet_peer_disconnect_now(host->Peer(peer), static_cast<enet_uint32>(cause));
}

void Transport::CloseAcknowledged(PeerId peer, DisconnectCause cause, int waitMs) {
    ENetPeer* target = host->Peer(peer);
    // A plain disconnect would drop what is queued, such as a last word just before it.
    enet_peer_disconnect_later(target, static_cast<enet_uint32>(cause));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    constexpr int kGlanceMs = 10;
    ENetEvent event;
    while (target->state != ENET_PEER_STATE_DISCONNECTED && std::chrono::steady_clock::now() < deadline) {
        if (enet_host_service(host->enet.get(), &event, kGlanceMs) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
    }
    if (target->state != ENET_PEER_STATE_DISCONNECTED)
        enet_peer_disconnect_now(target, static_cast<enet_uint32>(cause));
}

void Transport::SetTimeout(PeerId peer, int milliseconds) {
    enet_peer_timeout(host->Peer(peer), 0, milliseconds, milliseconds);
}

int Transport::Port() const {
    return host->enet->address.port;
}

int Transport::RoundTripMs(PeerId peer) const {
    return static_cast<int>(host->Peer(peer)->roundTripTime);
}

std::uint32_t Transport::Address(PeerId peer) const {
    return host->Peer(peer)->address.host;
}

}  // namespace zt::wire
