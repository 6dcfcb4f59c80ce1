#pragma once

#include <chrono>
#include <thread>

#include "support/Stage.h"
#include "support/TestServer.h"

namespace zt {

/// A base of its own, so that the server is up before the game begins.
struct WithServer {
    explicit WithServer(std::vector<std::string> options = {}) : server(std::move(options)) {}
    TestServer server;
};

/// A `Stage` whose game is online with a real server.
class OnlineStage : protected WithServer, public Stage {
protected:
    /// The server's options, as `TestServer` takes them.
    explicit OnlineStage(std::vector<std::string> options = {})
        : WithServer(std::move(options)), Stage(server.Address()) {}

    /// Runs frames until the condition holds. The server lives in real time, so the limit is in real time too.
    bool Await(const std::function<bool()>& condition) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
};

}  // namespace zt
