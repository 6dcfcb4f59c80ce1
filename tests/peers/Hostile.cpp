// The hostile peer of the plays: attacks the rooms of a server while honest players use them.
#include <csignal>
#include <iostream>
#include <thread>

#include <pthread.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "peers/HostilePeer.h"

namespace zt::hostile {
namespace {

constexpr std::string_view kUsage =
    R"(Usage: zentrope-hostile --server URL [--from ADDRESS] [--room CODE | --exchange DIR] ATTACK...

Attacks the rooms of the server at URL from ADDRESS (default 127.0.0.2), all attacks at once, until it is interrupted
or those that end have ended:
  silent N      keeps N connections open that never greet
  tickets N     asks for N guest tickets
  deaf          joins the room and then reads nothing
  flood         joins the room and sends all it can, again and again
  misbehave     forged, out-of-role, oversized and malformed messages in the room, and claims on the name and user id
                of its first player; prints each with what the service did, and fails if it let one through
The room is CODE, or what DIR/room holds once it exists; DIR/misbehaved is written once the wrong messages are done.
)";

constexpr auto kRoomPatience = std::chrono::minutes(2);

/// Waits for the file while the attack is not called off.
std::string RoomFrom(const Path& file, const std::stop_token& stop) {
    const auto deadline = std::chrono::steady_clock::now() + kRoomPatience;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
        if (const auto room = ReadFile(file)) return std::string(Trim(*room));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
}

int Run(int count, char** arguments) {
    std::string server, from = "127.0.0.2", room;
    Path exchange;
    std::vector<std::pair<std::string, int>> attacks;
    for (int next = 1; next < count; ++next) {
        const std::string word = arguments[next];
        const auto value = [&] { return next + 1 < count ? std::string(arguments[++next]) : std::string(); };
        if (word == "--help") {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        } else if (word == "--server") {
            server = value();
        } else if (word == "--from") {
            from = value();
        } else if (word == "--room") {
            room = value();
        } else if (word == "--exchange") {
            exchange = value();
        } else if (word == "silent" || word == "tickets") {
            attacks.emplace_back(word, ParseInt(value()).value_or(0));
        } else if (word == "deaf" || word == "flood" || word == "misbehave") {
            attacks.emplace_back(word, 0);
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (server.empty() || attacks.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    std::atomic<bool> failed = false;
    std::atomic<int> running = static_cast<int>(attacks.size());
    std::vector<std::jthread> threads;
    for (const auto& [attack, number] : attacks) {
        threads.emplace_back([&, attack, number](const std::stop_token& stop) {
            HostilePeer peer(server, from);
            const std::string target = exchange.empty() ? room : RoomFrom(exchange / "room", stop);
            if (attack == "silent") peer.StaySilent(number, stop);
            if (attack == "tickets")
                std::cout << format("granted {} of {} tickets\n", peer.AskForTickets(number), number);
            if (attack == "deaf") peer.StopReading(target, stop);
            if (attack == "flood") peer.Flood(target, stop);
            if (attack == "misbehave") {
                const std::vector<HostilePeer::Probe> probes = peer.Misbehave({.room = target});
                for (const HostilePeer::Probe& probe : probes) {
                    std::cout << format("{}: {}\n", probe.what, probe.seen) << std::flush;
                    if (!probe.refused) failed = true;
                }
                if (!exchange.empty()) WriteFile(exchange / "misbehaved", std::to_string(probes.size()));
            }
            // The last to end wakes the main thread.
            if (--running == 0) kill(getpid(), SIGTERM);
        });
    }
    int received = 0;
    sigwait(&endings, &received);
    threads.clear();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace zt::hostile

int main(int count, char** arguments) {
    return zt::hostile::Run(count, arguments);
}
