#pragma once

#include <chrono>
#include <string>

namespace zt {

/// A raw HTTP caller on loopback that connects from an address of its choosing in 127.0.0.0/8, to try the server
/// as slow or hostile callers from many places would.
class LoopbackCaller {
public:
    /// `server` is the base address the server printed. Throws when it cannot connect.
    LoopbackCaller(const std::string& server, const std::string& from);
    LoopbackCaller(const LoopbackCaller&) = delete;
    LoopbackCaller& operator=(const LoopbackCaller&) = delete;
    LoopbackCaller(LoopbackCaller&& other) noexcept;
    ~LoopbackCaller();

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes);
    /// Whatever arrives until the server closes, or `patience` runs out.
    std::string Receive(std::chrono::milliseconds patience);
    /// Whether the server closes the connection within `patience`.
    bool IsClosedWithin(std::chrono::milliseconds patience);

private:
    int socket = -1;
};

/// Whole requests for a path under the base address.
std::string GetRequest(const std::string& path);
std::string PostRequest(const std::string& path, const std::string& body);

/// Sends a whole request from `from` and returns the whole answer, or what came of it within ten seconds.
std::string Call(const std::string& server, const std::string& from, const std::string& request);
/// An answer's status, 0 when there is none, and its body.
int StatusOf(const std::string& answer);
std::string BodyOf(const std::string& answer);

inline int StatusOfGet(const std::string& server, const std::string& from, const std::string& path) {
    return StatusOf(Call(server, from, GetRequest(path)));
}

}  // namespace zt
