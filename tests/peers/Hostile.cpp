// The hostile peer of the plays: attacks the rooms of a server while honest players use them.
#include <csignal>
#include <iostream>
#include <thread>

#include <arpa/inet.h>
#include <pthread.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "peers/HostilePeer.h"

namespace zt::hostile {
namespace {

constexpr std::string_view kUsage =
    R"(Usage: zentrope-hostile --server URL [--from ADDRESS] [--room CODE | --exchange DIR] ATTACK...

Attacks the rooms of the server at URL, all attacks at once, each from an address of its own counting up from ADDRESS
(default 127.0.0.2), until it is interrupted or those that end have ended:
  silent N      keeps N connections open that never greet
  tickets N     asks for N guest tickets
  deaf          joins a room of its own and then reads nothing
  flood         joins a room of its own and sends all it can, again and again
  crowd         sends deaf and flood into the room itself
  foul          joins the room as a player and, once its game has started, sends every call, event and text action
                of the game in the wrong way, under forged ids and naming others, and floods it with poses
  misbehave     forged, out-of-role, oversized and malformed messages in the room, and claims on the name and user id
                of its first player; prints each with what the service did, and fails if it let one through
The room is CODE, or what DIR/room holds once it exists; DIR/misbehaved is written once the wrong messages are done.
)";

constexpr auto kRoomPatience = std::chrono::minutes(5);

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
    bool crowd = false;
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
        } else if (word == "crowd") {
            crowd = true;
        } else if (word == "deaf" || word == "flood" || word == "misbehave" || word == "foul") {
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
    in_addr first{};
    if (inet_pton(AF_INET, from.c_str(), &first) != 1) {
        std::cerr << kUsage;
        return 2;
    }
    for (const auto& [attack, number] : attacks) {
        in_addr own{htonl(ntohl(first.s_addr) + threads.size())};
        std::array<char, INET_ADDRSTRLEN> text{};
        const std::string address = inet_ntop(AF_INET, &own, text.data(), text.size());
        threads.emplace_back([&, attack, number, address](const std::stop_token& stop) {
            HostilePeer peer(server, address);
            const std::string target = exchange.empty() ? room : RoomFrom(exchange / "room", stop);
            if (attack == "silent") peer.StaySilent(number, stop);
            if (attack == "tickets")
                std::cout << format("granted {} of {} tickets\n", peer.AskForTickets(number), number);
            if (attack == "deaf") peer.StopReading(crowd ? target : HostilePeer::kOwnRoom, stop);
            if (attack == "flood") peer.Flood(crowd ? target : HostilePeer::kOwnRoom, stop);
            if (attack == "foul") peer.PlayFoul(target, stop);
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
