/*
 * Talks to the server through plain sockets, so that a test controls the caller's address, the
 * exact bytes and the time it waits. Call ties the parts together: it connects, sends one request
 * and collects the answer, which StatusOf and BodyOf then take apart. A connected caller owns its
 * socket, and -1 marks one that has been moved from.
 */
#include "support/Loopback.h"

#include <array>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

sockaddr_in LoopbackAddress(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) throw Error("Not an address: " + host);
    return address;
}

/// The port of "http://127.0.0.1:PORT/_functions/".
int PortOf(const std::string& server) {
    const std::vector<std::string> pieces = Split(server, ':');
    if (pieces.size() < 3) throw Error("Not a server address: " + server);
    return ParseInt(Split(pieces[2], '/').front()).value_or(0);
}

}  // namespace

LoopbackCaller::LoopbackCaller(const std::string& server, const std::string& from)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system pick a free port, so only the caller's address is fixed.
    const sockaddr_in own = LoopbackAddress(from, 0);
    const sockaddr_in theirs = LoopbackAddress("127.0.0.1", PortOf(server));
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&theirs), sizeof theirs) != 0) {
        // The destructor does not run when a constructor throws, so the socket has to be closed
        // here.
        if (socket >= 0) close(socket);
        throw Error("Cannot connect from " + from + ".");
    }
}

LoopbackCaller::LoopbackCaller(LoopbackCaller&& other) noexcept : socket(std::exchange(other.socket, -1)) {}

LoopbackCaller::~LoopbackCaller() {
    if (socket >= 0) close(socket);
}

bool LoopbackCaller::Send(std::string_view bytes) {
    // Without MSG_NOSIGNAL, sending on a closed connection would raise SIGPIPE and end the test
    // program. A send of only some of the bytes also counts as false.
    return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string LoopbackCaller::Receive(std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    std::string received;
    std::array<char, 4096> buffer{};
    for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
        pollfd waiting{socket, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // The remaining time was cut down to whole milliseconds, so one is added: with 0.4 ms
        // left, poll waits 1 ms instead of spinning on 0.
        if (poll(&waiting, 1, static_cast<int>(left.count()) + 1) <= 0) break;
        const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
        if (count <= 0) break;
        received.append(buffer.data(), count);
    }
    return received;
}

bool LoopbackCaller::IsClosedWithin(std::chrono::milliseconds patience) {
    pollfd waiting{socket, POLLIN, 0};
    std::array<char, 4096> buffer{};
    while (poll(&waiting, 1, static_cast<int>(patience.count())) > 0) {
        const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
        // 0 is an orderly close and a negative count an error such as a reset; both mean closed.
        // Bytes that arrive before that are dropped.
        if (count <= 0) return true;
    }
    return false;
}

std::string GetRequest(const std::string& path) {
    return format("GET /_functions/{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
}

std::string PostRequest(const std::string& path, const std::string& body) {
    return format("POST /_functions/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", path, body.size(),
                  body);
}

std::string Call(const std::string& server, const std::string& from, const std::string& request) {
    constexpr std::chrono::seconds kPatience{10};
    LoopbackCaller caller(server, from);
    caller.Send(request);
    // Receive does not look for the end of an HTTP answer, so a server that keeps the connection
    // open costs the full ten seconds.
    return caller.Receive(kPatience);
}

int StatusOf(const std::string& answer) {
    // "HTTP/1.1 200 OK"
    const std::vector<std::string> words = Words(answer.substr(0, answer.find('\r')));
    // An empty answer has no second word and gives 0.
    return words.size() >= 2 ? ParseInt(words[1]).value_or(0) : 0;
}

std::string BodyOf(const std::string& answer) {
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? "" : answer.substr(end + 4);
}

}  // namespace zt
