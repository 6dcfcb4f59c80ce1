// A lossy link for plays: passes datagrams between players and the rooms, late, unevenly, not all of them, and some
// damaged.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <queue>
#include <random>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Strings.h"

namespace zt::relay {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kUsage =
    R"(Usage: zentrope-relay --listen HOST:PORT --to HOST:PORT [--delay MS] [--jitter MS] [--loss PERCENT]
                      [--damage PERCENT] [--seed N] [--exchange DIR]

Passes UDP datagrams from each sender to the other address and back, through a socket of its own for each sender, as a
poor network would: each one, either way, is held back the delay plus or minus up to the jitter, so that some overtake
others, and the loss in a hundred is dropped. Of those that pass, the damage in a hundred arrive harmed in one of five
ways: a bit flipped, cut short, doubled, held back a second behind the others, or again a few seconds later. Once
the file "silence-newest" stands in the exchange folder, nothing more that the rooms send reaches the player who came
last before it, while all that he sends still reaches them: he goes on talking into a link that never answers. Runs
until it is interrupted.
)";

constexpr std::size_t kLargestDatagram = 65536;
constexpr int kIdleWaitMs = 100;
/// How far a datagram held back falls behind, and how late one comes again.
constexpr int kHeldBackMs = 1000;
constexpr int kShortestReplayMs = 2000;
constexpr int kLongestReplayMs = 8000;
constexpr std::string_view kSilenceFile = "silence-newest";

struct Link {
    int delayMs = 0;
    int jitterMs = 0;
    double loss = 0;
    double damage = 0;
};

enum class Harm { Flip, Cut, Double, HoldBack, Replay, Count };

struct Datagram {
    Clock::time_point due;
    int socket;
    sockaddr_in to;
    std::string bytes;
    bool operator>(const Datagram& other) const { return due > other.due; }
};

sockaddr_in AddressOf(const std::string& text) {
    const std::vector<std::string> pieces = Split(text, ':');
    sockaddr_in address{};
    address.sin_family = AF_INET;
    const auto port = pieces.size() == 2 ? ParseInt(pieces[1]) : std::nullopt;
    if (!port || inet_pton(AF_INET, pieces[0].c_str(), &address.sin_addr) != 1)
        throw std::runtime_error(text + " is no HOST:PORT.");
    address.sin_port = htons(static_cast<std::uint16_t>(*port));
    return address;
}

int OpenSocket(const sockaddr_in* bound) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) throw std::runtime_error("Cannot open a socket.");
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const sockaddr_in& address = bound ? *bound : any;
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const std::string reason = std::strerror(errno);
        close(socket);
        throw std::runtime_error("Cannot bind: " + reason);
    }
    return socket;
}

std::uint64_t KeyOf(const sockaddr_in& address) {
    return (std::uint64_t{address.sin_addr.s_addr} << 16) | address.sin_port;
}

class Relay {
public:
    Relay(const sockaddr_in& listen, const sockaddr_in& target, Link link, unsigned seed, std::string exchange)
        : front(OpenSocket(&listen)), target(target), link(link), random(seed), exchange(std::move(exchange)) {}

    [[noreturn]] void Run() {
        std::string buffer(kLargestDatagram, '\0');
        for (;;) {
            std::vector<pollfd> sockets{{front, POLLIN, 0}};
            for (const auto& [socket, sender] : senders) sockets.push_back({socket, POLLIN, 0});
            poll(sockets.data(), sockets.size(), WaitMs());
            SilenceWhenAsked();
            for (const pollfd& ready : sockets) {
                if ((ready.revents & POLLIN) == 0) continue;
                sockaddr_in from{};
                socklen_t size = sizeof from;
                const ssize_t length =
                    recvfrom(ready.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
                if (length < 0) continue;
                // From a player to the rooms through the player's own socket, or back out of the front.
                if (ready.fd == front) {
                    // Out of sockets, the datagram is lost, as it would be on the way; those already linked go on.
                    try {
                        Pass(BackSocketFor(from), target, buffer.substr(0, length));
                    } catch (const std::runtime_error&) {
                    }
                } else if (ready.fd != silenced) {
                    Pass(front, senders.at(ready.fd), buffer.substr(0, length));
                }
            }
            SendDue();
        }
    }

private:
    int BackSocketFor(const sockaddr_in& player) {
        const auto known = backs.find(KeyOf(player));
        if (known != backs.end()) return known->second;
        // From the player's own address, so that the rooms tell players apart as they would without the relay.
        sockaddr_in own = player;
        own.sin_port = 0;
        const int socket = OpenSocket(&own);
        senders[socket] = player;
        newest = socket;
        return backs[KeyOf(player)] = socket;
    }

    /// Those who come later, such as the silenced player trying again, are heard.
    void SilenceWhenAsked() {
        if (silenced >= 0 || newest < 0 || exchange.empty() || Clock::now() < nextLook) return;
        nextLook = Clock::now() + std::chrono::milliseconds(kIdleWaitMs);
        std::error_code failure;
        if (std::filesystem::exists(std::filesystem::path(exchange) / kSilenceFile, failure)) silenced = newest;
    }

    void Pass(int socket, const sockaddr_in& to, std::string bytes) {
        if (Chance() < link.loss) return;
        const int spread = std::uniform_int_distribution<int>(-link.jitterMs, link.jitterMs)(random);
        const auto due = Clock::now() + std::chrono::milliseconds(std::max(0, link.delayMs + spread));
        if (bytes.empty() || Chance() >= link.damage) return waiting.push({due, socket, to, std::move(bytes)});
        const auto harm = static_cast<Harm>(Between(0, static_cast<int>(Harm::Count) - 1));
        switch (harm) {
            case Harm::Flip: {
                const auto bit = static_cast<std::size_t>(Between(0, static_cast<int>(bytes.size() * 8) - 1));
                bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
                break;
            }
            case Harm::Cut:
                bytes.resize(static_cast<std::size_t>(Between(0, static_cast<int>(bytes.size()) - 1)));
                break;
            case Harm::Double: waiting.push({due, socket, to, bytes}); break;
            case Harm::HoldBack: return waiting.push({due + std::chrono::milliseconds(kHeldBackMs), socket, to, bytes});
            case Harm::Replay: {
                const auto again = std::chrono::milliseconds(Between(kShortestReplayMs, kLongestReplayMs));
                waiting.push({due + again, socket, to, bytes});
                break;
            }
            case Harm::Count: break;
        }
        waiting.push({due, socket, to, std::move(bytes)});
    }

    double Chance() { return std::uniform_real_distribution<double>(0, 1)(random); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    void SendDue() {
        while (!waiting.empty() && waiting.top().due <= Clock::now()) {
            const Datagram& next = waiting.top();
            sendto(next.socket, next.bytes.data(), next.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&next.to),
                   sizeof next.to);
            waiting.pop();
        }
    }

    int WaitMs() const {
        if (waiting.empty()) return kIdleWaitMs;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(waiting.top().due - Clock::now());
        return static_cast<int>(std::clamp<long>(left.count(), 0, kIdleWaitMs));
    }

    int front;
    sockaddr_in target;
    Link link;
    std::mt19937 random;
    std::string exchange;
    int newest = -1;    ///< The socket of the player who came last.
    int silenced = -1;  ///< That of the player whom the rooms no longer reach.
    Clock::time_point nextLook;
    std::map<std::uint64_t, int> backs;  ///< The socket of each player, by address.
    std::map<int, sockaddr_in> senders;  ///< The player of each socket.
    std::priority_queue<Datagram, std::vector<Datagram>, std::greater<>> waiting;
};

int Run(int count, char** arguments) {
    std::map<std::string, std::string> values;
    for (int next = 1; next < count; ++next) {
        const std::string word = arguments[next];
        if (word == "--help") {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        }
        if (!word.starts_with("--") || next + 1 == count) {
            std::cerr << kUsage;
            return 2;
        }
        values[word.substr(2)] = arguments[++next];
    }
    try {
        const auto number = [&](const char* name) { return ParseInt(values[name]).value_or(0); };
        const auto share = [&](const char* name) { return ParseFloat(values[name]).value_or(0) / 100; };
        const Link link{number("delay"), number("jitter"), share("loss"), share("damage")};
        Relay(AddressOf(values["listen"]), AddressOf(values["to"]), link, static_cast<unsigned>(number("seed")),
              values["exchange"])
            .Run();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace zt::relay

int main(int count, char** arguments) {
    return zt::relay::Run(count, arguments);
}
