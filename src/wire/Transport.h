#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>

#include "wire/Codec.h"

namespace zt::wire {

/// Names one connection of a `Transport`. The number is used again once that connection has ended.
using PeerId = int;

enum class Reliability : std::uint8_t {
    Reliable,   ///< Arrives once, in order.
    Unreliable  ///< May be lost, and is dropped rather than delivered after a later one.
};

/// Packets over UDP, for both ends of a room connection. With one socket it belongs to one thread at a time. With
/// several, each socket is polled by a thread of its own, which owns its peers; what any thread asks about another
/// socket's peer is handed to that socket's thread, which does it at its next poll.
class Transport {
public:
    struct Event {
        enum class Kind : std::uint8_t { Connected, Received, Closed };
        Kind kind;
        PeerId peer;
        std::span<const std::uint8_t> packet = {};  ///< Received; valid during the callback.
        Reliability reliability = Reliability::Reliable;
        DisconnectCause cause = DisconnectCause::None;  ///< Closed: what the other end said, `None` for a time-out.
    };

    /// The serving end, on `sockets` UDP ports from `port` up; port 0 picks free ones. Several sockets let several
    /// threads share the kernel's work, since a datagram costs it more than all that the service does with it.
    /// `maxPeers` are shared out among them. Throws `std::runtime_error` when an address cannot be bound.
    /// `maxPeersPerAddress` bounds the connections from one network address to one socket, counting those still
    /// shaking hands.
    Transport(const std::string& host, int port, int maxPeers, int maxPeersPerAddress = 0, int sockets = 1);
    /// The calling end, with one peer.
    Transport();
    ~Transport();

    /// False when the host has no address.
    bool Connect(const std::string& host, int port);
    /// Waits up to `waitMs` for traffic, hands over all that has come, and sends what is queued.
    void Poll(int waitMs, const std::function<void(const Event&)>& handle) { Poll(0, waitMs, handle); }
    /// The same for one socket, from the thread that owns it, with `handling` held while the events are handled.
    void Poll(int socket, int waitMs, const std::function<void(const Event&)>& handle, std::mutex* handling = nullptr);
    /// A peer that lets more than `kMaxBacklogBytes` pile up unacknowledged is dropped, as if it had timed out.
    void Send(PeerId peer, const Bytes& packet, Reliability reliability);
    /// The same packet to each of them, copied once for each socket.
    void Send(std::span<const PeerId> peers, const Bytes& packet, Reliability reliability);
    /// Whether more than `kCongestedBytes` wait for a peer that still acknowledges what arrives: its link carries less
    /// than it is sent, and the sender of the surplus has to bear it. One that has stopped acknowledging is left to
    /// the backlog limit.
    bool IsCongested(PeerId peer);
    /// Sends what is queued on the caller's socket.
    void Flush();
    /// Closes after the queued packets have arrived; a `Closed` event follows.
    void Close(PeerId peer, DisconnectCause cause);
    /// Sends what is queued and one farewell, and waits for nothing; no event follows.
    void CloseNow(PeerId peer, DisconnectCause cause);
    /// Sends what is queued, and then says farewell, until the peer acknowledges both or `waitMs` has passed, so that
    /// a lost datagram neither loses a reliable packet nor leaves the other end waiting for a time-out; then as
    /// `CloseNow`. Received packets are dropped meanwhile.
    void CloseAcknowledged(PeerId peer, DisconnectCause cause, int waitMs);
    /// How long the peer may be silent before it counts as gone.
    void SetTimeout(PeerId peer, int milliseconds);

    static constexpr std::size_t kMaxBacklogBytes = 512 * 1024;
    static constexpr std::size_t kCongestedBytes = kMaxBacklogBytes / 4;

    /// Of the first socket.
    int Port() const;
    int Sockets() const;
    int PortOf(int socket) const;
    int SocketOf(PeerId peer) const;
    /// What to wait on for traffic, for a caller who serves many calling ends from one thread.
    int Descriptor() const;
    /// Both of a peer of the caller's socket.
    int RoundTripMs(PeerId peer) const;
    std::uint32_t Address(PeerId peer) const;

private:
    struct Host;
    std::unique_ptr<Host> host;
};

}  // namespace zt::wire
