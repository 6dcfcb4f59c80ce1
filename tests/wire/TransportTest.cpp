#include <deque>
#include <thread>

#include <gmock/gmock.h>

#include "wire/Transport.h"

namespace zt::wire {
namespace {

using namespace std::chrono_literals;
using Kind = Transport::Event::Kind;

/// A caller on one of the serving end's sockets, which writes down the numbers that it is sent.
struct Caller {
    explicit Caller(int port) { transport.Connect("127.0.0.1", port); }

    void Poll() {
        transport.Poll(0, [this](const Transport::Event& event) {
            if (event.kind == Kind::Connected) connected = true;
            if (event.kind == Kind::Received) heard.push_back(event.packet.front());
        });
    }

    Transport transport;
    bool connected = false;
    std::vector<int> heard;
};

/// Each socket is polled by a thread of its own, and every packet is passed on to all callers, as a room passes on
/// calls via the server: whatever thread a packet is handled on, every caller hears all in the one order.
TEST(WireTransport, ASocketsThreadPassesOnToTheOthersInTheOrderHandled) {
    constexpr int kSockets = 3;
    constexpr int kPackets = 240;
    Transport serving("127.0.0.1", 0, kSockets * 4, 0, kSockets);
    std::mutex handling;
    std::vector<PeerId> peers;
    std::vector<int> handled;
    const auto handle = [&](const Transport::Event& event) {
        if (event.kind == Kind::Connected) peers.push_back(event.peer);
        if (event.kind != Kind::Received) return;
        handled.push_back(event.packet.front());
        serving.Send(peers, Bytes(event.packet.begin(), event.packet.end()), event.reliability);
    };
    std::vector<std::jthread> threads;
    for (int socket = 0; socket < kSockets; ++socket) {
        threads.emplace_back([&, socket](const std::stop_token& stop) {
            while (!stop.stop_requested()) serving.Poll(socket, 1, handle, &handling);
        });
    }

    std::deque<Caller> callers;
    for (int socket = 0; socket < kSockets; ++socket) callers.emplace_back(serving.PortOf(socket));
    const auto await = [&](const std::function<bool()>& condition) {
        for (const auto deadline = std::chrono::steady_clock::now() + 10s; !condition();) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            for (Caller& caller : callers) caller.Poll();
            std::this_thread::sleep_for(1ms);
        }
    };
    // A caller hears that it is connected before the serving end has handled it, which would pass on to it only what
    // came after.
    await([&] {
        const std::lock_guard lock(handling);
        return std::ranges::all_of(callers, &Caller::connected) && std::ssize(peers) == kSockets;
    });
    // At once, so that each thread has its own to handle while the others hand it theirs.
    for (std::uint8_t number = 0; number < kPackets; ++number) {
        callers[number % kSockets].transport.Send(0, {number}, Reliability::Reliable);
    }
    for (Caller& caller : callers) caller.transport.Flush();
    await([&] {
        return std::ranges::all_of(callers, [](const Caller& caller) { return caller.heard.size() == kPackets; });
    });
    threads.clear();
    for (const Caller& caller : callers) EXPECT_EQ(caller.heard, handled);
}

}  // namespace
}  // namespace zt::wire
